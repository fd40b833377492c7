// Geometry, hot letters of both layouts and the line breaking of static texts.
#include "framework/text.h"

#include <gtest/gtest.h>

#include "base/cp866.h"
#include "framework/geometry.h"
#include "framework/keys.h"
#include "framework/letters.h"

namespace {

TEST(Rect, MoveGrowIntersectUnionContain) {
  TRect r(2, 3, 10, 7);
  EXPECT_EQ(TRect(r).Move(1, -1), TRect(3, 2, 11, 6));
  EXPECT_EQ(TRect(r).Grow(1, 2), TRect(1, 1, 11, 9));
  EXPECT_EQ(TRect(r).Intersect(TRect(5, 0, 20, 5)), TRect(5, 3, 10, 5));
  EXPECT_TRUE(TRect(r).Intersect(TRect(20, 20, 30, 30)).Empty());
  EXPECT_EQ(TRect(r).Union(TRect(0, 5, 4, 9)), TRect(0, 3, 10, 9));
  // Upper-left inclusive, lower-right exclusive.
  EXPECT_TRUE(r.Contains({2, 3}));
  EXPECT_TRUE(r.Contains({9, 6}));
  EXPECT_FALSE(r.Contains({10, 6}));
  EXPECT_FALSE(r.Contains({9, 7}));
  EXPECT_EQ(r.Width(), 8);
  EXPECT_EQ(r.Height(), 4);
}

TEST(HotKeys, MarkedLetterAndEmptyMark) {
  EXPECT_EQ(HotKeyOf("~П~арабола"), U'П');
  EXPECT_EQ(HotKeyOf(" ~1~ Продолжить"), U'1');
  EXPECT_EQ(HotKeyOf("~~Aвтоматически"), 0u);
  EXPECT_EQ(HotKeyOf("~~\"Вручную\""), 0u);
  EXPECT_EQ(HotKeyOf("Отказ"), 0u);
  EXPECT_EQ(CStrLen("~~Aвтоматически"), 13);
  EXPECT_EQ(StripTildes("~O~ткрыть"), "Oткрыть");
}

TEST(HotKeys, SameKeyOfTheOtherLayout) {
  struct TCase {
    char32_t ch, other;
  };
  const TCase cases[] = {{U'g', U'п'},  {U'П', U'g'},  {U'c', U'с'}, {U'С', U'c'}, {U'x', U'ч'},
                         {U'\'', U'э'}, {U'Э', U'\''}, {U'[', U'х'}, {U'ё', U'`'}, {U'1', 0}};
  for (const TCase& c : cases) EXPECT_EQ(SameKeyLetter(c.ch), c.other) << uint32_t(c.ch);
  // Alt codes name the key: a Russian layout's letter gives the code of its key.
  EXPECT_EQ(GetAltCode(U'ч'), kbAltX);
  EXPECT_EQ(GetAltCode(U'X'), kbAltX);
  EXPECT_EQ(GetAltCode(U'п'), kbAltG);
  EXPECT_EQ(GetAltCode(U'4'), kbAlt4);
  EXPECT_EQ(GetAltChar(kbAltG), U'g');
  EXPECT_EQ(GetAltChar(kbF1), 0u);
}

TKeyDownEvent Alt(char32_t ch) {
  TKeyDownEvent k;
  k.KeyCode = GetAltCode(ch);
  k.CharCode = ch;
  k.ControlKeyState = kbAltShift;
  return k;
}

TEST(HotKeys, TheLetterItselfFirstThenTheOtherOnItsKey) {
  // The displacement-method dialog: Cyrillic С and Latin C on one key.
  std::vector<char32_t> forcesVia = {U'С', U'C'};
  EXPECT_EQ(FindHotKey(forcesVia, Alt(U'c')), 1);  // Latin layout: the Latin C
  EXPECT_EQ(FindHotKey(forcesVia, Alt(U'с')), 0);  // Russian layout: the Cyrillic С
  EXPECT_EQ(FindHotKey(forcesVia, Alt(U'C')), 1);  // case does not matter
  // Alt+G reaches "~П~арабола" through its key.
  std::vector<char32_t> shapes = {U'П', U'О', U'Э', U'С', U'Ц'};
  EXPECT_EQ(FindHotKey(shapes, Alt(U'g')), 0);
  EXPECT_EQ(FindHotKey(shapes, Alt(U'\'')), 2);
  EXPECT_EQ(FindHotKey(shapes, Alt(U'c')), 3);
  // Among equal hot letters the first wins.
  std::vector<char32_t> combinations = {U'Н', U'А', U'Н'};
  EXPECT_EQ(FindHotKey(combinations, Alt(U'н')), 0);
  EXPECT_EQ(FindHotKey(combinations, Alt(U'y')), 0);
  // An Alt code without a character still names its key; no match gives -1.
  TKeyDownEvent bare;
  bare.KeyCode = kbAltG;
  bare.ControlKeyState = kbAltShift;
  EXPECT_EQ(FindHotKey(shapes, bare), 0);
  EXPECT_EQ(FindHotKey(shapes, Alt(U'z')), -1);
  EXPECT_EQ(FindHotKey({0, 0}, Alt(U'a')), -1);
}

std::vector<std::string> Lines(const std::string& text, int width) {
  std::vector<std::string> out;
  for (const TTextLine& l : WrapStaticText(text, width))
    out.push_back(std::string(size_t(l.Indent), ' ') + U32ToUtf8(l.Text));
  return out;
}

TEST(StaticTextLines, BreaksCentringAndWrapping) {
  using V = std::vector<std::string>;
  struct TCase {
    std::string text;
    int width;
    V lines;
  };
  const TCase cases[] = {
      {"abc", 10, {"abc"}},
      {"\x03"
       "abc",
       9,
       {"   abc"}},
      {"\rabc", 10, {"", "abc"}},
      {"\r\rabc", 10, {"", "", "abc"}},
      {"one\rtwo", 10, {"one", "two"}},
      {"one\r\ntwo\nthree", 10, {"one", "two", "three"}},
      {"\x03one\rtwo", 9, {"   one", "two"}},
      // Words wrap at the width; the blanks at a wrap go.
      {"aaa bbb ccc", 7, {"aaa bbb", "ccc"}},
      {"aaa  bbb   ccc", 8, {"aaa  bbb", "ccc"}},
      // A centred paragraph stays centred on its wrapped lines.
      {"\x03"
       "aa bb cc dd",
       6,
       {"aa bb", "cc dd"}},
      {"\x03"
       "aaaa bb",
       6,
       {" aaaa", "  bb"}},
      // A word longer than the width is cut.
      {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
      // Leading blanks of a paragraph stay; a trailing blank counts when centring.
      {" 1. x", 10, {" 1. x"}},
      {"\x03"
       "ab ",
       7,
       {"  ab "}},
      // The centring mark counts only at a line's start.
      {"a\x03"
       "b",
       5,
       {"a\x03"
        "b"}},
  };
  for (const TCase& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.text;
}

}  // namespace
