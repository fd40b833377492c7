/*
 * Writes characters and colours into one row of cells, clipping at both ends so that callers may
 * pass any indent. An attribute of 0 leaves a cell's colour as it was, except in PutAttribute,
 * which stores it as given.
 */
#include "framework/draw_buffer.h"

#include "base/cp866.h"

void TDrawBuffer::MoveChar(int indent, char32_t ch, uint8_t attr, int count) {
  for (int i = indent; i < indent + count && i < Width(); ++i) {
    if (i < 0) continue;
    // A zero character recolours the cells and keeps their text.
    if (ch != 0) cells_[size_t(i)].Ch = ch;
    if (attr != 0) cells_[size_t(i)].Attr = attr;
  }
}

int TDrawBuffer::MoveStr(int indent, std::string_view utf8, uint8_t attr, int maxWidth) {
  std::u32string text = Utf8ToU32(utf8);
  int n = 0;
  for (char32_t c : text) {
    if (maxWidth >= 0 && n >= maxWidth) break;
    int i = indent + n;
    if (i >= Width()) break;
    if (i >= 0) {
      cells_[size_t(i)].Ch = c;
      if (attr != 0) cells_[size_t(i)].Attr = attr;
    }
    // Columns left of the buffer count too: "abcd" at indent -2 puts "cd" in cells 0 and 1 and
    // returns 4.
    ++n;
  }
  return n;
}

int TDrawBuffer::MoveCStr(int indent, std::string_view utf8, uint16_t attrs, int maxWidth) {
  std::u32string text = Utf8ToU32(utf8);
  uint8_t normal = uint8_t(attrs & 0xFF);
  uint8_t hot = uint8_t(attrs >> 8);
  bool inHot = false;
  int n = 0;
  for (char32_t c : text) {
    if (c == U'~') {
      // The tilde switches the colour and takes no column: "~O~K" draws a hot O and a normal K,
      // and returns 2.
      inHot = !inHot;
      continue;
    }
    if (maxWidth >= 0 && n >= maxWidth) break;
    int i = indent + n;
    if (i >= Width()) break;
    if (i >= 0) {
      cells_[size_t(i)].Ch = c;
      uint8_t a = inHot ? hot : normal;
      if (a != 0) cells_[size_t(i)].Attr = a;
    }
    ++n;
  }
  return n;
}

// The shorter of count and the text decides the length; nothing is padded.
void TDrawBuffer::MoveBuf(int indent, const std::u32string_view text, uint8_t attr, int count) {
  for (int k = 0; k < count && k < int(text.size()); ++k) {
    int i = indent + k;
    if (i >= Width()) break;
    if (i < 0) continue;
    cells_[size_t(i)].Ch = text[size_t(k)];
    if (attr != 0) cells_[size_t(i)].Attr = attr;
  }
}

void TDrawBuffer::PutAttribute(int indent, uint8_t attr) {
  if (indent >= 0 && indent < Width()) cells_[size_t(indent)].Attr = attr;
}

void TDrawBuffer::PutChar(int indent, char32_t ch) {
  if (indent >= 0 && indent < Width()) cells_[size_t(indent)].Ch = ch;
}
