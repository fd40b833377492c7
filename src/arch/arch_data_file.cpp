/*
 * Turns the arch program's data file into a task and back. Loading goes through a scratch task:
 * the two records and the load lists are read in stream order, their raw bytes checked, and only
 * then are the texts in the records parsed into the numbers the computation uses. The live task is
 * replaced after all of that succeeds. Saving writes only records and lists, so the numeric values
 * exist in the file just as the records' texts and are derived again at each load.
 */
#include "arch/arch_data_file.h"

#include <memory>

#include "arch/arch_checks.h"
#include "arch/arch_solution.h"
#include "common/data_file.h"
#include "common/numtext.h"

const char* const kArchSignature = "ZEBA";
const char* const kArchProgramName = "ЗЕБР";

namespace {

// The %d is filled by ListReason, which relies on its being there: without it the replace would
// throw.
const char kBadList[] = "список нагрузок № %d записан неверно";
const char kBadOption[] = "недопустимое значение переключателя в записи задачи";
const char kBadString[] = "длина текстового поля больше отведённого ему места";
const char kCountBeyondList[] = "число нагрузок больше, чем записано в файле";
const char kCountNotACount[] = "число нагрузок записано не целым неотрицательным числом";
const char kSpanNotANumber[] = "длина пролета L записана не числом";
const char kRiseNotANumber[] = "стрела подъема FC записана не числом";
const char kStepNotANumber[] = "шаг расчетных сечений DX записан не числом";
const char kStepNotPositive[] = "шаг расчетных сечений DX не больше нуля: сечений не построить";
// The limit is spelled out in the text, while the test uses kMaxArrayItems, so the two have to be
// changed together.
const char kSectionsBeyondArrays[] =
    "число расчетных сечений L/DX вне пределов от 1 до 16380, которые вмещают массивы";

// Lists are counted from 0 in the code and from 1 in the message: list 0 is reported as № 1.
std::string ListReason(int list) {
  std::string reason = kBadList;
  reason.replace(reason.find("%d"), 2, std::to_string(list + 1));
  return reason;
}

// A load list in the collection's stream form: type 50, Count, Limit, Delta, then Count real
// items. Unlike an array it has no dimension items and may be empty.
bool ReadLoadList(TStream& stream, TArrayHandle& handle) {
  // Dropped first, so that a failed read leaves the handle empty rather than with an earlier list.
  handle.Arr.reset();
  const uint16_t type = stream.ReadWord();
  if (!stream.Ok()) return false;
  if (type != kCollectionType) return false;
  const int count = stream.ReadInt();
  const int limit = stream.ReadInt();
  const int delta = stream.ReadInt();
  if (!stream.Ok()) return false;
  // The header is checked before anything is allocated from it. A count of 0 passes, and so does a
  // limit above the count; a count of 5 with a limit of 4 does not.
  if (count < 0 || count > kMaxArrayItems || limit < count) return false;
  auto list = std::make_unique<TArray>(false, limit, delta);
  list->Reserve(count);
  for (int i = 0; i < count; ++i) {
    // Each item carries its own type word ahead of its value.
    if (stream.ReadWord() != kRealItemType) return false;
    const Real value = stream.ReadReal();
    if (!stream.Ok()) return false;
    list->AppendReal(value);
  }
  list->SetLimit(limit);
  handle.Arr = std::move(list);
  return true;
}

// Bytes that the dialogs cannot produce: an option word outside its buttons, a string length
// beyond its field.
bool RecordsWellFormed(const TArchTask& task, std::string& reason) {
  const TArchGeometryRecord& g = task.Geometry;
  if (g.Shape() > kCatenary || g.Tie() > 1 || g.Symmetry() > 1 || g.Levels() > 1 ||
      g.AxisVertical() > 1) {
    reason = kBadOption;
    return false;
  }
  struct TField {
    const TRecordImage* Image;
    size_t Offset, Length;
  };
  const TField fields[] = {
      {&g.Image, TArchGeometryRecord::kGroup, TArchGeometryRecord::kGroupLength},
      {&g.Image, TArchGeometryRecord::kSurname, TArchGeometryRecord::kSurnameLength},
      {&g.Image, TArchGeometryRecord::kSpan, TArchGeometryRecord::kNumberLength},
      {&g.Image, TArchGeometryRecord::kRise, TArchGeometryRecord::kNumberLength},
      {&g.Image, TArchGeometryRecord::kStep, TArchGeometryRecord::kNumberLength},
      {&task.Loads.Image, TArchLoadRecord::CountOffset(0), TArchLoadRecord::kCountLength},
      {&task.Loads.Image, TArchLoadRecord::CountOffset(1), TArchLoadRecord::kCountLength},
      {&task.Loads.Image, TArchLoadRecord::CountOffset(2), TArchLoadRecord::kCountLength},
      {&task.Loads.Image, TArchLoadRecord::CountOffset(3), TArchLoadRecord::kCountLength},
      {&task.Loads.Image, TArchLoadRecord::SlotOffset(1), TArchLoadRecord::kSlotLength},
      {&task.Loads.Image, TArchLoadRecord::SlotOffset(2), TArchLoadRecord::kSlotLength},
      {&task.Loads.Image, TArchLoadRecord::SlotOffset(3), TArchLoadRecord::kSlotLength},
      {&task.Loads.Image, TArchLoadRecord::SlotOffset(4), TArchLoadRecord::kSlotLength},
      {&task.Loads.Image, TArchLoadRecord::SlotOffset(5), TArchLoadRecord::kSlotLength},
      {&task.Loads.Image, TArchLoadRecord::SlotOffset(6), TArchLoadRecord::kSlotLength},
  };
  for (const TField& field : fields) {
    // The byte at a field's offset is the length of its text, and the characters follow it. A
    // length equal to the field's capacity still passes.
    if (field.Image->Bytes()[field.Offset] > field.Length) {
      reason = kBadString;
      return false;
    }
  }
  return true;
}

}  // namespace

bool ReadArchBody(TStream& stream, TArchTask& task, std::string& reason) {
  task.Geometry.Image.Read(stream);
  task.Loads.Image.Read(stream);
  for (int list = 0; list < kLoadListCount; ++list) {
    if (!ReadLoadList(stream, task.Lists[list])) {
      // ReadLoadList returns false both for a malformed list and for a stream that failed. Only
      // the first gets a reason; an empty one tells the caller that the data ended early.
      if (stream.Ok()) reason = ListReason(list);
      return false;
    }
  }
  if (!stream.Ok()) return false;
  if (!RecordsWellFormed(task, reason)) return false;

  // The values are taken as stored, without the dialogs' ranges: a file is refused only for
  // what leaves the computation without a grid of sections or its loads without their items.
  // Degenerate geometry is the statics' to refuse, with its own message.
  TArchValues& values = task.Values;
  const TArchGeometryRecord& g = task.Geometry;
  // The option counts shapes from 0 and IND from 1.
  values.IND = g.Shape() + 1;
  double number = 0;
  if (!ParseReal(g.SpanText(), number)) {
    reason = kSpanNotANumber;
    return false;
  }
  values.L = RoundReal(number);
  if (!ParseReal(g.RiseText(), number)) {
    reason = kRiseNotANumber;
    return false;
  }
  values.FC = RoundReal(number);
  if (!ParseReal(g.StepText(), number)) {
    reason = kStepNotANumber;
    return false;
  }
  values.DX = RoundReal(number);
  // Has to come before the section count, which depends on dividing L by this step.
  if (values.DX <= 0) {
    reason = kStepNotPositive;
    return false;
  }
  const double sections = ArchGridSections(values.L, values.DX);
  // Written as a negated range so that a NaN, which fails every comparison, is refused too.
  if (!(sections >= 1 && sections <= kMaxArrayItems)) {
    reason = kSectionsBeyondArrays;
    return false;
  }
  for (int kind = 0; kind < kLoadKinds; ++kind) {
    long long count = 0;
    if (!ParseInteger(task.Loads.CountText(kind), count) || count < 0) {
      reason = kCountNotACount;
      return false;
    }
    values.Counts[kind] = static_cast<int16_t>(count);
    // The last kind with loads wins: counts 2, 0, 1, 0 give 2. When all counts are 0, the value
    // the caller put there stays.
    if (count != 0) values.LastLoadKind = kind;
  }
  // A kind's lists run in parallel, one item per load, so each must reach the count. A count of 3
  // with lists of 3 and 2 items is refused, while surplus items are accepted.
  for (int kind = 0; kind < kLoadKinds; ++kind) {
    const TLoadList first = TArchTask::FirstListOfKind(kind);
    for (int list = first; list < first + TArchTask::ListsOfKind(kind); ++list) {
      if (task.ListSize(static_cast<TLoadList>(list)) < values.Counts[kind]) {
        reason = kCountBeyondList;
        return false;
      }
    }
  }
  // The values as a loaded task has them.
  ConvertValueSlots(task.Geometry, task.Loads, values);
  return true;
}

// The order must match ReadArchBody, which reads by position alone.
void WriteArchBody(TStream& stream, const TArchTask& task) {
  task.Geometry.Image.Write(stream);
  task.Loads.Image.Write(stream);
  for (const TArrayHandle& list : task.Lists) PutArray(stream, list);
}

bool LoadArchTask(const std::string& path, TArchTask& task, bool& collectionsExist) {
  auto loaded = std::make_unique<TArchTask>();
  // Carried over because ReadArchBody leaves it alone for a file without loads; otherwise such a
  // file would reset it to the scratch task's initial value.
  loaded->Values.LastLoadKind = task.Values.LastLoadKind;
  const bool ok = LoadDataFile(
      path, kArchSignature, kArchProgramName,
      [&](TStream& stream, std::string& reason) { return ReadArchBody(stream, *loaded, reason); });
  if (!ok) return false;
  // Must precede the moves below: it frees the task's lists, and run later it would discard those
  // just loaded.
  task.RecreateCollections(collectionsExist);
  task.Geometry = loaded->Geometry;
  task.Loads = loaded->Loads;
  task.Values = loaded->Values;
  for (int list = 0; list < kLoadListCount; ++list)
    task.Lists[list] = std::move(loaded->Lists[list]);
  return true;
}

bool SaveArchTask(const std::string& path, const TArchTask& task) {
  return SaveDataFile(path, kArchSignature, [&](TStream& stream) { WriteArchBody(stream, task); });
}
