// The displacement-method program as `compute` finds it by the signature of its data files.
#pragma once
#include <string>

// Registers the program under the signature "GVOT".
void RegisterDisplacementsProgram();

// Loads the data file (it is only read), creates the input arrays it lacks, computes and writes
// the report, as an old-data run without correction does but with no backup and no save.
// Returns the written flag; a refused pivot throws TApplicationEnd.
bool ComputeDisplacementFile(const std::string& dataPath, const std::string& reportPath);
