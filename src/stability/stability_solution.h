// The solution of a stability task by the displacement method: the leading parameter V and the
// share of it each element carries, the reaction matrix R(V) formed with the stability functions,
// the first root VCR of det R(V) = 0, the buckling mode at VCR, the hidden (local) forms of
// buckling and the critical characteristics of the elements.
#pragma once
#include <functional>
#include <vector>

#include "common/real.h"
#include "stability/stability_det.h"
#include "stability/stability_factorisation.h"
#include "stability/stability_task.h"

// Constants of the solution.
inline constexpr double kCoarseStep = 0.2;           // tabulation step of V from V = 0
inline constexpr double kScanEnd = 6.28;             // the tabulation stops before V reaches it
inline constexpr double kIndexOffset = 1.01;         // table index = int(V/h + 1.01)
inline constexpr double kStepFactor = 0.15;          // each refinement multiplies the step by it
inline constexpr double kFinalStep = 0.005;          // refinement stops once the step is below it
inline constexpr double kDropRatio = 0.01;           // a drop below 1 % of the previous det
inline constexpr double kNearZeroStart = 0.0001;     // det at V = 0 this small: no first test
inline constexpr double kRootOffset = 0.00001;       // the mode is taken at VCR minus it
inline constexpr double kMinimumWindow = 0.6;        // times the coarse step, on each side
inline constexpr double kNoSolutionMargin = 0.02;    // added to the coarse step
inline constexpr double kSingularMinor = 0.0001;     // against det R at V = 0.2
inline constexpr double kModeLocalTolerance = 0.03;  // own critical v, mode not determined
inline constexpr double kHiddenTolerance = 0.02;     // own critical v, hidden forms
inline constexpr double kClampedHingedCritical = 4.493;
inline constexpr double kHingedHingedCritical = 3.142;
inline constexpr double kCompressedMode = 0.001;   // compressed: mode, characteristics
inline constexpr double kCompressedHidden = 0.01;  // compressed: hidden forms
inline constexpr double kVanishingReaction = 0.01;
inline constexpr double kNoHiddenForm = 100;
inline constexpr double kNoHiddenFormTest = 99;
inline constexpr double kPi = 3.141593;
// The count of roots below V.
inline constexpr double kPoleRange = 6.4;     // poles are looked for up to this V
inline constexpr double kRootWidth = 0.0001;  // the bisection ends below this interval
inline constexpr double kNegligible = 1e-9;   // relative size of a vanishing quantity
inline constexpr double kNudge = 1e-7;        // the step past a zero pivot

enum class TBucklingMode { NotComputed, Determined, NotDetermined };

struct TDetPoint {
  Real V;
  TDet Det;
};

class TStabilitySolution {
 public:
  // The report's progress line of a stage: 1 root found, 2 mode determined, 3 hidden forms
  // studied; called right after the stage's message box.
  using TProgress = std::function<void(int stage)>;

  // The task's work arrays must exist at its sizes (CreateStabilityResultArrays).
  TStabilitySolution(TStabilityTask& task, TProgress progress);

  // k(j), the leading element and nu(j). False when no element is compressed, after its message.
  bool ComputeLeadParameter();
  // Sets v(j) = V*nu(j), forms the element stiffness, W and R, and returns det R(V).
  TDet EvaluateStability(double v);
  // The coarse table and VCR; false when there is no solution.
  bool FindCriticalParameter();
  void FindBucklingMode();
  void StudyHiddenForms();
  // vcr(j), mu(j), l0(j) in the rows 1..3 of the characteristics work array.
  void ComputeElementCharacteristics();

  int LeadElement() const { return leadElement_; }
  const std::vector<TDetPoint>& DetTable() const { return detTable_; }  // entries 1..lastIndex
  // FindCriticalParameter found VCR (by a root or by the smallest tabulated value).
  bool CriticalFound() const { return criticalFound_; }
  Real Vcr() const { return vcr_; }
  bool RootBracketed() const { return bracketed_; }
  Real LastV() const { return lastV_; }
  TBucklingMode Mode() const { return mode_; }
  int NormalizingUnknown() const { return normalizingUnknown_; }
  const std::vector<int>& LocallyBuckling() const { return locallyBuckling_; }
  const std::vector<int>& VanishingUnknowns() const { return vanishingUnknowns_; }
  Real Vloc() const { return vloc_; }
  const std::vector<int>& HiddenElements() const { return hiddenElements_; }
  // Whether element j counts as compressed in the characteristics (vcr(j) > 0.001).
  bool CharacteristicsDetermined(int j) const;

 private:
  enum class TFound { None, Root, Minimum };

  void FormElementStiffness();
  void FormReactions();
  TDet Determinant();
  TFound TabulatedSearch();
  TFound MinimumSearch();
  void ShowProgress(int stage);
  // The count of roots of det R(V) = 0 below V (see FindCriticalParameter).
  void FindPoles();
  bool CountApplies() const;
  int RootsBelow(double v);
  int LastRootCount() const;
  bool LowestRootConfirmed(TFound found);
  TFound CountedSearch();

  TStabilityTask& task_;
  TStabilityWorkArrays& work_;
  TProgress progress_;
  TFactorisation factorisation_;
  int leadElement_ = 1;
  std::vector<TDetPoint> detTable_;
  std::vector<int> tableCounts_;  // RootsBelow at each point of detTable_, -1 where unknown
  std::vector<double> poles_;     // the V of every pole of R, once for each of its multiplicity
  int negativeAtZero_ = -1;       // negative pivots of R(0)
  int lastNegative_ = -1;         // negative pivots of the last evaluation
  bool criticalFound_ = false;
  Real vcr_ = 0.0;
  bool bracketed_ = false;
  Real lastV_ = 0.0;
  TBucklingMode mode_ = TBucklingMode::NotComputed;
  int normalizingUnknown_ = 0;
  std::vector<int> locallyBuckling_;
  std::vector<int> vanishingUnknowns_;
  Real vloc_ = kNoHiddenForm;
  std::vector<int> hiddenElements_;
};
