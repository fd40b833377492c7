#include "stability/stability_solution.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/message_options.h"
#include "common/array_access.h"
#include "common/message_sink.h"
#include "stability/stability_functions.h"
#include "stability/stability_texts.h"

namespace {

using namespace stability_texts;

// A text of centred lines, starting on the second line of the box.
std::string CentredLines(std::initializer_list<const char*> lines) {
  std::string text;
  for (const char* line : lines) text += std::string{kNewLine, kCentre} + line;
  return text;
}

// The sign test of the root search, free of division: true only when both values are nonzero
// and of opposite signs. A zero determinant has no sign to compare; the ratio det/dprev, which
// would divide by it, means the same thing for every nonzero divisor.
bool OppositeSigns(double a, double b) { return (a < 0 && b > 0) || (a > 0 && b < 0); }

// The own critical parameter of a bar with fixed ends, or 0 for the types that have none here.
double OwnCritical(int type) {
  switch (type) {
    case kClampedHinged:
      return kClampedHingedCritical;
    case kHingedHinged:
      return kHingedHingedCritical;
    default:
      return 0.0;
  }
}

// R = [A]^T*W, for the checked and the direct access to the arrays (see array_access.h).
template <class TAccess>
void FormReactionMatrix(const TAccess& a, const TAccess& w, const TAccess& r, int nk, int rows) {
  for (int c2 = 1; c2 <= nk; ++c2) {
    for (int c1 = 1; c1 <= nk; ++c1) {
      double sum = 0.0;
      for (int i = 1; i <= rows; ++i) sum += a.Get(i, c2) * w.Get(i, c1);
      r.Set(c2, c1, sum);
    }
  }
}

}  // namespace

TStabilitySolution::TStabilitySolution(TStabilityTask& task, TProgress progress)
    : task_(task), work_(task.Work), progress_(std::move(progress)) {}

bool TStabilitySolution::ComputeLeadParameter() {
  const int m = task_.Elements;
  double max = 0.0;
  leadElement_ = 1;
  for (int j = 1; j <= m; ++j) {
    const double n = GetElem(1, j, task_.ForceCoefficients);
    const double c = GetElem(1, j, task_.RelativeRigidities);
    const double l = GetElem(1, j, task_.ElementLengths);
    // v(j) = L*sqrt(N/EI) with EI = C*i0*L and N = n*F gives v(j) = k(j)*sqrt(F/i0).
    double k = std::sqrt(std::fabs(n * l / c));
    if (n < 0) k = -k;
    SetElem(1, j, k, work_.ElementCoefficients);
    k = GetElem(1, j, work_.ElementCoefficients);
    // Ties go to the later element.
    if (max <= k) {
      max = k;
      leadElement_ = j;
    }
  }
  if (max <= 0) {
    ShowMessage(CentredLines({kNoCompressedLine1, kNoCompressedLine2}), mfError | mfOKButton);
    return false;
  }
  for (int j = 1; j <= m; ++j) {
    SetElem(1, j, GetElem(1, j, work_.ElementCoefficients) / max, work_.LeadCoefficients);
  }
  return true;
}

void TStabilitySolution::FormElementStiffness() {
  const TArrayHandle& k = work_.BlockStiffness;
  int r = 1;
  for (int j = 1; j <= task_.Elements; ++j) {
    const int type = GetIntElem(1, j, task_.ElementTypes);
    const double v = GetElem(1, j, work_.ElementParameters);
    const double c = GetElem(1, j, task_.RelativeRigidities);
    const double l = GetElem(1, j, task_.ElementLengths);
    const double s = StabilitySign(v);
    const TStabilityTrig trig = StabilityTrig(v);
    switch (type) {
      case kClampedClamped: {
        const TClampedClampedFunctions f = ClampedClampedFunctions(v, trig);
        SetElem(r, 1, 4 * c * f.Phi2, k);
        SetElem(r, 2, -6 * c * s * f.Phi4 / l, k);
        SetElem(r, 3, 2 * c * f.Phi3, k);
        SetElem(r + 1, 1, GetElem(r, 2, k), k);
        SetElem(r + 1, 2, 12 * c * s * f.Eta2 / (l * l), k);
        SetElem(r + 1, 3, GetElem(r, 2, k), k);
        SetElem(r + 2, 1, GetElem(r, 3, k), k);
        SetElem(r + 2, 2, GetElem(r, 2, k), k);
        SetElem(r + 2, 3, GetElem(r, 1, k), k);
        break;
      }
      case kClampedHinged: {
        const TClampedHingedFunctions f = ClampedHingedFunctions(v, trig);
        SetElem(r, 1, 3 * c * s * f.Phi1, k);
        SetElem(r, 2, -GetElem(r, 1, k) / l, k);
        SetElem(r + 1, 1, GetElem(r, 2, k), k);
        SetElem(r + 1, 2, 3 * c * s * f.Eta1 / (l * l), k);
        break;
      }
      case kClampedFree:
        SetElem(r, 1, -c * std::fabs(v) * trig.T, k);
        break;
      case kHingedHinged:
        SetElem(r, 1, -s * c * v * v / (l * l), k);
        break;
      case kSingleRigidity:
        SetElem(r, 1, c, k);
        break;
      default:
        // A type the input would have refused (a file not corrected since): its one row of [A]
        // carries no stiffness, so the rows of the elements after it keep their places.
        SetElem(r, 1, 0.0, k);
        break;
    }
    r += EndDisplacementRows(type);
  }
}

void TStabilitySolution::FormReactions() {
  const int nk = task_.Unknowns;
  const TArrayHandle& a = task_.EndDisplacementMatrix;
  const TArrayHandle& k = work_.BlockStiffness;
  const TArrayHandle& w = work_.Products;
  // W = K*[A], element block by element block (K is block-diagonal and each block symmetric).
  int b = 1;
  for (int j = 1; j <= task_.Elements; ++j) {
    const int size = EndDisplacementRows(GetIntElem(1, j, task_.ElementTypes));
    for (int m = 1; m <= size; ++m) {
      for (int c = 1; c <= nk; ++c) {
        double sum = 0.0;
        for (int q = 1; q <= size; ++q) sum += GetElem(b + q - 1, m, k) * GetElem(b + q - 1, c, a);
        SetElem(b + m - 1, c, sum, w);
      }
    }
    b += size;
  }
  const int rows = task_.EndDisplacementCount;
  const TArrayHandle& r = work_.ReactionMatrix;
  if (HoldsAll(a, rows, nk) && HoldsAll(w, rows, nk) && HoldsAll(r, nk, nk)) {
    FormReactionMatrix(TDirectAccess(a), TDirectAccess(w), TDirectAccess(r), nk, rows);
  } else {
    FormReactionMatrix(TCheckedAccess(a), TCheckedAccess(w), TCheckedAccess(r), nk, rows);
  }
}

Real TStabilitySolution::Determinant() {
  if (task_.Unknowns == 1) return GetElem(1, 1, work_.ReactionMatrix);
  return factorisation_.Factorise(work_.ReactionMatrix, task_.Unknowns, work_.FactorL,
                                  work_.FactorU);
}

Real TStabilitySolution::EvaluateStability(double v) {
  lastV_ = RoundReal(v);
  for (int j = 1; j <= task_.Elements; ++j) {
    SetElem(1, j, lastV_ * GetElem(1, j, work_.LeadCoefficients), work_.ElementParameters);
  }
  FormElementStiffness();
  FormReactions();
  return Determinant();
}

void TStabilitySolution::ShowProgress(int stage) {
  switch (stage) {
    case 1:
      ShowMessage(CentredLines({kProgressTitle, kProgressRoot}), mfWarning | mfOKButton);
      break;
    case 2:
      ShowMessage(CentredLines({kProgressTitle, kProgressRoot, kProgressVector}),
                  mfWarning | mfOKButton);
      break;
    default:
      ShowMessage(CentredLines({kProgressTitle, kProgressRoot, kProgressVector, kProgressHidden}),
                  mfWarning | mfOKButton);
      break;
  }
  if (progress_) progress_(stage);
}

bool TStabilitySolution::FindCriticalParameter() {
  detTable_.clear();
  bracketed_ = false;
  criticalFound_ = false;
  Real h = RoundReal(kCoarseStep);
  Real v = 0.0;
  Real det = 0.0;
  int index = 0;
  // Coarse scan.
  for (;;) {
    det = EvaluateStability(v);
    index = static_cast<int>(v / h + kIndexOffset);
    if (static_cast<int>(detTable_.size()) < index) detTable_.resize(index);
    detTable_[index - 1] = {v, det};
    detTable_.resize(index);  // lastIndex = index
    bool bracket = false;
    if (v >= h / 2) {
      const Real previous = detTable_[index - 2].Det;
      if (index == 2 && std::fabs(detTable_[0].Det) < kNearZeroStart) {
        // det at V = 0 is about zero: the first step has nothing to compare with.
      } else if (index > 2 && std::fabs(det) < kDropRatio * std::fabs(previous)) {
        bracket = true;
      } else if (OppositeSigns(det, previous)) {
        bracket = true;
      }
    }
    if (bracket) break;
    v = RoundReal(v + h);
    if (v >= kScanEnd) return MinimumSearch();
  }
  // The root lies in the last coarse step: step through it again, finer each time the sign
  // changes. dprev is never zero here: a bracket needs a nonzero previous value, and a zero det
  // ends the stepping by the drop test before it could become dprev.
  Real dprev = detTable_[index - 2].Det;
  v = RoundReal(v - h);
  h = RoundReal(kStepFactor * h);
  v = RoundReal(v + h);
  det = EvaluateStability(v);
  for (;;) {
    if (std::fabs(det) < kDropRatio * std::fabs(dprev)) break;
    if (!OppositeSigns(dprev, det)) {
      dprev = det;
      v = RoundReal(v + h);
      // A drop without a sign change may lead the stepping on and on: it stops at the end of
      // the scan, and the smallest tabulated value is looked for instead.
      if (v >= kScanEnd) return MinimumSearch();
    } else if (h >= kFinalStep) {
      v = RoundReal(v - h);
      h = RoundReal(kStepFactor * h);
      v = RoundReal(v + h);
    } else {
      break;
    }
    det = EvaluateStability(v);
  }
  // The zero of the straight line through (V - h, dprev) and (V, det); dprev - det is nonzero,
  // since either abs(det) < abs(dprev) or the two differ in sign.
  vcr_ = RoundReal(v + h * det / (dprev - det));
  bracketed_ = true;
  criticalFound_ = true;
  ShowProgress(1);
  EvaluateStability(vcr_ - kRootOffset);
  return true;
}

bool TStabilitySolution::MinimumSearch() {
  const Real h = RoundReal(kCoarseStep);
  const int lastIndex = static_cast<int>(detTable_.size());
  int kmin = 2;
  Real m = std::fabs(detTable_[1].Det);
  for (int i = 3; i <= lastIndex; ++i) {
    if (std::fabs(detTable_[i - 1].Det) < m) {
      kmin = i;
      m = std::fabs(detTable_[i - 1].Det);
    }
  }
  const Real vmin = detTable_[kmin - 1].V;
  if (vmin < h + kNoSolutionMargin) return false;  // smallest at V = 0.2: no solution
  vcr_ = vmin;
  const Real upper = RoundReal(std::min(vmin + kMinimumWindow * h, kScanEnd));
  Real v = RoundReal(vmin - kMinimumWindow * h);
  do {
    const Real det = EvaluateStability(v);
    if (std::fabs(det) < m) {
      m = std::fabs(det);
      vcr_ = v;
    }
    v = RoundReal(v + kStepFactor * h);
  } while (v < upper);
  EvaluateStability(vcr_);
  criticalFound_ = true;
  return true;
}

void TStabilitySolution::FindBucklingMode() {
  const int nk = task_.Unknowns;
  locallyBuckling_.clear();
  vanishingUnknowns_.clear();
  normalizingUnknown_ = 0;
  if (nk == 1) {
    mode_ = TBucklingMode::NotComputed;
    return;
  }
  const TArrayHandle& r = work_.ReactionMatrix;
  const TArrayHandle& minor = work_.Minor;
  const Real d2 = detTable_[1].Det;
  const int n = nk - 1;
  // Row or column i of the minor without k is row or column Skip(i) of R.
  for (int k = 1; k <= nk; ++k) {
    auto skip = [k](int i) { return i < k ? i : i + 1; };
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n; ++j) SetElem(i, j, GetElem(skip(i), skip(j), r), minor);
    }
    const Real detMinor = factorisation_.Factorise(minor, n, work_.FactorL, work_.FactorU);
    // abs(det R'/d2) > 0.0001 read without dividing by a zero d2: against a zero scale every
    // regular minor counts, as the ratio (infinite then) would say.
    const bool regular = d2 != 0 ? std::fabs(detMinor / d2) > kSingularMinor : detMinor != 0;
    if (!regular || !factorisation_.Complete()) continue;
    factorisation_.InverseFromFactors(n, work_.FactorL, work_.FactorU, work_.InverseL,
                                      work_.InverseU, work_.MinorInverse);
    // Z' = -R'^-1 * g, g = column k of R without its k-th entry.
    for (int i = 1; i <= nk; ++i) {
      if (i == k) {
        SetElem(i, 1, 1.0, work_.Eigenvector);
        continue;
      }
      const int row = i < k ? i : i - 1;
      double sum = 0.0;
      for (int q = 1; q <= n; ++q) {
        sum += GetElem(row, q, work_.MinorInverse) * GetElem(skip(factorisation_.Row(q)), k, r);
      }
      SetElem(i, 1, -sum, work_.Eigenvector);
    }
    mode_ = TBucklingMode::Determined;
    normalizingUnknown_ = k;
    ShowProgress(2);
    return;
  }
  mode_ = TBucklingMode::NotDetermined;
  for (int j = 1; j <= task_.Elements; ++j) {
    const double v = GetElem(1, j, work_.ElementParameters);
    const double critical = OwnCritical(GetIntElem(1, j, task_.ElementTypes));
    if (critical != 0 && v >= kCompressedMode && std::fabs(v - critical) <= kModeLocalTolerance) {
      locallyBuckling_.push_back(j);
    }
  }
  for (int i = 1; i <= nk; ++i) {
    if (std::fabs(GetElem(i, i, r)) <= kVanishingReaction) vanishingUnknowns_.push_back(i);
  }
}

void TStabilitySolution::StudyHiddenForms() {
  hiddenElements_.clear();
  double m = 0.0;
  vloc_ = kNoHiddenForm;
  for (int j = 1; j <= task_.Elements; ++j) {
    const double critical = OwnCritical(GetIntElem(1, j, task_.ElementTypes));
    const double v = GetElem(1, j, work_.ElementParameters);
    if (critical == 0 || v < kCompressedHidden || v + kHiddenTolerance < critical) continue;
    // Ties go to the later element. nu(j) > 0 here, since v(j) > 0 at a positive V.
    if (v / critical >= m) {
      m = v / critical;
      vloc_ = RoundReal(critical / GetElem(1, j, work_.LeadCoefficients));
    }
  }
  if (vloc_ < kNoHiddenFormTest) {
    for (int j = 1; j <= task_.Elements; ++j) {
      SetElem(1, j, vloc_ * GetElem(1, j, work_.LeadCoefficients), work_.ElementParameters);
    }
    for (int j = 1; j <= task_.Elements; ++j) {
      const double critical = OwnCritical(GetIntElem(1, j, task_.ElementTypes));
      const double v = GetElem(1, j, work_.ElementParameters);
      if (critical != 0 && v >= kCompressedHidden && std::fabs(v - critical) <= kHiddenTolerance) {
        hiddenElements_.push_back(j);
      }
    }
  }
  ShowProgress(3);
}

void TStabilitySolution::ComputeElementCharacteristics() {
  const TArrayHandle& out = work_.Characteristics;
  for (int j = 1; j <= task_.Elements; ++j) {
    SetElem(1, j, vcr_ * GetElem(1, j, work_.LeadCoefficients), out);
    const double vcr = GetElem(1, j, out);
    if (vcr > kCompressedMode) {
      SetElem(2, j, kPi / vcr, out);
      SetElem(3, j, GetElem(2, j, out) * GetElem(1, j, task_.ElementLengths), out);
    } else {
      SetElem(2, j, 0.0, out);
      SetElem(3, j, 0.0, out);
    }
  }
}

bool TStabilitySolution::CharacteristicsDetermined(int j) const {
  return GetElem(1, j, work_.Characteristics) > kCompressedMode;
}
