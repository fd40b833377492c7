#include "common/numtext.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "base/number_chars.h"
#include "common/real.h"

namespace {

std::string PadLeft(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

size_t SkipBlanks(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;
  return pos;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The decimal exponent of the leading significant digit of a well-formed number text
// ("123" gives 2, "0.05" gives -2, "1E-400" gives -400); 0 for a zero.
long long DecimalMagnitude(std::string_view number) {
  size_t pos = 0;
  if (pos < number.size() && (number[pos] == '+' || number[pos] == '-')) ++pos;
  long long position = -1;  // exponent of the digit under pos
  long long integerDigits = 0;
  while (pos < number.size() && IsDigit(number[pos])) ++integerDigits, ++pos;
  long long magnitude = 0;
  bool found = false;
  // Leading zeros of the integer part do not count.
  size_t digitStart = pos - integerDigits;
  for (size_t i = digitStart; i < pos; ++i) {
    if (number[i] != '0') {
      magnitude = integerDigits - 1 - static_cast<long long>(i - digitStart);
      found = true;
      break;
    }
  }
  if (pos < number.size() && number[pos] == '.') {
    ++pos;
    for (; pos < number.size() && IsDigit(number[pos]); ++pos) {
      if (!found && number[pos] != '0') {
        magnitude = position;
        found = true;
      }
      --position;
    }
  }
  if (!found) return 0;
  long long exponent = 0;
  if (pos < number.size() && (number[pos] == 'E' || number[pos] == 'e')) {
    ++pos;
    bool negative = false;
    if (pos < number.size() && (number[pos] == '+' || number[pos] == '-')) {
      negative = number[pos++] == '-';
    }
    for (; pos < number.size() && IsDigit(number[pos]); ++pos) {
      if (exponent < 100000) exponent = exponent * 10 + (number[pos] - '0');
    }
    if (negative) exponent = -exponent;
  }
  return magnitude + exponent;
}

}  // namespace

std::string FormatReal(double value, int width, int decimals) {
  if (decimals < 0) decimals = 0;
  if (!std::isfinite(value)) return PadLeft("?", width);  // never reached by a Real
  return PadLeft(FixedChars(value, decimals), width);
}

std::string FormatRealExp(double value, int width) {
  // [blank or minus] d.ddd...E+dd, the digits after the point filling the width.
  int decimals = width - 7;
  if (decimals < 1) decimals = 1;
  std::string text = ScientificChars(std::fabs(value), decimals);
  // "1.5e+02" becomes upper-case E with at least two exponent digits.
  const size_t e = text.find('e');
  std::string mantissa = text.substr(0, e);
  std::string exponent = text.substr(e + 1);
  const char sign = exponent[0];
  std::string digits = exponent.substr(1);
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  text = (value < 0 ? "-" : " ") + mantissa + "E" + sign + digits;
  return PadLeft(text, width);
}

std::string FormatInt(long long value, int width) { return PadLeft(std::to_string(value), width); }

bool ParseInteger(std::string_view text, long long& value, long long minValue, long long maxValue) {
  size_t pos = SkipBlanks(text);
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
  if (pos >= text.size()) return false;
  long long result = 0;
  for (; pos < text.size(); ++pos) {
    if (!IsDigit(text[pos])) return false;
    result = result * 10 + (text[pos] - '0');
    if (result > 1'000'000'000'000LL) return false;
  }
  if (negative) result = -result;
  if (result < minValue || result > maxValue) return false;
  value = result;
  return true;
}

bool ParseReal(std::string_view text, double& value) {
  // Leading blanks and a plus sign are the typist's; the rest is the C form of a number.
  std::string_view number = text.substr(SkipBlanks(text));
  if (!number.empty() && number[0] == '+') {
    number.remove_prefix(1);
    if (!number.empty() && number[0] == '-') return false;
  }
  double parsed = 0.0;
  const TNumberRead read = ReadNumberChars(number, parsed);
  if (read == TNumberRead::OutOfRange) {
    // Too small a value underflows to zero, as a Real does; too large a value is refused.
    if (DecimalMagnitude(number) >= 0) return false;
    parsed = 0.0;
  } else if (read != TNumberRead::Number) {
    return false;
  }
  if (!std::isfinite(parsed) || std::fabs(parsed) > MaxReal()) return false;
  value = RoundReal(parsed);
  return true;
}

namespace {

// The value rounded to `digits` significant digits, in the two exponent forms that waste no
// character: "1.25E-7" (a point after the first digit) and "125E-9" (no point at all), the
// exponent without a plus sign and without leading zeros.
void ExponentTexts(double value, int digits, std::string& pointed, std::string& whole) {
  const std::string text = ScientificChars(value, digits - 1);  // "-1.25e-07"
  const size_t e = text.find('e');
  const int exponent = std::stoi(text.substr(e + 1));
  const std::string mantissa = text.substr(0, e);
  std::string plain = mantissa;
  const size_t point = plain.find('.');
  if (point != std::string::npos) plain.erase(point, 1);
  pointed = mantissa + "E" + std::to_string(exponent);
  whole = plain + "E" + std::to_string(exponent - (digits - 1));
}

}  // namespace

std::string FittingRealText(double value, int maxLength) {
  if (value == 0.0) value = 0.0;  // no "-0"
  std::string best;
  double bestError = std::numeric_limits<double>::infinity();
  // Consider one candidate: an exact one wins by length, an inexact one by its error.
  auto consider = [&](const std::string& text) {
    if (static_cast<int>(text.size()) > maxLength) return;
    double back = 0.0;
    if (!ParseReal(text, back)) return;
    const double error = std::fabs(back - value);
    if (error < bestError || (error == bestError && text.size() < best.size())) {
      best = text;
      bestError = error;
    }
  };
  // Texts grow with their decimals, so each form stops at its first text that is too long.
  for (int decimals = 0; decimals <= maxLength; ++decimals) {
    const std::string text = FixedChars(value, decimals);
    if (static_cast<int>(text.size()) > maxLength) break;
    consider(text);
  }
  for (int digits = 1; digits <= maxLength; ++digits) {
    std::string pointed;
    std::string whole;
    ExponentTexts(value, digits, pointed, whole);
    if (static_cast<int>(std::min(pointed.size(), whole.size())) > maxLength) break;
    consider(pointed);
    consider(whole);
  }
  return best;
}

std::string PrefillRealText(double value, int width, int decimals, int maxLength) {
  if (value == 0.0) value = 0.0;
  // A prefilled field is stored back whole when the student confirms it, so its text must read
  // back to the value itself: 0.0004 shown as "0.000" would quietly become zero. The usual
  // decimals stand wherever they keep the value; otherwise more decimals, as long as the text
  // fits the input line; otherwise the best text of the line's length.
  const auto readsBack = [value](const std::string& text) {
    double back = 0.0;
    return ParseReal(text, back) && back == value;
  };
  std::string text = FormatReal(value, width, decimals);
  if (static_cast<int>(text.size()) <= maxLength && readsBack(text)) return text;
  for (int more = decimals + 1; more <= maxLength; ++more) {
    const std::string longer = FormatReal(value, width, more);
    if (static_cast<int>(longer.size()) > maxLength) break;
    if (readsBack(longer)) return longer;
  }
  return PadLeft(FittingRealText(value, maxLength), width);
}
