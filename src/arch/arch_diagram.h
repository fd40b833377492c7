// The diagrams of M, Q and N of a computed arch, read from the table its report prints.
#pragma once
#include "arch/arch_task.h"
#include "common/diagram.h"

// The arch axis through the sections with the supports, the key hinge and the tie, and one plot
// for each of M, Q and N over the span, with their extremes and the values at the key hinge
// labelled as the report's table prints them. Empty when the solution has no table.
TDiagramSet BuildArchDiagrams(const TArchTask& task, const TArchSolution& solution);
