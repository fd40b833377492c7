// RoundReal's inline path works on the double's bits; it must agree with the full rule (the slow
// path) everywhere, the edges of the Real exponent range included.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>

#include "common/errors.h"
#include "common/real.h"

namespace {

struct TOutcome {
  bool Thrown;
  uint64_t Bits;
  bool operator==(const TOutcome&) const = default;
};

template <class F>
TOutcome Outcome(F round, double x) {
  try {
    return {false, std::bit_cast<uint64_t>(round(x))};
  } catch (const TComputationError&) {
    return {true, 0};
  }
}

TEST(RealFastRoundingTest, AgreesWithTheFullRule) {
  std::mt19937_64 random(20240521);
  const double edges[] = {0.0,
                          -0.0,
                          MaxReal(),
                          -MaxReal(),
                          std::ldexp(1.0, -128),
                          std::ldexp(1.0, -129),
                          std::ldexp(1.0, 127),
                          NAN,
                          -INFINITY};
  for (const double x : edges) {
    EXPECT_EQ(Outcome(RoundReal, x), Outcome(real_detail::RoundRealSlow, x)) << x;
  }
  for (int n = 0; n < 200000; ++n) {
    uint64_t bits = random();
    // Most draws near the Real exponent range (double exponents 895..1149) and its edges.
    if (n % 8 != 0) bits = (bits & 0x800FFFFFFFFFFFFFULL) | ((885 + random() % 275) << 52);
    const double x = std::bit_cast<double>(bits);
    ASSERT_EQ(Outcome(RoundReal, x), Outcome(real_detail::RoundRealSlow, x)) << std::hex << bits;
  }
}

}  // namespace
