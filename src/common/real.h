// The number type of all task data and results.
//
// A Real is kept as a double that always holds a value of the 6-byte format: 40 significant
// bits (the implicit one and 39 fraction bits) and a biased exponent 1..255 (bias 129), or 0.
// Every value stored into an array passes through RoundReal. The 6-byte form itself exists only
// in data files (RealToBytes / RealFromBytes).
#pragma once
#include <array>
#include <cstdint>
#include <cstring>

using Real = double;

namespace real_detail {
// The bits of a double and back (what std::bit_cast does, in a form every C++ library has).
inline uint64_t Bits(double x) {
  uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}
inline double FromBits(uint64_t bits) {
  double x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}
// RoundReal for the values its fast path leaves: zero, underflow, overflow, NaN, infinity.
Real RoundRealSlow(double x);
}  // namespace real_detail

// Rounds a wider value to Real: 40 significant bits, half away from zero, a carry raises the
// exponent, a biased exponent of 0 or below gives 0.0. An overflow (biased exponent above 255),
// a NaN or an infinity throws TComputationError with a Russian message.
// Inline, as every element stored into an array passes through it: half a unit of the last kept
// place is added to the magnitude's bits (a carry runs on into the exponent) and the 13 dropped
// bits are cleared; a result whose double exponent lies outside the Real range 1..255 (biased
// 895..1149 as a double) is left to the slow path.
inline Real RoundReal(double x) {
  const uint64_t bits = (real_detail::Bits(x) + (uint64_t{1} << 12)) & ~((uint64_t{1} << 13) - 1);
  const unsigned exponent = static_cast<unsigned>(bits >> 52) & 0x7FFu;
  if (exponent - 895u <= 254u) [[likely]]
    return real_detail::FromBits(bits);
  if (x == 0.0) return 0.0;  // the commonest value of all outside that range (either sign)
  return real_detail::RoundRealSlow(x);
}

// True when x is already exactly a Real (used by checks and tests).
bool IsReal(double x);

// The 6-byte little-endian form: byte 0 the biased exponent, bytes 1..5 the fraction with the
// sign in the top bit of byte 5. The value is rounded to Real first.
std::array<uint8_t, 6> RealToBytes(double x);
// Exact; an exponent byte of 0 gives 0.0 whatever the other bytes hold.
Real RealFromBytes(const uint8_t* bytes);

// The largest magnitude a Real can hold.
double MaxReal();
