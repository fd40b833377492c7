/*
 * Checks the conversions between CP866 bytes and UTF-8: all 256 byte values there and back, chosen
 * letters and signs against their exact text, and input that has no CP866 form, which must become
 * '?' and clear the success flag.
 */
#include "base/cp866.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp866Test, EveryByteRoundTrips) {
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  const std::string utf8 = Cp866ToUtf8(all);
  bool ok = true;
  EXPECT_EQ(Utf8ToCp866(utf8, &ok), all);
  EXPECT_TRUE(ok);
}

// The lower-case letters are split in the code page: п ends one run at 0xAF and р starts the next
// at 0xE0, so both edges are listed.
TEST(Cp866Test, LettersAndBoxDrawing) {
  struct {
    unsigned char Byte;
    const char* Utf8;
  } cases[] = {{0x80, "А"}, {0x9F, "Я"}, {0xA0, "а"}, {0xAF, "п"}, {0xE0, "р"}, {0xEF, "я"},
               {0xF0, "Ё"}, {0xF1, "ё"}, {0xC9, "╔"}, {0xCD, "═"}, {0xBB, "╗"}, {0xB3, "│"},
               {0xC4, "─"}, {0xDA, "┌"}, {0xB0, "░"}, {0xDB, "█"}, {0xFC, "№"}, {0xF8, "°"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Cp866ToUtf8(std::string(1, static_cast<char>(c.Byte))), c.Utf8) << int(c.Byte);
  }
}

TEST(Cp866Test, CharactersWithoutACp866FormAreMarked) {
  bool ok = true;
  EXPECT_EQ(Utf8ToCp866("a€b", &ok), "a?b");
  EXPECT_FALSE(ok);
  EXPECT_FALSE(HasCp866(U'€'));
  EXPECT_TRUE(HasCp866(U'Ж'));
  // Around the last sign of the code page (■ U+25A0), the first Cyrillic one and far beyond.
  EXPECT_EQ(ToCp866(U'■'), 0xFE);
  for (const char32_t none : {U'□', U'Ѐ', U'\u00A1', U'😀'}) {
    EXPECT_FALSE(HasCp866(none)) << static_cast<unsigned>(none);
    EXPECT_EQ(ToCp866(none), '?') << static_cast<unsigned>(none);
  }
  // The flag is false after the first conversion; without this reset the last check would pass
  // whatever the second one did.
  ok = true;
  EXPECT_EQ(Utf8ToCp866("\xFF", &ok), "?");  // malformed UTF-8
  EXPECT_FALSE(ok);
}

TEST(Cp866Test, Utf8Helpers) {
  EXPECT_EQ(Utf8Length("Арка 2"), 6u);
  EXPECT_EQ(U32ToUtf8(Utf8ToU32("Метод сил")), "Метод сил");
}

}  // namespace
