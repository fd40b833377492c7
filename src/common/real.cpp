/*
 * Converts between double and the 6-byte number form by working on the bits of the double. Both
 * forms keep an exponent and a fraction with an implicit leading one, so conversion is a shift by
 * 13 bits and a change of 894 in the exponent; zero is handled apart. RealToBytes rounds through
 * RoundReal first, which ensures that the exponent fits its byte.
 */
#include "common/real.h"

#include <cmath>
#include <cstring>

#include "common/errors.h"

namespace {

// A double has 52 stored fraction bits, a Real 39: the 13 low bits are dropped.
constexpr int kDroppedBits = 52 - 39;
constexpr uint64_t kSignMask = 0x8000000000000000ULL;
constexpr uint64_t kDroppedMask = (1ULL << kDroppedBits) - 1;
constexpr uint64_t kHalfDropped = 1ULL << (kDroppedBits - 1);

// Biased exponents: double 1023, Real 129. A Real's biased exponent runs 1..255.
constexpr int kBiasDifference = 1023 - 129;

[[noreturn]] void Overflow() {
  throw TComputationError(
      "Переполнение: результат вычислений слишком велик для представления числом. "
      "Проверьте исходные данные задачи.");
}

[[noreturn]] void NotANumber() {
  throw TComputationError(
      "Вычисление не может быть продолжено: получено неопределённое или бесконечное значение. "
      "Проверьте исходные данные задачи.");
}

}  // namespace

Real real_detail::RoundRealSlow(double x) {
  uint64_t bits = real_detail::Bits(x);
  const uint64_t sign = bits & kSignMask;
  uint64_t magnitude = bits & ~kSignMask;
  if (magnitude >= 0x7FF0000000000000ULL) NotANumber();
  if (magnitude == 0) return 0.0;
  int exponent = static_cast<int>(magnitude >> 52);
  if (exponent == 0) return 0.0;  // subnormal doubles lie far below the smallest Real
  // Half away from zero on the magnitude; a carry out of the fraction raises the exponent.
  magnitude = (magnitude + kHalfDropped) & ~kDroppedMask;
  // Read again because the carry may have raised it: a fraction of all ones rounds up to the next
  // power of two.
  exponent = static_cast<int>(magnitude >> 52);
  const int realExponent = exponent - kBiasDifference;
  if (realExponent <= 0) return 0.0;
  if (realExponent > 255) Overflow();
  return real_detail::FromBits(sign | magnitude);
}

bool IsReal(double x) {
  if (!std::isfinite(x)) return false;
  if (x == 0.0) return true;
  const uint64_t magnitude = real_detail::Bits(x) & ~kSignMask;
  const int realExponent = static_cast<int>(magnitude >> 52) - kBiasDifference;
  return (magnitude & kDroppedMask) == 0 && realExponent >= 1 && realExponent <= 255;
}

std::array<uint8_t, 6> RealToBytes(double x) {
  std::array<uint8_t, 6> bytes{};
  const double r = RoundReal(x);
  if (r == 0.0) return bytes;
  const uint64_t bits = real_detail::Bits(r);
  const uint64_t fraction = (bits & 0x000FFFFFFFFFFFFFULL) >> kDroppedBits;  // 39 bits
  // For 1.0 the double's exponent 1023 gives 129 here, and the fraction bytes stay 0.
  bytes[0] = static_cast<uint8_t>(static_cast<int>((bits >> 52) & 0x7FF) - kBiasDifference);
  for (int i = 0; i < 5; ++i) bytes[1 + i] = static_cast<uint8_t>(fraction >> (8 * i));
  // The 39 fraction bits leave the top bit of the last byte free for the sign, so -1.0 ends in
  // 0x80.
  if (bits & kSignMask) bytes[5] |= 0x80;
  return bytes;
}

Real RealFromBytes(const uint8_t* bytes) {
  if (bytes[0] == 0) return 0.0;
  uint64_t fraction = 0;
  for (int i = 0; i < 5; ++i) fraction |= static_cast<uint64_t>(bytes[1 + i]) << (8 * i);
  // The sign is taken out before the mask below clears it; left in, it would spill into the
  // exponent.
  const bool negative = (fraction >> 39) & 1;
  fraction &= (1ULL << 39) - 1;
  const uint64_t exponent = static_cast<uint64_t>(bytes[0] + kBiasDifference);
  const uint64_t bits = (negative ? kSignMask : 0) | (exponent << 52) | (fraction << kDroppedBits);
  return real_detail::FromBits(bits);
}

double MaxReal() {
  const uint64_t bits = (static_cast<uint64_t>(255 + kBiasDifference) << 52) |
                        (0x000FFFFFFFFFFFFFULL & ~kDroppedMask);
  return real_detail::FromBits(bits);
}
