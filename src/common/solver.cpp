#include "common/solver.h"

namespace {

// Pivots are Reals, so the threshold is the Real nearest 1.0E-6: a pivot typed or computed as
// exactly 1.0E-6 (stored just below the double 1.0E-6) passes.
const Real kThreshold = RoundReal(kPivotThreshold);

}  // namespace

TSolveResult SolveCanonical(const TArrayHandle& a, const TArrayHandle& b, const TArrayHandle& x,
                            int n, int variants) {
  if (GetElem(1, 1, a) < kThreshold) return {false, 1};
  if (n == 1) {
    for (int v = 1; v <= variants; ++v) SetElem(1, v, -GetElem(1, v, b) / GetElem(1, 1, a), x);
    return {true, 0};
  }
  for (int k = 1; k <= n - 1; ++k) {
    const Real pivot = GetElem(k, k, a);
    if (pivot < kThreshold) return {false, k};
    const Real r = RoundReal(1.0 / pivot);
    for (int i = k + 1; i <= n; ++i) {
      const Real f = RoundReal(GetElem(i, k, a) * r);
      SetElem(i, k, f, a);
      for (int j = k + 1; j <= n; ++j) SetElem(i, j, GetElem(i, j, a) - f * GetElem(k, j, a), a);
    }
  }
  if (GetElem(n, n, a) < kThreshold) return {false, n};
  for (int v = 1; v <= variants; ++v) {
    for (int k = 1; k <= n - 1; ++k) {
      for (int i = k + 1; i <= n; ++i) {
        SetElem(i, v, GetElem(i, v, b) - GetElem(k, v, b) * GetElem(i, k, a), b);
      }
    }
    // Back substitution from the last row up; X may be B itself: row i of B is read before
    // X(i) is written, and only rows below i of X are read.
    for (int t = 1; t <= n; ++t) {
      const int i = n + 1 - t;
      Real s = GetElem(i, v, b);
      for (int j = i + 1; j <= n; ++j) s = RoundReal(s + GetElem(i, j, a) * GetElem(j, v, x));
      SetElem(i, v, -s / GetElem(i, i, a), x);
    }
  }
  return {true, 0};
}
