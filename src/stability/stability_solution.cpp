#include "stability/stability_solution.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/message_options.h"
#include "base/message_text.h"
#include "common/array_access.h"
#include "common/message_sink.h"
#include "stability/stability_functions.h"
#include "stability/stability_texts.h"

namespace {

using namespace stability_texts;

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
    ShowMessage(CentredLines({kNoCompressedLine1, kNoCompressedLine2}), kErrorOptions);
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

TDet TStabilitySolution::Determinant() {
  if (task_.Unknowns == 1) {
    const Real r = GetElem(1, 1, work_.ReactionMatrix);
    lastNegative_ = r == 0 ? -1 : (r < 0 ? 1 : 0);
    return TDet::Of(r);
  }
  const TDet det =
      factorisation_.Factorise(work_.ReactionMatrix, task_.Unknowns, work_.FactorL, work_.FactorU);
  lastNegative_ = factorisation_.NegativePivots();
  return det;
}

TDet TStabilitySolution::EvaluateStability(double v) {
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

// The tabulation of det R(V) and its first sign change or sharp drop finds the first root as
// long as no coarse step holds more than one root or pole and det stays off the scale of its
// neighbours. Where it cannot, the count of roots below V says so: R(V) = [A]^T K(V) [A] loses
// one positive eigenvalue at every root of det R(V) = 0 and gains one at every pole of K that
// [A] lets into R (the Wittrick-Williams count), so the roots below V are the negative pivots
// of R(V), less those of R(0), plus the poles below V. The count brackets the lowest root,
// bisection on it isolates the root from every other root and pole, and the straight line
// through the two last values gives VCR. The count holds for a frame that is stable unloaded:
// R(0) positive definite and the bars of positive rigidity.
bool TStabilitySolution::FindCriticalParameter() {
  detTable_.clear();
  tableCounts_.clear();
  bracketed_ = false;
  criticalFound_ = false;
  FindPoles();
  TFound found = TabulatedSearch();
  if (CountApplies() && !LowestRootConfirmed(found)) found = CountedSearch();
  switch (found) {
    case TFound::None:
      return false;
    case TFound::Root:
      bracketed_ = true;
      criticalFound_ = true;
      ShowProgress(1);
      EvaluateStability(vcr_ - kRootOffset);
      return true;
    case TFound::Minimum:
      criticalFound_ = true;
      EvaluateStability(vcr_);
      return true;
  }
  return false;
}

TStabilitySolution::TFound TStabilitySolution::TabulatedSearch() {
  Real h = RoundReal(kCoarseStep);
  Real v = 0.0;
  TDet det;
  int index = 0;
  // Coarse scan.
  for (;;) {
    det = EvaluateStability(v);
    if (v == 0) negativeAtZero_ = lastNegative_;
    index = static_cast<int>(v / h + kIndexOffset);
    if (static_cast<int>(detTable_.size()) < index) detTable_.resize(index);
    detTable_[index - 1] = {v, det};
    detTable_.resize(index);  // lastIndex = index
    tableCounts_.resize(index);
    tableCounts_[index - 1] = LastRootCount();
    bool bracket = false;
    if (v >= h / 2) {
      const TDet previous = detTable_[index - 2].Det;
      if (index == 2 && AbsBelow(detTable_[0].Det, kNearZeroStart)) {
        // det at V = 0 is about zero: the first step has nothing to compare with.
      } else if (index > 2 && SmallerThan(det, kDropRatio, previous)) {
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
  TDet dprev = detTable_[index - 2].Det;
  v = RoundReal(v - h);
  h = RoundReal(kStepFactor * h);
  v = RoundReal(v + h);
  det = EvaluateStability(v);
  for (;;) {
    if (SmallerThan(det, kDropRatio, dprev)) break;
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
  vcr_ = RoundReal(v + h * LineZeroRatio(det, dprev));
  return TFound::Root;
}

TStabilitySolution::TFound TStabilitySolution::MinimumSearch() {
  const Real h = RoundReal(kCoarseStep);
  const int lastIndex = static_cast<int>(detTable_.size());
  int kmin = 2;
  TDet m = detTable_[1].Det;
  for (int i = 3; i <= lastIndex; ++i) {
    if (SmallerThan(detTable_[i - 1].Det, 1.0, m)) {
      kmin = i;
      m = detTable_[i - 1].Det;
    }
  }
  const Real vmin = detTable_[kmin - 1].V;
  if (vmin < h + kNoSolutionMargin) return TFound::None;  // smallest at V = 0.2: no solution
  vcr_ = vmin;
  const Real upper = RoundReal(std::min(vmin + kMinimumWindow * h, kScanEnd));
  Real v = RoundReal(vmin - kMinimumWindow * h);
  do {
    const TDet det = EvaluateStability(v);
    if (SmallerThan(det, 1.0, m)) {
      m = det;
      vcr_ = v;
    }
    v = RoundReal(v + kStepFactor * h);
  } while (v < upper);
  return TFound::Minimum;
}

void TStabilitySolution::FindPoles() {
  // A pole of an element's stiffness reaches R through the end displacements its residue acts
  // on: g = [A] rows of the element weighted by the pole's direction. Poles of several elements
  // at one V add up to the rank of their g.
  struct TReachingPole {
    double V;
    std::vector<double> G;
  };
  const int nk = task_.Unknowns;
  std::vector<TReachingPole> reaching;
  int r = 1;
  for (int j = 1; j <= task_.Elements; ++j) {
    const int type = GetIntElem(1, j, task_.ElementTypes);
    const double nu = GetElem(1, j, work_.LeadCoefficients);
    if (nu > 0) {
      for (const TElementPole& pole :
           ElementPoles(type, GetElem(1, j, task_.ElementLengths), kPoleRange * nu)) {
        std::vector<double> g(nk, 0.0);
        double scale = 0.0;
        double size = 0.0;
        for (int q = 0; q < pole.Size; ++q) {
          for (int c = 1; c <= nk; ++c) {
            const double a = GetElem(r + q, c, task_.EndDisplacementMatrix);
            g[c - 1] += pole.Direction[q] * a;
            scale = std::max(scale, std::fabs(pole.Direction[q] * a));
          }
        }
        for (double x : g) size = std::max(size, std::fabs(x));
        if (size > kNegligible * scale) reaching.push_back({pole.V / nu, std::move(g)});
      }
    }
    r += EndDisplacementRows(type);
  }
  std::sort(reaching.begin(), reaching.end(),
            [](const TReachingPole& x, const TReachingPole& y) { return x.V < y.V; });
  poles_.clear();
  for (size_t first = 0; first < reaching.size();) {
    size_t last = first + 1;
    while (last < reaching.size() &&
           reaching[last].V - reaching[first].V <= kNegligible * reaching[first].V) {
      ++last;
    }
    // The rank of the group's g by Gram-Schmidt.
    std::vector<std::vector<double>> basis;
    for (size_t i = first; i < last; ++i) {
      std::vector<double> g = reaching[i].G;
      double norm0 = 0.0;
      for (double x : g) norm0 += x * x;
      for (const std::vector<double>& b : basis) {
        double dot = 0.0;
        for (int c = 0; c < nk; ++c) dot += g[c] * b[c];
        for (int c = 0; c < nk; ++c) g[c] -= dot * b[c];
      }
      double norm = 0.0;
      for (double x : g) norm += x * x;
      if (norm <= kNegligible * kNegligible * norm0) continue;
      for (double& x : g) x /= std::sqrt(norm);
      basis.push_back(std::move(g));
      poles_.push_back(reaching[first].V);
    }
    first = last;
  }
}

bool TStabilitySolution::CountApplies() const {
  if (negativeAtZero_ != 0) return false;
  for (int j = 1; j <= task_.Elements; ++j) {
    const int type = GetIntElem(1, j, task_.ElementTypes);
    if (type != kSingleRigidity && GetElem(1, j, task_.RelativeRigidities) <= 0) return false;
  }
  return true;
}

int TStabilitySolution::LastRootCount() const {
  if (lastNegative_ < 0 || negativeAtZero_ < 0) return -1;
  const int poles =
      static_cast<int>(std::lower_bound(poles_.begin(), poles_.end(), lastV_) - poles_.begin());
  return lastNegative_ - negativeAtZero_ + poles;
}

int TStabilitySolution::RootsBelow(double v) {
  // A zero pivot (R singular at v, or a zero in a corner) leaves the count open: a point a
  // little higher gives it.
  for (int attempt = 0; attempt < 4; ++attempt) {
    EvaluateStability(v);
    const int count = LastRootCount();
    if (count >= 0) return count;
    v += kNudge * (1 + v);
  }
  return -1;
}

bool TStabilitySolution::LowestRootConfirmed(TFound found) {
  if (found == TFound::None) return RootsBelow(kScanEnd) <= 0;
  // The fine stepping places a root within its last step; the minimum search, on its grid,
  // stands for a root that touches zero without a sign change: a multiple one.
  const bool root = found == TFound::Root;
  const double width = root ? kFinalStep : kStepFactor * kCoarseStep;
  const int below = RootsBelow(vcr_ - width);
  const int above = RootsBelow(vcr_ + width);
  if (below < 0 || above < 0) return true;  // no count to judge by
  return below == 0 && above >= (root ? 1 : 2);
}

TStabilitySolution::TFound TStabilitySolution::CountedSearch() {
  const Real h = RoundReal(kCoarseStep);
  // The first tabulated V with a root below it; the table goes on from its last point if the
  // tabulation stopped short of it.
  size_t first = 0;
  for (size_t i = 1; i < detTable_.size() && first == 0; ++i) {
    if (tableCounts_[i] < 0) tableCounts_[i] = RootsBelow(detTable_[i].V);
    if (tableCounts_[i] >= 1) first = i;
  }
  for (Real v = RoundReal(detTable_.back().V + h); first == 0 && v < kScanEnd;
       v = RoundReal(v + h)) {
    detTable_.push_back({v, EvaluateStability(v)});
    int count = LastRootCount();
    if (count < 0) count = RootsBelow(v);
    tableCounts_.push_back(count);
    if (count >= 1) first = detTable_.size() - 1;
  }
  Real a = 0.0;
  Real b = 0.0;
  TDet da;
  TDet db;
  int nb = 0;
  if (first != 0) {
    detTable_.resize(first + 1);
    tableCounts_.resize(first + 1);
    a = detTable_[first - 1].V;
    da = detTable_[first - 1].Det;
    b = detTable_[first].V;
    db = detTable_[first].Det;
    nb = tableCounts_[first];
  } else {
    // A root between the last point and the end of the scan, or none below it.
    a = detTable_.back().V;
    da = detTable_.back().Det;
    b = RoundReal(kScanEnd);
    db = EvaluateStability(b);
    nb = LastRootCount();
    if (nb < 0) nb = RootsBelow(b);
    if (nb < 1) return TFound::None;
  }
  auto poleBetween = [this](double low, double high) {
    const auto p = std::upper_bound(poles_.begin(), poles_.end(), low);
    return p != poles_.end() && *p < high;
  };
  // Bisection on the count until one root lies between a and b, with no pole beside it, in an
  // interval narrow enough for the straight line.
  for (;;) {
    const bool isolated = nb == 1 && !poleBetween(a, b) && OppositeSigns(da, db);
    if (isolated && b - a < kRootWidth) break;
    const Real middle = RoundReal((a + b) / 2);
    if (middle <= a || middle >= b) break;  // as narrow as a Real allows: a multiple root
    const TDet dm = EvaluateStability(middle);
    int count = LastRootCount();
    if (count < 0) count = RootsBelow(middle);
    if (count >= 1) {
      b = middle;
      db = dm;
      nb = count;
    } else {
      a = middle;
      da = dm;
    }
  }
  if (!poleBetween(a, b) && OppositeSigns(da, db)) {
    vcr_ = RoundReal(b + (b - a) * LineZeroRatio(db, da));
  } else {
    vcr_ = RoundReal((a + b) / 2);
  }
  return TFound::Root;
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
  const TDet d2 = detTable_[1].Det;
  const int n = nk - 1;
  // Row or column i of the minor without k is row or column Skip(i) of R.
  for (int k = 1; k <= nk; ++k) {
    auto skip = [k](int i) { return i < k ? i : i + 1; };
    for (int i = 1; i <= n; ++i) {
      for (int j = 1; j <= n; ++j) SetElem(i, j, GetElem(skip(i), skip(j), r), minor);
    }
    const TDet detMinor = factorisation_.Factorise(minor, n, work_.FactorL, work_.FactorU);
    // abs(det R'/d2) > 0.0001 read without dividing by a zero d2: against a zero scale every
    // regular minor counts, as the ratio (infinite then) would say.
    const bool regular =
        !d2.IsZero() ? std::fabs(Ratio(detMinor, d2)) > kSingularMinor : !detMinor.IsZero();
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
