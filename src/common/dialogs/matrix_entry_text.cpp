/*
 * Turns matrix entry values into input-line text and back, adding the fixed width and the integer
 * range to the shared number helpers.
 */
#include "common/dialogs/matrix_entry_text.h"

#include <cstdint>

#include "common/numtext.h"

namespace {

constexpr int kPrefillWidth = 8;

}  // namespace

std::string RealEntryText(double value, int decimals) {
  return PrefillRealText(value, kPrefillWidth, decimals, kMatrixEntryLength);
}

std::string IntegerEntryText(long value) { return FormatInt(value, kPrefillWidth); }

bool ReadRealEntry(std::string_view text, double& value) { return ParseReal(text, value); }

bool ReadIntegerEntry(std::string_view text, long& value) {
  long long parsed = 0;
  // On a refusal value keeps what the caller had in it.
  if (!ParseInteger(text, parsed, INT16_MIN, INT16_MAX)) return false;
  value = static_cast<long>(parsed);
  return true;
}
