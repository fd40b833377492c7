#include "framework/letters.h"

#include <cstddef>

char32_t FoldCase(char32_t ch) {
  if (ch >= U'A' && ch <= U'Z') return ch + 32;
  if (ch >= 0x0410 && ch <= 0x042F) return ch + 0x20;
  if (ch >= 0x0400 && ch <= 0x040F) return ch + 0x50;
  return ch;
}

namespace {

// The two layouts key by key: QWERTY on the left, ЙЦУКЕН on the right.
constexpr char32_t kLatinKeys[] = U"qwertyuiop[]asdfghjkl;'zxcvbnm,.`";
constexpr char32_t kCyrillicKeys[] = U"йцукенгшщзхъфывапролджэячсмитьбюё";

}  // namespace

char32_t SameKeyLetter(char32_t ch) {
  ch = FoldCase(ch);
  for (size_t i = 0; kLatinKeys[i] != 0; ++i) {
    if (kLatinKeys[i] == ch) return kCyrillicKeys[i];
    if (kCyrillicKeys[i] == ch) return kLatinKeys[i];
  }
  return 0;
}
