// The stability program's place among the calculation programs of `compute`.
#pragma once
#include <functional>
#include <string>

#include "common/diagram.h"
#include "common/key_results.h"
#include "common/registry.h"
#include "stability/stability_solution.h"
#include "stability/stability_task.h"

// Called once the report is written, with the solution it was written from; the mode B(i) is
// then in the eigenvector of the task's work arrays.
using TStabilitySolved = std::function<void(const TStabilitySolution& solution)>;

// Computes the task (its input arrays present) and writes its report to reportPath
// (RunAndReport). Returns the written flag: true when a report was written, the two early
// endings included (no compressed element, no solution). False, after a message, when the task
// cannot be computed (a rigidity or a length of 0; no room for the work arrays), when the
// results file cannot be written, or when the arithmetic overflowed (the report is then closed
// as far as it got).
bool ComputeStabilityReport(TStabilityTask& task, const std::string& reportPath,
                            const TStabilitySolved& solved = {});

// Loads the data file (only reads it), computes the task and writes its report, as an old-data
// run without correction does, but with no backup and no save. Returns the written flag.
bool ComputeStabilityFile(const std::string& dataPath, const std::string& reportPath);
// The same, and results gets the student and, once the report is written, VCR when it was found
// and the buckling mode B(1) ... B(nk) when it was determined, as the report prints them, or the
// report's line of no solution as the note. diagrams, when given, receives the diagram of
// det R(V) of the same solution (empty when the report holds no table).
bool ComputeStabilityFile(const std::string& dataPath, const std::string& reportPath,
                          TKeyResults& results, TDiagramSet* diagrams = nullptr);

// The stability program as `compute` and the batch find it: signature, key, title and
// computation.
extern const TProgramDescriptor kStabilityProgram;
