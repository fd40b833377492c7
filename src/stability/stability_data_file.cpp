/*
 * Saves a stability task as its header image followed by five arrays, and reads it back in the
 * same order. Reading fills a local task, checks each array's shape, then the header counts, then
 * the arrays against those counts, and only then moves the result into the caller's task. A failed
 * check returns a reason, while a memory shortage shows its own message and leaves by an exception
 * that LoadStabilityTask turns into false.
 */
#include "stability/stability_data_file.h"

#include <cstdint>

#include "base/message_options.h"
#include "base/message_text.h"
#include "common/data_file.h"
#include "common/message_sink.h"
#include "stability/stability_checks.h"
#include "stability/stability_texts.h"

namespace {

using namespace stability_texts;

// Thrown out of the body reader after the memory message, so that the load ends without the
// message of a damaged file.
struct TLoadAbandoned {};

// A well-formed array holds exactly its R x C elements after the two dimension items.
bool WellFormed(const TArrayHandle& handle) {
  const int rows = handle->Rows();
  const int cols = handle->Cols();
  // The product is widened before multiplying, so that large dimensions from a damaged file cannot
  // overflow int. A 1 x 5 array must have a Count of 7.
  return rows >= 1 && cols >= 1 &&
         static_cast<long long>(rows) * cols + 2 == static_cast<long long>(handle->Count());
}

// The element arrays are addressed as (1, j), j = 1..M.
bool HoldsElements(const TArrayHandle& handle, int elements) {
  // Extra columns are accepted, since the elements in use are addressed by M and not by the
  // array's width.
  return handle->Rows() == 1 && handle->Cols() >= elements;
}

}  // namespace

bool SaveStabilityTask(const std::string& path, const TStabilityTask& task) {
  return SaveDataFile(path, kStabilitySignature, [&task](TStream& stream) {
    // The order of these writes is the file format: it has to match the order of parts in
    // ReadStabilityTask.
    task.Header.Image().Write(stream);
    PutArray(stream, task.ElementTypes);
    PutArray(stream, task.ForceCoefficients);
    PutArray(stream, task.RelativeRigidities);
    PutArray(stream, task.ElementLengths);
    PutArray(stream, task.EndDisplacementMatrix);
  });
}

bool ReadStabilityTask(TStream& stream, TStabilityTask& task, std::string& reason) {
  TStabilityTask loaded;
  loaded.Header.Image().Read(stream);
  struct TPart {
    TArrayHandle* Handle;
    TArrayKind Kind;
    const char* Name;
  };
  // The order matters twice: it is the order in the file, and the first four entries must stay the
  // per-element arrays, because the length check below takes them by index.
  const TPart parts[] = {
      {&loaded.ElementTypes, TArrayKind::Integers, "типы элементов"},
      {&loaded.ForceCoefficients, TArrayKind::Reals, "коэффициенты продольных сил"},
      {&loaded.RelativeRigidities, TArrayKind::Reals, "относительные жесткости"},
      {&loaded.ElementLengths, TArrayKind::Reals, "длины элементов"},
      {&loaded.EndDisplacementMatrix, TArrayKind::Reals, "матрица [A]"},
  };
  for (const TPart& part : parts) {
    // Checked before each array, so a shortage that arises midway through the load is noticed too.
    if (LowMemory()) {
      ShowMessage(CentredLine(kMemoryShortText), kErrorOptions);
      throw TLoadAbandoned{};
    }
    GetArray(stream, *part.Handle, part.Kind);
    if (!stream.Ok()) return false;  // the stream's own reason is shown
    if (part.Handle->Absent()) {
      reason = std::string("нет массива: ") + part.Name;
      return false;
    }
    if (!WellFormed(*part.Handle)) {
      reason = std::string("размеры массива не согласуются с его длиной: ") + part.Name;
      return false;
    }
  }
  // This also fills loaded.Unknowns and loaded.Elements from the header texts, so it has to
  // precede the checks that compare the arrays with them.
  if (const TCheckResult failure = CheckStabilityHeader(loaded)) {
    reason = failure->Reason();
    return false;
  }
  for (int i = 0; i < 4; ++i) {
    if (!HoldsElements(*parts[i].Handle, loaded.Elements)) {
      reason = std::string("массив короче числа элементов: ") + parts[i].Name;
      return false;
    }
  }
  // Counted only after the types array is known to cover all M elements.
  loaded.EndDisplacementCount = CountEndDisplacements(loaded);
  const TArrayHandle& a = loaded.EndDisplacementMatrix;
  // A larger matrix passes; only missing rows or columns are refused.
  if (a->Rows() < loaded.EndDisplacementCount || a->Cols() < loaded.Unknowns) {
    reason = "матрица [A] меньше, чем требуют типы элементов и число неизвестных";
    return false;
  }
  // Commit: the work arrays of an earlier task belong to other counts.
  DisposeStabilityArrays(task);
  task.Header = loaded.Header;
  task.Unknowns = loaded.Unknowns;
  task.Elements = loaded.Elements;
  task.EndDisplacementCount = loaded.EndDisplacementCount;
  task.ElementTypes = std::move(loaded.ElementTypes);
  task.ForceCoefficients = std::move(loaded.ForceCoefficients);
  task.RelativeRigidities = std::move(loaded.RelativeRigidities);
  task.ElementLengths = std::move(loaded.ElementLengths);
  task.EndDisplacementMatrix = std::move(loaded.EndDisplacementMatrix);
  return true;
}

bool LoadStabilityTask(const std::string& path, TStabilityTask& task) {
  try {
    return LoadDataFile(path, kStabilitySignature, kStabilityProgramName,
                        [&task](TStream& stream, std::string& reason) {
                          return ReadStabilityTask(stream, task, reason);
                        });
  } catch (const TLoadAbandoned&) {
    // The task is still untouched here, because the exception is thrown before the commit.
    return false;
  }
}
