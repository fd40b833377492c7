// The force-method task: the two header records (kept as byte images, so that a loaded task is
// saved again byte for byte), the counts derived from them, and the input arrays.
//
// The input dialogs fill this model: they edit the records through the typed accessors, set the
// counts after their checks, and make the arrays with EnsureArray using the kinds, sizes and
// growth steps of InputArrayLayout.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "common/arrays.h"
#include "common/record_image.h"

inline constexpr const char* kForcesSignature = "KVIN";
// The program's name in the wrong-file message.
inline constexpr const char* kForcesProgramName = "KVINT";

// Bits of the Kinds word (the check boxes of the action kinds).
inline constexpr uint16_t kKindForces = 1;       // force actions (loads)
inline constexpr uint16_t kKindTemperature = 2;  // temperature changes
inline constexpr uint16_t kKindSettlements = 4;  // kinematic actions (support settlements)

// The transfer record of the first header dialog, 50 bytes.
class THeaderRecord : public TRecordImage {
 public:
  static constexpr size_t kSize = 50;
  // Offsets of the fields; a string[n] occupies its length byte and n characters.
  static constexpr size_t kGroup = 0;          // string[5]
  static constexpr size_t kSurname = 6;        // string[15]
  static constexpr size_t kNText = 22;         // string[3]
  static constexpr size_t kMText = 26;         // string[3]
  static constexpr size_t kNDefText = 30;      // string[3]
  static constexpr size_t kVText = 34;         // string[3]
  static constexpr size_t kKinds = 38;         // word, check-box bits
  static constexpr size_t kSections = 40;      // word, radio index
  static constexpr size_t kCombinations = 42;  // word, radio index
  static constexpr size_t kNBText = 44;        // string[3]
  static constexpr size_t kFlexMode = 48;      // word, radio index
  static constexpr size_t kGroupLength = 5;
  static constexpr size_t kSurnameLength = 15;
  static constexpr size_t kCountLength = 3;

  THeaderRecord() : TRecordImage(kSize) {}
  // The values a new task starts from: empty texts, NDEF "0", all three kinds of actions,
  // characteristic sections, no combinations, ready-made flexibility matrices.
  void SetNewTaskDefaults();

  std::string Group() const { return GetString(kGroup, kGroupLength); }
  std::string Surname() const { return GetString(kSurname, kSurnameLength); }
  std::string NText() const { return GetString(kNText, kCountLength); }
  std::string MText() const { return GetString(kMText, kCountLength); }
  std::string NDefText() const { return GetString(kNDefText, kCountLength); }
  std::string VText() const { return GetString(kVText, kCountLength); }
  std::string NBText() const { return GetString(kNBText, kCountLength); }
  uint16_t Kinds() const { return GetWord(kKinds); }
  uint16_t Sections() const { return GetWord(kSections); }
  uint16_t Combinations() const { return GetWord(kCombinations); }
  uint16_t FlexMode() const { return GetWord(kFlexMode); }

  bool SetGroup(std::string_view s) { return SetString(kGroup, kGroupLength, s); }
  bool SetSurname(std::string_view s) { return SetString(kSurname, kSurnameLength, s); }
  bool SetNText(std::string_view s) { return SetString(kNText, kCountLength, s); }
  bool SetMText(std::string_view s) { return SetString(kMText, kCountLength, s); }
  bool SetNDefText(std::string_view s) { return SetString(kNDefText, kCountLength, s); }
  bool SetVText(std::string_view s) { return SetString(kVText, kCountLength, s); }
  bool SetNBText(std::string_view s) { return SetString(kNBText, kCountLength, s); }
  void SetKinds(uint16_t v) { SetWord(kKinds, v); }
  void SetSections(uint16_t v) { SetWord(kSections, v); }
  void SetCombinations(uint16_t v) { SetWord(kCombinations, v); }
  void SetFlexMode(uint16_t v) { SetWord(kFlexMode, v); }
};

// The transfer record of the second header dialog, 16 bytes: four string[3] slots. Only the
// fields the dialog shows use slots, in the order NBT, MC, MS, NC, packed from the first slot;
// the other slots keep whatever they held.
class TSecondRecord : public TRecordImage {
 public:
  static constexpr size_t kSize = 16;
  static constexpr int kSlots = 4;
  TSecondRecord() : TRecordImage(kSize) {}
  std::string Slot(int index) const { return GetString(4 * index, 3); }  // index 0..3
  bool SetSlot(int index, std::string_view s) { return SetString(4 * index, 3, s); }
};

// The counts of a task, kept while the program runs.
struct TForcesCounts {
  int N = 0;     // primary unknowns X, columns of [L]
  int M = 0;     // rows of [L] and [LS] over the segments
  int NDef = 0;  // displacements to be found
  int V = 0;     // variants of given actions
  int VS = 0;    // V + NDEF, columns of [LS]
  int NB = 0;    // flexibility matrices of the segments
  int NBT = 0;   // temperature flexibility matrices
  int MC = 0;    // rows of the settlement part
  int MS = 0;    // forces in arbitrary sections
  int NC = 0;    // combinations
  int SumT = 0;  // sum of the temperature orders
  int MaxOrder = 0;
  uint16_t Kinds = 0;
  uint16_t Sections = 0;
  uint16_t Combinations = 0;
  uint16_t FlexMode = 0;
  bool AutoCombinations = false;  // Combinations = 1 and V <= 6

  // Rows of [L], [LS] and [B]: segments, temperature rows, settlement rows.
  int AllRows() const { return M + SumT + MC; }
  // [CS] is typed by hand (and kept in the data file).
  bool ManualCombinations() const { return Combinations != 0 && !AutoCombinations; }
};

// The input arrays, in the order of the data file.
enum class TInputArray { Orders, TempOrders, L, LS, B, Lengths, Rigidities, LO, LFO, CS };
inline constexpr TInputArray kInputArrays[] = {
    TInputArray::Orders, TInputArray::TempOrders, TInputArray::L,          TInputArray::LS,
    TInputArray::B,      TInputArray::Lengths,    TInputArray::Rigidities, TInputArray::LO,
    TInputArray::LFO,    TInputArray::CS};

struct TInputArrayLayout {
  const char* Name;  // as the reports name it: "П", "[L]", ...
  bool IsInteger;
  int Delta;
  bool Needed;  // present in the task under its condition
  int Rows;
  int Cols;
};
// The kind, growth step, condition and size of an input array for the given counts.
TInputArrayLayout InputArrayLayout(TInputArray which, const TForcesCounts& counts);

struct TForcesTask {
  THeaderRecord Header;
  TSecondRecord Second;
  TForcesCounts Counts;
  TArrayHandle Orders;      // П: orders of the flexibility matrices of the segments
  TArrayHandle TempOrders;  // ПТ: orders of the temperature flexibility matrices
  TArrayHandle L;           // [L] with [LT] and [RC] below it
  TArrayHandle LS;          // [LS] with [T] and [DC] below it
  TArrayHandle B;           // the flexibility blocks, the temperature blocks from row M + 1
  TArrayHandle Lengths;     // segment lengths (FlexMode = 1)
  TArrayHandle Rigidities;  // relative rigidities G(i) = C(i)/C0 (FlexMode = 1)
  TArrayHandle LO;          // unit forces in the given sections
  TArrayHandle LFO;         // forces in the given sections from the given actions
  TArrayHandle CS;          // combination coefficients

  TArrayHandle& Array(TInputArray which);
  const TArrayHandle& Array(TInputArray which) const;
  // Destroys every present array (the end of a run).
  void DisposeArrays();
};

// Reads a count typed into a header field: a whole number, false when the text is unreadable.
bool ReadCount(std::string_view text, int& value);

// Adds the first `count` elements of the integer vector arr into sum (from 0) and raises max to
// the largest of them (max is not reset, so one max serves П and ПТ). With check, ok is false
// when the sum differs from expected.
void SumOrders(const TArrayHandle& arr, int expected, int count, bool check, bool& ok, int& sum,
               int& max);

// Creates every input array that is absent and needed, in the order [L], [LS], [B], lengths,
// rigidities, [LO], [LFO], [CS], each with zero elements; false as soon as one creation fails
// (its message shown).
bool CreateForcesInputArrays(TForcesTask& task);
