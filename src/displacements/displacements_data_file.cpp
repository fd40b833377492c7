/*
 * Writes a task as header image, nc and the arrays its options call for, and reads them back in
 * the same order. Reading checks each part before the next one relies on it: the options and
 * counts give the array sizes, the orders give the width of [K], and the types are judged against
 * the orders. Everything is collected in a local task that replaces the caller's one at the very
 * end, so a refusal leaves the caller's task as it was. An automatic [K] is not in the file and is
 * added as the last step of a load.
 */
#include "displacements/displacements_data_file.h"

#include "base/message_options.h"
#include "base/message_text.h"
#include "common/data_file.h"
#include "common/message_sink.h"
#include "displacements/displacements_checks.h"

namespace {

const std::string kMemoryMessage = CentredLine("Для решения задачи не хватает памяти!");

const char* const kBadOptions = "признаки расчета в заголовке задачи записаны неверно";
const char* const kBadNc = "число сочетаний nc не согласуется с заголовком задачи";
const char* const kBadOrders = "порядки элементов П не согласуются с числом строк матрицы [a]";
const char* const kBadTypes = "типы элементов Т не согласуются с их порядками";
const char* const kBadFlags = "признаки элементов с жесткостью BN записаны неверно";

// The reader of one array part: present, of the right kind, and large enough for the counts.
class TPartReader {
 public:
  TPartReader(TStream& stream, std::string& reason) : stream_(stream), reason_(reason) {}

  bool Read(TArrayHandle& handle, TArrayKind kind, int rows, int cols, const std::string& name) {
    // Low memory only brings up the message here; the read still goes ahead and its outcome is
    // judged below.
    if (LowMemory()) ShowMessage(kMemoryMessage, kErrorOptions);
    GetArray(stream_, handle, kind);
    if (!stream_.Ok()) return false;
    if (handle.Absent()) {
      reason_ = "в файле нет массива " + name;
      return false;
    }
    const long long r = handle->Rows();
    const long long c = handle->Cols();
    // Count must cover two elements beyond the r * c values: a 3 x 2 array needs at least 8. The
    // product is taken in long long so that it cannot overflow int. An array larger than the
    // header asks for is accepted.
    if (r < rows || c < cols || r * c + 2 > handle->Count()) {
      reason_ = "размеры массива " + name + " не согласуются с заголовком задачи";
      return false;
    }
    return true;
  }

 private:
  TStream& stream_;
  std::string& reason_;
};

// The order matters: the count check fills V from its header text, and the nc test below needs
// that V.
bool HeaderAccepted(TDisplacementTask& task, std::string& reason) {
  const TDisplacementHeader& h = task.Header;
  if (h.ForcesVia() > 1 || h.CombinationMode() > 2 || h.AtypicalElements() > 1 ||
      h.StiffnessInput() > 1) {
    reason = kBadOptions;
    return false;
  }
  // The counts were checked when they were typed; a file that breaks those rules is damaged.
  if (const TCheckResult failure = CheckDisplacementHeader(task)) {
    reason = failure->Reason();
    return false;
  }
  // Automatic combinations need exactly the count that follows from V, typed ones at least 1; in
  // the remaining mode nc is not looked at.
  const bool ncAccepted = h.CombinationMode() == kAutoCombinations
                              ? task.Nc == AutoCombinationCount(task.V)
                          : h.CombinationMode() == kTypedCombinations ? task.Nc >= 1
                                                                      : true;
  if (!ncAccepted) {
    reason = kBadNc;
    return false;
  }
  return true;
}

bool OrdersAccepted(TDisplacementTask& task) {
  for (int j = 1; j <= task.M; ++j) {
    const int order = task.Order(j);
    if (order < 1 || order > kMaxElementOrder) return false;
  }
  // The orders must add up to ma: orders 2, 3 and 1 need ma = 6. The call also sets MaxOrder,
  // which later gives the number of columns of [K].
  return task.UpdateMaxOrder() == task.Ma;
}

bool TypesAccepted(const TDisplacementTask& task) {
  for (int j = 1; j <= task.M; ++j) {
    if (!TypeAllowsOrder(GetIntElem(j, 1, task.Arrays.Types), task.Order(j))) return false;
  }
  return true;
}

// An element's flag is either 0 or its own number: for element 3 only 0 and 3 pass.
bool FlagsAccepted(const TDisplacementTask& task) {
  for (int j = 1; j <= task.M; ++j) {
    const int flag = GetIntElem(j, 1, task.Arrays.TensionFlags);
    if (flag != 0 && flag != j) return false;
  }
  return true;
}

}  // namespace

// The sequence and the conditions must stay the same as in ReadDisplacementBody: the file has no
// marks telling which arrays follow, so a reader with other conditions would take one array for
// another.
void WriteDisplacementBody(TStream& stream, const TDisplacementTask& task) {
  const TDisplacementArrays& a = task.Arrays;
  task.Header.Image().Write(stream);
  stream.WriteInt(static_cast<int16_t>(task.Nc));
  PutArray(stream, a.Orders);
  if (task.HasTypes()) {
    PutArray(stream, a.Types);
    PutArray(stream, a.TensionFlags);
    PutArray(stream, a.Bn);
  }
  if (task.TypedStiffness()) PutArray(stream, a.K);
  if (task.AutoStiffness()) {
    PutArray(stream, a.Lengths);
    PutArray(stream, a.Rigidities);
  }
  PutArray(stream, a.A);
  if (task.ThroughSo()) PutArray(stream, a.So);
  PutArray(stream, a.Sf);
  if (task.Mu > 0) {
    PutArray(stream, a.NodeDisplacements);
    PutArray(stream, a.Fu);
  }
  if (task.TypedCombinations()) PutArray(stream, a.Cs);
}

bool ReadDisplacementBody(TStream& stream, TDisplacementTask& task, std::string& reason) {
  TDisplacementTask loaded;
  TDisplacementArrays& a = loaded.Arrays;
  loaded.Header.Image().Read(stream);
  loaded.Nc = stream.ReadInt();
  // The stream is tested first, so that a header cut short is not judged by its contents.
  if (!stream.Ok() || !HeaderAccepted(loaded, reason)) return false;

  const int m = loaded.M, ma = loaded.Ma, nk = loaded.Nk, v = loaded.V, mu = loaded.Mu;
  TPartReader part(stream, reason);
  if (!part.Read(a.Orders, TArrayKind::Integers, m, 1, "П")) return false;
  // This has to come before the types and [K], since both use the orders or the MaxOrder found
  // here.
  if (!OrdersAccepted(loaded)) {
    reason = kBadOrders;
    return false;
  }
  if (loaded.HasTypes()) {
    if (!part.Read(a.Types, TArrayKind::Integers, m, 1, "Т")) return false;
    if (!TypesAccepted(loaded)) {
      reason = kBadTypes;
      return false;
    }
    if (!part.Read(a.TensionFlags, TArrayKind::Integers, m, 1, "признаков BN")) return false;
    if (!FlagsAccepted(loaded)) {
      reason = kBadFlags;
      return false;
    }
    // The number of flagged elements is not stored in the file, so it is counted again from the
    // accepted flags.
    CountTensionFlags(loaded);
    if (!part.Read(a.Bn, TArrayKind::Reals, m, 1, "BN")) return false;
  }
  // The element matrices share one array: ma rows for the elements together, and as many columns
  // as the largest order.
  if (loaded.TypedStiffness() && !part.Read(a.K, TArrayKind::Reals, ma, loaded.MaxOrder, "[K]")) {
    return false;
  }
  if (loaded.AutoStiffness()) {
    if (!part.Read(a.Lengths, TArrayKind::Reals, m, 1, "L")) return false;
    if (!part.Read(a.Rigidities, TArrayKind::Reals, m, 1, "C")) return false;
  }
  if (!part.Read(a.A, TArrayKind::Reals, ma, nk, "[a]")) return false;
  if (loaded.ThroughSo() && !part.Read(a.So, TArrayKind::Reals, ma, nk, "[So]")) return false;
  if (!part.Read(a.Sf, TArrayKind::Reals, ma, v, "[SF]")) return false;
  if (mu > 0) {
    if (!part.Read(a.NodeDisplacements, TArrayKind::Reals, mu, nk, "[C]")) return false;
    if (!part.Read(a.Fu, TArrayKind::Reals, mu, v, "[Fu]")) return false;
  }
  if (loaded.TypedCombinations() && !part.Read(a.Cs, TArrayKind::Reals, loaded.Nc, v, "[CS]")) {
    return false;
  }
  // The caller's arrays are given up only here, after the last part has been accepted.
  task.Arrays.DisposeAll();
  task = std::move(loaded);
  return true;
}

// Calling this again does no harm: a task without automatic [K], or one that already has the
// array, returns true at once. It needs MaxOrder to be set.
bool CreateAutomaticStiffness(TDisplacementTask& task) {
  // The automatic [K] is not stored: it is made as zeros here and formed by the solution.
  if (!task.AutoStiffness() || !task.Arrays.K.Absent()) return true;
  NewArray(task.Arrays.K, task.Ma, task.MaxOrder, false, kMatrixDelta);
  return !task.Arrays.K.Absent();
}

bool SaveDisplacementTask(const std::string& path, const TDisplacementTask& task) {
  return SaveDataFile(path, kDisplacementSignature,
                      [&task](TStream& stream) { WriteDisplacementBody(stream, task); });
}

// A second local task is kept here because creating [K] can still fail after the file has been
// read; the caller's task must survive that too.
bool LoadDisplacementTask(const std::string& path, TDisplacementTask& task) {
  TDisplacementTask loaded;
  const bool read = LoadDataFile(path, kDisplacementSignature, kDisplacementProgramName,
                                 [&loaded](TStream& stream, std::string& reason) {
                                   return ReadDisplacementBody(stream, loaded, reason);
                                 });
  if (!read || !CreateAutomaticStiffness(loaded)) return false;
  task.Arrays.DisposeAll();
  task = std::move(loaded);
  return true;
}
