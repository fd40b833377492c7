/*
 * Reads and writes an arch task as two record images followed by the load lists, with the
 * signature left to the common data-file functions. Loading fills a scratch task: ReadArchBody
 * takes in the bytes, checks their form, runs the dialogs' own checks over the texts and compares
 * the counts with the list sizes. Only after all of that does LoadArchTask touch the caller's
 * task. WriteArchBody must keep the same order as ReadArchBody, since the body carries no names or
 * offsets to find its parts by.
 */
#include "arch/arch_data_file.h"

#include <memory>

#include "arch/arch_checks.h"
#include "common/data_file.h"
#include "common/numtext.h"

const char* const kArchSignature = "ZEBA";
const char* const kArchProgramName = "ЗЕБР";

namespace {

const char kBadList[] = "список нагрузок № %d записан неверно";
const char kBadOption[] = "недопустимое значение переключателя в записи задачи";
const char kBadString[] = "длина текстового поля больше отведённого ему места";
const char kCountBeyondList[] = "число нагрузок больше, чем записано в файле";

// Lists are counted from 0 in the code and from 1 in the message, so list 2 is reported as 3. The
// text must contain %d, or replace would throw.
std::string ListReason(int list) {
  std::string reason = kBadList;
  reason.replace(reason.find("%d"), 2, std::to_string(list + 1));
  return reason;
}

// A load list in the collection's stream form: type 50, Count, Limit, Delta, then Count real
// items. Unlike an array it has no dimension items and may be empty.
bool ReadLoadList(TStream& stream, TArrayHandle& handle) {
  // Emptied first, so a refused list leaves no earlier contents behind.
  handle.Arr.reset();
  const uint16_t type = stream.ReadWord();
  if (!stream.Ok()) return false;
  if (type != kCollectionType) return false;
  const int count = stream.ReadInt();
  const int limit = stream.ReadInt();
  const int delta = stream.ReadInt();
  if (!stream.Ok()) return false;
  // Tested before Reserve, so that a damaged count cannot ask for a huge block of memory.
  if (count < 0 || count > kMaxArrayItems || limit < count) return false;
  auto list = std::make_unique<TArray>(false, limit, delta);
  list->Reserve(count);
  for (int i = 0; i < count; ++i) {
    // Each item carries its own type word before the number. A wrong one ends the reading, and the
    // half-filled list is freed with its unique_ptr.
    if (stream.ReadWord() != kRealItemType) return false;
    const Real value = stream.ReadReal();
    if (!stream.Ok()) return false;
    list->AppendReal(value);
  }
  // Makes the limit the one from the file, whatever filling the list did to it.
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
  // The ten number texts of the load record are tested whether or not the current options use
  // them, because changing an option can bring an idle slot into use.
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
    // The byte at a field's offset is its text length. A larger one than the field has room for
    // would make the text run on into the bytes that follow.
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
      // A list that broke off because the stream ended gets no reason here, which keeps a short
      // file apart from a damaged list.
      if (stream.Ok()) reason = ListReason(list);
      return false;
    }
  }
  if (!stream.Ok()) return false;
  // Must come before the checks below, which take their texts from these fields.
  if (!RecordsWellFormed(task, reason)) return false;

  // The values must pass the checks the dialogs make before a task is saved.
  TArchValues& values = task.Values;
  // Geometry first: the load-count checks compare against the L, FC and IND it stores.
  if (TArchCheck failure = CheckArchGeometry(task.Geometry, values)) {
    reason = failure->Flat();
    return false;
  }
  if (TArchCheck failure = CheckArchLoadCounts(task.Geometry, task.Loads, values)) {
    reason = failure->Flat();
    return false;
  }
  for (int kind = 0; kind < kLoadKinds; ++kind) {
    const TLoadList first = TArchTask::FirstListOfKind(kind);
    for (int list = first; list < first + TArchTask::ListsOfKind(kind); ++list) {
      // Every list of a kind must cover the count, since a load takes one item from each. With a
      // count of 3, lists of 3, 3 and 2 items are refused; longer lists are accepted.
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

void WriteArchBody(TStream& stream, const TArchTask& task) {
  task.Geometry.Image.Write(stream);
  task.Loads.Image.Write(stream);
  // Goes through the lists by index, the order in which ReadArchBody numbers them.
  for (const TArrayHandle& list : task.Lists) PutArray(stream, list);
}

bool LoadArchTask(const std::string& path, TArchTask& task, bool& collectionsExist) {
  auto loaded = std::make_unique<TArchTask>();
  // CheckArchLoadCounts sets LastLoadKind only for a count other than 0, so a file without loads
  // keeps the value of the current task.
  loaded->Values.LastLoadKind = task.Values.LastLoadKind;
  const bool ok = LoadDataFile(
      path, kArchSignature, kArchProgramName,
      [&](TStream& stream, std::string& reason) { return ReadArchBody(stream, *loaded, reason); });
  // Up to here only the scratch task has changed, so a refusal needs no undoing.
  if (!ok) return false;
  // Has to come before the lists are moved in; called afterwards, it would free the ones just
  // loaded.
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
