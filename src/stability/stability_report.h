// The report run of the stability program: the input echo, the solution with its progress, and
// the tables of the results, written to the results file in code page 866.
#pragma once
#include <functional>
#include <string>

#include "stability/stability_solution.h"
#include "stability/stability_task.h"

// The digits after the point of VCR and of the buckling mode B(i) in the report.
inline constexpr int kVcrDecimals = 4;
inline constexpr int kModeDecimals = 3;

// Called once the report is written, with the solution it was written from; the mode B(i) is
// then in the eigenvector of the task's work arrays.
using TStabilitySolved = std::function<void(const TStabilitySolution& solution)>;

// Computes the task (its input arrays present) and writes its report to reportPath. Returns the
// written flag: true when a report was written, the two early endings included (no compressed
// element, no solution). False, after a message, when the task cannot be computed (a rigidity or
// a length of 0; no room for the work arrays), when the results file cannot be written, or when
// the arithmetic overflowed (the report is then closed as far as it got).
bool ComputeStabilityReport(TStabilityTask& task, const std::string& reportPath,
                            const TStabilitySolved& solved = {});
