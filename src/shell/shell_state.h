// The state the shell keeps for the whole run.
#pragma once
#include <cstdint>
#include <string>

// Full names of the data file and of the results file of the last task-run flow (any length).
extern std::string DataFileName;
extern std::string ResultFileName;
// True while the arch program's work collections exist.
extern bool ArchCollectionsExist;
// The number the next text-file window gets.
extern int16_t WindowNumber;
// True while a context-help window is shown.
extern bool HelpInUse;
