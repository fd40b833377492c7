// Floating-point number text in the C form: a decimal point whatever the locale says, the same
// digits on every platform the complex is built for (printf's correctly rounded conversions and
// strtod's correctly rounded reading).
#pragma once
#include <string>
#include <string_view>

// printf's "%.*f": `decimals` digits after the point, rounded to the nearest.
std::string FixedChars(double value, int decimals);
// printf's "%.*e": one digit, the point, `decimals` digits, "e", a sign and at least two
// exponent digits ("1.50e+02").
std::string ScientificChars(double value, int decimals);
// printf's "%.*g": `digits` significant digits, fixed or scientific as the exponent asks, no
// trailing zeros.
std::string GeneralChars(double value, int digits);

enum class TNumberRead {
  Number,      // the whole text is a number and `value` holds it
  OutOfRange,  // a number, but too large or too small for a double
  NotNumber,   // not a number in the C form, or something follows it
};

// Reads the whole text as a double: an optional minus sign, digits with an optional point and an
// optional exponent (no leading blanks, no plus sign, no hexadecimal, inf or nan).
TNumberRead ReadNumberChars(std::string_view text, double& value);
