/*
 * Turns a key press into a clamped scroll offset, and cuts a text line to the columns such an
 * offset leaves in view.
 */
#include "framework/views_scrolling.h"

#include <algorithm>

#include "framework/draw_buffer.h"
#include "framework/scroller.h"

bool ScrollByKey(TScroller& scroller, const TKeyDownEvent& key) {
  TPoint d = scroller.Delta;
  const int page = std::max(1, scroller.Size.Y - 1);
  // The largest offsets: 100 rows in a view of 20 give 80. Text smaller than the view gives 0,
  // which keeps the range of the clamp below valid.
  const TPoint last(std::max(0, scroller.Limit.X - scroller.Size.X),
                    std::max(0, scroller.Limit.Y - scroller.Size.Y));
  switch (key.KeyCode) {
    case kbUp:
      d.Y -= 1;
      break;
    case kbDown:
      d.Y += 1;
      break;
    case kbLeft:
      d.X -= 1;
      break;
    case kbRight:
      d.X += 1;
      break;
    case kbPgUp:
      d.Y -= page;
      break;
    case kbPgDn:
      d.Y += page;
      break;
    case kbHome:
      d.X = 0;
      break;
    case kbEnd:
      d.X = last.X;
      break;
    case kbCtrlPgUp:
    case kbCtrlHome:
      d = {0, 0};
      break;
    case kbCtrlPgDn:
    case kbCtrlEnd:
      d.Y = last.Y;
      break;
    default:
      return false;
  }
  // A step may overshoot: with a last row of 80, PgDn from 75 by 19 asks for 94 and gets 80.
  scroller.ScrollTo(std::clamp(d.X, 0, last.X), std::clamp(d.Y, 0, last.Y));
  return true;
}

void DrawVisibleLine(TDrawBuffer& buffer, const std::vector<std::u32string>& lines, int index,
                     int deltaX, int width, uint8_t color) {
  buffer.MoveChar(0, U' ', color, width);
  if (index < 0 || index >= int(lines.size())) return;
  const std::u32string& line = lines[size_t(index)];
  if (deltaX >= int(line.size())) return;
  std::u32string_view shown(line);
  // A line of 50 from column 40 in width 20 yields 10 characters; the blanks cover the rest.
  shown = shown.substr(size_t(deltaX), size_t(std::min(width, int(line.size()) - deltaX)));
  buffer.MoveBuf(0, shown, color, int(shown.size()));
}
