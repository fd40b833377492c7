#include "stability/stability_det.h"

#include <cmath>

#include "base/number_chars.h"
#include "common/numtext.h"

namespace {

// Shifts beyond this decide a comparison by the exponents alone.
constexpr int kFarShift = 1100;

// The mantissa of x in [0.5, 1) rounded to 40 bits, with its power of two.
TDet Normalised(double x, int exponent) {
  if (x == 0) return {};
  int e = 0;
  double m = RoundReal(std::frexp(x, &e));
  if (std::fabs(m) >= 1.0) {  // the rounding carried into the next power
    m /= 2;
    ++e;
  }
  return {m, exponent + e};
}

}  // namespace

TDet TDet::Of(double x) { return Normalised(x, 0); }

void TDet::Multiply(double factor) {
  // Scaling by a power of two does not change how a product rounds, so the mantissa rounds as
  // the Real product of the old value and factor would.
  *this = Normalised(Mantissa * factor, Exponent);
}

double TDet::Value() const { return std::ldexp(Mantissa, Exponent); }

bool OppositeSigns(const TDet& a, const TDet& b) {
  return (a.Mantissa < 0 && b.Mantissa > 0) || (a.Mantissa > 0 && b.Mantissa < 0);
}

bool SmallerThan(const TDet& a, double ratio, const TDet& b) {
  if (b.IsZero()) return false;
  if (a.IsZero()) return true;
  const int shift = a.Exponent - b.Exponent;
  if (shift > kFarShift) return false;
  if (shift < -kFarShift) return true;
  // Both scaled by the same power of two: the comparison of the values themselves.
  return std::ldexp(std::fabs(a.Mantissa), shift) < ratio * std::fabs(b.Mantissa);
}

bool AbsBelow(const TDet& a, double bound) { return SmallerThan(a, bound, TDet::Of(1.0)); }

double Ratio(const TDet& a, const TDet& b) {
  const int shift = a.Exponent - b.Exponent;
  if (shift > kFarShift) return std::copysign(HUGE_VAL, a.Mantissa * b.Mantissa);
  if (shift < -kFarShift) return 0.0;
  return std::ldexp(a.Mantissa / b.Mantissa, shift);
}

double LineZeroRatio(const TDet& a, const TDet& b) {
  // Both scaled by the larger power of two, which leaves the quotient as it is.
  const int top = a.Exponent > b.Exponent ? a.Exponent : b.Exponent;
  const double sa = a.IsZero() ? 0.0 : std::ldexp(a.Mantissa, a.Exponent - top);
  const double sb = b.IsZero() ? 0.0 : std::ldexp(b.Mantissa, b.Exponent - top);
  return sa / (sb - sa);
}

std::string DetText(const TDet& det, int width, int decimals) {
  const double value = det.Value();
  if (std::isfinite(value)) {
    std::string fixed = FormatReal(value, width, decimals);
    if (static_cast<int>(fixed.size()) <= width) return fixed;
  }
  // The decimal exponent and mantissa; from the logarithm where a double cannot hold the value.
  double mantissa = 0.0;
  int exponent = 0;
  if (std::isfinite(value) && value != 0) {
    exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    mantissa = std::fabs(value) / std::pow(10.0, exponent);
  } else {
    const double lg = std::log10(std::fabs(det.Mantissa)) + det.Exponent * std::log10(2.0);
    exponent = static_cast<int>(std::floor(lg));
    mantissa = std::pow(10.0, lg - exponent);
  }
  std::string text;
  for (int places = width - 6; places >= 0; --places) {
    double shown = mantissa;
    int shownExponent = exponent;
    if (std::round(shown * std::pow(10.0, places)) >= 10 * std::pow(10.0, places)) {
      shown /= 10;  // 9.9999996 shown as 10.00000: one more in the exponent
      ++shownExponent;
    }
    std::string digits = std::to_string(std::abs(shownExponent));
    if (digits.size() < 2) digits.insert(0, "0");
    text = std::string(det.Negative() ? "-" : " ") + FixedChars(shown, places) + "E" +
           (shownExponent < 0 ? "-" : "+") + digits;
    if (static_cast<int>(text.size()) <= width) break;
  }
  return std::string(text.size() < static_cast<size_t>(width) ? width - text.size() : 0, ' ') +
         text;
}
