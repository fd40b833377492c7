#include "base/number_chars.h"

#include <locale.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace {

// Within its lifetime this thread formats and reads numbers in the "C" locale, so that a decimal
// comma of the environment's LC_NUMERIC never reaches a report or a typed number. The other
// threads (the batch's parallel runs) are not touched.
class TCNumeric {
 public:
  TCNumeric() {
    static const locale_t cLocale = newlocale(LC_NUMERIC_MASK, "C", locale_t(0));
    if (cLocale != locale_t(0)) previous_ = uselocale(cLocale);
  }
  ~TCNumeric() {
    if (previous_ != locale_t(0)) uselocale(previous_);
  }
  TCNumeric(const TCNumeric&) = delete;
  TCNumeric& operator=(const TCNumeric&) = delete;

 private:
  locale_t previous_ = locale_t(0);
};

std::string Printed(const char* format, int precision, double value) {
  TCNumeric c;
  char buffer[512];
  const int n = std::snprintf(buffer, sizeof buffer, format, precision, value);
  if (n < 0) return {};
  if (size_t(n) < sizeof buffer) return std::string(buffer, size_t(n));
  std::string text(size_t(n) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, precision, value);
  text.resize(size_t(n));
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The C form that strtod would read further than we allow (blanks, "+", hex, inf, nan) is
// refused before it gets there.
bool WellFormed(std::string_view text) {
  size_t pos = 0;
  if (pos < text.size() && text[pos] == '-') ++pos;
  size_t digits = 0;
  while (pos < text.size() && IsDigit(text[pos])) ++pos, ++digits;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos, ++digits;
  }
  if (digits == 0) return false;
  if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
    ++pos;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) ++pos;
    size_t exponentDigits = 0;
    while (pos < text.size() && IsDigit(text[pos])) ++pos, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  return pos == text.size();
}

// printf's conversion in the form given, by the C++ library where it has one: the same
// correctly rounded digits (ties to even on the exact binary value), without a change of locale
// and several times faster, as a report prints thousands of numbers.
std::string Converted(std::chars_format format, const char* printfFormat, int precision,
                      double value) {
#if defined(__GLIBCXX__)
  char buffer[512];
  const std::to_chars_result done =
      std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
  if (done.ec == std::errc()) return std::string(buffer, done.ptr);
#else
  (void)format;
#endif
  return Printed(printfFormat, precision, value);
}

}  // namespace

std::string FixedChars(double value, int decimals) {
  return Converted(std::chars_format::fixed, "%.*f", decimals, value);
}

std::string ScientificChars(double value, int decimals) {
  return Converted(std::chars_format::scientific, "%.*e", decimals, value);
}

std::string GeneralChars(double value, int digits) {
  return Converted(std::chars_format::general, "%.*g", digits, value);
}

TNumberRead ReadNumberChars(std::string_view text, double& value) {
  if (!WellFormed(text)) return TNumberRead::NotNumber;
  const std::string copy(text);  // strtod needs the terminating zero
  TCNumeric c;
  errno = 0;
  char* end = nullptr;
  const double parsed = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return TNumberRead::NotNumber;
  // ERANGE: an overflow (HUGE_VAL) or an underflow (a subnormal or zero result).
  if (errno == ERANGE) return TNumberRead::OutOfRange;
  value = parsed;
  return TNumberRead::Number;
}
