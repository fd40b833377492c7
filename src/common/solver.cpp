#include "common/solver.h"

#include <cstdint>

namespace {

// Pivots are Reals, so the threshold is the Real nearest 1.0E-6: a pivot typed or computed as
// exactly 1.0E-6 (stored just below the double 1.0E-6) passes.
const Real kThreshold = RoundReal(kPivotThreshold);

// Element access through GetElem and SetElem, with their check on every position.
class TCheckedAccess {
 public:
  explicit TCheckedAccess(const TArrayHandle& handle) : handle_(handle) {}
  Real Get(int i, int j) const { return GetElem(i, j, handle_); }
  void Set(int i, int j, double value) const { SetElem(i, j, value, handle_); }

 private:
  const TArrayHandle& handle_;
};

// The same addressing (element (i, j) at item j + C (i - 1) + 1) on the items themselves, used
// once every position the solution touches has been found inside the array.
class TDirectAccess {
 public:
  TDirectAccess(Real* items, int cols) : items_(items), cols_(cols) {}
  Real Get(int i, int j) const { return items_[Index(i, j)]; }
  void Set(int i, int j, double value) const { items_[Index(i, j)] = RoundReal(value); }

 private:
  int Index(int i, int j) const { return j + cols_ * (i - 1) + 1; }
  Real* items_;
  int cols_;
};

// True when the real array holds every position (i, j), i <= rows, j <= cols, that GetElem and
// SetElem would accept: the largest linear position lies within R*C and within the items.
bool HoldsAll(const TArrayHandle& handle, int rows, int cols) {
  if (handle.Absent() || handle->IsInteger() || handle->RealData() == nullptr) return false;
  const int64_t r = handle->Rows();
  const int64_t c = handle->Cols();
  if (c < 1 || rows < 1 || cols < 1) return false;
  const int64_t last = cols + c * (rows - 1);
  return last <= r * c && last + 1 < handle->Count();
}

template <class TAccess>
TSolveResult Solve(const TAccess& a, const TAccess& b, const TAccess& x, int n, int variants) {
  if (a.Get(1, 1) < kThreshold) return {false, 1};
  if (n == 1) {
    for (int v = 1; v <= variants; ++v) x.Set(1, v, -b.Get(1, v) / a.Get(1, 1));
    return {true, 0};
  }
  for (int k = 1; k <= n - 1; ++k) {
    const Real pivot = a.Get(k, k);
    if (pivot < kThreshold) return {false, k};
    const Real r = RoundReal(1.0 / pivot);
    for (int i = k + 1; i <= n; ++i) {
      const Real f = RoundReal(a.Get(i, k) * r);
      a.Set(i, k, f);
      for (int j = k + 1; j <= n; ++j) a.Set(i, j, a.Get(i, j) - f * a.Get(k, j));
    }
  }
  if (a.Get(n, n) < kThreshold) return {false, n};
  for (int v = 1; v <= variants; ++v) {
    for (int k = 1; k <= n - 1; ++k) {
      for (int i = k + 1; i <= n; ++i) b.Set(i, v, b.Get(i, v) - b.Get(k, v) * a.Get(i, k));
    }
    // Back substitution from the last row up; X may be B itself: row i of B is read before
    // X(i) is written, and only rows below i of X are read.
    for (int t = 1; t <= n; ++t) {
      const int i = n + 1 - t;
      Real s = b.Get(i, v);
      for (int j = i + 1; j <= n; ++j) s = RoundReal(s + a.Get(i, j) * x.Get(j, v));
      x.Set(i, v, -s / a.Get(i, i));
    }
  }
  return {true, 0};
}

}  // namespace

TSolveResult SolveCanonical(const TArrayHandle& a, const TArrayHandle& b, const TArrayHandle& x,
                            int n, int variants) {
  // The positions are checked once for the whole solution when the arrays hold them all;
  // otherwise every access is checked, so that an array too small ends the application at the
  // very access that leaves it.
  if (HoldsAll(a, n, n) && HoldsAll(b, n, variants) && HoldsAll(x, n, variants)) {
    return Solve(TDirectAccess(a->RealData(), a->Cols()), TDirectAccess(b->RealData(), b->Cols()),
                 TDirectAccess(x->RealData(), x->Cols()), n, variants);
  }
  return Solve(TCheckedAccess(a), TCheckedAccess(b), TCheckedAccess(x), n, variants);
}
