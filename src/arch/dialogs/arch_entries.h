// The arch program's two entries for the shell's task-run flows, and their registration under
// the arch program's key. Both take the full data-file and results-file names and the shell's
// ArchCollectionsExist flag, and return the written flag.
#pragma once
#include <string>

bool ArchNewDataEntry(const std::string& dataPath, const std::string& resultPath,
                      bool& archCollectionsExist);
bool ArchOldDataEntry(const std::string& dataPath, const std::string& resultPath,
                      bool& archCollectionsExist);

// Registers both entries with the shell's table under kArchKey.
void RegisterArchEntries();
