/*
 * Measures, cuts and wraps UTF-8 text by code points, and matches key events against hot letters.
 * FindHotKey drives HotKeyMatches, which gets the typed character from EventHotChar; the SameKey
 * flag selects whether the letter itself or its key neighbour in the other layout is compared.
 */
#include "framework/text.h"

#include "base/cp866.h"
#include "framework/keys.h"
#include "framework/letters.h"

int TextWidth(std::string_view utf8) { return int(Utf8Length(utf8)); }

std::string StripTildes(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  // Going byte by byte is enough: an ASCII tilde does not occur inside a multibyte UTF-8
  // character.
  for (char c : utf8)
    if (c != '~') out += c;
  return out;
}

int CStrLen(std::string_view utf8) { return TextWidth(StripTildes(utf8)); }

std::string TextLeft(std::string_view utf8, int max) {
  std::u32string text = Utf8ToU32(utf8);
  if (max < 0) max = 0;
  if (int(text.size()) > max) text.resize(size_t(max));
  return U32ToUtf8(text);
}

char32_t HotKeyOf(std::string_view utf8) {
  size_t p = utf8.find('~');
  if (p == std::string_view::npos || p + 1 >= utf8.size() || utf8[p + 1] == '~') return 0;
  // Four bytes cover the longest UTF-8 character; whatever follows the first one is ignored.
  std::u32string rest = Utf8ToU32(utf8.substr(p + 1, 4));
  return rest.empty() ? 0 : rest[0];
}

char32_t EventHotChar(const TKeyDownEvent& key) {
  if (key.KeyCode == kbPaste) return 0;
  // Control characters fall through to the key code.
  if (key.CharCode >= 0x20) return key.CharCode;
  return GetAltChar(key.KeyCode);
}

bool HotKeyMatches(char32_t hot, const TKeyDownEvent& key) {
  char32_t c = EventHotChar(key);
  if (hot == 0 || c == 0) return false;
  if (!key.SameKey) return FoldCase(hot) == FoldCase(c);
  char32_t other = SameKeyLetter(c);
  return other != 0 && other == FoldCase(hot);
}

int FindHotKey(const std::vector<char32_t>& hots, const TKeyDownEvent& key) {
  TKeyDownEvent k = key;
  // Two full passes let an exact match late in the list beat a same-key match earlier in it.
  for (int pass = 0; pass < 2; ++pass) {
    k.SameKey = pass == 1;
    for (size_t i = 0; i < hots.size(); ++i)
      if (HotKeyMatches(hots[i], k)) return int(i);
  }
  return -1;
}

std::vector<TTextLine> WrapStaticText(std::string_view utf8, int width) {
  std::vector<TTextLine> lines;
  if (width <= 0) return lines;
  std::u32string text = Utf8ToU32(utf8);
  size_t p = 0;
  const size_t n = text.size();
  // Starting true gives an empty text one empty line, as does a break at the very end.
  bool more = true;
  while (more) {
    // One paragraph: up to the next line break.
    size_t end = p;
    while (end < n && text[end] != U'\r' && text[end] != U'\n') ++end;
    std::u32string para = text.substr(p, end - p);
    more = end < n;
    if (more) {
      p = end + 1;
      if (text[end] == U'\r' && p < n && text[p] == U'\n') ++p;
    }
    bool centre = !para.empty() && para[0] == U'\x03';
    if (centre) para.erase(0, 1);
    size_t s = 0;
    do {
      std::u32string line;
      size_t rest = para.size() - s;
      if (rest <= size_t(width)) {
        line = para.substr(s);
        s = para.size();
      } else {
        // Break at the last blank that leaves a non-empty line within the width.
        size_t brk = std::u32string::npos;
        // With width 5, "abc def" breaks at k = 3 into "abc" and "def". Starting at k = width lets
        // a word fill the line exactly, its blank falling just outside.
        for (size_t k = size_t(width); k > 0; --k) {
          if (para[s + k] == U' ' && para[s + k - 1] != U' ') {
            brk = k;
            break;
          }
        }
        if (brk == std::u32string::npos) {
          line = para.substr(s, size_t(width));
          s += size_t(width);
        } else {
          line = para.substr(s, brk);
          s += brk;
        }
        while (s < para.size() && para[s] == U' ') ++s;
      }
      if (int(line.size()) > width) line.resize(size_t(width));
      // An odd spare column goes to the right: 3 characters in width 10 get indent 3.
      int indent = centre ? (width - int(line.size())) / 2 : 0;
      lines.push_back({indent, line});
    } while (s < para.size());
  }
  return lines;
}
