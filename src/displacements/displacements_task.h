// The displacement-method task: the header record exactly as typed, the counts parsed from it,
// the number of combinations, and the arrays of one run.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "common/arrays.h"
#include "common/record_image.h"

// The transfer record of the header dialog, which is also the header record of the data file:
// 50 bytes, strings length-prefixed in CP866, the cluster values as 16-bit words.
class TDisplacementHeader {
 public:
  static constexpr size_t kSize = 50;
  // Offsets and capacities of the fields.
  static constexpr size_t kGroup = 0, kGroupLen = 5;
  static constexpr size_t kSurname = 6, kSurnameLen = 15;
  static constexpr size_t kNkText = 22, kVText = 26, kMText = 30, kMaText = 34, kMuText = 38;
  static constexpr size_t kCountLen = 3;
  static constexpr size_t kForcesVia = 42, kCombinationMode = 44, kAtypicalElements = 46,
                          kStiffnessInput = 48;

  TDisplacementHeader() : image_(kSize) {}

  // The byte image (the dialog's SetData / GetData and the data file work on it).
  TRecordImage& Image() { return image_; }
  const TRecordImage& Image() const { return image_; }

  std::string Group() const { return image_.GetString(kGroup, kGroupLen); }
  std::string Surname() const { return image_.GetString(kSurname, kSurnameLen); }
  std::string NkText() const { return image_.GetString(kNkText, kCountLen); }
  std::string VText() const { return image_.GetString(kVText, kCountLen); }
  std::string MText() const { return image_.GetString(kMText, kCountLen); }
  std::string MaText() const { return image_.GetString(kMaText, kCountLen); }
  std::string MuText() const { return image_.GetString(kMuText, kCountLen); }
  // The setters return false when a character has no CP866 form.
  bool SetGroup(std::string_view text) { return image_.SetString(kGroup, kGroupLen, text); }
  bool SetSurname(std::string_view text) { return image_.SetString(kSurname, kSurnameLen, text); }
  bool SetNkText(std::string_view text) { return image_.SetString(kNkText, kCountLen, text); }
  bool SetVText(std::string_view text) { return image_.SetString(kVText, kCountLen, text); }
  bool SetMText(std::string_view text) { return image_.SetString(kMText, kCountLen, text); }
  bool SetMaText(std::string_view text) { return image_.SetString(kMaText, kCountLen, text); }
  bool SetMuText(std::string_view text) { return image_.SetString(kMuText, kCountLen, text); }

  // 0: end forces through the element stiffness matrices [K]; 1: through [So].
  uint16_t ForcesVia() const { return image_.GetWord(kForcesVia); }
  // 0: no combinations; 1: formed automatically; 2: typed by hand.
  uint16_t CombinationMode() const { return image_.GetWord(kCombinationMode); }
  // 0: all elements typical; 1: some elements atypical.
  uint16_t AtypicalElements() const { return image_.GetWord(kAtypicalElements); }
  // 0: [K] formed automatically; 1: [K] typed in.
  uint16_t StiffnessInput() const { return image_.GetWord(kStiffnessInput); }
  void SetForcesVia(uint16_t value) { image_.SetWord(kForcesVia, value); }
  void SetCombinationMode(uint16_t value) { image_.SetWord(kCombinationMode, value); }
  void SetAtypicalElements(uint16_t value) { image_.SetWord(kAtypicalElements, value); }
  void SetStiffnessInput(uint16_t value) { image_.SetWord(kStiffnessInput, value); }

  // The header of a new task: every text empty, mu "0", every cluster value 0.
  void Clear();

 private:
  TRecordImage image_;
};

inline constexpr uint16_t kForcesViaK = 0;
inline constexpr uint16_t kForcesViaSo = 1;
inline constexpr uint16_t kNoCombinations = 0;
inline constexpr uint16_t kAutoCombinations = 1;
inline constexpr uint16_t kTypedCombinations = 2;
inline constexpr uint16_t kStiffnessAuto = 0;
inline constexpr uint16_t kStiffnessTyped = 1;

// The largest order of an element (the number of its end-force components).
inline constexpr int kMaxElementOrder = 12;

// Growth steps of the arrays.
inline constexpr int kElementVectorDelta = 10;   // П, Т, TensionFlags, BN, L, C
inline constexpr int kMatrixDelta = 100;         // [K], [a], [So], [SF], [C], [Fu] as created
inline constexpr int kTypedStiffnessDelta = 50;  // [K] brought to its size before it is typed
inline constexpr int kCombinationDelta = 10;     // [CS] and the arrays of the combination step
inline constexpr int kCanonicalDelta = 1;        // [R], [RF], its work copy, [Z]
inline constexpr int kEndForcesDelta = 10;       // [So][Z], [S]

// Every array of one run. All are absent when a run starts and destroyed when it ends.
struct TDisplacementArrays {
  // Input.
  TArrayHandle Orders;             // П, m x 1 integers: the order of every element
  TArrayHandle Types;              // Т, m x 1 integers: the type 1..4 of every typical element
  TArrayHandle TensionFlags;       // m x 1 integers: j for an element that needs BN(j), else 0
  TArrayHandle Bn;                 // BN, m x 1: rigidities in tension-compression
  TArrayHandle Lengths;            // L, m x 1
  TArrayHandle Rigidities;         // C, m x 1: relative linear rigidities ij/io
  TArrayHandle K;                  // ma x MaxOrder: the element stiffness matrices, stacked
  TArrayHandle A;                  // [a], ma x nk
  TArrayHandle So;                 // [So], ma x nk
  TArrayHandle Sf;                 // [SF], ma x V
  TArrayHandle NodeDisplacements;  // [C], mu x nk
  TArrayHandle Fu;                 // [Fu], mu x V
  TArrayHandle Cs;                 // [CS], nc x V
  // The canonical equations and the end forces.
  TArrayHandle R;       // nk x nk
  TArrayHandle Rf;      // nk x V
  TArrayHandle RfWork;  // nk x V: the right-hand sides the elimination overwrites
  TArrayHandle Z;       // nk x V
  TArrayHandle SoZ;     // ma x V
  TArrayHandle S;       // ma x V
  // The combination step.
  TArrayHandle Sc;               // ma x nc: end forces by combinations
  TArrayHandle Design;           // ma x 2: S MIN, S MAX
  TArrayHandle CombinationWork;  // nc x 1
  TArrayHandle MinNumbers;       // ma x 1 integers: the combination giving S MIN
  TArrayHandle MaxNumbers;       // ma x 1 integers: the combination giving S MAX

  void DisposeAll();
};

class TDisplacementTask {
 public:
  TDisplacementHeader Header;
  // The number of combinations, kept beside the header and stored with it.
  int Nc = 0;

  // Taken from the header texts by CheckDisplacementHeader.
  int Nk = 0;  // unknowns Z
  int V = 0;   // action variants
  int M = 0;   // elements
  int Ma = 0;  // rows of [a]: all end-section components together
  int Mu = 0;  // displacement components of loaded nodes
  // Derived from П and TensionFlags.
  int MaxOrder = 0;
  int TensionCount = 0;

  TDisplacementArrays Arrays;

  bool ThroughK() const { return Header.ForcesVia() == kForcesViaK; }
  bool ThroughSo() const { return Header.ForcesVia() == kForcesViaSo; }
  bool AllTypical() const { return Header.AtypicalElements() == 0; }
  // Т, TensionFlags and BN exist.
  bool HasTypes() const { return ThroughK() && AllTypical(); }
  // [K] formed from L, C and BN (L and C exist).
  bool AutoStiffness() const { return ThroughK() && Header.StiffnessInput() == kStiffnessAuto; }
  // [K] typed in by the student.
  bool TypedStiffness() const { return ThroughK() && Header.StiffnessInput() == kStiffnessTyped; }
  bool HasCombinations() const { return Header.CombinationMode() != kNoCombinations; }
  bool TypedCombinations() const { return Header.CombinationMode() == kTypedCombinations; }
  // [R] comes from data the student typed, so its symmetry is worth a warning.
  bool StiffnessFromTypedData() const { return ThroughSo() || TypedStiffness(); }

  // MaxOrder from П; returns the sum of the orders.
  int UpdateMaxOrder();
  // The first row of element j in [a], [So], [SF] and [K]: f(1) = 1, f(j+1) = f(j) + П(j).
  int FirstRow(int j) const;
  int Order(int j) const;
};

// Typical elements: the orders each type allows, and the elements that carry axial components.
bool TypeAllowsOrder(int type, int order);
bool NeedsTensionRigidity(int type, int order);
// After the types are entered: TensionFlags(j) := j for the elements that need BN(j), else 0;
// every BN(j) := 0; TensionCount counted.
void RecomputeTensionFlags(TDisplacementTask& task);
// TensionCount from the flags as they are (a loaded task).
void CountTensionFlags(TDisplacementTask& task);

// nc after the header check: 0 without combinations, 0 for automatic ones until the count is
// set, at least 1 by hand.
void FitCombinationCount(TDisplacementTask& task);

// nc of automatic combinations: 2 to the power V - 1.
int AutoCombinationCount(int variants);

// The allocation step: every input array the task's options make present and that is still
// absent is created with zeros in its size and growth step. False (after the array routines'
// message) when one cannot be created.
bool AllocateDisplacementInputs(TDisplacementTask& task);
