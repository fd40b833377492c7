/*
 * Lays out and paints the top-level items as one row. GetItemRect holds the layout, and Draw uses
 * it just as the hit test and submenu placement in TMenuView do, so the three agree.
 */
#include "framework/menu_bar.h"

#include "framework/text.h"

TMenuBar::TMenuBar(const TRect& bounds, TMenu* menu) : TMenuView(bounds, menu, nullptr) {
  GrowMode = gfGrowHiX;
  Options |= ofPreProcess;
}

TMenuBar::~TMenuBar() { delete Menu; }

TRect TMenuBar::GetItemRect(TMenuItem* item) const {
  int x = 1;
  for (TMenuItem* p = Menu ? Menu->Items : nullptr; p; p = p->Next) {
    if (p->IsLine()) continue;
    // One blank on each side of the caption: a caption 6 wide at x 1 covers columns 1 to 8, and
    // the next item starts at 9.
    int w = CStrLen(p->Name) + 2;
    if (p == item) return TRect(x, 0, x + w, 1);
    x += w;
  }
  return TRect(0, 0, 0, 0);
}

void TMenuBar::Draw() {
  uint16_t cNormal = GetColor(0x0301);
  uint16_t cSelect = GetColor(0x0604);
  uint16_t cNormDisabled = GetColor(0x0202);
  uint16_t cSelDisabled = GetColor(0x0505);
  // openChild_ keeps the item highlighted while its box is the one running.
  bool active = (State & sfModal) || openChild_;
  TDrawBuffer b(Size.X);
  b.MoveChar(0, U' ', uint8_t(cNormal & 0xFF), Size.X);
  for (TMenuItem* p = Menu ? Menu->Items : nullptr; p; p = p->Next) {
    if (p->IsLine()) continue;
    TRect r = GetItemRect(p);
    if (r.B.X > Size.X) break;
    bool enabled = ItemEnabled(p);
    uint16_t color = (active && p == Current) ? (enabled ? cSelect : cSelDisabled)
                                              : (enabled ? cNormal : cNormDisabled);
    b.MoveChar(r.A.X, U' ', uint8_t(color & 0xFF), r.Width());
    b.MoveCStr(r.A.X + 1, p->Name, color);
  }
  WriteLine(0, 0, Size.X, 1, b);
}
