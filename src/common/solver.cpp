#include "common/solver.h"

#include "common/array_access.h"

namespace {

// Pivots are Reals, so the threshold is the Real nearest 1.0E-6: a pivot typed or computed as
// exactly 1.0E-6 (stored just below the double 1.0E-6) passes.
const Real kThreshold = RoundReal(kPivotThreshold);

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
    return Solve(TDirectAccess(a), TDirectAccess(b), TDirectAccess(x), n, variants);
  }
  return Solve(TCheckedAccess(a), TCheckedAccess(b), TCheckedAccess(x), n, variants);
}
