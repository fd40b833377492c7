// The report run of the stability program: the input echo, the solution with its progress, and
// the tables of the results, written to the results file in code page 866.
#pragma once
#include <string>

#include "stability/stability_task.h"

// Computes the task (its input arrays present) and writes its report to reportPath. Returns the
// written flag: true when a report was written, the two early endings included (no compressed
// element, no solution). False, after a message, when the task cannot be computed (a rigidity or
// a length of 0; no room for the work arrays), when the results file cannot be written, or when
// the arithmetic overflowed (the report is then closed as far as it got).
bool ComputeStabilityReport(TStabilityTask& task, const std::string& reportPath);
