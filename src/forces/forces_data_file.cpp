/*
 * Saves and loads a force-method task as two header records followed by the input arrays its
 * options call for. The counts are not stored separately: loading derives them again from the
 * headers, and they then tell which arrays to expect and how large each must be. Reading and
 * writing therefore have to agree on the array order and on InputArrayLayout. A load builds a
 * separate task and hands it over once everything has succeeded.
 */
#include "forces/forces_data_file.h"

#include <utility>

#include "common/data_file.h"
#include "common/errors.h"
#include "common/report_writer.h"
#include "forces/forces_checks.h"
#include "forces/forces_solution.h"

namespace {

// Returns false so that a caller can set the reason and leave in one statement.
bool Refuse(std::string& reason, std::string text) {
  reason = std::move(text);
  return false;
}

// Reads one input array into its handle when the counts need it, and refuses an absent array,
// an array of the other kind, or one smaller than the counts need (the computation would read
// past its items).
bool ReadInputArray(TStream& stream, TForcesTask& task, TInputArray which, std::string& reason) {
  // Relies on task.Counts being derived already; an array that is not needed takes no bytes from
  // the stream.
  const TInputArrayLayout layout = InputArrayLayout(which, task.Counts);
  if (!layout.Needed) return true;
  TArrayHandle& handle = task.Array(which);
  GetArray(stream, handle, layout.IsInteger ? TArrayKind::Integers : TArrayKind::Reals);
  if (!stream.Ok())
    return Refuse(reason, std::string("массив ") + layout.Name + ": " + stream.ErrorReason());
  if (handle.Absent()) return Refuse(reason, std::string("нет массива ") + layout.Name);
  // The product is formed in long long so that large sizes do not overflow an int. A 4 x 3 array
  // needs a Count of at least 14; 13 is refused.
  const long long rows = handle->Rows();
  const long long cols = handle->Cols();
  if (rows < layout.Rows || cols < layout.Cols || rows * cols + 2 > handle->Count())
    return Refuse(reason,
                  std::string("массив ") + layout.Name + " меньше, чем требуют размеры задачи");
  return true;
}

// Reads an order vector and checks every order (1..6); returns their sum and raises maxOrder.
bool ReadOrders(TStream& stream, TForcesTask& task, TInputArray which, int count, int& sum,
                std::string& reason) {
  if (!ReadInputArray(stream, task, which, reason)) return false;
  const TArrayHandle& orders = task.Array(which);
  for (int i = 1; i <= count; ++i) {
    // Orders are checked one by one before they are summed: 0 and 7 are both refused, even where
    // the total would fit.
    const int order = GetIntElem(i, 1, orders);
    if (order < 1 || order > kMaxBlockOrder)
      return Refuse(reason, std::string("недопустимый порядок матрицы в массиве ") +
                                InputArrayLayout(which, task.Counts).Name);
  }
  bool ok = true;
  SumOrders(orders, 0, count, false, ok, sum, task.Counts.MaxOrder);
  return true;
}

}  // namespace

bool DeriveCounts(const THeaderRecord& header, const TSecondRecord& second, TForcesCounts& c,
                  std::string& reason) {
  // Starting from fresh counts keeps values of an earlier task out of fields these options do not
  // set.
  c = TForcesCounts{};
  TCheckResult failure = CheckForcesHeader(header, c, TForcesCheckMode::File);
  // Runs only when the first check passed, since it picks its slots by the options that check
  // stored.
  if (!failure) failure = CheckForcesSecond(second, c, TForcesCheckMode::File);
  return failure ? Refuse(reason, failure->Reason()) : true;
}

bool ReadForcesBody(TStream& stream, TForcesTask& task, std::string& reason) {
  task.Header.Read(stream);
  task.Second.Read(stream);
  if (!stream.Ok()) return false;
  if (!DeriveCounts(task.Header, task.Second, task.Counts, reason)) return false;
  TForcesCounts& c = task.Counts;

  int sum = 0;
  if (!ReadOrders(stream, task, TInputArray::Orders, c.NB, sum, reason)) return false;
  // Orders 2, 3 and 1 require M = 6.
  if (sum != c.M)
    return Refuse(reason, "сумма порядков матриц податливости не равна числу строк M");
  // SumT and MaxOrder are filled here, before the layouts of the remaining arrays are taken from
  // the same counts.
  if (c.NBT > 0 && !ReadOrders(stream, task, TInputArray::TempOrders, c.NBT, c.SumT, reason))
    return false;
  // This sequence, after the two order vectors, must match kInputArrays, which the writer follows.
  for (TInputArray which :
       {TInputArray::L, TInputArray::LS, TInputArray::B, TInputArray::Lengths,
        TInputArray::Rigidities, TInputArray::LO, TInputArray::LFO, TInputArray::CS}) {
    if (!ReadInputArray(stream, task, which, reason)) return false;
  }
  return stream.Ok();
}

void WriteForcesBody(TStream& stream, const TForcesTask& task) {
  task.Header.Write(stream);
  task.Second.Write(stream);
  for (TInputArray which : kInputArrays) {
    // Nothing marks a skipped array in the file; the reader reaches the same decision from the
    // derived counts.
    if (InputArrayLayout(which, task.Counts).Needed) PutArray(stream, task.Array(which));
  }
}

bool SaveForcesTask(const std::string& fileName, const TForcesTask& task) {
  return SaveDataFile(fileName, kForcesSignature,
                      [&](TStream& stream) { WriteForcesBody(stream, task); });
}

bool LoadForcesTask(const std::string& fileName, TForcesTask& task) {
  TForcesTask loaded;
  if (!LoadDataFile(fileName, kForcesSignature, kForcesProgramName,
                    [&](TStream& stream, std::string& reason) {
                      return ReadForcesBody(stream, loaded, reason);
                    }))
    return false;
  // In this mode the flexibility blocks are formed from the loaded data; a computation error is
  // shown here and fails the load.
  if (loaded.Counts.FlexMode == 1) {
    try {
      FormFlexibilityBlocks(loaded);
    } catch (const TComputationError& error) {
      ShowComputationError(error);
      return false;
    }
  }
  // The first change to the caller's task, so each failure above leaves it intact.
  task = std::move(loaded);
  return true;
}
