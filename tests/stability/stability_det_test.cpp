// det R(V) as mantissa and power of two: the same Real as the rounded product while it is in
// range, no overflow beyond it, and its text in the 13 columns of the det R(V) table.
#include "stability/stability_det.h"

#include <gtest/gtest.h>

#include <cmath>

namespace stability_test {
namespace {

TEST(DetTest, ProductIsTheRoundedRealProductInRangeAndGoesOnBeyond) {
  TDet det = TDet::Of(-1.0);
  Real real = -1.0;
  for (double pivot : {3.7, 1e-3, 123456.789, 0.1, 7e20, 5e15}) {
    det.Multiply(pivot);
    real = RoundReal(real * pivot);
    EXPECT_EQ(det.Value(), real) << pivot;
  }
  // 32 pivots of 20 reach 4.3e41, beyond the largest Real (1.7e38).
  TDet big = TDet::Of(1.0);
  for (int k = 0; k < 32; ++k) big.Multiply(20.0);
  EXPECT_NEAR(big.Value() / std::pow(20.0, 32), 1.0, 1e-11);
  // and 400 of 1e-30 far below the smallest double.
  TDet small = TDet::Of(1.0);
  for (int k = 0; k < 400; ++k) small.Multiply(1e-30);
  EXPECT_FALSE(small.IsZero());
  EXPECT_TRUE(SmallerThan(small, 0.01, big));
  EXPECT_FALSE(SmallerThan(big, 0.01, small));
  EXPECT_TRUE(AbsBelow(small, 0.0001));
  small.Multiply(-1.0);
  EXPECT_TRUE(OppositeSigns(small, big));
  EXPECT_EQ(Ratio(small, big), 0.0);
}

TEST(DetTest, TextFitsTheTableColumn) {
  struct TCase {
    double Value;
    int PowerOfTwo;  // the value times 2^PowerOfTwo
    const char* Text;
  };
  const TCase cases[] = {
      {1.5, 0, "     1.500000"},
      {-99999.5, 0, "-99999.500000"},
      {100000.25, 0, "100000.250000"},
      {-123456.7, 0, "-1.234567E+05"},
      {4230885464549719408497393664.0, 0, " 4.230885E+27"},
      {-9.9999999e30, 0, "-1.000000E+31"},
      {1e165, 0, " 1.00000E+165"},
      {0.5, 10001, " 1.9951E+3010"},
      {-0.5, 10001, "-1.9951E+3010"},
      {0.5, -10000, "     0.000000"},
  };
  for (const TCase& c : cases) {
    TDet det = TDet::Of(c.Value);
    det.Exponent += c.PowerOfTwo;
    EXPECT_EQ(DetText(det, 13, 6), c.Text) << c.Value << " * 2^" << c.PowerOfTwo;
  }
}

}  // namespace
}  // namespace stability_test
