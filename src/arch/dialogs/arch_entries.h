// The arch program on the screen: its two entries for the shell's task-run flows, its commands
// and its descriptor. Both entries take the full data-file and results-file names and the
// shell's ArchCollectionsExist flag, and return the written flag.
#pragma once
#include <cstdint>
#include <string>

#include "common/dialogs/program_screen.h"

inline constexpr uint16_t cmArchNew = 1012;
inline constexpr uint16_t cmArchOld = 1021;
inline constexpr uint16_t cmArchInstr = 1028;

bool ArchNewDataEntry(const std::string& dataPath, const std::string& resultPath,
                      bool& archCollectionsExist);
bool ArchOldDataEntry(const std::string& dataPath, const std::string& resultPath,
                      bool& archCollectionsExist);

extern const TProgramScreen kArchScreen;
