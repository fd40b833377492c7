// The stability program's place among the calculation programs of `compute`.
#pragma once
#include <string>

// Loads the data file (only reads it), computes the task and writes its report, as an old-data
// run without correction does, but with no backup and no save. Returns the written flag.
bool ComputeStabilityFile(const std::string& dataPath, const std::string& reportPath);

// Registers the signature "BRUS" with the registry of programs.
void RegisterStabilityProgram();
