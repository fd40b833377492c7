// The force-method report: the echo of the input, then the results part from the line "..",
// written while the solution runs (the echo before the computation, the results after it).
#pragma once
#include <string>

#include "common/arrays.h"
#include "common/report_writer.h"
#include "forces/forces_solution.h"
#include "forces/forces_task.h"

// Computes the loaded or entered task and writes its report into reportPath. Returns the
// written flag: false when the work arrays cannot be created (no report), when the report file
// cannot be written, when a step of the computation could not create its arrays (the report
// then ends where it got), or when the arithmetic overflows (the report is closed, the reason
// shown). A refused pivot of the canonical equations shows its message and throws
// TApplicationEnd, leaving the report with its echo.
bool ComputeForcesReport(TForcesTask& task, const std::string& reportPath);
// The same with the work arrays already made by CreateResultArrays (an entry that creates them
// before it saves the task).
bool ComputeForcesReport(TForcesTask& task, TForcesResults& results, const std::string& reportPath);

// The flexibility blocks printed row by row: "B[" i "]=" and the n x n values of block i as
// 7:3, nine a line, continuation lines starting with 6 blanks. The blocks have the orders of
// the integer vector `orders` and lie one after another in [B] from firstRow on.
void PrintFlexibilityBlocks(TReportWriter& out, const TArrayHandle& b, const TArrayHandle& orders,
                            int count, int firstRow);

// The table of design forces: S MAX and S MIN of every row with their combination numbers;
// segmentOrders (empty for given sections) labels and separates the segments.
void PrintDesignForces(TReportWriter& out, const std::vector<TDesignForce>& design,
                       const std::vector<int>& segmentOrders);
