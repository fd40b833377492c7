// Text helpers of the views: measuring and cutting UTF-8 by characters, tilde-marked texts,
// hot letters and the static texts' line breaking.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/event.h"

// Characters of a text (code points).
int TextWidth(std::string_view utf8);
// Characters of a ~hot~-marked text without its tildes.
int CStrLen(std::string_view utf8);
// A text without its tildes.
std::string StripTildes(std::string_view utf8);
// The first max characters.
std::string TextLeft(std::string_view utf8, int max);

// The hot letter of a ~hot~-marked text: the character after the first tilde; 0 when there is
// none or the mark is empty ("~~").
char32_t HotKeyOf(std::string_view utf8);
// The character a key event offers for hot-letter matching: CharCode, or for an Alt code
// without one the Latin letter or digit of its key. 0 for none.
char32_t EventHotChar(const TKeyDownEvent& key);
// Does the event pick this hot letter? Case-insensitive; on the SameKey pass the letter of the
// other layout on the same key counts instead of the letter itself.
bool HotKeyMatches(char32_t hot, const TKeyDownEvent& key);
// Among hot letters in order, the one the event picks: the first matching the letter itself,
// else the first matching the other layout's letter on the same key; -1 when none.
int FindHotKey(const std::vector<char32_t>& hots, const TKeyDownEvent& key);

// Breaks a static text into the lines it shows in a view `width` wide: character 13 (or a line
// feed; CR LF counts once) starts a new line, character 3 at a line's start centres that line and
// the lines it wraps into, words wrap at the width (a word longer than the width is cut), blanks at
// a wrap are dropped. Each line comes back with its left indent.
struct TTextLine {
  int Indent = 0;
  std::u32string Text;
};
std::vector<TTextLine> WrapStaticText(std::string_view utf8, int width);
