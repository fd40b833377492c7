// The force-method program as `compute` and the shell reach it.
#pragma once
#include <string>

#include "common/key_results.h"
#include "common/registry.h"

// Loads a data file (only reads it), computes the task and writes its report, as an old-data
// run without correction does, without the backup and the save. Returns the written flag.
// Messages go through the sink; a refused pivot throws TApplicationEnd after its message.
bool ComputeForcesFile(const std::string& dataPath, const std::string& reportPath);
// The same, and results gets the student and, once the report is written, the primary unknowns
// of every variant of actions as the report prints them: "X<i>(<variant>)".
bool ComputeForcesFile(const std::string& dataPath, const std::string& reportPath,
                       TKeyResults& results);

// The force-method program as `compute` and the batch find it: signature, key, title and
// computation.
extern const TProgramDescriptor kForcesProgram;
