/*
 * Gives the shell's run-wide variables their starting values.
 */
#include "shell/shell_state.h"

std::string DataFileName;
std::string ResultFileName;
bool ArchCollectionsExist = false;
int16_t WindowNumber = 1;
bool HelpInUse = false;
