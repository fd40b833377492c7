// Tasks of the displacement-method tests, described by their typed data and built into a
// TDisplacementTask as a new-data run would hold them before it saves and computes.
#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "displacements/displacements_task.h"

namespace displacement_test {

using TMatrix = std::vector<std::vector<double>>;

struct TTaskData {
  std::string Group;
  std::string Surname;
  int Nk = 1;
  int V = 1;
  int Mu = 0;
  uint16_t ForcesVia = kForcesViaK;
  uint16_t CombinationMode = kNoCombinations;
  uint16_t AtypicalElements = 0;
  uint16_t StiffnessInput = kStiffnessAuto;
  // m and ma follow from the orders.
  std::vector<int> Orders;
  std::vector<int> Types;
  std::vector<double> Lengths, Rigidities, Bn;
  // Row by row; missing rows and columns stay zero. nc is the row count of Cs.
  TMatrix K, A, So, Sf, NodeDisplacements, Fu, Cs;
};

TDisplacementTask BuildTask(const TTaskData& data);

TTaskData ViaSoTask();
TTaskData AutoStiffnessTask();
TTaskData TypedStiffnessTask();
TTaskData SingularTask();

// The golden files tests/data/displacements/<Name>.dat and <Name>.txt.
struct TGoldenTask {
  const char* Name;
  TTaskData (*Make)();
  bool Singular;  // the computation stops at a refused pivot
};
const std::vector<TGoldenTask>& GoldenTasks();
// Test listings name a golden task by its name.
inline void PrintTo(const TGoldenTask& task, std::ostream* out) { *out << task.Name; }

}  // namespace displacement_test
