// The matrix printers of the reports: PrintMatrix (values as 7:2, up to 10 a line) and
// PrintResults (a labelled table, values as 10:4, up to 5 columns a block). The force method
// and the displacement method print every matrix through these; where their layouts differ,
// the difference is a field of the style, not a copy of the printer.
#pragma once
#include <functional>
#include <string>

#include "common/arrays.h"
#include "common/report_writer.h"

// Prints the R x C part of a real array after row RowOff and column ColOff; transposed with
// the caption "      (МАТРИЦА ТРАНСПОНИРОВАНА)" when R > C (no caption for a column vector).
void PrintMatrix(TReportWriter& out, const TArrayHandle& arr, int rows, int cols, int rowOff,
                 int colOff);

// The style of one results table. (Filled in with the fields the programs' layouts need.)
struct TResultsStyle;
