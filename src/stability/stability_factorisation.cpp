#include "stability/stability_factorisation.h"

#include <cmath>
#include <utility>

#include "common/array_access.h"

namespace {

// The factorisation and the inverse, written once for the checked and the direct access to the
// arrays (see array_access.h); the direct one is taken when the arrays hold every position.
template <class TAccess>
TDet Factorise(const TAccess& a, int n, const TAccess& l, const TAccess& u, std::vector<int>& rows,
               bool& complete, int& negativePivots) {
  rows.resize(n);
  for (int k = 1; k <= n; ++k) rows[k - 1] = k;
  complete = false;
  negativePivots = -1;
  bool exchanged = false;
  auto row = [&rows](int k) { return rows[k - 1]; };
  double sign = 1.0;
  // The pivot candidate of row i at step k: what U(k, k) would be with row i in place k.
  auto candidate = [&](int i, int k) {
    double sum = a.Get(row(i), k);
    for (int m = 1; m < k; ++m) sum -= l.Get(i, m) * u.Get(m, k);
    return RoundReal(sum);
  };
  for (int k = 1; k <= n; ++k) {
    if (candidate(k, k) == 0.0) {
      int best = 0;
      double bestSize = 0.0;
      for (int i = k + 1; i <= n; ++i) {
        const double size = std::fabs(candidate(i, k));
        if (size > bestSize) best = i, bestSize = size;
      }
      if (best == 0) return {};  // the whole column below is zero: A is singular
      std::swap(rows[k - 1], rows[best - 1]);
      for (int m = 1; m < k; ++m) {
        const Real lk = l.Get(k, m);
        l.Set(k, m, l.Get(best, m));
        l.Set(best, m, lk);
      }
      sign = -sign;
      exchanged = true;
    }
    for (int j = k; j <= n; ++j) {
      double sum = a.Get(row(k), j);
      for (int m = 1; m < k; ++m) sum -= l.Get(k, m) * u.Get(m, j);
      u.Set(k, j, sum);
    }
    const Real pivot = u.Get(k, k);
    for (int i = k + 1; i <= n; ++i) {
      double sum = a.Get(row(i), k);
      for (int m = 1; m < k; ++m) sum -= l.Get(i, m) * u.Get(m, k);
      l.Set(i, k, sum / pivot);
    }
  }
  complete = true;
  // The product is rounded from step to step, as every kept value of the solution is.
  TDet det = TDet::Of(sign);
  int negative = 0;
  for (int k = 1; k <= n; ++k) {
    det.Multiply(u.Get(k, k));
    if (u.Get(k, k) < 0) ++negative;
  }
  if (!exchanged) negativePivots = negative;
  return det;
}

template <class TAccess>
void InverseFromFactors(int n, const TAccess& l, const TAccess& u, const TAccess& lInverse,
                        const TAccess& uInverse, const TAccess& result) {
  // U^-1, column by column from the diagonal upwards.
  for (int j = 1; j <= n; ++j) {
    for (int i = j + 1; i <= n; ++i) uInverse.Set(i, j, 0.0);
    uInverse.Set(j, j, 1.0 / u.Get(j, j));
    for (int i = j - 1; i >= 1; --i) {
      double sum = 0.0;
      for (int m = i + 1; m <= j; ++m) sum += u.Get(i, m) * uInverse.Get(m, j);
      uInverse.Set(i, j, -sum / u.Get(i, i));
    }
  }
  // L^-1, unit lower, column by column downwards.
  for (int j = 1; j <= n; ++j) {
    for (int i = 1; i < j; ++i) lInverse.Set(i, j, 0.0);
    lInverse.Set(j, j, 1.0);
    for (int i = j + 1; i <= n; ++i) {
      double sum = l.Get(i, j);  // the term m = j, with L^-1(j, j) = 1
      for (int m = j + 1; m < i; ++m) sum += l.Get(i, m) * lInverse.Get(m, j);
      lInverse.Set(i, j, -sum);
    }
  }
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      double sum = 0.0;
      for (int m = std::max(i, j); m <= n; ++m) {
        sum += uInverse.Get(i, m) * lInverse.Get(m, j);
      }
      result.Set(i, j, sum);
    }
  }
}

}  // namespace

TDet TFactorisation::Factorise(const TArrayHandle& a, int n, const TArrayHandle& l,
                               const TArrayHandle& u) {
  if (HoldsAll(a, n, n) && HoldsAll(l, n, n) && HoldsAll(u, n, n)) {
    det_ = ::Factorise(TDirectAccess(a), n, TDirectAccess(l), TDirectAccess(u), rows_, complete_,
                       negativePivots_);
  } else {
    det_ = ::Factorise(TCheckedAccess(a), n, TCheckedAccess(l), TCheckedAccess(u), rows_, complete_,
                       negativePivots_);
  }
  return det_;
}

void TFactorisation::InverseFromFactors(int n, const TArrayHandle& l, const TArrayHandle& u,
                                        const TArrayHandle& lInverse, const TArrayHandle& uInverse,
                                        const TArrayHandle& result) const {
  if (HoldsAll(l, n, n) && HoldsAll(u, n, n) && HoldsAll(lInverse, n, n) &&
      HoldsAll(uInverse, n, n) && HoldsAll(result, n, n)) {
    ::InverseFromFactors(n, TDirectAccess(l), TDirectAccess(u), TDirectAccess(lInverse),
                         TDirectAccess(uInverse), TDirectAccess(result));
  } else {
    ::InverseFromFactors(n, TCheckedAccess(l), TCheckedAccess(u), TCheckedAccess(lInverse),
                         TCheckedAccess(uInverse), TCheckedAccess(result));
  }
}
