// The displacement-method program as `compute` finds it by the signature of its data files.
#pragma once
#include <string>

#include "common/key_results.h"
#include "common/registry.h"
#include "displacements/displacements_task.h"

// Creates the result arrays (when still absent), then computes and writes the report into
// reportPath, section by section as the solution goes. Returns the written flag:
//  - false when an array cannot be created (its message shown; the report ends at the block
//    that needed it), when the report cannot be written, or when the arithmetic cannot go on
//    (the report is closed, then the reason is shown);
//  - a refused pivot of the canonical equations leaves the report as far as it got and shows
//    its two-line message.
// The arrays are left to the caller, which destroys them when the run ends.
bool ComputeDisplacementReport(TDisplacementTask& task, const std::string& reportPath);

// The message of a refused pivot k of [R].
std::string RefusedPivotMessage(int pivot);

// The displacement-method program as `compute` and the batch find it: signature, key, title and
// computation.
extern const TProgramDescriptor kDisplacementProgram;

// Loads the data file (it is only read), creates the input arrays it lacks, computes and writes
// the report, as an old-data run without correction does but with no backup and no save.
// Returns the written flag.
bool ComputeDisplacementFile(const std::string& dataPath, const std::string& reportPath);
// The same, and results gets the student and, once the report is written, the unknowns of every
// variant of actions as the report prints them: "Z<i>(<variant>)".
bool ComputeDisplacementFile(const std::string& dataPath, const std::string& reportPath,
                             TKeyResults& results);
