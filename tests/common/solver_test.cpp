/*
 * Checks the in-place elimination behind SolveCanonical, which solves A X + B = 0 for several
 * right-hand columns at once. Matrix turns nested vectors into array handles, the solver works on
 * those, and Rows copies them back so that whole arrays can be compared. A solve overwrites A and
 * B, and X may be the same handle as B, so a test that needs the original system afterwards keeps
 * its own copy.
 */
#include "common/solver.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/errors.h"
#include "common/message_sink.h"
#include "recording_sink.h"

namespace {

using TRows = std::vector<std::vector<double>>;

// The first row fixes the width, so there must be at least one row and none may be longer than the
// first. Vector indexes start at 0, array elements at 1.
TArrayHandle Matrix(const TRows& rows) {
  TArrayHandle h;
  NewArray(h, static_cast<int>(rows.size()), static_cast<int>(rows[0].size()), false, 1);
  for (size_t i = 0; i < rows.size(); ++i) {
    for (size_t j = 0; j < rows[i].size(); ++j) SetElem(i + 1, j + 1, rows[i][j], h);
  }
  return h;
}

TRows Rows(const TArrayHandle& h) {
  TRows rows(h->Rows());
  for (int i = 1; i <= h->Rows(); ++i) {
    for (int j = 1; j <= h->Cols(); ++j) rows[i - 1].push_back(GetElem(i, j, h));
  }
  return rows;
}

TEST(SolveCanonicalTest, OneUnknownTwoVariants) {
  const TArrayHandle a = Matrix({{4}});
  const TArrayHandle b = Matrix({{8, -2}});
  const TArrayHandle x = Matrix({{0, 0}});
  // The free terms stand on the left side: 4x + 8 = 0 gives -2 and 4x - 2 = 0 gives 0.5, the
  // opposite signs to a solver for A X = B.
  const TSolveResult r = SolveCanonical(a, b, x, 1, 2);
  EXPECT_TRUE(r.Ok);
  EXPECT_EQ(Rows(x), (TRows{{-2, 0.5}}));
}

TEST(SolveCanonicalTest, TwoUnknownsWithSeparateAndSharedResultArray) {
  {
    const TArrayHandle a = Matrix({{2, 1}, {1, 2}});
    const TArrayHandle b = Matrix({{3}, {3}});
    const TArrayHandle x = Matrix({{0}, {0}});
    // The multiplier is 1 / 2 = 0.5, so A(2,2) becomes 2 - 0.5 * 1 = 1.5 and B(2,1) becomes 3 -
    // 0.5 * 3 = 1.5. Going back, x2 = -1.5 / 1.5 = -1 and x1 = -(3 + 1 * -1) / 2 = -1.
    ASSERT_TRUE(SolveCanonical(a, b, x, 2, 1).Ok);
    EXPECT_EQ(Rows(x), (TRows{{-1}, {-1}}));
    EXPECT_EQ(Rows(a), (TRows{{2, 1}, {0.5, 1.5}}));  // the multiplier below the diagonal
    EXPECT_EQ(Rows(b), (TRows{{3}, {1.5}}));          // the transformed free terms
  }
  {
    const TArrayHandle a = Matrix({{2, 1}, {1, 2}});
    const TArrayHandle b = Matrix({{3, 0}, {3, 6}});
    // With X shared, the solution replaces the transformed free terms. In the second column x2 =
    // -6 / 1.5 = -4, then x1 = -(0 + 1 * -4) / 2 = 2.
    ASSERT_TRUE(SolveCanonical(a, b, b, 2, 2).Ok);
    EXPECT_EQ(Rows(b), (TRows{{-1, 2}, {-1, -4}}));
  }
}

// The system may be the leading part of larger arrays: elements are addressed by the arrays'
// own column counts.
TEST(SolveCanonicalTest, SolvesTheLeadingPartOfLargerArrays) {
  // The 9s, 5s, 7s and 8s lie outside the 2 by 2 system and must survive. Stepping by two columns
  // instead of three would take the third item, a 9, for A(2,1).
  const TArrayHandle a = Matrix({{2, 1, 9}, {1, 2, 9}, {9, 9, 9}});
  const TArrayHandle b = Matrix({{3, 5, 7}, {3, 5, 7}, {8, 8, 8}});
  ASSERT_TRUE(SolveCanonical(a, b, b, 2, 1).Ok);
  EXPECT_EQ(Rows(a), (TRows{{2, 1, 9}, {0.5, 1.5, 9}, {9, 9, 9}}));
  EXPECT_EQ(Rows(b), (TRows{{-1, 5, 7}, {-1, 5, 7}, {8, 8, 8}}));
}

// The pivots are tested as they arise; the threshold 1.0E-6 itself passes.
TEST(SolveCanonicalTest, PivotTest) {
  struct TCase {
    TRows A;
    bool Ok;
    // Number of the pivot refused, counted from 1; the accepted cases hold 0, which is not
    // compared.
    int Refused;
  };
  // The -4 case shows that the sign counts: a pivot large in magnitude is still refused when
  // negative.
  const TCase cases[] = {
      {{{0.0000005}}, false, 1},
      {{{0.0000005, 1}, {1, 3}}, false, 1},
      {{{-4, 1}, {1, 3}}, false, 1},
      {{{1, 2}, {2, 1}}, false, 2},  // 1 - 2 * 2 = -3
      {{{1, 0, 0}, {0, 0, 0}, {0, 0, 1}}, false, 2},
      {{{1, 0, 0}, {0, 1, 0}, {0, 0, 0.0000005}}, false, 3},
      {{{1.0E-6}}, true, 0},
      {{{1.0E-6, 0}, {0, 1}}, true, 0},
      {{{1, 0, 0}, {0, 1.0E-6, 0}, {0, 0, 1}}, true, 0},
      {{{1, 0}, {0, 1.0E-6}}, true, 0},
  };
  for (const TCase& c : cases) {
    const int n = static_cast<int>(c.A.size());
    SCOPED_TRACE(testing::Message()
                 << "n " << n << " A(1,1) " << c.A[0][0] << " A(n,n) " << c.A[n - 1][n - 1]);
    const TArrayHandle a = Matrix(c.A);
    const TArrayHandle b = Matrix(TRows(n, {1.0}));
    const TArrayHandle x = Matrix(TRows(n, {77.0}));
    const TSolveResult r = SolveCanonical(a, b, x, n, 1);
    EXPECT_EQ(r.Ok, c.Ok);
    if (c.Ok) continue;
    EXPECT_EQ(r.RefusedPivot, c.Refused);
    EXPECT_EQ(Rows(x), TRows(n, {77.0}));  // X is not written
    // A refusal at a later pivot comes after elimination has begun, so A is compared with its
    // input just for the first one.
    if (c.Refused == 1) {
      EXPECT_EQ(Rows(a), Rows(Matrix(c.A)));  // refused before anything changed
    }
  }
}

// The reciprocal of the pivot is held as a Real and the multiplier formed from it.
TEST(SolveCanonicalTest, MultiplierComesFromTheRoundedReciprocal) {
  // 1/3 has no finite binary form, so rounding it before multiplying by 5 leaves a different last
  // bit than rounding 5/3 once.
  const TArrayHandle a = Matrix({{3, 5}, {5, 11}});
  const TArrayHandle b = Matrix({{1}, {1}});
  ASSERT_TRUE(SolveCanonical(a, b, b, 2, 1).Ok);
  const double viaReciprocal = RoundReal(5.0 * RoundReal(1.0 / 3.0));
  ASSERT_NE(viaReciprocal, RoundReal(5.0 / 3.0));  // the case tells the two apart
  EXPECT_EQ(GetElem(2, 1, a), viaReciprocal);
  EXPECT_EQ(GetElem(2, 2, a), RoundReal(11.0 - viaReciprocal * 5.0));
}

// The largest square system the item limit allows, solved in place: A0 X + B0 = 0.
TEST(SolveCanonicalTest, LargestSystemSatisfiesTheEquations) {
  // An array stores its two dimensions ahead of the elements: 127 * 127 + 2 = 16131 items fit
  // under the limit of 16380, while 128 * 128 + 2 = 16386 would not.
  constexpr int n = 127;
  TRows a0(n, std::vector<double>(n)), b0(n, std::vector<double>(1));
  for (int i = 0; i < n; ++i) {
    // The diagonal of 381 far outweighs the sum of the other terms in a row, so the pivots stay
    // well above the threshold.
    for (int j = 0; j < n; ++j) a0[i][j] = i == j ? 3.0 * n : 1.0 / (1 + std::abs(i - j));
    b0[i][0] = (i % 5) - 2.0;
  }
  const TArrayHandle a = Matrix(a0);
  const TArrayHandle b = Matrix(b0);
  ASSERT_TRUE(SolveCanonical(a, b, b, n, 1).Ok);
  for (int i = 0; i < n; ++i) {
    // The residual needs a0 and b0, because the solve has overwritten a and b.
    double residual = b0[i][0];
    for (int j = 0; j < n; ++j) residual += a0[i][j] * GetElem(j + 1, 1, b);
    EXPECT_NEAR(residual, 0.0, 1e-9) << "row " << i + 1;
  }
}

TEST(SolveCanonicalTest, ArraySmallerThanTheSystemEndsTheApplication) {
  TQuietSink sink;
  const TArrayHandle a = Matrix({{2, 1}, {1, 2}});
  // B has the three rows asked for, so A alone is too small.
  const TArrayHandle b = Matrix({{1}, {1}, {1}});
  EXPECT_THROW(SolveCanonical(a, b, b, 3, 1), TApplicationEnd);
  ASSERT_EQ(sink.Messages.size(), 1u);
  EXPECT_NE(sink.Messages[0].Text.find("Выход за пределы массива!!!"), std::string::npos);
}

}  // namespace
