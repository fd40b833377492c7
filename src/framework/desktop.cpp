/*
 * Fills the desktop with a pattern and arranges the windows on it. HandleEvent lets the group see
 * each event first and acts only on a command that is still unhandled, then clears it. Cascade and
 * Tile both collect their views through Tileable and place them in that order.
 */
#include "framework/desktop.h"

#include <cmath>

char32_t TDesktop::DefaultPattern = U'░';

TBackground::TBackground(const TRect& bounds, char32_t pattern) : TView(bounds), Pattern(pattern) {
  GrowMode = gfGrowHiX | gfGrowHiY;
}

const TPalette* TBackground::GetPalette() const {
  static const TPalette palette = "\x01";
  return &palette;
}

void TBackground::Draw() {
  TDrawBuffer b(Size.X);
  b.MoveChar(0, Pattern, MapColor(1), Size.X);
  WriteLine(0, 0, Size.X, Size.Y, b);
}

TDesktop::TDesktop(const TRect& bounds) : TGroup(bounds) {
  GrowMode = gfGrowHiX | gfGrowHiY;
  Background = new TBackground(GetExtent(), DefaultPattern);
  Insert(Background);
}

void TDesktop::HandleEvent(TEvent& event) {
  TGroup::HandleEvent(event);
  if (event.What != evCommand) return;
  switch (event.Message.Command) {
    case cmNext:
      // The switch happens only if Valid agrees to release the focus.
      if (Valid(cmReleasedFocus)) SelectNext(false);
      break;
    case cmPrev:
      if (Valid(cmReleasedFocus) && Current) Current->PutInFrontOf(Background);
      break;
    case cmTile:
      Tile(GetExtent());
      break;
    case cmCascade:
      Cascade(GetExtent());
      break;
    default:
      // Other commands leave here uncleared, so they stay available to whoever handles them next.
      return;
  }
  ClearEvent(event);
}

namespace {

std::vector<TView*> Tileable(const TGroup& g) {
  std::vector<TView*> views;
  for (TView* v : g.Subviews())
    if ((v->Options & ofTileable) && (v->State & sfVisible)) views.push_back(v);
  return views;
}

}  // namespace

// Each window starts one cell further right and down, but all share the lower-right corner: in an
// 80x23 area the third is 78x21.
void TDesktop::Cascade(const TRect& area) {
  std::vector<TView*> views = Tileable(*this);
  int n = int(views.size());
  for (int i = 0; i < n; ++i) {
    TRect r(area.A.X + i, area.A.Y + i, area.B.X, area.B.Y);
    views[size_t(i)]->Locate(r);
  }
}

void TDesktop::Tile(const TRect& area) {
  std::vector<TView*> views = Tileable(*this);
  int n = int(views.size());
  // With no views, cols would be 0 and the next division would fail.
  if (n == 0) return;
  // Five windows give cols = 3 and rows = (5 + 2) / 3 = 2, with the last cell left empty.
  int cols = int(std::ceil(std::sqrt(double(n))));
  int rows = (n + cols - 1) / cols;
  for (int i = 0; i < n; ++i) {
    int c = i % cols, r = i / cols;
    // Multiplying before dividing spreads the remainder: a width of 80 in three columns has edges
    // 0, 26, 53 and 80, without gaps.
    int x0 = area.A.X + area.Width() * c / cols, x1 = area.A.X + area.Width() * (c + 1) / cols;
    int y0 = area.A.Y + area.Height() * r / rows, y1 = area.A.Y + area.Height() * (r + 1) / rows;
    TRect b(x0, y0, x1, y1);
    views[size_t(i)]->Locate(b);
  }
}
