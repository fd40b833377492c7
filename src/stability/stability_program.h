// The stability program's place among the calculation programs of `compute`.
#pragma once
#include <string>

#include "common/diagram.h"
#include "common/key_results.h"
#include "common/registry.h"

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
