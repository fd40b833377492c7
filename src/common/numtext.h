// Fixed-point number text: the w:d output of the reports and dialogs, and the reading of typed
// numbers. Every program uses these and nothing else for number text.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// A Real as w:d: d digits after the point (d = 0: no point), right-aligned in at least w
// characters, a leading minus for negative values; a value that needs more characters takes
// them. Rounds to the nearest printed value.
std::string FormatReal(double value, int width, int decimals);

// A Real in the floating form of Str(x:w) without decimals: " 1.2345678900E+02" style,
// used where a report or dialog asks for it.
std::string FormatRealExp(double value, int width);

// A whole number right-aligned in at least w characters.
std::string FormatInt(long long value, int width);

// The number that best stands for value in at most maxLength characters: the shortest text,
// fixed point or with an exponent, that reads back to the same Real; where none does, the one
// that reads back nearest to it.
std::string FittingRealText(double value, int maxLength);

// The text an input line of maxLength characters is filled with, so that confirming the field
// keeps the value: w:d where that fits and reads back to the same Real; otherwise fixed point with
// more decimals that does and fits; otherwise FittingRealText right-aligned in width.
std::string PrefillRealText(double value, int width, int decimals, int maxLength);

// Reads a typed integer: optional leading blanks, optional sign, digits, nothing after.
// Fails on anything else and when the value lies outside [minValue, maxValue].
bool ParseInteger(std::string_view text, long long& value, long long minValue = INT16_MIN,
                  long long maxValue = INT16_MAX);

// Reads a typed real: optional leading blanks, optional sign, digits with an optional point and
// an optional exponent (E or e, optional sign, digits), nothing after. A decimal comma is refused.
// The value is rounded to Real; a value too large for Real fails.
bool ParseReal(std::string_view text, double& value);
