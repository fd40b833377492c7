/*
 * Sets up the data of a force-method task: header defaults, parsed counts, checked orders, and
 * input arrays created to fit. One table keyed by the array kind gives each array's size and
 * condition, and a matching lookup gives its handle, so creation and disposal are plain loops over
 * the kinds. The orders have to be read and summed first, because the sizes of the other arrays
 * depend on their sum and maximum.
 */
#include "forces/forces_task.h"

#include <algorithm>

#include "common/numtext.h"

void THeaderRecord::SetNewTaskDefaults() {
  // Zeroing comes first because it would wipe the fields set below; a zero length byte makes a
  // text empty and a zero word picks the first radio choice.
  std::fill(Bytes().begin(), Bytes().end(), 0);
  SetNDefText("0");
  SetKinds(kKindForces | kKindTemperature | kKindSettlements);
}

TInputArrayLayout InputArrayLayout(TInputArray which, const TForcesCounts& c) {
  // [L], [LS] and [B] share one row numbering: M = 6, SumT = 2 and MC = 1 give 9 rows.
  const int rows = c.AllRows();
  switch (which) {
    case TInputArray::Orders:
      return {"П", true, 10, true, c.NB, 1};
    case TInputArray::TempOrders:
      return {"ПТ", true, 10, c.NBT > 0, c.NBT, 1};
    case TInputArray::L:
      return {"[L]", false, 100, true, rows, c.N};
    case TInputArray::LS:
      return {"[LS]", false, 100, true, rows, c.VS};
    case TInputArray::B:
      return {"[B]", false, 100, true, rows, c.MaxOrder};
    case TInputArray::Lengths:
      return {"L", false, 10, c.FlexMode == 1, c.NB, 1};
    case TInputArray::Rigidities:
      return {"G", false, 10, c.FlexMode == 1, c.NB, 1};
    case TInputArray::LO:
      return {"[LO]", false, 50, c.Sections == 1, c.MS, c.N};
    case TInputArray::LFO:
      return {"[LFO]", false, 50, c.Sections == 1, c.MS, c.V};
    case TInputArray::CS:
      return {"[CS]", false, 50, c.ManualCombinations(), c.NC, c.V};
  }
  return {"", false, 1, false, 0, 0};
}

TArrayHandle& TForcesTask::Array(TInputArray which) {
  // Casting const away is allowed here because this overload is called on a non-const task.
  return const_cast<TArrayHandle&>(static_cast<const TForcesTask*>(this)->Array(which));
}

const TArrayHandle& TForcesTask::Array(TInputArray which) const {
  switch (which) {
    case TInputArray::Orders:
      return Orders;
    case TInputArray::TempOrders:
      return TempOrders;
    case TInputArray::L:
      return L;
    case TInputArray::LS:
      return LS;
    case TInputArray::B:
      return B;
    case TInputArray::Lengths:
      return Lengths;
    case TInputArray::Rigidities:
      return Rigidities;
    case TInputArray::LO:
      return LO;
    case TInputArray::LFO:
      return LFO;
    case TInputArray::CS:
      return CS;
  }
  return CS;
}

void TForcesTask::DisposeArrays() {
  for (TInputArray which : kInputArrays) DisposeArray(Array(which));
}

bool ReadCount(std::string_view text, int& value) {
  long long v = 0;
  // On unreadable text value keeps its previous content.
  if (!ParseInteger(text, v)) return false;
  value = static_cast<int>(v);
  return true;
}

void SumOrders(const TArrayHandle& arr, int expected, int count, bool check, bool& ok, int& sum,
               int& max) {
  // Orders 2, 3, 1 give a sum of 6 and raise max to 3 if it was lower; a count of 0 leaves the sum
  // at 0.
  sum = 0;
  for (int i = 1; i <= count; ++i) {
    const int order = GetIntElem(i, 1, arr);
    sum += order;
    max = std::max(max, order);
  }
  ok = !check || sum == expected;
}

bool CreateForcesInputArrays(TForcesTask& task) {
  for (TInputArray which : kInputArrays) {
    // The orders must exist already, since SumT and MaxOrder in the counts come from them.
    if (which == TInputArray::Orders || which == TInputArray::TempOrders) continue;
    const TInputArrayLayout layout = InputArrayLayout(which, task.Counts);
    TArrayHandle& handle = task.Array(which);
    // Arrays already present are skipped, so values typed or loaded earlier survive.
    if (!layout.Needed || !handle.Absent()) continue;
    NewArray(handle, layout.Rows, layout.Cols, layout.IsInteger, layout.Delta);
    if (handle.Absent()) return false;
  }
  return true;
}
