/*
 * Sizes and fills the cell grid; resizing discards the old contents, and negative dimensions
 * become zero.
 */
#include "framework/terminal/terminal.h"

void TScreenBuffer::Resize(int width, int height) {
  width_ = width > 0 ? width : 0;
  height_ = height > 0 ? height : 0;
  cells_.assign(size_t(width_) * size_t(height_), TScreenCell{});
}

void TScreenBuffer::Fill(TScreenCell cell) { cells_.assign(cells_.size(), cell); }
