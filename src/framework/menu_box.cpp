/*
 * Sizes, places and paints a framed vertical menu. FitBounds computes the rectangle before the
 * base class is constructed, and its column allowances must match the offsets used in Draw.
 * GetItemRect and Draw both count one row per item, separators included, starting below the top
 * border.
 */
#include "framework/menu_box.h"

#include <algorithm>

#include "framework/group.h"
#include "framework/program.h"
#include "framework/text.h"

TRect TMenuBox::FitBounds(const TRect& bounds, const TMenu* menu) {
  int w = 10;
  int h = 2;
  for (TMenuItem* p = menu ? menu->Items : nullptr; p; p = p->Next) {
    if (!p->IsLine()) {
      // The 6 covers the border columns and padding, and 2 more separate the name from the
      // shortcut label: name 10 and label 3 give 10 + 6 + 3 + 2 = 21.
      int l = CStrLen(p->Name) + 6;
      if (!p->Param.empty()) l += CStrLen(p->Param) + 2;
      w = std::max(w, l);
    }
    ++h;
  }
  TRect r(bounds.A.X, bounds.A.Y, bounds.A.X + w, bounds.A.Y + h);
  if (TProgram::Application) {
    TPoint size = TProgram::Application->Size;
    // Shifts left by the overhang but not past column 0: columns 70 to 90 on an 80-wide screen
    // move by max(-70, -10) = -10. The row below does the same vertically.
    if (r.B.X > size.X) r.Move(std::max(-r.A.X, size.X - r.B.X), 0);
    if (r.B.Y > size.Y) r.Move(0, std::max(-r.A.Y, size.Y - r.B.Y));
  }
  return r;
}

TMenuBox::TMenuBox(const TRect& bounds, TMenu* menu, TMenuView* parentMenu)
    : TMenuView(FitBounds(bounds, menu), menu, parentMenu) {
  State |= sfShadow;
  Options |= ofPreProcess;
}

TRect TMenuBox::GetItemRect(TMenuItem* item) const {
  int y = 1;
  for (TMenuItem* p = Menu ? Menu->Items : nullptr; p; p = p->Next) {
    if (p == item) return TRect(2, y, Size.X - 2, y + 1);
    ++y;
  }
  return TRect(0, 0, 0, 0);
}

void TMenuBox::Draw() {
  uint16_t cNormal = GetColor(0x0301);
  uint16_t cSelect = GetColor(0x0604);
  uint16_t cNormDisabled = GetColor(0x0202);
  uint16_t cSelDisabled = GetColor(0x0505);
  uint8_t frame = uint8_t(cNormal & 0xFF);
  int w = Size.X;
  auto line = [&](char32_t left, char32_t fill, char32_t right) {
    TDrawBuffer b(w);
    b.MoveChar(0, fill, frame, w);
    b.MoveChar(0, U' ', frame, 1);
    b.MoveChar(1, left, frame, 1);
    b.MoveChar(w - 2, right, frame, 1);
    b.MoveChar(w - 1, U' ', frame, 1);
    return b;
  };
  int y = 0;
  WriteLine(0, y++, w, 1, line(U'┌', U'─', U'┐'));
  for (TMenuItem* p = Menu ? Menu->Items : nullptr; p; p = p->Next, ++y) {
    if (p->IsLine()) {
      WriteLine(0, y, w, 1, line(U'├', U'─', U'┤'));
      continue;
    }
    bool enabled = ItemEnabled(p);
    uint16_t color =
        p == Current ? (enabled ? cSelect : cSelDisabled) : (enabled ? cNormal : cNormDisabled);
    TDrawBuffer b = line(U'│', U' ', U'│');
    b.MoveChar(2, U' ', uint8_t(color & 0xFF), w - 4);
    b.MoveCStr(3, p->Name, color, w - 6);
    if (!p->Param.empty()) {
      int l = CStrLen(p->Param);
      // The label is right-aligned: with w 21 and l 3 it fills columns 15 to 17, leaving 18 blank
      // before the border at 19.
      b.MoveCStr(w - 3 - l, p->Param, color, l);
    }
    if (p->SubMenu) b.MoveChar(w - 4, U'►', uint8_t(color & 0xFF), 1);
    WriteLine(0, y, w, 1, b);
  }
  WriteLine(0, y, w, 1, line(U'└', U'─', U'┘'));
}
