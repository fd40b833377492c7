/*
 * Keeps the inputs of a displacement task consistent: header defaults, element orders and types,
 * flags for tension rigidity, the number of combinations, and the creation and release of arrays.
 * The arrays are sized from counts held in the task, so the counts, among them the largest order,
 * must be set before the inputs are allocated. Helpers that walk the elements use indices from 1
 * to M and need the vectors they read to exist.
 */
#include "displacements/displacements_task.h"

#include <algorithm>
#include <cmath>

// The number of loaded node displacements starts as "0" rather than blank, so a new task has none
// until a number is entered.
void TDisplacementHeader::Clear() {
  SetGroup("");
  SetSurname("");
  SetNkText("");
  SetVText("");
  SetMText("");
  SetMaText("");
  SetMuText("0");
  SetForcesVia(0);
  SetCombinationMode(0);
  SetAtypicalElements(0);
  SetStiffnessInput(0);
}

// A handle added to the arrays must be listed here too, or its memory is not released with the
// rest.
void TDisplacementArrays::DisposeAll() {
  for (TArrayHandle* handle : {&Orders,
                               &Types,
                               &TensionFlags,
                               &Bn,
                               &Lengths,
                               &Rigidities,
                               &K,
                               &A,
                               &So,
                               &Sf,
                               &NodeDisplacements,
                               &Fu,
                               &Cs,
                               &R,
                               &Rf,
                               &RfWork,
                               &Z,
                               &SoZ,
                               &S,
                               &Sc,
                               &Design,
                               &CombinationWork,
                               &MinNumbers,
                               &MaxNumbers}) {
    DisposeArray(*handle);
  }
}

// The returned sum is the number of rows that all element blocks take together. With orders 3, 2
// and 4 it is 9, and MaxOrder becomes 4; without elements both are 0.
int TDisplacementTask::UpdateMaxOrder() {
  int sum = 0;
  MaxOrder = 0;
  for (int j = 1; j <= M; ++j) {
    // Orders are taken as unsigned values.
    const int order = static_cast<uint16_t>(GetIntElem(j, 1, Arrays.Orders));
    sum += order;
    MaxOrder = std::max(MaxOrder, order);
  }
  return sum;
}

int TDisplacementTask::Order(int j) const { return GetIntElem(j, 1, Arrays.Orders); }

// Adds up the orders of the elements before j: with orders 3, 2 and 4, element 3 starts at row 6.
// Element 1 starts at row 1 whatever its order.
int TDisplacementTask::FirstRow(int j) const {
  int row = 1;
  for (int e = 1; e < j; ++e) row += Order(e);
  return row;
}

bool TypeAllowsOrder(int type, int order) {
  switch (type) {
    case 1:
      return order == 6 || order == 4 || order == 3;
    case 2:
      return order == 5 || order == 3 || order == 2;
    case 3:
    case 4:
      return order == 2 || order == 1;
    default:
      return false;
  }
}

bool NeedsTensionRigidity(int type, int order) {
  return (type == 1 && order == 6) || (type == 2 && order == 5);
}

// Follows a change of types or orders. The tension rigidities are set to zero as well, so values
// entered earlier are lost; CountTensionFlags only recounts and keeps both vectors.
void RecomputeTensionFlags(TDisplacementTask& task) {
  task.TensionCount = 0;
  for (int j = 1; j <= task.M; ++j) {
    const bool flagged = NeedsTensionRigidity(GetIntElem(j, 1, task.Arrays.Types), task.Order(j));
    // A flag holds the element's own number, with 0 for none; readers test only for nonzero.
    SetIntElem(j, 1, static_cast<int16_t>(flagged ? j : 0), task.Arrays.TensionFlags);
    SetElem(j, 1, 0.0, task.Arrays.Bn);
    if (flagged) ++task.TensionCount;
  }
}

void CountTensionFlags(TDisplacementTask& task) {
  task.TensionCount = 0;
  for (int j = 1; j <= task.M; ++j) {
    if (GetIntElem(j, 1, task.Arrays.TensionFlags) != 0) ++task.TensionCount;
  }
}

void FitCombinationCount(TDisplacementTask& task) {
  if (task.Header.CombinationMode() == kTypedCombinations) {
    // Typed combinations need at least one row in [CS]. In the automatic mode the count stays 0
    // until PrepareCombinations sets it.
    task.Nc = std::max(task.Nc, 1);
  } else {
    task.Nc = 0;
  }
}

int AutoCombinationCount(int variants) {
  // This is 2 to the power variants - 1. The factor is slightly above ln 2, so truncation does not
  // drop to the number below: 4 variants give about 8.001, hence 8.
  return static_cast<int>(std::trunc(std::exp(0.6932 * (variants - 1))));
}

bool AllocateDisplacementInputs(TDisplacementTask& task) {
  TDisplacementArrays& a = task.Arrays;
  struct TInput {
    TArrayHandle* Handle;
    bool Present;
    int Rows, Cols;
    bool IsInteger;
    int Delta;
  };
  const int m = task.M;
  // Sizes are read from the task when this table is built. [K] and [So] are always created, since
  // they receive either typed values or computed ones.
  const TInput inputs[] = {
      {&a.Orders, true, m, 1, true, kElementVectorDelta},
      {&a.Types, task.HasTypes(), m, 1, true, kElementVectorDelta},
      {&a.TensionFlags, task.HasTypes(), m, 1, true, kElementVectorDelta},
      {&a.Bn, task.HasTypes(), m, 1, false, kElementVectorDelta},
      {&a.Lengths, task.AutoStiffness(), m, 1, false, kElementVectorDelta},
      {&a.Rigidities, task.AutoStiffness(), m, 1, false, kElementVectorDelta},
      {&a.K, true, task.Ma, task.MaxOrder, false, kMatrixDelta},
      {&a.A, true, task.Ma, task.Nk, false, kMatrixDelta},
      {&a.So, true, task.Ma, task.Nk, false, kMatrixDelta},
      {&a.Sf, true, task.Ma, task.V, false, kMatrixDelta},
      {&a.NodeDisplacements, task.Mu > 0, task.Mu, task.Nk, false, kMatrixDelta},
      {&a.Fu, task.Mu > 0, task.Mu, task.V, false, kMatrixDelta},
      {&a.Cs, task.HasCombinations(), task.Nc, task.V, false, kCombinationDelta},
  };
  for (const TInput& input : inputs) {
    // An array that already exists is kept with its contents, so loaded data survives and a
    // repeated call creates only what is absent.
    if (!input.Present || !input.Handle->Absent()) continue;
    NewArray(*input.Handle, input.Rows, input.Cols, input.IsInteger, input.Delta);
    // Arrays created so far remain in the task for its owner to release.
    if (input.Handle->Absent()) return false;
  }
  return true;
}
