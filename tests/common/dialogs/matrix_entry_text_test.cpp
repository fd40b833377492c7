#include "common/dialogs/matrix_entry_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "common/dialogs/matrix_page.h"
#include "common/numtext.h"
#include "common/real.h"

namespace {

double Real(double x) { return RoundReal(x); }

struct TPrefillCase {
  double Value;
  int Decimals;
  const char* Text;
};

TEST(MatrixEntryText, PrefillsFixedPointRightAlignedUnlessTooLong) {
  const TPrefillCase cases[] = {
      {1.5, 3, "   1.500"},
      {1.5, 2, "    1.50"},
      {-2.25, 3, "  -2.250"},
      {0.0, 3, "   0.000"},
      {-0.0, 3, "   0.000"},
      // A 3-decimal text that would not read back to the value gets the decimals it needs,
      // so that a confirmed page never changes what it did not show.
      {0.0004, 3, "  0.0004"},
      {1.23456, 3, " 1.23456"},
      {1.0 / 3.0, 3, "0.33333333"},   // no text of the line reads back exactly: the nearest
      {123456.789, 3, "123456.789"},  // exactly the ten characters of the line
      {-12345.5, 3, "-12345.500"},
      // Too long in three decimals: the shortest text that reads back exactly...
      {1234567.5, 3, "1234567.5"},
      {2.0e6, 3, "     2E6"},
      {-123456.5, 3, "-123456.5"},
      {1.0e20, 3, "    1E20"},
      {-2.5e30, 2, "  -25E29"},  // shorter than -2.5E30
      {12345678.0, 2, "12345678"},
      // ...and where none exists, the one that reads back nearest.
      {123456789012.0, 3, "12345679E4"},
      {-9876543.21, 3, "-9876543.2"},
  };
  for (const TPrefillCase& c : cases) {
    EXPECT_EQ(RealEntryText(Real(c.Value), c.Decimals), c.Text) << c.Value;
  }
  EXPECT_EQ(IntegerEntryText(7), "       7");
  EXPECT_EQ(IntegerEntryText(-32768), "  -32768");
}

// Every value that some text of at most ten characters stands for exactly is shown in such a
// text, and it is never longer than the shortest of them.
TEST(MatrixEntryText, LargeValuesReadBackExactlyWhenTheyCan) {
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> mantissa(1, 999999);
  std::uniform_int_distribution<int> exponent(6, 31);
  std::uniform_int_distribution<int> sign(0, 1);
  for (int i = 0; i < 2000; ++i) {
    const std::string shortest = (sign(random) ? "-" : "") + std::to_string(mantissa(random)) +
                                 "E" + std::to_string(exponent(random));
    double value = 0.0;
    ASSERT_TRUE(ParseReal(shortest, value)) << shortest;
    const std::string text = FittingRealText(value, kMatrixEntryLength);
    double back = 0.0;
    ASSERT_TRUE(ParseReal(text, back)) << text;
    EXPECT_EQ(back, value) << shortest << " shown as " << text;
    EXPECT_LE(text.size(), shortest.size()) << shortest << " shown as " << text;
  }
}

TEST(MatrixEntryText, TheLargestRealStillFitsAndReads) {
  const std::string text = RealEntryText(MaxReal(), 3);
  EXPECT_LE(text.size(), size_t(kMatrixEntryLength));
  double back = 0.0;
  ASSERT_TRUE(ParseReal(text, back)) << text;
  EXPECT_NEAR(back / MaxReal(), 1.0, 1e-4) << text;
  const std::string negative = RealEntryText(-MaxReal(), 3);
  ASSERT_TRUE(ParseReal(negative, back)) << negative;
  EXPECT_LT(back, 0.0);
}

TEST(MatrixEntryText, ReadsTypedEntries) {
  double real = 0.0;
  EXPECT_TRUE(ReadRealEntry("   1.500", real));
  EXPECT_EQ(real, 1.5);
  EXPECT_TRUE(ReadRealEntry("1.5E-7", real));
  EXPECT_FALSE(ReadRealEntry("1,5", real));
  EXPECT_FALSE(ReadRealEntry("", real));
  long integer = 0;
  EXPECT_TRUE(ReadIntegerEntry("       7", integer));
  EXPECT_EQ(integer, 7);
  EXPECT_TRUE(ReadIntegerEntry("-2", integer));
  EXPECT_EQ(integer, -2);
  EXPECT_FALSE(ReadIntegerEntry("2.0", integer));
  EXPECT_FALSE(ReadIntegerEntry("40000", integer));
}

// What the hint line of a page says about an entry it could not read: the reason, after "число
// не прочитано: " where the line is wide enough.
TEST(MatrixEntryText, SaysWhyAnEntryIsNoNumber) {
  struct TCase {
    const char* Text;
    bool Integer;
    const char* Reason;
  };
  const TCase cases[] = {
      {"1,5", false, "дробная часть — через точку"},
      {"", false, "поле пустое"},
      {"   ", true, "поле пустое"},
      {"1.5 ", false, "после числа стоит пробел"},
      {"1.5Е3", false, "знак \"Е\" не входит в запись числа"},  // a Cyrillic letter
      {"1O", false, "знак \"O\" не входит в запись числа"},
      {"1.5.2", false, "неверная запись числа"},
      {"1E", false, "неверная запись числа"},
      {"1E4933", false, "слишком большое по модулю значение"},
      {"2.5", true, "здесь нужно целое число"},
      {"2,5", true, "здесь нужно целое число"},
      {"40000", true, "целое число должно быть от -32768 до 32767"},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(UnreadableReason(c.Text, c.Integer), std::string("число не прочитано: ") + c.Reason)
        << c.Text;
  }
  EXPECT_EQ(UnreadableReason("1,5", false, 47), "число не прочитано: дробная часть — через точку");
  EXPECT_EQ(UnreadableReason("1,5", false, 46), "дробная часть — через точку");
}

// The prefill of an element by its linear position, whatever the array's shape; "0" beyond
// the array's items (an array read from a file may hold fewer than its dimensions say).
TEST(MatrixEntryText, PrefillByPosition) {
  TArrayHandle row;
  NewArray(row, 1, 3, true, 10);
  SetIntElem(1, 3, 4, row);
  EXPECT_EQ(EntryTextAt(row, 3, 3), "       4");
  TArrayHandle column;
  NewArray(column, 3, 1, false, 10);
  SetElem(3, 1, 0.25, column);
  EXPECT_EQ(EntryTextAt(column, 3, 2), "    0.25");
  column->Truncate(4);  // items for two elements only
  EXPECT_EQ(EntryTextAt(column, 3, 3), "0");
  TArrayHandle absent;
  EXPECT_EQ(EntryTextAt(absent, 1, 3), "0");
}

}  // namespace
