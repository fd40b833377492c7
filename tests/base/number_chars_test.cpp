#include "base/number_chars.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

TEST(NumberChars, PrintsAsPrintfInTheCLocale) {
  EXPECT_EQ(FixedChars(2.5, 0), "2");  // ties of the exact binary value go to the even digit
  EXPECT_EQ(FixedChars(0.125, 2), "0.12");
  EXPECT_EQ(FixedChars(-1.0 / 3, 4), "-0.3333");
  EXPECT_EQ(FixedChars(1e20, 1), "100000000000000000000.0");
  EXPECT_EQ(ScientificChars(150, 1), "1.5e+02");
  EXPECT_EQ(ScientificChars(-1.25e-7, 2), "-1.25e-07");
  EXPECT_EQ(GeneralChars(0.1 + 0.2, 12), "0.3");
  EXPECT_EQ(GeneralChars(1234567, 3), "1.23e+06");
}

TEST(NumberChars, LongFixedTextIsWhole) {
  const std::string text = FixedChars(1.7e38, 300);
  EXPECT_EQ(text.size(), 39u + 1 + 300);
  EXPECT_EQ(text.substr(0, 4), "1699");
}

TEST(NumberChars, ReadsOnlyTheWholeCForm) {
  struct TCase {
    const char* Text;
    TNumberRead Expected;
    double Value;
  };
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
  const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
  bool comma = false;
  for (const char* name : {"ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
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
  std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace
