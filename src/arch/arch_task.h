// The arch program's task: the two dialog records (kept as byte images, they are also the fixed
// records of the data file), the task values derived from them, the ten load lists and the
// results of the last computation. The program keeps one task for the whole run of the shell:
// the records and values persist between arch runs, the lists outlive an entry under the
// shell's ArchCollectionsExist flag.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/arrays.h"
#include "common/real.h"
#include "common/record_image.h"

inline constexpr size_t kArchGeometryRecordSize = 59;
inline constexpr size_t kArchLoadRecordSize = 70;

// Axis shapes as the geometry dialog's radio buttons number them (IND = Shape + 1).
enum TArchShape : uint16_t {
  kParabola = 0,
  kCircle = 1,
  kEllipse = 2,
  kSinusoid = 3,
  kCatenary = 4,
};

// The geometry dialog's record: group, surname, the five option words and the three number texts
// as typed.
class TArchGeometryRecord {
 public:
  static constexpr size_t kGroup = 0, kGroupLength = 5;
  static constexpr size_t kSurname = 6, kSurnameLength = 15;
  static constexpr size_t kShape = 22, kTie = 24, kSymmetry = 26, kLevels = 28, kAxisVertical = 30;
  static constexpr size_t kSpan = 32, kRise = 41, kStep = 50, kNumberLength = 8;

  TRecordImage Image{kArchGeometryRecordSize};

  // The geometry dialog in new-data mode starts from empty strings and zero words.
  void Clear();

  std::string Group() const { return Image.GetString(kGroup, kGroupLength); }
  bool SetGroup(std::string_view text) { return Image.SetString(kGroup, kGroupLength, text); }
  std::string Surname() const { return Image.GetString(kSurname, kSurnameLength); }
  bool SetSurname(std::string_view text) { return Image.SetString(kSurname, kSurnameLength, text); }
  uint16_t Shape() const { return Image.GetWord(kShape); }
  void SetShape(uint16_t value) { Image.SetWord(kShape, value); }
  // 0 no tie, 1 tie.
  uint16_t Tie() const { return Image.GetWord(kTie); }
  void SetTie(uint16_t value) { Image.SetWord(kTie, value); }
  // 0 not symmetric, 1 symmetric.
  uint16_t Symmetry() const { return Image.GetWord(kSymmetry); }
  void SetSymmetry(uint16_t value) { Image.SetWord(kSymmetry, value); }
  // 0 supports at different levels, 1 at one level.
  uint16_t Levels() const { return Image.GetWord(kLevels); }
  void SetLevels(uint16_t value) { Image.SetWord(kLevels, value); }
  // Axis of the right movable support: 0 not vertical, 1 vertical.
  uint16_t AxisVertical() const { return Image.GetWord(kAxisVertical); }
  void SetAxisVertical(uint16_t value) { Image.SetWord(kAxisVertical, value); }
  std::string SpanText() const { return Image.GetString(kSpan, kNumberLength); }
  bool SetSpanText(std::string_view text) { return Image.SetString(kSpan, kNumberLength, text); }
  std::string RiseText() const { return Image.GetString(kRise, kNumberLength); }
  bool SetRiseText(std::string_view text) { return Image.SetString(kRise, kNumberLength, text); }
  std::string StepText() const { return Image.GetString(kStep, kNumberLength); }
  bool SetStepText(std::string_view text) { return Image.SetString(kStep, kNumberLength, text); }
};

// The load-count dialog's record: the four count texts and the six value slots, filled from the
// first slot on in the order in which the dialog shows its value fields.
class TArchLoadRecord {
 public:
  static constexpr size_t kCountLength = 3, kSlotLength = 8;
  static constexpr int kSlots = 6;

  TRecordImage Image{kArchLoadRecordSize};

  // Kind 0..3: forces, moments, uniform loads, triangular loads.
  static constexpr size_t CountOffset(int kind) { return 4 * static_cast<size_t>(kind); }
  // Slot 1..6.
  static constexpr size_t SlotOffset(int slot) { return 16 + 9 * static_cast<size_t>(slot - 1); }

  std::string CountText(int kind) const { return Image.GetString(CountOffset(kind), kCountLength); }
  bool SetCountText(int kind, std::string_view text) {
    return Image.SetString(CountOffset(kind), kCountLength, text);
  }
  std::string SlotText(int slot) const { return Image.GetString(SlotOffset(slot), kSlotLength); }
  bool SetSlotText(int slot, std::string_view text) {
    return Image.SetString(SlotOffset(slot), kSlotLength, text);
  }
};

// The value fields of the load-count dialog, in the order in which it shows them (and fills the
// value slots).
enum class TArchValueField { YB, YD, YK, XC, W };

// Load kinds, in the order of the dialogs, the lists and the report.
enum TLoadKind : int { kForces = 0, kMoments = 1, kUniform = 2, kTriangular = 3 };
inline constexpr int kLoadKinds = 4;

// The ten load lists, in file order. Item i (from 1) of each list of a kind belongs to load i.
enum TLoadList : int {
  kForceValues,
  kForceX,
  kMomentValues,
  kMomentX,
  kUniformIntensity,
  kUniformStart,
  kUniformEnd,
  kTriangleIntensity,
  kTriangleStart,
  kTriangleEnd,
  kLoadListCount
};

// Capacity and growth step of a load list created anew (empty) by the program.
inline constexpr int kLoadListLimit = 10;
inline constexpr int kLoadListDelta = 10;

// The task values derived from the records (lengths in metres, W in degrees).
struct TArchValues {
  int IND = 1;  // Shape + 1
  Real L = 0, FC = 0, DX = 0;
  Real YB = 0;          // right support; 0 with supports at one level
  Real YD = 0, YK = 0;  // tie ends; 0 and YB without a tie
  Real XC = 0;          // key hinge; L/2 when symmetric
  Real W = 0;           // angle between the vertical and the right support's axis
  std::array<int16_t, kLoadKinds> Counts{};  // NF, NM, NQ, NQT
  int LastLoadKind = 0;                      // the last kind whose count is not 0

  int16_t NF() const { return Counts[kForces]; }
  int16_t NM() const { return Counts[kMoments]; }
  int16_t NQ() const { return Counts[kUniform]; }
  int16_t NQT() const { return Counts[kTriangular]; }
};

// One row of the result table: a section, or the second row of a section where a concentrated
// load or a tie end stands (the first row holds the forces just left of the point, the second
// those just right of it).
struct TArchRow {
  Real X = 0, Y = 0, T = 0;  // abscissa, ordinate, slope angle of the axis (radians)
  Real M = 0, Q = 0, N = 0;  // bending moment, shear force, axial force
};

// What the statics compute and the report prints.
struct TArchSolution {
  int NS = 0;          // sections on the step grid
  Real XV = 0;         // abscissa of the crown
  Real A = 0;          // parabola
  Real R = 0, YO = 0;  // circle: radius, centre ordinate
  Real K = 0;          // sinusoid wave number, catenary parameter
  Real YC = 0;         // ordinate of the key hinge
  bool RaisedTie = false;
  Real XD = 0, XK = 0;  // tie ends (0 and L unless the tie is raised)
  Real ALFA = 0;        // angle of the tie line, or of the line of the support hinges
  Real FO = 0;          // distance from the key hinge to that line
  Real LZ = 0;          // length of the tie
  Real WR = 0;          // W in radians
  Real XB = 0;          // lever abscissa of the beam reactions
  Real VA0 = 0, VB0 = 0, MC = 0, Z = 0;
  Real VA = 0, VB = 0, H = 0;   // without a tie
  Real HA = 0, RB = 0, NZ = 0;  // with a tie (VA as well)
  std::vector<Real> SectionX, SectionY, SectionT;
  std::vector<Real> SpecialPoints;
  std::vector<TArchRow> Rows;
};

class TArchTask {
 public:
  TArchGeometryRecord Geometry;
  TArchLoadRecord Loads;
  TArchValues Values;
  std::array<TArrayHandle, kLoadListCount> Lists;
  TArchSolution Solution;  // the work lists of the last computation

  // Option words as the program tests them.
  bool HasTie() const { return Geometry.Tie() == 1; }
  bool IsSymmetric() const { return Geometry.Symmetry() == 1; }
  bool OneLevel() const { return Geometry.Levels() == 1; }
  bool AxisVertical() const { return Geometry.AxisVertical() == 1; }

  // The new-data defaults: every count 1; YD, YK, XC, YB and W zero.
  void ResetForNewData();

  // Frees the load lists and the work lists when they exist and creates them anew, empty;
  // sets the flag. Done when new data pass the load-count dialog and when a task is loaded.
  void RecreateCollections(bool& collectionsExist);

  // The lists of a kind: two for the concentrated kinds, three for the distributed ones.
  static int ListsOfKind(int kind);
  static TLoadList FirstListOfKind(int kind);
  // The list count of every list of the kind is at least n afterwards (new items are 0).
  void EnsureLoadCount(int kind, int n);
  // Item i (from 1) of a load list. An item beyond the list's end is a fault of the program:
  // "Выход за пределы массива!!!", then the application ends (TApplicationEnd).
  // Inline, as the statics sum every load at every section. The message and the end are those
  // of any array position outside its array.
  Real LoadItem(TLoadList list, int i) const {
    if (i < 1 || i > ListSize(list)) [[unlikely]]
      arrays_detail::EndOutOfArray();
    return Lists[list]->RealItem(i - 1);
  }
  void SetLoadItem(TLoadList list, int i, double value) {
    if (i < 1 || i > ListSize(list)) [[unlikely]]
      arrays_detail::EndOutOfArray();
    Lists[list]->SetRealItem(i - 1, value);
  }
  // Items in the list (0 when it does not exist).
  int ListSize(TLoadList list) const { return Lists[list].Absent() ? 0 : Lists[list]->Count(); }
};

// The program's task, kept for the whole run of the shell.
TArchTask& ArchTask();
