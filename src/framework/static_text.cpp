/*
 * Wraps the text afresh on each draw, so a new size or a different GetText result needs no other
 * update.
 */
#include "framework/static_text.h"

#include "framework/text.h"

TStaticText::TStaticText(const TRect& bounds, const std::string& text) : TView(bounds), Text(text) {
  GrowMode |= gfFixed;
}

const TPalette* TStaticText::GetPalette() const {
  static const TPalette palette = "\x06";
  return &palette;
}

void TStaticText::Draw() {
  uint8_t color = MapColor(1);
  std::vector<TTextLine> lines = WrapStaticText(GetText(), Size.X);
  for (int y = 0; y < Size.Y; ++y) {
    TDrawBuffer b(Size.X);
    b.MoveChar(0, U' ', color, Size.X);
    // Rows beyond the text are still written as blanks, so nothing old shows through.
    if (y < int(lines.size())) {
      const TTextLine& line = lines[size_t(y)];
      b.MoveBuf(line.Indent, line.Text, color, int(line.Text.size()));
    }
    WriteLine(0, y, Size.X, 1, b);
  }
}
