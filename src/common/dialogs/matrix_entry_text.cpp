/*
 * Formats array values for the input lines, reads back what was typed, and puts a refusal into
 * words. The readers only say yes or no; UnreadableReason then examines the same text again to
 * find out why, so its tests have to agree with what the readers accept.
 */
#include "common/dialogs/matrix_entry_text.h"

#include <cstdint>
#include <regex>

#include "common/numtext.h"

namespace {

constexpr int kPrefillWidth = 8;

// clang-format off
const std::string kUnreadable = "число не прочитано: ";
const std::string kEmpty = "поле пустое";
const std::string kComma = "дробная часть — через точку";
const std::string kBlankAfter = "после числа стоит пробел";
const std::string kForeign = "знак \"%s\" не входит в запись числа";
const std::string kNotWhole = "здесь нужно целое число";
const std::string kWholeRange = "целое число должно быть от -32768 до 32767";
const std::string kTooLarge = "слишком большое по модулю значение";
const std::string kMalformed = "неверная запись числа";
// clang-format on

// The characters a typed number may be made of.
bool InNumber(char c) {
  // A blank passes here, so "1 2" is reported as malformed and not as holding a foreign character.
  return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'E' || c == 'e' ||
         c == ' ';
}

// The UTF-8 character that starts at `at`.
std::string CharacterAt(std::string_view text, size_t at) {
  size_t end = at + 1;
  while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  return std::string(text.substr(at, end - at));
}

// Expects a text its reader has refused. The order of the tests matters: the blank text goes first
// because the trimming loop needs a character to stop at, and the comma goes before the foreign
// characters to get its own wording.
std::string Reason(std::string_view text, bool integer) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return kEmpty;
  if (text.find(',') != std::string_view::npos) return integer ? kNotWhole : kComma;
  std::string_view trimmed = text;
  while (trimmed.back() == ' ') trimmed.remove_suffix(1);
  double real = 0.0;
  long whole = 0;
  const bool readsTrimmed =
      integer ? ReadIntegerEntry(trimmed, whole) : ReadRealEntry(trimmed, real);
  // The number reads once its trailing blanks are gone, so they were the only obstacle.
  if (trimmed.size() < text.size() && readsTrimmed) return kBlankAfter;
  for (size_t i = first; i < trimmed.size(); ++i) {
    if (!InNumber(trimmed[i])) {
      std::string reason = kForeign;
      reason.replace(reason.find("%s"), 2, CharacterAt(trimmed, i));
      return reason;
    }
  }
  // The grammar of a number with its exponent: a text that follows it and is still refused is
  // no whole number, or out of range.
  static const std::regex number(R"( *[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
  // As whole numbers "1.5" ends as kNotWhole and "40000" as kWholeRange, while "1-2" does not
  // match and is malformed.
  if (std::regex_match(trimmed.begin(), trimmed.end(), number)) {
    if (!integer) return kTooLarge;
    const bool fraction = trimmed.find_first_of(".eE") != std::string_view::npos;
    return fraction ? kNotWhole : kWholeRange;
  }
  return kMalformed;
}

// Counts characters by skipping UTF-8 continuation bytes: "поле пустое" is 21 bytes but 11
// characters.
size_t Characters(const std::string& text) {
  size_t n = 0;
  for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

}  // namespace

std::string RealEntryText(double value, int decimals) {
  return PrefillRealText(value, kPrefillWidth, decimals, kMatrixEntryLength);
}

std::string IntegerEntryText(long value) { return FormatInt(value, kPrefillWidth); }

bool ReadRealEntry(std::string_view text, double& value) { return ParseReal(text, value); }

bool ReadIntegerEntry(std::string_view text, long& value) {
  long long parsed = 0;
  // The 16-bit limits let StoreAt narrow the value without loss. On failure `value` is left
  // untouched.
  if (!ParseInteger(text, parsed, INT16_MIN, INT16_MAX)) return false;
  value = static_cast<long>(parsed);
  return true;
}

std::string UnreadableReason(std::string_view text, bool integer, size_t width) {
  const std::string reason = Reason(text, integer);
  const std::string whole = kUnreadable + reason;
  // The opening words take 20 characters, so with "поле пустое" the whole needs 31; at width 30
  // the reason stands alone, and it is never cut.
  return Characters(whole) <= width ? whole : reason;
}
