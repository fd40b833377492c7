// The displacement-method program on the screen: its two entries for the shell's task-run flows,
// its commands and its descriptor. Both entries take the full data-file and results-file names
// and return the written flag.
#pragma once
#include <cstdint>
#include <string>

#include "common/dialogs/program_screen.h"
#include "displacements/displacements_task.h"

inline constexpr uint16_t cmDisplNew = 1009;
inline constexpr uint16_t cmDisplOld = 1010;
inline constexpr uint16_t cmDisplInstr = 1031;

// The task of the program: its header and nc last as long as the application; its arrays belong
// to one run and are destroyed when the run ends.
TDisplacementTask& DisplacementTask();

bool DisplacementNewDataEntry(const std::string& dataPath, const std::string& resultPath);
bool DisplacementOldDataEntry(const std::string& dataPath, const std::string& resultPath);

extern const TProgramScreen kDisplacementScreen;
