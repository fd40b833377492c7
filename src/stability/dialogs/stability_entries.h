// The stability program's two entries for the shell's task-run flows, and their registration
// under the stability program's key. Both take the full data-file and results-file names and
// return the written flag.
#pragma once
#include <string>

// New data: the input from an empty header, the data file, the report.
bool RunStabilityNew(const std::string& dataPath, const std::string& resultPath);
// Old data: the data file loaded, corrected on request, backed up and saved again, the report.
bool RunStabilityOld(const std::string& dataPath, const std::string& resultPath);

// Registers both entries with the shell's table under kStabilityKey.
void RegisterStabilityEntries();
