#include "stability/stability_factorisation.h"

#include <cmath>
#include <utility>

Real TFactorisation::Factorise(const TArrayHandle& a, int n, const TArrayHandle& l,
                               const TArrayHandle& u) {
  rows_.resize(n);
  for (int k = 1; k <= n; ++k) rows_[k - 1] = k;
  complete_ = false;
  double sign = 1.0;
  // The pivot candidate of row i at step k: what U(k, k) would be with row i in place k.
  auto candidate = [&](int i, int k) {
    double sum = GetElem(Row(i), k, a);
    for (int m = 1; m < k; ++m) sum -= GetElem(i, m, l) * GetElem(m, k, u);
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
      if (best == 0) return 0.0;  // the whole column below is zero: A is singular
      std::swap(rows_[k - 1], rows_[best - 1]);
      for (int m = 1; m < k; ++m) {
        const Real lk = GetElem(k, m, l);
        SetElem(k, m, GetElem(best, m, l), l);
        SetElem(best, m, lk, l);
      }
      sign = -sign;
    }
    for (int j = k; j <= n; ++j) {
      double sum = GetElem(Row(k), j, a);
      for (int m = 1; m < k; ++m) sum -= GetElem(k, m, l) * GetElem(m, j, u);
      SetElem(k, j, sum, u);
    }
    const Real pivot = GetElem(k, k, u);
    for (int i = k + 1; i <= n; ++i) {
      double sum = GetElem(Row(i), k, a);
      for (int m = 1; m < k; ++m) sum -= GetElem(i, m, l) * GetElem(m, k, u);
      SetElem(i, k, sum / pivot, l);
    }
  }
  complete_ = true;
  // The product is kept as a Real from step to step, as every kept value of the solution is.
  Real det = sign;
  for (int k = 1; k <= n; ++k) det = RoundReal(det * GetElem(k, k, u));
  return det;
}

void TFactorisation::InverseFromFactors(int n, const TArrayHandle& l, const TArrayHandle& u,
                                        const TArrayHandle& lInverse, const TArrayHandle& uInverse,
                                        const TArrayHandle& result) const {
  // U^-1, column by column from the diagonal upwards.
  for (int j = 1; j <= n; ++j) {
    for (int i = j + 1; i <= n; ++i) SetElem(i, j, 0.0, uInverse);
    SetElem(j, j, 1.0 / GetElem(j, j, u), uInverse);
    for (int i = j - 1; i >= 1; --i) {
      double sum = 0.0;
      for (int m = i + 1; m <= j; ++m) sum += GetElem(i, m, u) * GetElem(m, j, uInverse);
      SetElem(i, j, -sum / GetElem(i, i, u), uInverse);
    }
  }
  // L^-1, unit lower, column by column downwards.
  for (int j = 1; j <= n; ++j) {
    for (int i = 1; i < j; ++i) SetElem(i, j, 0.0, lInverse);
    SetElem(j, j, 1.0, lInverse);
    for (int i = j + 1; i <= n; ++i) {
      double sum = GetElem(i, j, l);  // the term m = j, with L^-1(j, j) = 1
      for (int m = j + 1; m < i; ++m) sum += GetElem(i, m, l) * GetElem(m, j, lInverse);
      SetElem(i, j, -sum, lInverse);
    }
  }
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) {
      double sum = 0.0;
      for (int m = std::max(i, j); m <= n; ++m) {
        sum += GetElem(i, m, uInverse) * GetElem(m, j, lInverse);
      }
      SetElem(i, j, sum, result);
    }
  }
}
