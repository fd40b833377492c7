/*
 * Draws a task's diagrams in a text window and answers the keys that change the plot or save the
 * set. Drawing goes in layers: curves are set as dots on a TDotCanvas, which is turned into
 * characters on a TCharGrid, and signs, numbers and names are then put over them. Draw rebuilds
 * the whole grid from the diagrams, the current plot and the view's size, so a key handler only
 * has to change current_ and call DrawView. Clipping lies in Set and Put, so the drawing code may
 * aim outside.
 */
#include "common/dialogs/diagram_window.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/numtext.h"
#include "framework/keys.h"
#include "framework/letters.h"

namespace {

// A grid of dots over a rectangle of cells: 2 x 4 dots a cell in braille, one in ASCII.
class TDotCanvas {
 public:
  // Negative sizes become zero, and a cell takes 8 dots in braille or 1 in ASCII, stored row by
  // row.
  TDotCanvas(int cols, int rows, bool braille)
      : cols_(std::max(cols, 0)),
        rows_(std::max(rows, 0)),
        braille_(braille),
        dots_(size_t(cols_ * rows_) * (braille ? 8 : 1), 0) {}
  int Width() const { return cols_ * (braille_ ? 2 : 1); }
  int Height() const { return rows_ * (braille_ ? 4 : 1); }

  // kind: 1 curve, 2 a vertical stroke (ASCII '|'), 3 a dashed line (ASCII '.').
  void Set(int x, int y, char kind = 1) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
    char& dot = dots_[size_t(y) * size_t(Width()) + size_t(x)];
    // A curve overwrites anything; other kinds only fill empty dots, so dashes drawn after the
    // curve do not break it.
    if (dot == 0 || kind == 1) dot = kind;
  }
  // Bresenham's line: dy is kept negative and err tells which way to step. From (0, 0) to (4, 2)
  // it sets (0, 0), (1, 1), (2, 1), (3, 2) and (4, 2).
  void Line(int x0, int y0, int x1, int y1, char kind = 1) {
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (int step = 0;; ++step) {
      // Dashes skip every second dot. A vertical piece of a curve becomes kind 2, which matters
      // only in ASCII, where jumps then show as '|'.
      if (kind != 3 || step % 2 == 0) Set(x0, y0, kind == 1 && x0 == x1 && dx == 0 ? 2 : kind);
      if (x0 == x1 && y0 == y1) break;
      const int e2 = 2 * err;
      if (e2 >= dy) {
        err += dy;
        x0 += sx;
      }
      if (e2 <= dx) {
        err += dx;
        y0 += sy;
      }
    }
  }
  // The character of a cell; 0 when it holds no dot.
  char32_t Cell(int col, int row) const {
    // No range check here, so col and row must lie inside the canvas.
    if (!braille_) {
      switch (dots_[size_t(row) * size_t(cols_) + size_t(col)]) {
        case 1:
          return U'*';
        case 2:
          return U'|';
        case 3:
          return U'.';
        default:
          return 0;
      }
    }
    // Braille dots 1-8 by their place in the 2 x 4 cell.
    static const int kBits[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
    int bits = 0;
    for (int dy = 0; dy < 4; ++dy)
      for (int dx = 0; dx < 2; ++dx)
        if (dots_[size_t(row * 4 + dy) * size_t(Width()) + size_t(col * 2 + dx)])
          bits |= kBits[dy][dx];
    // Dots at the top left and bottom right give 0x01 + 0x80, so U+2881 from the Unicode braille
    // block; no dots give 0, which Canvas skips, leaving what lay beneath.
    return bits ? char32_t(0x2800 + bits) : 0;
  }
  bool Braille() const { return braille_; }

 private:
  int cols_, rows_;
  bool braille_;
  std::vector<char> dots_;
};

// A screen of characters the view fills before it writes it out line by line.
struct TCharGrid {
  int W, H;
  std::vector<std::u32string> Rows;
  TCharGrid(int w, int h)
      : W(w), H(h), Rows(size_t(std::max(h, 0)), std::u32string(size_t(std::max(w, 0)), U' ')) {}
  void Put(int x, int y, char32_t ch) {
    if (x >= 0 && y >= 0 && x < W && y < H) Rows[size_t(y)][size_t(x)] = ch;
  }
  void Text(int x, int y, const std::u32string& text) {
    for (size_t i = 0; i < text.size(); ++i) Put(x + int(i), y, text[i]);
  }
  // Text kept inside [left, right) as a whole: moved in rather than cut.
  void TextWithin(int x, int y, const std::u32string& text, int left, int right) {
    const int len = int(text.size());
    // The left edge is applied last and wins: text wider than the space starts at left and runs
    // past right.
    x = std::min(x, right - len);
    x = std::max(x, left);
    Text(x, y, text);
  }
  void Canvas(const TDotCanvas& c, int left, int top, int cols, int rows) {
    for (int r = 0; r < rows; ++r)
      for (int col = 0; col < cols; ++col)
        if (const char32_t ch = c.Cell(col, r)) Put(left + col, top + r, ch);
  }
};

// Decodes UTF-8 to one element per code point, so that size() can serve as a width in columns.
// Bytes are not validated. For example, 0xD0 0x9C gives 0x10 << 6 | 0x1C = 0x41C.
std::u32string U32(const std::string& utf8) {
  std::u32string out;
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char c = static_cast<unsigned char>(utf8[i]);
    char32_t cp = c;
    int extra = 0;
    if (c >= 0xF0) {
      cp = c & 0x07;
      extra = 3;
    } else if (c >= 0xE0) {
      cp = c & 0x0F;
      extra = 2;
    } else if (c >= 0xC0) {
      cp = c & 0x1F;
      extra = 1;
    }
    ++i;
    for (int k = 0; k < extra && i < utf8.size(); ++k, ++i)
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
    out += cp;
  }
  return out;
}

struct TRange {
  double Lo = 0, Hi = 1;
};

TRange XRange(const TDiagramSet& set) {
  TRange r{0, 0};
  bool first = true;
  auto take = [&](double x) {
    if (first || x < r.Lo) r.Lo = x;
    if (first || x > r.Hi) r.Hi = x;
    first = false;
  };
  for (const TDiagramPoint& p : set.Shape) take(p.X);
  for (const TDiagramMark& m : set.ShapeMarks) take(m.X);
  for (const TDiagramPlot& plot : set.Plots)
    for (const TDiagramPoint& p : plot.Points) take(p.X);
  if (r.Hi <= r.Lo) r.Hi = r.Lo + 1;
  return r;
}

// A step of 1, 2 or 5 times a power of ten, at least minStep.
double NiceStep(double minStep) {
  if (minStep <= 0) return 1;
  const double power = std::pow(10.0, std::floor(std::log10(minStep)));
  for (const double m : {1.0, 2.0, 5.0, 10.0})
    if (m * power >= minStep) return m * power;
  return 10 * power;
}

constexpr int kValueMargin = 11;  // the value axis numbers on the left

}  // namespace

char32_t DiagramKeyLetter(char32_t typed) {
  const char32_t c = FoldCase(typed);
  // Plain ASCII letters need no mapping. Others go through SameKeyLetter, and a letter for which
  // it returns 0 is passed on folded, not lost.
  if (c < 0x80) return c;
  const char32_t latin = SameKeyLetter(c);
  return latin ? latin : c;
}

TDiagramView::TDiagramView(const TRect& bounds, TDiagramSet diagrams, bool braille)
    : TView(bounds), diagrams_(std::move(diagrams)), braille_(braille) {
  GrowMode = gfGrowHiX | gfGrowHiY;
  Options |= ofSelectable;
  HelpCtx = hcDiagramWindow;
}

bool TDiagramView::Pick(const std::string& key) {
  for (size_t i = 0; i < diagrams_.Plots.size(); ++i) {
    if (diagrams_.Plots[i].Key == key) {
      current_ = i;
      DrawView();
      return true;
    }
  }
  return false;
}

void TDiagramView::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What != evKeyDown) return;
  const TKeyDownEvent& key = event.KeyDown;
  if (key.KeyCode == kbTab || (key.KeyCode == kbChar && key.CharCode == U' ')) {
    // Wraps from the last plot to the first; the set needs at least one plot, as the count is the
    // divisor.
    current_ = (current_ + 1) % diagrams_.Plots.size();
    DrawView();
    ClearEvent(event);
    return;
  }
  if (key.KeyCode != kbChar) return;
  // A letter handled here is consumed even when the set has no such plot or SaveSvg is not set;
  // other keys are left in the event.
  switch (DiagramKeyLetter(key.CharCode)) {
    case U'm':
      Pick("M");
      break;
    case U'q':
      Pick("Q");
      break;
    case U'n':
      Pick("N");
      break;
    case U's':
      if (SaveSvg) SaveSvg(diagrams_);
      break;
    default:
      return;
  }
  ClearEvent(event);
}

void TDiagramView::Draw() {
  const int W = Size.X;
  const int H = Size.Y;
  TCharGrid grid(W, H);
  const TDiagramPlot& plot = Current();
  // The head: the plot's title with the keys of the others, the sign rule and the units.
  std::u32string head = U32(plot.Title);
  if (diagrams_.Plots.size() > 1) {
    head += U"   ";
    for (const TDiagramPlot& p : diagrams_.Plots)
      head += (&p == &plot ? U"[" : U" ") + U32(p.Key) + (&p == &plot ? U"]" : U" ");
  }
  grid.Text(1, 0, head);
  grid.Text(1, 1, U32(plot.SignRule + ";  " + plot.ValueAxis + ", " + plot.XAxis));
  const TRange xr = XRange(diagrams_);
  const int left = kValueMargin;
  const int cols = std::max(W - left - 2, 1);
  int top = 2;
  int rowsLeft = H - top - 3;  // the x numbers, the note and the key line at the bottom
  const bool shape = !diagrams_.Shape.empty();
  const int shapeRows = shape ? std::max(3, rowsLeft / 3) : 0;
  // With H = 25, rowsLeft is 20, shapeRows 6 and plotRows 13. The shape takes rows 2 to 7 and the
  // plot rows 8 to 20, and the bottom four rows hold the numbers, the axis name, the note and the
  // keys.
  const int plotRows = rowsLeft - shapeRows - (shape ? 1 : 0);
  if (plotRows < 3) {
    grid.Text(1, std::min(2, std::max(H - 2, 0)), U"Окно мало для эпюры");
  } else {
    auto dotX = [&](const TDotCanvas& c, double x) {
      // Counted in dots, not cells, so callers divide by cellW; Hi lands on the last dot, Width()
      // - 1.
      return int(std::lround((x - xr.Lo) / (xr.Hi - xr.Lo) * (c.Width() - 1)));
    };
    if (shape) {
      // The axis of the arch to the plots' abscissa scale, its height in proportion where the
      // rows allow it (a dot is about as high as it is wide).
      // The first row is kept for the name of the key hinge.
      ++top;
      // Two rows fewer than the shape's share: besides the row above, one below is left for the
      // support signs.
      TDotCanvas c(cols, shapeRows - 2, braille_);
      double yLo = 0, yHi = 0;
      for (const TDiagramPoint& p : diagrams_.Shape)
        yLo = std::min(yLo, p.Value), yHi = std::max(yHi, p.Value);
      for (const TDiagramMark& m : diagrams_.ShapeMarks)
        yLo = std::min(yLo, m.Y), yHi = std::max(yHi, m.Y);
      const double perX = (c.Width() - 1) / (xr.Hi - xr.Lo);
      // An ASCII cell is taken as twice as high as wide, hence 0.5; the second term shrinks a
      // shape too tall for its rows.
      const double perY =
          std::min(perX * (braille_ ? 1.0 : 0.5), (c.Height() - 1) / std::max(yHi - yLo, 1e-9));
      auto dotY = [&](double y) { return c.Height() - 1 - int(std::lround((y - yLo) * perY)); };
      for (size_t i = 1; i < diagrams_.Shape.size(); ++i)
        c.Line(dotX(c, diagrams_.Shape[i - 1].X), dotY(diagrams_.Shape[i - 1].Value),
               dotX(c, diagrams_.Shape[i].X), dotY(diagrams_.Shape[i].Value));
      if (diagrams_.HasTie)
        c.Line(dotX(c, diagrams_.TieFrom.X), dotY(diagrams_.TieFrom.Value),
               dotX(c, diagrams_.TieTo.X), dotY(diagrams_.TieTo.Value), 3);
      grid.Canvas(c, left, top, cols, shapeRows - 2);
      const int cellW = braille_ ? 2 : 1;
      const int cellH = braille_ ? 4 : 1;
      // Signs come after the canvas and so replace the curve's characters in their cells.
      for (const TDiagramMark& m : diagrams_.ShapeMarks) {
        const int col = left + dotX(c, m.X) / cellW;
        const int row = top + dotY(m.Y) / cellH;
        switch (m.Kind) {
          case TDiagramMarkKind::FixedSupport:
          case TDiagramMarkKind::MovableSupport:
            if (m.Kind == TDiagramMarkKind::FixedSupport)
              grid.Put(col, row + 1, braille_ ? U'▲' : U'^');
            else
              grid.Put(col, row + 1, braille_ ? U'△' : U'o');
            // The name goes two columns outwards, to the left for a support in the left half, and
            // only its first character is shown.
            grid.Put(col + (m.X > (xr.Lo + xr.Hi) / 2 ? 1 : -1) * 2, row + 1, U32(m.Name)[0]);
            break;
          case TDiagramMarkKind::Hinge:
            grid.Put(col, row, braille_ ? U'○' : U'o');
            grid.Put(col, row - 1, U32(m.Name)[0]);
            break;
          case TDiagramMarkKind::TieEnd:
            grid.Put(col, row, braille_ ? U'●' : U'+');
            break;
          default:
            break;
        }
      }
      top += shapeRows - 1;
    }
    // The plot: the zero line, the curve with its jumps, the marks and the labels.
    double vLo = 0, vHi = 0;
    for (const TDiagramPoint& p : plot.Points)
      vLo = std::min(vLo, p.Value), vHi = std::max(vHi, p.Value);
    // Zero is within the range from the start; a plot of zeros gets 0 to 1 so that dotV can
    // divide.
    if (vHi <= vLo) vHi = vLo + 1;
    TDotCanvas c(cols, plotRows, braille_);
    auto dotV = [&](double v) {
      return int(std::lround((vHi - v) / (vHi - vLo) * (c.Height() - 1)));
    };
    const int cellW = braille_ ? 2 : 1;
    const int cellH = braille_ ? 4 : 1;
    const int zeroRow = top + dotV(0) / cellH;
    // Laid down before the canvas, so the curve covers the zero line where they meet.
    for (int col = 0; col < cols; ++col) grid.Put(left + col, zeroRow, braille_ ? U'┄' : U'-');
    for (size_t i = 1; i < plot.Points.size(); ++i)
      c.Line(dotX(c, plot.Points[i - 1].X), dotV(plot.Points[i - 1].Value),
             dotX(c, plot.Points[i].X), dotV(plot.Points[i].Value));
    if (plot.Points.size() == 1) c.Set(dotX(c, plot.Points[0].X), dotV(plot.Points[0].Value));
    for (const TDiagramMark& m : plot.Marks)
      if (m.Kind == TDiagramMarkKind::Critical)
        c.Line(dotX(c, m.X), 0, dotX(c, m.X), c.Height() - 1, 3);
    grid.Canvas(c, left, top, cols, plotRows);
    // The value axis: the largest, zero and the smallest value.
    auto axisNumber = [&](double v) {
      // A narrower range needs more decimals: 3 below 10, 2 below 1000, otherwise none.
      return U32(DiagramValueText(
          v, 1, std::fabs(vHi - vLo) < 10 ? 3 : (std::fabs(vHi - vLo) < 1000 ? 2 : 0)));
    };
    for (int r = top; r < top + plotRows; ++r) grid.Put(left - 1, r, braille_ ? U'│' : U'|');
    // Right-aligned with a blank before the axis: 12.50 takes columns 4 to 8, column 9 is free and
    // the axis stands in 10.
    grid.TextWithin(left - 2 - int(axisNumber(vHi).size()), top, axisNumber(vHi), 0, left - 1);
    grid.TextWithin(left - 2 - int(axisNumber(vLo).size()), top + plotRows - 1, axisNumber(vLo), 0,
                    left - 1);
    // The top and bottom rows already hold a number of their own.
    if (zeroRow != top && zeroRow != top + plotRows - 1)
      grid.TextWithin(left - 3, zeroRow, U"0", 0, left - 1);
    // The table's points and the root first, the labels beside them, the root's name last.
    int rootCol = -1;
    for (const TDiagramMark& m : plot.Marks) {
      const int col = left + dotX(c, m.X) / cellW;
      if (m.Kind == TDiagramMarkKind::TablePoint) {
        grid.Put(col, top + dotV(m.Y) / cellH, braille_ ? U'•' : U'o');
      } else if (m.Kind == TDiagramMarkKind::Critical) {
        rootCol = col;
        grid.Put(col, zeroRow, braille_ ? U'◆' : U'X');
      }
    }
    // The labels: above a positive value, below a negative one; the key point's named. On the
    // zero line a label keeps clear of the root.
    for (const TDiagramLabel& l : plot.Labels) {
      const std::u32string text = U32(l.Name.empty() ? l.Text : l.Name + "=" + l.Text);
      const int len = int(text.size());
      int row = top + dotV(l.Value) / cellH + (l.Value >= 0 ? -1 : 1);
      row = std::clamp(row, top, top + plotRows - 1);
      // A key point's label is lifted one row off the zero line, unless that line is the top row.
      if (row == zeroRow && !l.Name.empty()) row = std::max(top, row - 1);
      int x = left + dotX(c, l.X) / cellW - len / 2;
      x = std::max(std::min(x, left + cols - len), left);
      // With the root in column 40, a label of 6 starting at 38 would cover it, so it moves to 33
      // and ends at 38, leaving one blank; it goes to the right when the left has no room. A
      // rootCol of -1 overlaps nothing.
      if (row == zeroRow && rootCol >= x && rootCol < x + len)
        x = rootCol - len - 1 >= left ? rootCol - len - 1 : rootCol + 1;
      grid.Text(x, row, text);
    }
    for (const TDiagramMark& m : plot.Marks)
      if (m.Kind == TDiagramMarkKind::Critical)
        grid.TextWithin(rootCol + 1, top, U32(m.Name), left, left + cols);
    // The abscissa's numbers under the plot.
    const int xRow = top + plotRows;
    const double perCol = (xr.Hi - xr.Lo) / std::max(cols - 1, 1);
    // Numbers stand at least 8 columns apart: 20 units over 67 columns make perCol 0.303, 8
    // columns 2.42, and the step 5.
    const double step = NiceStep(perCol * 8);
    for (double x = std::ceil(xr.Lo / step - 1e-9) * step; x <= xr.Hi + step * 1e-9; x += step) {
      const int col = left + int(std::lround((x - xr.Lo) / perCol));
      const std::u32string text =
          U32(DiagramValueText(std::fabs(x) < step * 1e-6 ? 0.0 : x, 1, step < 1 ? 1 : 0));
      grid.TextWithin(col - int(text.size()) / 2, xRow, text, left - 1, left + cols + 1);
    }
    grid.TextWithin(left + cols - int(U32(plot.XAxis).size()), xRow + 1, U32(plot.XAxis), 0, W);
  }
  if (!diagrams_.Note.empty()) grid.Text(1, std::max(H - 2, 0), U32(diagrams_.Note));
  std::u32string keys = diagrams_.Plots.size() > 1 ? U"M, Q, N (Пробел) - эпюра   " : U"";
  // The key is offered only when there is a callback to serve it.
  if (SaveSvg) keys += U"S - записать SVG   ";
  keys += U"F2 - закрыть";
  grid.Text(1, H - 1, keys);
  const uint8_t attr = uint8_t(GetColor(1));
  for (int y = 0; y < H; ++y) {
    TDrawBuffer b(W);
    b.MoveBuf(0, grid.Rows[size_t(y)], attr, W);
    WriteLine(0, y, W, 1, b);
  }
}

TDiagramWindow::TDiagramWindow(const TRect& bounds, TDiagramSet diagrams, const std::string& title,
                               int16_t number, bool braille)
    : TWindow(bounds, title, number) {
  Options |= ofTileable;
  Palette = wpGrayWindow;
  HelpCtx = hcDiagramWindow;
  TRect interior = GetExtent();
  // Leaves one cell on each side for the window's frame.
  interior.Grow(-1, -1);
  view_ = new TDiagramView(interior, std::move(diagrams), braille);
  Insert(view_);
}
