/*
 * Checks that numbers are written as printf writes them in the C locale and read back only from a
 * complete number in that form. Fixed cases pin rounding, length and refusals, a seeded random run
 * compares the three output forms with snprintf, and the last test repeats a write and a read
 * under a locale with a decimal comma.
 */
#include "base/number_chars.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace {

TEST(NumberChars, PrintsAsPrintfInTheCLocale) {
  EXPECT_EQ(FixedChars(2.5, 0), "2");  // ties of the exact binary value go to the even digit
  EXPECT_EQ(FixedChars(0.125, 2), "0.12");
  EXPECT_EQ(FixedChars(-1.0 / 3, 4), "-0.3333");
  EXPECT_EQ(FixedChars(1e20, 1), "100000000000000000000.0");
  EXPECT_EQ(ScientificChars(150, 1), "1.5e+02");
  EXPECT_EQ(ScientificChars(-1.25e-7, 2), "-1.25e-07");
  // The sum is 0.30000000000000004 as a double; twelve significant digits round that tail away and
  // the general form drops the trailing zeros.
  EXPECT_EQ(GeneralChars(0.1 + 0.2, 12), "0.3");
  EXPECT_EQ(GeneralChars(1234567, 3), "1.23e+06");
}

// The digits of every form are printf's own, for random Reals over their whole range and for
// short binary fractions, whose ties must go to the even digit.
TEST(NumberChars, AgreesWithPrintfOnRandomValues) {
  std::mt19937_64 random(2027);
  const auto printed = [](const char* format, int precision, double value) {
    char text[512];
    std::snprintf(text, sizeof text, format, precision, value);
    return std::string(text);
  };
  for (int i = 0; i < 20000; ++i) {
    uint64_t bits = random() & ~uint64_t{0x1FFF};  // 39 fraction bits
    // Keeps the sign and fraction and sets the biased exponent to 895..1149, that is 2^-128 to
    // 2^126, so no zero, infinity or NaN comes up.
    bits = (bits & 0x800FFFFFFFFFFFFFull) | (uint64_t{895 + random() % 255} << 52);
    double real;
    std::memcpy(&real, &bits, sizeof real);
    // A whole number over a power of two up to 2048 is exact in binary, so real ties occur: 5 / 2
    // printed with no decimals lies midway between 2 and 3.
    const double tie = static_cast<double>(static_cast<int64_t>(random() % 200001) - 100000) /
                       static_cast<double>(1 << (random() % 12));
    for (const double value : {real, tie}) {
      const int digits = static_cast<int>(random() % 9);
      if (std::fabs(value) < 1e15) {
        ASSERT_EQ(FixedChars(value, digits), printed("%.*f", digits, value)) << value;
      }
      ASSERT_EQ(ScientificChars(value, digits), printed("%.*e", digits, value)) << value;
      // Precision here counts significant digits, and printf takes 0 as 1, so the range is moved
      // to 1..9.
      ASSERT_EQ(GeneralChars(value, digits + 1), printed("%.*g", digits + 1, value)) << value;
    }
  }
}

TEST(NumberChars, LongFixedTextIsWhole) {
  const std::string text = FixedChars(1.7e38, 300);
  // 39 digits before the point, the point itself and 300 decimals: 340 characters.
  EXPECT_EQ(text.size(), 39u + 1 + 300);
  EXPECT_EQ(text.substr(0, 4), "1699");
}

TEST(NumberChars, ReadsOnlyTheWholeCForm) {
  struct TCase {
    const char* Text;
    TNumberRead Expected;
    double Value;
  };
  // A value too small for a double, such as 1e-400, is reported out of range like one too large,
  // not read as zero.
  const TCase cases[] = {
      {"12.5", TNumberRead::Number, 12.5},   {"-0.5E-3", TNumberRead::Number, -0.0005},
      {"1.", TNumberRead::Number, 1.0},      {".25", TNumberRead::Number, 0.25},
      {"1e400", TNumberRead::OutOfRange, 0}, {"1e-400", TNumberRead::OutOfRange, 0},
      {"+1", TNumberRead::NotNumber, 0},     {" 1", TNumberRead::NotNumber, 0},
      {"1 ", TNumberRead::NotNumber, 0},     {"1,5", TNumberRead::NotNumber, 0},
      {"1e", TNumberRead::NotNumber, 0},     {"inf", TNumberRead::NotNumber, 0},
      {"nan", TNumberRead::NotNumber, 0},    {"0x10", TNumberRead::NotNumber, 0},
      {".", TNumberRead::NotNumber, 0},      {"", TNumberRead::NotNumber, 0},
  };
  for (const TCase& c : cases) {
    double value = -7;
    EXPECT_EQ(ReadNumberChars(c.Text, value), c.Expected) << c.Text;
    if (c.Expected == TNumberRead::Number) {
      EXPECT_EQ(value, c.Value) << c.Text;
    }
  }
}

// The environment's LC_NUMERIC (a Russian locale writes a decimal comma) never reaches the text.
TEST(NumberChars, KeepsThePointUnderACommaLocale) {
  // Copied into a string because later setlocale calls may overwrite the text behind the returned
  // pointer.
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  bool comma = false;
  for (const char* name : {"ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
    // A null result means the locale is not available and leaves the current one in place, so the
    // skip below has nothing to restore.
    if (std::setlocale(LC_NUMERIC, name)) {
      comma = true;
      break;
    }
  }
  if (!comma) GTEST_SKIP() << "no locale with a decimal comma is installed";
  EXPECT_EQ(FixedChars(1.5, 2), "1.50");
  double value = 0;
  EXPECT_EQ(ReadNumberChars("2.75", value), TNumberRead::Number);
  EXPECT_EQ(value, 2.75);
  // The locale belongs to the whole process; the checks above are EXPECT, not ASSERT, so a failure
  // still reaches this restore.
  std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
