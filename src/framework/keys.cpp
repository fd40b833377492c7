/*
 * Translates between characters and key codes. One scan-code table, indexed by letter, serves the
 * Alt codes in both directions and the Ctrl codes.
 */
#include "framework/keys.h"

#include "framework/letters.h"

namespace {

// Scan codes of the letter keys a..z.
constexpr uint8_t kLetterScan[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                     0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                     0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

}  // namespace

uint16_t GetAltCode(char32_t ch) {
  ch = FoldCase(ch);
  // A Cyrillic letter is looked up by its key; if that key holds Latin punctuation, such as '[',
  // the result is kbNoKey.
  if (ch >= 0x0400) {
    char32_t latin = SameKeyLetter(ch);
    if (latin == 0) return kbNoKey;
    ch = latin;
  }
  if (ch >= U'a' && ch <= U'z') return uint16_t(kLetterScan[ch - U'a'] << 8);
  // Digit codes are 0x100 apart: '3' gives 0x7800 + 0x0200 = kbAlt3.
  if (ch >= U'1' && ch <= U'9') return uint16_t(kbAlt1 + ((ch - U'1') << 8));
  if (ch == U'0') return kbAlt0;
  if (ch == U'-') return kbAltMinus;
  if (ch == U'=') return kbAltEqual;
  if (ch == U' ') return kbAltSpace;
  return kbNoKey;
}

char32_t GetAltChar(uint16_t keyCode) {
  // Ctrl+letter codes share these scan codes but have a nonzero low byte.
  if ((keyCode & 0xFF) != 0) return 0;
  uint8_t scan = uint8_t(keyCode >> 8);
  for (int i = 0; i < 26; ++i)
    if (kLetterScan[i] == scan) return char32_t(U'a' + i);
  if (keyCode >= kbAlt1 && keyCode <= kbAlt9) return char32_t(U'1' + ((keyCode - kbAlt1) >> 8));
  if (keyCode == kbAlt0) return U'0';
  return 0;
}

uint16_t GetCtrlCode(char32_t controlChar) {
  if (controlChar < 1 || controlChar > 26) return kbNoKey;
  return uint16_t((kLetterScan[controlChar - 1] << 8) | controlChar);
}
