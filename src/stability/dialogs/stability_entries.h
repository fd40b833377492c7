// The stability program on the screen: its two entries for the shell's task-run flows, its
// commands and its descriptor. Both entries take the full data-file and results-file names and
// return the written flag.
#pragma once
#include <cstdint>
#include <string>

#include "common/dialogs/program_screen.h"

inline constexpr uint16_t cmStabilityNew = 1007;
inline constexpr uint16_t cmStabilityOld = 1008;
inline constexpr uint16_t cmStabilityInstr = 1030;

// New data: the input from an empty header, the data file, the report.
bool StabilityNewDataEntry(const std::string& dataPath, const std::string& resultPath);
// Old data: the data file loaded, corrected on request, backed up and saved again, the report.
bool StabilityOldDataEntry(const std::string& dataPath, const std::string& resultPath);

extern const TProgramScreen kStabilityScreen;
