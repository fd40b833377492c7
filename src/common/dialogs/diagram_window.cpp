#include "common/dialogs/diagram_window.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/cp866.h"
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
      : W(w),
        H(h),
        Rows(size_t(std::max(h, 0)), std::u32string(size_t(std::max(w, 0)), U' ')),
        taken_(size_t(std::max(w, 0)) * size_t(std::max(h, 0)), false) {}
  void Put(int x, int y, char32_t ch) {
    if (x >= 0 && y >= 0 && x < W && y < H) Rows[size_t(y)][size_t(x)] = ch;
  }
  void Text(int x, int y, const std::u32string& text) {
    for (size_t i = 0; i < text.size(); ++i) Put(x + int(i), y, text[i]);
  }
  // A text that no other text may cover: the cells it takes are kept.
  void Keep(int x, int y, const std::u32string& text) {
    Text(x, y, text);
    for (int i = 0; i < int(text.size()); ++i) Take(x + i, y);
  }
  // Writes the text at the first of the places where it lies whole inside [left, right) x
  // [top, bottom) on cells no kept text holds, and keeps it; false when none is free.
  bool Place(const std::vector<std::pair<int, int>>& places, const std::u32string& text, int left,
             int right, int top, int bottom) {
    const int len = int(text.size());
    for (const auto& [x, y] : places) {
      if (x < left || x + len > right || y < top || y >= bottom) continue;
      bool free = true;
      for (int i = 0; i < len && free; ++i) free = !Taken(x + i, y);
      if (!free) continue;
      Keep(x, y, text);
      return true;
    }
    return false;
  }
  bool Taken(int x, int y) const {
    return x >= 0 && y >= 0 && x < W && y < H && taken_[size_t(y) * size_t(W) + size_t(x)];
  }
  void Take(int x, int y) {
    if (x >= 0 && y >= 0 && x < W && y < H) taken_[size_t(y) * size_t(W) + size_t(x)] = true;
  }
  // Text kept inside [left, right) as a whole: moved in rather than cut.
  void TextWithin(int x, int y, const std::u32string& text, int left, int right) {
    const int len = int(text.size());
    x = std::min(x, right - len);
    x = std::max(x, left);
    Text(x, y, text);
  }
  void Canvas(const TDotCanvas& c, int left, int top, int cols, int rows) {
    for (int r = 0; r < rows; ++r)
      for (int col = 0; col < cols; ++col)
        if (const char32_t ch = c.Cell(col, r))
          if (!Taken(left + col, top + r)) Put(left + col, top + r, ch);
  }

 private:
  std::vector<bool> taken_;
};

// The places round a cell, nearest first: on the preferred side (-1 above, +1 below), then on
// the other, centred on the column and then shifted aside.
std::vector<std::pair<int, int>> PlacesAround(int col, int row, int side, int len) {
  std::vector<std::pair<int, int>> places;
  for (const int d : {1, 2, 3, 0, 4}) {
    for (const int s : {side, -side}) {
      for (const int dx : {0, -(len / 2 + 2), len / 2 + 2, -len, len})
        places.push_back({col - len / 2 + dx, row + s * d});
      if (d == 0) break;
    }
  }
  return places;
}

std::u32string U32(const std::string& utf8) { return Utf8ToU32(utf8); }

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
  // The head: the plot's title with the keys of the others and the units, then the sign rule.
  std::u32string head = U32(plot.Title);
  if (diagrams_.Plots.size() > 1) {
    head += U"   ";
    for (const TDiagramPlot& p : diagrams_.Plots)
      head += (&p == &plot ? U"[" : U" ") + U32(p.Key) + (&p == &plot ? U"]" : U" ");
  }
  head += U"   " + U32(plot.ValueAxis + "; " + plot.XAxis);
  grid.Keep(1, 0, head);
  grid.Keep(1, 1, U32(plot.SignRule));
  std::u32string keys = diagrams_.Plots.size() > 1 ? U"M, Q, N (Пробел) - эпюра   " : U"";
  if (SaveSvg) keys += U"S - записать SVG   ";
  keys += U"F2 - закрыть";
  grid.Keep(1, H - 1, keys);
  if (!diagrams_.Note.empty()) grid.Keep(1, std::max(H - 2, 0), U32(diagrams_.Note));

  // Drawn values: on the stretched fibre's side positive values lie below the zero line.
  auto D = [&](double v) { return plot.PositiveDown ? -v : v; };
  double dLo = 0, dHi = 0;
  for (const TDiagramPoint& p : plot.Points)
    dLo = std::min(dLo, D(p.Value)), dHi = std::max(dHi, D(p.Value));
  if (dHi <= dLo) dHi = dLo + 1;
  const int decimals =
      plot.Decimals >= 0 ? plot.Decimals
                         : (std::fabs(dHi - dLo) < 10 ? 3 : (std::fabs(dHi - dLo) < 1000 ? 2 : 0));
  auto number = [&](double d) { return U32(DiagramValueText(D(d), 1, decimals)); };
  // The value axis's numbers fit the margin left of it.
  const int left =
      std::max(kValueMargin, int(std::max(number(dHi).size(), number(dLo).size())) + 3);
  const TDiagramRange xr = DiagramXRange(diagrams_);
  const int cols = std::max(W - left - 2, 1);
  int top = 2;
  const int rowsLeft = H - top - 3;  // the x numbers, the note and the key line at the bottom
  const bool shape = !diagrams_.Shape.empty();
  const int shapeRows = shape ? std::max(3, rowsLeft / 3) : 0;
  const int plotRows = rowsLeft - shapeRows - (shape ? 1 : 0);
  if (plotRows < 3 || W < left + 8) {
    grid.Text(1, std::min(2, std::max(H - 2, 0)), U"Окно мало для эпюры");
  } else {
    const int cellW = braille_ ? 2 : 1;
    const int cellH = braille_ ? 4 : 1;
    auto dotX = [&](const TDotCanvas& c, double x) {
      return int(std::lround((x - xr.Lo) / (xr.Hi - xr.Lo) * (c.Width() - 1)));
    };
    if (shape) {
      // The axis of the arch to the plots' abscissa scale, its height in proportion where the
      // rows allow it (a dot is about as high as it is wide). The first row is kept for the
      // loads over the crown and the name of the key hinge.
      ++top;
      TDotCanvas c(cols, shapeRows - 2, braille_);
      double yLo = 0, yHi = 0;
      for (const TDiagramPoint& p : diagrams_.Shape)
        yLo = std::min(yLo, p.Value), yHi = std::max(yHi, p.Value);
      for (const TDiagramMark& m : diagrams_.ShapeMarks)
        yLo = std::min(yLo, m.Y), yHi = std::max(yHi, m.Y);
      const double perX = (c.Width() - 1) / (xr.Hi - xr.Lo);
      const double perY =
          std::min(perX * (braille_ ? 1.0 : 0.5), (c.Height() - 1) / std::max(yHi - yLo, 1e-9));
      auto dotY = [&](double y) { return c.Height() - 1 - int(std::lround((y - yLo) * perY)); };
      for (size_t i = 1; i < diagrams_.Shape.size(); ++i)
        c.Line(dotX(c, diagrams_.Shape[i - 1].X), dotY(diagrams_.Shape[i - 1].Value),
               dotX(c, diagrams_.Shape[i].X), dotY(diagrams_.Shape[i].Value));
      if (diagrams_.HasTie)
        c.Line(dotX(c, diagrams_.TieFrom.X), dotY(diagrams_.TieFrom.Value),
               dotX(c, diagrams_.TieTo.X), dotY(diagrams_.TieTo.Value), 3);
      // The axis of an inclined movable support, at its angle, down from its hinge.
      for (const TDiagramMark& m : diagrams_.ShapeMarks) {
        if (m.Kind != TDiagramMarkKind::MovableSupport || m.Angle == 0) continue;
        const double w = m.Angle / 57.29578;
        const int x0 = dotX(c, m.X), y0 = dotY(m.Y);
        const double len = 3.0 * cellH;
        c.Line(x0, y0, x0 + int(std::lround(len * std::sin(w) * (braille_ ? 1 : 2))),
               y0 + int(std::lround(len * std::cos(w))), 3);
      }
      // The shape of the axis on the screen, for the loads that stand on it.
      auto axisRow = [&](double x) {
        double y = diagrams_.Shape.front().Value;
        for (size_t i = 1; i < diagrams_.Shape.size(); ++i) {
          const TDiagramPoint& a = diagrams_.Shape[i - 1];
          const TDiagramPoint& b = diagrams_.Shape[i];
          if (x <= b.X) {
            y = b.X == a.X ? b.Value : a.Value + (b.Value - a.Value) * (x - a.X) / (b.X - a.X);
            break;
          }
          y = b.Value;
        }
        return top + dotY(y) / cellH;
      };
      auto colOf = [&](double x) { return left + dotX(c, x) / cellW; };
      // Loads over the axis: a distributed load's arrows along its stretch, a force's arrow and
      // a moment's turn at their points.
      for (const TDiagramLoad& l : diagrams_.Loads) {
        const bool down = l.Value >= 0;
        if (l.Kind == TDiagramLoadKind::Uniform || l.Kind == TDiagramLoadKind::Triangular) {
          const int c0 = colOf(l.X), c1 = colOf(l.X2);
          for (int col = std::max(c0, left); col <= std::min(c1, left + cols - 1); col += 2) {
            const double x = xr.Lo + (xr.Hi - xr.Lo) * double(col - left) / std::max(cols - 1, 1);
            grid.Put(col, axisRow(x) - 1, braille_ ? (down ? U'↓' : U'↑') : (down ? U'v' : U'^'));
          }
        }
      }
      for (const TDiagramLoad& l : diagrams_.Loads) {
        const bool down = l.Value >= 0;
        if (l.Kind == TDiagramLoadKind::Force)
          grid.Put(colOf(l.X), axisRow(l.X) - 1, braille_ ? (down ? U'⇓' : U'⇑') : U'F');
        else if (l.Kind == TDiagramLoadKind::Moment)
          grid.Put(colOf(l.X), axisRow(l.X) - 1, braille_ ? (down ? U'↻' : U'↺') : U'M');
      }
      grid.Canvas(c, left, top, cols, shapeRows - 2);
      for (const TDiagramMark& m : diagrams_.ShapeMarks) {
        const int col = colOf(m.X);
        const int row = top + dotY(m.Y) / cellH;
        switch (m.Kind) {
          case TDiagramMarkKind::FixedSupport:
          case TDiagramMarkKind::MovableSupport:
            if (m.Kind == TDiagramMarkKind::FixedSupport)
              grid.Put(col, row + 1, braille_ ? U'▲' : U'^');
            else
              grid.Put(col, row + 1, braille_ ? U'△' : U'o');
            grid.Place({{col + (m.X > (xr.Lo + xr.Hi) / 2 ? 2 : -2), row + 1},
                        {col + (m.X > (xr.Lo + xr.Hi) / 2 ? -2 : 2), row + 1},
                        {col, row + 2}},
                       U32(m.Name), 0, W, 0, H - 1);
            break;
          case TDiagramMarkKind::Hinge:
            grid.Put(col, row, braille_ ? U'○' : U'o');
            grid.Place({{col, row - 1}, {col + 1, row - 1}, {col - 1, row - 1}, {col + 1, row}},
                       U32(m.Name), 0, W, 0, H - 1);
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
    TDotCanvas c(cols, plotRows, braille_);
    auto dotV = [&](double d) {
      return int(std::lround((dHi - d) / (dHi - dLo) * (c.Height() - 1)));
    };
    const int zeroRow = top + dotV(0) / cellH;
    for (int col = 0; col < cols; ++col) grid.Put(left + col, zeroRow, braille_ ? U'┄' : U'-');
    for (size_t i = 1; i < plot.Points.size(); ++i)
      c.Line(dotX(c, plot.Points[i - 1].X), dotV(D(plot.Points[i - 1].Value)),
             dotX(c, plot.Points[i].X), dotV(D(plot.Points[i].Value)));
    if (plot.Points.size() == 1) c.Set(dotX(c, plot.Points[0].X), dotV(D(plot.Points[0].Value)));
    for (const TDiagramMark& m : plot.Marks)
      if (m.Kind == TDiagramMarkKind::Critical)
        c.Line(dotX(c, m.X), 0, dotX(c, m.X), c.Height() - 1, 3);
    // The value axis: the largest, zero and the smallest value.
    for (int r = top; r < top + plotRows; ++r) grid.Put(left - 1, r, braille_ ? U'│' : U'|');
    grid.Keep(left - 2 - int(number(dHi).size()), top, number(dHi));
    grid.Keep(left - 2 - int(number(dLo).size()), top + plotRows - 1, number(dLo));
    if (zeroRow != top && zeroRow != top + plotRows - 1) grid.Keep(left - 3, zeroRow, U"0");
    // The abscissa's numbers under the plot, a gap between them.
    const int xRow = top + plotRows;
    const double perCol = (xr.Hi - xr.Lo) / std::max(cols - 1, 1);
    const int xProbe = diagrams_.XDecimals >= 0 ? diagrams_.XDecimals : 1;
    const int widest = int(std::max(DiagramValueText(xr.Lo, 1, xProbe).size(),
                                    DiagramValueText(xr.Hi, 1, xProbe).size()));
    const double step = DiagramNiceStep(perCol * std::max(8, widest + 2));
    const int xDecimals = diagrams_.XDecimals >= 0 ? diagrams_.XDecimals : (step < 1 ? 1 : 0);
    for (double x = std::ceil(xr.Lo / step - 1e-9) * step; x <= xr.Hi + step * 1e-9; x += step) {
      const int col = left + int(std::lround((x - xr.Lo) / perCol));
      const std::u32string text =
          U32(DiagramValueText(std::fabs(x) < step * 1e-6 ? 0.0 : x, 1, xDecimals));
      const int at = std::clamp(col - int(text.size()) / 2, 0, std::max(W - int(text.size()), 0));
      grid.Place({{at, xRow}}, text, 0, W, 0, H);
    }
    const std::u32string xTitle = U32(plot.XAxis);
    grid.Place({{left + cols - int(xTitle.size()), xRow + 1}, {W - int(xTitle.size()), xRow}},
               xTitle, 0, W, 0, H - 1);
    // The labels: above a drawn value over the zero line, below one under it; clear of every
    // other text and inside the view. The root's name first.
    for (const TDiagramMark& m : plot.Marks) {
      if (m.Kind != TDiagramMarkKind::Critical) continue;
      const int col = left + dotX(c, m.X) / cellW;
      const std::u32string name = U32(m.Name);
      grid.Put(col, zeroRow, braille_ ? U'◆' : U'X');
      grid.Take(col, zeroRow);
      grid.Place({{col + 1, top},
                  {col - int(name.size()), top},
                  {col + 1, top + 1},
                  {col - int(name.size()), top + 1}},
                 name, left, left + cols, top, top + plotRows);
    }
    for (const TDiagramLabel& l : plot.Labels) {
      const std::u32string text = U32(l.Name.empty() ? l.Text : l.Name + "=" + l.Text);
      const double d = D(l.Value);
      const int col = left + dotX(c, l.X) / cellW;
      const int row = top + dotV(d) / cellH;
      grid.Place(PlacesAround(col, row, d >= 0 ? -1 : 1, int(text.size())), text, left, left + cols,
                 top, top + plotRows);
    }
    // The signs in the fields, one in each stretch of one sign where it is widest.
    if (plot.SignMarks) {
      const std::vector<TDiagramPoint>& p = plot.Points;
      const double tolerance = (dHi - dLo) * 1e-6;
      auto signOf = [&](double v) { return v > tolerance ? 1 : (v < -tolerance ? -1 : 0); };
      for (size_t i = 0; i < p.size();) {
        const int sign = signOf(D(p[i].Value));
        size_t j = i + 1;
        while (j < p.size() && signOf(D(p[j].Value)) == sign) ++j;
        const int c0 = left + dotX(c, p[i].X) / cellW, c1 = left + dotX(c, p[j - 1].X) / cellW;
        if (sign != 0 && c1 - c0 >= 4) {
          size_t peak = i;
          for (size_t k = i; k < j; ++k)
            if (std::fabs(p[k].Value) > std::fabs(p[peak].Value)) peak = k;
          const int col = std::clamp(left + dotX(c, p[peak].X) / cellW, c0 + 1, c1 - 1);
          const int edge = top + dotV(D(p[peak].Value)) / cellH;
          const int row = (edge + zeroRow) / 2 == zeroRow ? zeroRow - sign : (edge + zeroRow) / 2;
          const bool positive = plot.PositiveDown ? sign < 0 : sign > 0;
          const std::u32string mark =
              braille_ ? (positive ? U"⊕" : U"⊖") : (positive ? U"+" : U"-");
          std::vector<std::pair<int, int>> places;
          for (const int dx : {0, -2, 2, -4, 4}) places.push_back({col + dx, row});
          grid.Place(places, mark, c0, c1 + 1, top, top + plotRows);
        }
        i = j;
      }
    }
    grid.Canvas(c, left, top, cols, plotRows);
    // The table's points over the curve.
    for (const TDiagramMark& m : plot.Marks) {
      if (m.Kind != TDiagramMarkKind::TablePoint) continue;
      const int col = left + dotX(c, m.X) / cellW;
      const int row = top + dotV(D(m.Y)) / cellH;
      if (!grid.Taken(col, row)) grid.Put(col, row, braille_ ? U'•' : U'o');
    }
  }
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
