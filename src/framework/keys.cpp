/*
 * Translates between characters, shift states and the key codes of keys.h. The Alt and Ctrl letter
 * codes are built from one scan code table, which GetAltChar searches in reverse; function and
 * editing keys are chosen case by case from the named constants. The functions keep no state, and
 * a character or number without a code gives kbNoKey.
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
  // Cyrillic letters are replaced by the Latin letter on the same key, then take the same path as
  // Latin input.
  if (ch >= 0x0400) {
    char32_t latin = SameKeyLetter(ch);
    if (latin == 0) return kbNoKey;
    ch = latin;
  }
  // For x the table gives 0x2D, so the result is 0x2D00, which is kbAltX.
  if (ch >= U'a' && ch <= U'z') return uint16_t(kLetterScan[ch - U'a'] << 8);
  if (ch >= U'1' && ch <= U'9') return uint16_t(kbAlt1 + ((ch - U'1') << 8));
  // Zero needs its own case because its code follows that of 9, while its character precedes 1.
  if (ch == U'0') return kbAlt0;
  if (ch == U'-') return kbAltMinus;
  if (ch == U'=') return kbAltEqual;
  if (ch == U' ') return kbAltSpace;
  return kbNoKey;
}

char32_t GetAltChar(uint16_t keyCode) {
  // Ctrl+letter codes share the letter's scan code and differ only in the low byte: without this
  // test kbCtrlX (0x2D18) would be taken for Alt+X.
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
  // Character 3 gives 0x2E03, kbCtrlC. Characters 8, 9 and 13 give kbCtrlH, kbCtrlI and kbCtrlM,
  // not kbBack, kbTab and kbEnter, so a caller wanting those must pick them out first.
  return uint16_t((kLetterScan[controlChar - 1] << 8) | controlChar);
}

uint16_t FunctionKeyCode(int n, uint16_t controlKeyState) {
  // Tables are used because the codes are not contiguous: kbF10 is 0x4400 but kbF11 is 0x8500.
  static const uint16_t plain[] = {kbF1, kbF2, kbF3, kbF4,  kbF5,  kbF6,
                                   kbF7, kbF8, kbF9, kbF10, kbF11, kbF12};
  static const uint16_t shift[] = {kbShiftF1, kbShiftF2,  kbShiftF3,  kbShiftF4,
                                   kbShiftF5, kbShiftF6,  kbShiftF7,  kbShiftF8,
                                   kbShiftF9, kbShiftF10, kbShiftF11, kbShiftF12};
  static const uint16_t ctrl[] = {kbCtrlF1, kbCtrlF2, kbCtrlF3, kbCtrlF4,  kbCtrlF5,  kbCtrlF6,
                                  kbCtrlF7, kbCtrlF8, kbCtrlF9, kbCtrlF10, kbCtrlF11, kbCtrlF12};
  static const uint16_t alt[] = {kbAltF1, kbAltF2, kbAltF3, kbAltF4,  kbAltF5,  kbAltF6,
                                 kbAltF7, kbAltF8, kbAltF9, kbAltF10, kbAltF11, kbAltF12};
  if (n < 1 || n > 12) return kbNoKey;
  if (controlKeyState & kbAltShift) return alt[n - 1];
  if (controlKeyState & kbCtrlShift) return ctrl[n - 1];
  if (controlKeyState & kbShift) return shift[n - 1];
  return plain[n - 1];
}

uint16_t EditKeyCode(uint16_t key, uint16_t controlKeyState) {
  const bool ctrl = controlKeyState & kbCtrlShift;
  const bool shift = controlKeyState & kbShift;
  switch (key) {
    case kbLeft:
      return ctrl ? kbCtrlLeft : kbLeft;
    case kbRight:
      return ctrl ? kbCtrlRight : kbRight;
    case kbUp:
      return ctrl ? kbCtrlUp : kbUp;
    case kbDown:
      return ctrl ? kbCtrlDown : kbDown;
    case kbHome:
      return ctrl ? kbCtrlHome : kbHome;
    case kbEnd:
      return ctrl ? kbCtrlEnd : kbEnd;
    case kbPgUp:
      return ctrl ? kbCtrlPgUp : kbPgUp;
    case kbPgDn:
      return ctrl ? kbCtrlPgDn : kbPgDn;
    case kbIns:
      // Ctrl wins when Shift is held as well. Shift with a cursor key leaves the code as it is, so
      // Shift+Left must be recognised from the event's ControlKeyState.
      return ctrl ? kbCtrlIns : shift ? kbShiftIns : kbIns;
    case kbDel:
      return ctrl ? kbCtrlDel : shift ? kbShiftDel : kbDel;
    default:
      return key;
  }
}
