// The factorisation without pivoting, its zero-pivot fallback, the rounding of the determinant
// and the inverse from the factors.
#include "stability/stability_factorisation.h"

#include <gtest/gtest.h>

#include <vector>

#include "common/errors.h"
#include "common/message_sink.h"
#include "recording_sink.h"

namespace {

using TMatrix = std::vector<std::vector<double>>;

TArrayHandle Make(const TMatrix& m) {
  const int n = static_cast<int>(m.size());
  TArrayHandle a;
  NewArray(a, n, n, false, 1);
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) SetElem(i, j, m[i - 1][j - 1], a);
  }
  return a;
}

struct TCase {
  const char* Name;
  TMatrix A;
  double Det;
  bool Regular;
};

// Test listings name a case by its description.
void PrintTo(const TCase& c, std::ostream* out) { *out << c.Name; }

class TFactorisationTest : public ::testing::TestWithParam<TCase> {};

TEST_P(TFactorisationTest, DeterminantAndInverse) {
  const TCase& c = GetParam();
  const int n = static_cast<int>(c.A.size());
  TArrayHandle a = Make(c.A);
  TArrayHandle l, u, li, ui, inverse;
  for (TArrayHandle* h : {&l, &u, &li, &ui, &inverse}) NewArray(*h, n, n, false, 1);
  TFactorisation f;
  EXPECT_NEAR(f.Factorise(a, n, l, u).Value(), c.Det, 1e-9) << c.Name;
  EXPECT_EQ(f.Complete(), c.Regular) << c.Name;
  // The matrix itself is left as it was.
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) EXPECT_EQ(GetElem(i, j, a), c.A[i - 1][j - 1]);
  }
  if (!c.Regular) return;
  f.InverseFromFactors(n, l, u, li, ui, inverse);
  // A^-1(m, Row(k)) = result(m, k), so (A * A^-1)(i, Row(k)) = sum over m of A(i, m) * result(m,
  // k).
  for (int i = 1; i <= n; ++i) {
    for (int k = 1; k <= n; ++k) {
      double sum = 0.0;
      for (int m = 1; m <= n; ++m) sum += c.A[i - 1][m - 1] * GetElem(m, k, inverse);
      EXPECT_NEAR(sum, i == f.Row(k) ? 1.0 : 0.0, 1e-9) << c.Name << " (" << i << ", " << k << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Stability, TFactorisationTest,
    ::testing::Values(TCase{"order 1", {{-2.5}}, -2.5, true},
                      TCase{"symmetric 3x3", {{4, -6, 2}, {-6, 12, -6}, {2, -6, 5}}, 12, true},
                      // A zero in the corner of a regular matrix: the rows are exchanged.
                      TCase{"zero first pivot", {{0, 1}, {1, 0}}, -1, true},
                      TCase{"zero second pivot", {{1, 2, 3}, {2, 4, 5}, {3, 5, 6}}, -1, true},
                      TCase{"anti-diagonal", {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}}, -1, true},
                      // Singular: no row gives a pivot.
                      TCase{"zero column", {{0, 1}, {0, 1}}, 0, false},
                      TCase{"zero matrix", {{0, 0}, {0, 0}}, 0, false}));

// The determinant is a Real from the first pivot on: each partial product is rounded. For these
// pivots the product rounded once at the end would differ in its last bits.
TEST(TFactorisationRounding, DeterminantIsAccumulatedAsAReal) {
  const Real a = RoundReal(1.1), b = RoundReal(1.3), c = RoundReal(2.3);
  ASSERT_NE(RoundReal(RoundReal(a * b) * c), RoundReal(a * b * c));
  TArrayHandle m = Make({{a, 0, 0}, {0, b, 0}, {0, 0, c}});
  TArrayHandle l, u;
  for (TArrayHandle* h : {&l, &u}) NewArray(*h, 3, 3, false, 1);
  EXPECT_EQ(TFactorisation().Factorise(m, 3, l, u).Value(), RoundReal(RoundReal(a * b) * c));
}

// Factors too small for the matrix: the factorisation reaches the first position outside them
// and ends the application there, as every array access does; the inverse likewise.
TEST(TFactorisationArrays, FactorsSmallerThanTheMatrixEndTheApplication) {
  TQuietSink sink;
  const TArrayHandle a = Make({{4, 1, 0}, {1, 4, 1}, {0, 1, 4}});
  TArrayHandle l, u, small;
  NewArray(l, 3, 3, false, 1);
  NewArray(u, 3, 3, false, 1);
  NewArray(small, 2, 3, false, 1);
  TFactorisation f;
  EXPECT_THROW(f.Factorise(a, 3, l, small), TApplicationEnd);
  // The rows that fit were formed before the access that left the array.
  EXPECT_EQ(GetElem(1, 1, small), 4.0);
  EXPECT_EQ(GetElem(2, 1, l), 0.25);
  ASSERT_NE(f.Factorise(a, 3, l, u).Value(), 0.0);
  EXPECT_THROW(f.InverseFromFactors(3, l, u, l, small, u), TApplicationEnd);
  ASSERT_EQ(sink.Messages.size(), 2u);
  for (const auto& m : sink.Messages)
    EXPECT_NE(m.Text.find("Выход за пределы массива!!!"), std::string::npos);
}

}  // namespace
