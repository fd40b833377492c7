// The force-method program as `compute` and the shell reach it.
#pragma once
#include <string>

// Loads a data file (only reads it), computes the task and writes its report, as an old-data
// run without correction does, without the backup and the save. Returns the written flag.
// Messages go through the sink; a refused pivot throws TApplicationEnd after its message.
bool ComputeForcesFile(const std::string& dataPath, const std::string& reportPath);

// Registers the program's signature "KVIN" for `compute`.
void RegisterForcesProgram();
