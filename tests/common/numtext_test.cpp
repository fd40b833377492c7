/*
 * Fixes the text of numbers in printed fields and the exact set of strings accepted as typed
 * integers and reals.
 */
#include "common/numtext.h"

#include <gtest/gtest.h>

namespace {

TEST(NumTextTest, FixedPointOutput) {
  struct {
    double Value;
    int Width, Decimals;
    const char* Text;
  } cases[] = {
      {12345.678, 7, 2, "12345.68"},  // needs more than its field and takes it
      {3.14159, 10, 4, "    3.1416"}, {-2.5, 7, 2, "  -2.50"},    {0.0, 7, 2, "   0.00"},
      {7.0, 5, 0, "    7"},           {1.0e6, 3, 1, "1000000.0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatReal(c.Value, c.Width, c.Decimals), c.Text) << c.Value;
  }
  EXPECT_EQ(FormatInt(42, 5), "   42");
  EXPECT_EQ(FormatInt(-123456, 3), "-123456");
  // The 17 places are a sign or blank, one digit, the point, ten decimals and a four-character
  // exponent.
  EXPECT_EQ(FormatRealExp(125.0, 17), " 1.2500000000E+02");
  EXPECT_EQ(FormatRealExp(-0.5, 17), "-5.0000000000E-01");
}

TEST(NumTextTest, ReadsTypedIntegers) {
  long long v = 0;
  EXPECT_TRUE(ParseInteger("  -12", v));
  EXPECT_EQ(v, -12);
  EXPECT_TRUE(ParseInteger("+7", v));
  EXPECT_EQ(v, 7);
  // Leading blanks pass but a trailing one does not. 40000 is refused only by the default range,
  // as the call with 0 to 100000 shows.
  for (const char* bad : {"", " ", "12 ", "1.0", "1e2", "--1", "12a", "40000"}) {
    EXPECT_FALSE(ParseInteger(bad, v)) << bad;
  }
  EXPECT_TRUE(ParseInteger("40000", v, 0, 100000));
}

TEST(NumTextTest, ReadsTypedReals) {
  struct {
    const char* Text;
    double Value;
  } good[] = {{"0.1", 0.10000000000002274},
              {"  -2.5", -2.5},
              {"+3", 3.0},
              {"1E3", 1000.0},
              {"2.5e-1", 0.25},
              {".5", 0.5},
              {"5.", 5.0},
              {"1e-400", 0.0}};
  for (const auto& c : good) {
    // No case expects -99, so ParseReal must really store a result, including the zero that 1e-400
    // underflows to. At the other end 1e39 is refused.
    double v = -99;
    EXPECT_TRUE(ParseReal(c.Text, v)) << c.Text;
    EXPECT_EQ(v, c.Value) << c.Text;
  }
  for (const char* bad :
       {"", "1,5", "1.5 ", "abc", "1e", "1e+", ".", "-", "1e39", "1.0.0", "0x10", "inf", "nan"}) {
    double v = 0;
    EXPECT_FALSE(ParseReal(bad, v)) << bad;
  }
}

}  // namespace
