// The printers of the force-method report: the echo of the input, then the results part from
// the line "..". The computation runs between them (ComputeForcesReport).
#pragma once
#include <string>

#include "common/arrays.h"
#include "common/report_writer.h"
#include "forces/forces_solution.h"
#include "forces/forces_task.h"

// The echo of the input data.
void WriteForcesEcho(TReportWriter& out, const TForcesTask& task);
// The input of the given sections, echoed as typed (before [SO] is formed in [LFO]).
void WriteSectionsEcho(TReportWriter& out, const TForcesTask& task);
// The header block of the results, [D], [DF], [X] and [S] by variants.
void WriteCanonicalResults(TReportWriter& out, const TForcesTask& task, const TForcesResults& res);
// [CS] as typed, [S] by combinations (or the message that there are too many to print) and the
// design forces.
void WriteCombinations(TReportWriter& out, const TForcesTask& task, const TForcesResults& res);
// The displacements by variants and by combinations.
void WriteDisplacements(TReportWriter& out, const TForcesTask& task, const TForcesResults& res);
// The closing rule of the report.
void WriteReportEnd(TReportWriter& out);

// The flexibility blocks printed row by row: "B[" i "]=" and the n x n values of block i as
// 7:3, nine a line, continuation lines starting with 6 blanks. The blocks have the orders of
// the integer vector `orders` and lie one after another in [B] from firstRow on.
void PrintFlexibilityBlocks(TReportWriter& out, const TArrayHandle& b, const TArrayHandle& orders,
                            int count, int firstRow);

// The table of design forces: S MAX and S MIN of every row with their combination numbers;
// segmentOrders (empty for given sections) labels and separates the segments.
void PrintDesignForces(TReportWriter& out, const std::vector<TDesignForce>& design,
                       const std::vector<int>& segmentOrders);
