// The displacement-method program's two entries for the shell's task-run flows, and their
// registration under the program's key. Both take the full data-file and results-file names and
// return the written flag.
#pragma once
#include <string>

#include "displacements/displacements_task.h"

// The task of the program: its header and nc last as long as the application; its arrays belong
// to one run and are destroyed when the run ends.
TDisplacementTask& DisplacementTask();

bool RunDisplacementNew(const std::string& dataPath, const std::string& resultPath);
bool RunDisplacementOld(const std::string& dataPath, const std::string& resultPath);

// Registers both entries with the shell's table under kDisplacementKey.
void RegisterDisplacementEntries();
