// The force-method program as `compute` and the shell reach it.
#pragma once
#include <string>

#include "common/key_results.h"
#include "common/registry.h"
#include "forces/forces_solution.h"
#include "forces/forces_task.h"

// Computes the loaded or entered task and writes its report into reportPath (RunAndReport).
// Returns the written flag: false when the work arrays cannot be created (no report), when the
// report file cannot be written, when a step of the computation could not create its arrays
// (the report then ends where it got), or when the arithmetic overflows (the report is closed,
// the reason shown). A refused pivot of the canonical equations leaves the report with its
// echo and shows its message; the written flag is false.
bool ComputeForcesReport(TForcesTask& task, const std::string& reportPath);
// The same with the work arrays already made by CreateForcesResultArrays (an entry that creates
// them before it saves the task).
bool ComputeForcesReport(TForcesTask& task, TForcesResults& results, const std::string& reportPath);

// Loads a data file (only reads it), computes the task and writes its report, as an old-data
// run without correction does, without the backup and the save. Returns the written flag.
// Messages go through the sink.
bool ComputeForcesFile(const std::string& dataPath, const std::string& reportPath);
// The same, and results gets the student and, once the report is written, the primary unknowns
// of every variant of actions as the report prints them: "X<i>(<variant>)".
bool ComputeForcesFile(const std::string& dataPath, const std::string& reportPath,
                       TKeyResults& results);

// The force-method program as `compute` and the batch find it: signature, key, title and
// computation.
extern const TProgramDescriptor kForcesProgram;
