/*
 * Sizes, creates and frees the arrays of a stability task. PrepareElementTypes comes first; once
 * the types are entered, PrepareElementArrays counts the rows of [A] from them and sizes the rest
 * by that count and the task's Elements and Unknowns. Input arrays keep their values through a
 * correction, while work arrays are replaced when their dimensions differ. The first array that
 * cannot be provided ends the sequence with false, and those already made stay in the task.
 */
#include "stability/stability_task.h"

#include <algorithm>

#include "common/numtext.h"

int EndDisplacementRows(int type) {
  switch (type) {
    case kClampedClamped:
      return 3;
    case kClampedHinged:
      return 2;
    default:
      return 1;
  }
}

// An empty text has no character that could lack a CP866 form, so the setters' results are
// ignored.
void TStabilityHeader::Clear() {
  SetGroup("");
  SetSurname("");
  SetUnknownsText("");
  SetElementsText("");
}

// Types 1, 2 and 4 give 3 + 2 + 1 = 6 rows. A type still at zero falls into the default case and
// counts as one row.
int CountEndDisplacements(const TStabilityTask& task) {
  int count = 0;
  for (int j = 1; j <= task.Elements; ++j) {
    count += EndDisplacementRows(GetIntElem(1, j, task.ElementTypes));
  }
  return count;
}

namespace {

// An element array (exactElements) holds exactly the task's elements: the values of elements
// removed by a correction are dropped, so that an element added later starts from zeros.
bool PrepareArray(TArrayHandle& handle, int rows, int cols, bool isInteger, int delta,
                  bool createArrays, bool exactElements = false) {
  if (createArrays || handle.Absent()) {
    DisposeArray(handle);
    NewArray(handle, rows, cols, isInteger, delta);
    return !handle.Absent();
  }
  // Growing each dimension separately never moves a value: element (i, j) stays (i, j).
  const int keptRows = std::max(handle->Rows(), rows);
  // With 10 columns present and 7 asked for, an exact array shrinks to 7. [A] only grows: 9 x 4
  // with 6 x 5 asked for becomes 9 x 5.
  const int keptCols = exactElements ? cols : std::max(handle->Cols(), cols);
  if (keptRows == handle->Rows() && keptCols == handle->Cols()) return true;
  return ResizeArray(handle, keptRows, keptCols);
}

}  // namespace

bool PrepareElementTypes(TStabilityTask& task, bool createArrays) {
  return PrepareArray(task.ElementTypes, 1, task.Elements, true, kElementTypesDelta, createArrays,
                      true);
}

bool PrepareElementArrays(TStabilityTask& task, bool createArrays) {
  // The count must be renewed before [A] and the work arrays are sized, since a corrected type
  // changes their rows.
  task.EndDisplacementCount = CountEndDisplacements(task);
  for (TArrayHandle* handle :
       {&task.ForceCoefficients, &task.RelativeRigidities, &task.ElementLengths}) {
    if (!PrepareArray(*handle, 1, task.Elements, false, kElementValuesDelta, createArrays, true)) {
      return false;
    }
  }
  if (!PrepareArray(task.EndDisplacementMatrix, task.EndDisplacementCount, task.Unknowns, false,
                    kEndDisplacementDelta, createArrays)) {
    return false;
  }
  return CreateStabilityResultArrays(task);
}

bool CreateStabilityResultArrays(TStabilityTask& task) {
  const int m = task.Elements;
  const int nk = task.Unknowns;
  const int rows = task.EndDisplacementCount;
  TStabilityWorkArrays& w = task.Work;
  struct TSize {
    TArrayHandle* Handle;
    int Rows;
    int Cols;
  };
  const TSize sizes[] = {
      {&w.ElementCoefficients, 1, m}, {&w.LeadCoefficients, 1, m}, {&w.ElementParameters, 1, m},
      {&w.BlockStiffness, rows, 3},   {&w.Products, rows, nk},     {&w.ReactionMatrix, nk, nk},
      {&w.FactorL, nk, nk},           {&w.FactorU, nk, nk},        {&w.Minor, nk, nk},
      {&w.InverseL, nk, nk},          {&w.InverseU, nk, nk},       {&w.MinorInverse, nk, nk},
      {&w.Eigenvector, nk, 1},        {&w.Characteristics, 3, m},
  };
  for (const TSize& size : sizes) {
    TArrayHandle& handle = *size.Handle;
    // Work arrays keep no values between runs; their dimensions must be exact, since the
    // addressing of an element depends on the column count, not only on the item count.
    if (!handle.Absent() && (handle->Rows() != size.Rows || handle->Cols() != size.Cols)) {
      // A 2 x 6 array wanted as 3 x 4 is replaced although both hold 12 items.
      DisposeArray(handle);
    }
    if (handle.Absent()) NewArray(handle, size.Rows, size.Cols, false, 1);
    if (handle.Absent()) return false;
  }
  return true;
}

// Both this list and the size table above name each work array, so a new one has to be added to
// both or it is never created or never freed.
void DisposeStabilityArrays(TStabilityTask& task) {
  TArrayHandle* handles[] = {
      &task.ElementTypes,          &task.ForceCoefficients,
      &task.RelativeRigidities,    &task.ElementLengths,
      &task.EndDisplacementMatrix, &task.Work.ElementCoefficients,
      &task.Work.LeadCoefficients, &task.Work.ElementParameters,
      &task.Work.BlockStiffness,   &task.Work.Products,
      &task.Work.ReactionMatrix,   &task.Work.FactorL,
      &task.Work.FactorU,          &task.Work.Minor,
      &task.Work.InverseL,         &task.Work.InverseU,
      &task.Work.MinorInverse,     &task.Work.Eigenvector,
      &task.Work.Characteristics,
  };
  for (TArrayHandle* handle : handles) DisposeArray(*handle);
}
