/*
 * Pins the six-byte Real: its byte layout, the rounding of a double to it, and both ends of its
 * range. Values go through RoundReal or RealToBytes and come back through RealFromBytes, which
 * must agree to the last bit.
 */
#include "common/real.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/errors.h"

namespace {

struct TBytesCase {
  double Value;
  std::array<uint8_t, 6> Bytes;
};

TEST(RealTest, SixByteFormOfTheExamples) {
  // The first byte is the exponent, the top bit of the last one the sign. For example 10 = 1.25 *
  // 2^3 gives 0x81 + 3 = 0x84, and the fraction 0.25 * 128 = 0x20.
  const TBytesCase cases[] = {
      {1.0, {0x81, 0, 0, 0, 0, 0x00}}, {-1.0, {0x81, 0, 0, 0, 0, 0x80}},
      {0.5, {0x80, 0, 0, 0, 0, 0x00}}, {10.0, {0x84, 0, 0, 0, 0, 0x20}},
      {0.0, {0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RealToBytes(c.Value), c.Bytes) << c.Value;
    EXPECT_EQ(RealFromBytes(c.Bytes.data()), c.Value) << c.Value;
  }
}

TEST(RealTest, ZeroExponentByteMeansZeroWhateverTheRest) {
  const uint8_t bytes[6] = {0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(RealFromBytes(bytes), 0.0);
}

TEST(RealTest, OneTenthReadsBackAsTheNearestReal) {
  const auto bytes = RealToBytes(0.1);
  EXPECT_EQ(RealFromBytes(bytes.data()), 0.10000000000002274);
  EXPECT_EQ(RoundReal(0.1), 0.10000000000002274);
}

TEST(RealTest, RoundsHalfAwayFromZeroWithCarryIntoExponent) {
  const double ulp = std::ldexp(1.0, -39);         // the last kept bit of a value in [1, 2)
  EXPECT_EQ(RoundReal(1.0 + ulp / 2), 1.0 + ulp);  // exactly half: away from zero
  EXPECT_EQ(RoundReal(-(1.0 + ulp / 2)), -(1.0 + ulp));
  EXPECT_EQ(RoundReal(1.0 + ulp / 4), 1.0);
  EXPECT_EQ(RoundReal(2.0 - ulp / 2), 2.0);  // carry out of the fraction
  EXPECT_TRUE(IsReal(RoundReal(M_PI)));
  // M_PI carries more significant bits than the 40 a Real keeps.
  EXPECT_FALSE(IsReal(M_PI));
}

TEST(RealTest, UnderflowGivesZeroAndOverflowStopsTheComputation) {
  EXPECT_EQ(RoundReal(std::ldexp(1.0, -129)), 0.0);  // biased exponent 0
  EXPECT_NE(RoundReal(std::ldexp(1.0, -128)), 0.0);  // biased exponent 1
  EXPECT_NO_THROW(RoundReal(MaxReal()));
  // 2^127 would need the exponent 129 + 127 = 256, one more than a byte holds.
  EXPECT_THROW(RoundReal(std::ldexp(1.0, 127)), TComputationError);
  EXPECT_THROW(RoundReal(NAN), TComputationError);
  EXPECT_THROW(RoundReal(INFINITY), TComputationError);
  EXPECT_THROW(RealToBytes(-INFINITY), TComputationError);
}

TEST(RealTest, EveryRealSurvivesTheByteForm) {
  for (double x : {3.0, -2.75, 1e-30, 1.5e37, 123456.789, -0.001}) {
    // Rounded first, since most of these values have no exact Real form. Only then must the bytes
    // give back the same double.
    const double r = RoundReal(x);
    EXPECT_EQ(RealFromBytes(RealToBytes(r).data()), r) << x;
  }
}

}  // namespace
