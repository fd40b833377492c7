// The number type of all task data and results.
//
// A Real is kept as a double that always holds a value of the 6-byte format: 40 significant
// bits (the implicit one and 39 fraction bits) and a biased exponent 1..255 (bias 129), or 0.
// Every value stored into an array passes through RoundReal. The 6-byte form itself exists only
// in data files (RealToBytes / RealFromBytes).
#pragma once
#include <array>
#include <cstdint>

using Real = double;

// Rounds a wider value to Real: 40 significant bits, half away from zero, a carry raises the
// exponent, a biased exponent of 0 or below gives 0.0. An overflow (biased exponent above 255),
// a NaN or an infinity throws TComputationError with a Russian message.
Real RoundReal(double x);

// True when x is already exactly a Real (used by checks and tests).
bool IsReal(double x);

// The 6-byte little-endian form: byte 0 the biased exponent, bytes 1..5 the fraction with the
// sign in the top bit of byte 5. The value is rounded to Real first.
std::array<uint8_t, 6> RealToBytes(double x);
// Exact; an exponent byte of 0 gives 0.0 whatever the other bytes hold.
Real RealFromBytes(const uint8_t* bytes);

// The largest magnitude a Real can hold.
double MaxReal();
