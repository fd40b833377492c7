// The canonical equations A X + B = 0: Gaussian elimination without row exchanges, in place on
// A, with the pivot test; every intermediate quantity held as Real.
#pragma once
#include "common/arrays.h"

inline constexpr double kPivotThreshold = 1.0E-6;

struct TSolveResult {
  bool Ok;
  int RefusedPivot;  // 1..n when !Ok
};

// A: n x n, B: n x V, X: n x V (X may be the same handle as B). On failure A and B are left
// partly eliminated and X is not written; the caller words the failure and ends the application.
TSolveResult SolveCanonical(const TArrayHandle& a, const TArrayHandle& b, const TArrayHandle& x,
                            int n, int variants);
