#include "common/dialogs/matrix_entry_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "common/numtext.h"

namespace {

constexpr int kPrefillWidth = 8;

std::string PadLeft(std::string text, int width) {
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string FixedText(double value, int decimals) {
  char buffer[400];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return std::string(buffer, result.ptr);
}

// The value rounded to `digits` significant digits, in the two exponent forms that waste no
// character: "1.25E-7" (a point after the first digit) and "125E-9" (no point at all), the
// exponent without a plus sign and without leading zeros.
void ExponentTexts(double value, int digits, std::string& pointed, std::string& whole) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                    std::chars_format::scientific, digits - 1);
  const std::string text(buffer, result.ptr);  // "-1.25e-07"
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
    const std::string text = FixedText(value, decimals);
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

std::string RealEntryText(double value, int decimals) {
  if (value == 0.0) value = 0.0;
  // A page is stored back whole when the student confirms it, so the prefilled text must read
  // back to the value itself: 0.0004 shown as "0.000" would quietly become zero. The usual
  // decimals stand wherever they keep the value; otherwise more decimals, as long as the text
  // fits the input line; otherwise the best text of the line's length.
  const auto readsBack = [value](const std::string& text) {
    double back = 0.0;
    return ParseReal(text, back) && back == value;
  };
  std::string text = FormatReal(value, kPrefillWidth, decimals);
  if (static_cast<int>(text.size()) <= kMatrixEntryLength && readsBack(text)) return text;
  for (int more = decimals + 1; more <= kMatrixEntryLength; ++more) {
    const std::string longer = FormatReal(value, kPrefillWidth, more);
    if (static_cast<int>(longer.size()) > kMatrixEntryLength) break;
    if (readsBack(longer)) return longer;
  }
  return PadLeft(FittingRealText(value, kMatrixEntryLength), kPrefillWidth);
}

std::string IntegerEntryText(long value) { return FormatInt(value, kPrefillWidth); }

bool ReadRealEntry(std::string_view text, double& value) { return ParseReal(text, value); }

bool ReadIntegerEntry(std::string_view text, long& value) {
  long long parsed = 0;
  if (!ParseInteger(text, parsed, INT16_MIN, INT16_MAX)) return false;
  value = static_cast<long>(parsed);
  return true;
}
