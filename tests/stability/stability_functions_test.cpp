// The stability functions: values against the identities that tie them together and against the
// tabulated values for a stretched bar, and the small-parameter rule.
#include "stability/stability_functions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct TSigned {
  double Phi1, Eta1, Phi2, Phi3, Phi4, Eta2;
};

// The functions as the stiffness uses them: with the sign factor on phi1, eta1, phi4, eta2.
TSigned Signed(double v) {
  const TStabilityTrig trig = StabilityTrig(v);
  const double s = StabilitySign(v);
  const TClampedHingedFunctions h = ClampedHingedFunctions(v, trig);
  const TClampedClampedFunctions c = ClampedClampedFunctions(v, trig);
  return {s * h.Phi1, s * h.Eta1, c.Phi2, c.Phi3, s * c.Phi4, s * c.Eta2};
}

TEST(StabilityFunctions, StretchedBarAtMinusOne) {
  const TSigned f = Signed(-1.0);
  EXPECT_NEAR(f.Phi2, 1.0329, 5e-5);
  EXPECT_NEAR(f.Phi3, 0.9838, 5e-5);
  EXPECT_NEAR(f.Phi4, 1.0165, 5e-5);
  EXPECT_NEAR(f.Eta2, 1.0999, 5e-5);
  EXPECT_NEAR(f.Phi1, 1.0648, 5e-5);
  EXPECT_NEAR(f.Eta1, 1.3982, 5e-5);
}

// The classical identities: eta1 = phi1 -+ v^2/3, eta2 = phi4 -+ v^2/12, 3*phi4 = 2*phi2 + phi3
// (upper sign for compression), at compressed and stretched parameters.
TEST(StabilityFunctions, Identities) {
  for (double v : {-3.0, -1.5, -0.5, 0.3, 1.0, 2.0, 2.9, 4.0, 5.5}) {
    SCOPED_TRACE(v);
    const TSigned f = Signed(v);
    const double sign = v > 0 ? 1.0 : -1.0;
    EXPECT_NEAR(f.Eta1, f.Phi1 - sign * v * v / 3, 1e-9);
    EXPECT_NEAR(f.Eta2, f.Phi4 - sign * v * v / 12, 1e-9);
    EXPECT_NEAR(3 * f.Phi4, 2 * f.Phi2 + f.Phi3, 1e-9);
  }
  const TSigned one = Signed(1.0);
  EXPECT_NEAR(one.Phi1, 0.9313, 5e-5);
  EXPECT_NEAR(one.Phi2, 0.9662, 5e-5);
  EXPECT_NEAR(one.Phi3, 1.0172, 5e-5);
}

TEST(StabilityFunctions, SmallParameterGivesExactlyOne) {
  for (double v : {0.0, 0.0199, -0.0199}) {
    SCOPED_TRACE(v);
    const TSigned f = Signed(v);
    EXPECT_EQ(StabilitySign(v), 1.0);
    for (double value : {f.Phi1, f.Eta1, f.Phi2, f.Phi3, f.Phi4, f.Eta2}) EXPECT_EQ(value, 1.0);
  }
  // Just past the threshold the functions are formed, and close to 1.
  const TSigned f = Signed(-0.0201);
  EXPECT_EQ(StabilitySign(-0.0201), -1.0);
  EXPECT_NE(f.Phi1, 1.0);
  EXPECT_NEAR(f.Phi1, 1.0, 1e-3);
}

TEST(StabilityFunctions, ValuesAreReals) {
  const TStabilityTrig trig = StabilityTrig(2.3);
  const TClampedClampedFunctions c = ClampedClampedFunctions(2.3, trig);
  const TClampedHingedFunctions h = ClampedHingedFunctions(2.3, trig);
  for (double value : {c.Phi2, c.Phi3, c.Phi4, c.Eta2, h.Phi1, h.Eta1}) EXPECT_TRUE(IsReal(value));
}

}  // namespace
