// The factorisation of the reaction matrix and of its minors: A = L*U with a unit lower triangle
// L and an upper triangle U (Doolittle, rows in their own order), the determinant as the product
// of the pivots, and the inverse from the factors.
#pragma once
#include <vector>

#include "common/arrays.h"
#include "stability/stability_det.h"

class TFactorisation {
 public:
  // Factorises the leading n x n block of a into l and u (their leading blocks; the diagonal of
  // l is 1 and not stored) and returns det A, the product of the pivots rounded as a Real at
  // each step, out of reach of overflow.
  //
  // The rows are taken in their own order as long as every pivot is nonzero. A zero pivot does
  // not mean that A is singular (a zero in a corner of a regular matrix gives one), and dividing
  // by it is no answer, so then the row below with the largest candidate pivot is exchanged
  // with the pivot row and the factorisation goes on (P*A = L*U; each exchange negates det).
  // Only when no row gives a nonzero pivot is A singular: det = 0 and the factors are
  // incomplete (Complete() false).
  TDet Factorise(const TArrayHandle& a, int n, const TArrayHandle& l, const TArrayHandle& u);
  // The number of negative pivots, which for a symmetric A factorised in its own row order is
  // the number of its negative eigenvalues; -1 when rows were exchanged or A is singular.
  int NegativePivots() const { return negativePivots_; }
  bool Complete() const { return complete_; }
  // Row k of P*A is row Row(k) of A (1-based).
  int Row(int k) const { return rows_[k - 1]; }

  // The inverse of the factorised matrix without the row order: U^-1 * L^-1 (so that
  // A^-1(i, Row(k)) = result(i, k)), with the two triangular inverses in lInverse, uInverse.
  void InverseFromFactors(int n, const TArrayHandle& l, const TArrayHandle& u,
                          const TArrayHandle& lInverse, const TArrayHandle& uInverse,
                          const TArrayHandle& result) const;

 private:
  std::vector<int> rows_;
  bool complete_ = false;
  TDet det_;
  int negativePivots_ = -1;
};
