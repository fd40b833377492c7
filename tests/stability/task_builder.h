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

// The golden tasks by name (see GoldenNames()).
TTaskTable GoldenTable(const std::string& name);

}  // namespace stability_test
