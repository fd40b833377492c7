// The diagrams of M, Q and N of a computed arch: the table its report prints, and between its
// sections the same section formulas.
#pragma once
#include "arch/arch_task.h"
#include "common/diagram.h"

// The arch axis from its equation with the supports (B at its angle W), the key hinge, the tie
// and the task's loads, and one plot for each of M, Q and N over the span up to x = L, the
// report's sections marked on it; labelled are the table's extremes and the values at A, B and
// the key hinge as the report prints them. M lies on the stretched fibre's side. Empty when the
// solution has no table.
TDiagramSet BuildArchDiagrams(const TArchTask& task, const TArchSolution& solution);
