// The diagram of the stability equation: det R(V) over the coarse scan, with VCR marked.
#pragma once
#include "common/diagram.h"
#include "stability/stability_solution.h"

// The points of the coarse table as the report prints them (V as 8:2, det as 13:6), their
// extremes, and VCR (as 7:4) when the root search found one; solved is false when it did not.
TDiagramSet BuildStabilityDiagrams(const TStabilitySolution& solution, bool solved);
