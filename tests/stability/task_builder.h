// Stability tasks written as tables, for the tests: built into a TStabilityTask the way the input
// dialogs fill one.
#pragma once
#include <string>
#include <vector>

#include "stability/stability_task.h"

namespace stability_test {

struct TTaskTable {
  std::string Group;
  std::string Surname;
  int Unknowns = 1;
  std::vector<int> Types;
  std::vector<double> Forces;          // n(j)
  std::vector<double> Rigidities;      // C(j)
  std::vector<double> Lengths;         // L(j)
  std::vector<std::vector<double>> A;  // [A] row by row, EndDisplacementCount x nk
};

// Fills task: header texts, counts, the five arrays with the growth steps of the input.
void BuildTask(const TTaskTable& table, TStabilityTask& task);

// Hinged bars (type 4, n 1, C 1, L 1) in a line between two fixed supports, a spring C = k at
// every inner node; the unknowns are the transverse displacements of the inner nodes.
TTaskTable HingedChain(int inner, double k);

// A portal of `bays` bays: columns (type 1, h 4, C c, n 1) clamped at the foot, beams (type 1,
// l 6, C 2c); the unknowns are the joint rotations and the sway (the last one).
TTaskTable Portal(int bays, double c);

// The golden tasks by name (see GoldenNames()).
TTaskTable GoldenTable(const std::string& name);

}  // namespace stability_test
