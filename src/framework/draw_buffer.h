// A line of cells that a view fills and writes out with TView::WriteLine / WriteBuf.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/terminal/terminal.h"

class TDrawBuffer {
 public:
  explicit TDrawBuffer(int width = 256) : cells_(size_t(width > 0 ? width : 1)) {}
  int Width() const { return int(cells_.size()); }
  // count copies of ch from indent (attr 0 keeps the attribute there).
  void MoveChar(int indent, char32_t ch, uint8_t attr, int count);
  // UTF-8 text from indent; returns the number of cells written. maxWidth < 0: to the end.
  int MoveStr(int indent, std::string_view utf8, uint8_t attr, int maxWidth = -1);
  // Text with ~hot~ marks: the low byte of attrs for plain text, the high byte between tildes.
  // "~~" marks nothing. Returns the cells written.
  int MoveCStr(int indent, std::string_view utf8, uint16_t attrs, int maxWidth = -1);
  void MoveBuf(int indent, const std::u32string_view text, uint8_t attr, int count);
  void PutAttribute(int indent, uint8_t attr);
  void PutChar(int indent, char32_t ch);
  const TScreenCell* Data() const { return cells_.data(); }
  TScreenCell& operator[](int i) { return cells_[size_t(i)]; }
  const TScreenCell& operator[](int i) const { return cells_[size_t(i)]; }

 private:
  std::vector<TScreenCell> cells_;
};
