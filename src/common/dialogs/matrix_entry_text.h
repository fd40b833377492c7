// The texts the input lines of the matrix entry forms are filled with, and the reading of what
// the student typed into them. Headless.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// An input line of the entry forms holds at most this many characters.
inline constexpr int kMatrixEntryLength = 10;

// A real value in fixed point with `decimals` decimals, right-aligned in 8 characters
// ("   1.500"), in a text of at most kMatrixEntryLength characters that reads back to the same
// Real (PrefillRealText).
std::string RealEntryText(double value, int decimals);

// An integer value right-aligned in 8 characters.
std::string IntegerEntryText(long value);

// The text of an entry that lies beyond the array's items.
inline constexpr const char* kMissingEntryText = "0";

// Reading an entry: a decimal real (a decimal comma is refused), or a 16-bit integer.
bool ReadRealEntry(std::string_view text, double& value);
bool ReadIntegerEntry(std::string_view text, long& value);

// Why an entry that the reading above refused is no number, in words for the student:
// "число не прочитано: " and the reason (an empty field, a decimal comma, a character that
// belongs to no number, a fraction where a whole number is read, a value out of range); the
// reason alone where the whole would be wider than `width` characters.
std::string UnreadableReason(std::string_view text, bool integer, size_t width = SIZE_MAX);
