// The arch report: the echo of the input data, then the results part from the line ".." on.
#pragma once
#include <string>

#include "arch/arch_task.h"
#include "common/report_writer.h"

// The digits after the point of the support reactions and the tie force in the report; the
// horizontal reaction HA of a tied arch has one digit less.
inline constexpr int kArchReactionDecimals = 4;
inline constexpr int kArchTiedHADecimals = 3;
// The table's abscissas and its bending moments.
inline constexpr int kArchAbscissaDecimals = 3;
inline constexpr int kArchMomentDecimals = 4;

// Writes the report lines of a computed task.
void PrintArchReport(TReportWriter& out, const TArchTask& task, const TArchSolution& solution);
