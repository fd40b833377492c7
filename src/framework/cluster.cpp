/*
 * Lays out, draws and operates a block of marked items, leaving what a mark means to the derived
 * class through Mark and Press. Items fill the columns from top to bottom, and drawing and mouse
 * hits both rely on ItemOrigin, so they agree on the places. A click or a hot letter sets Sel,
 * then calls MovedTo, then Press; arrows stop after MovedTo, and Space only presses. Value is the
 * state that travels in the data record.
 */
#include "framework/cluster.h"

#include <algorithm>

#include "framework/group.h"
#include "framework/text.h"

TSItem* NewSItem(const std::string& value, TSItem* next) { return new TSItem{value, next}; }

TCluster::TCluster(const TRect& bounds, std::vector<std::string> items)
    : TView(bounds), Strings(std::move(items)) {
  // Pre- and post-processing let the cluster see keys while another view has the focus, which the
  // hot letters depend on.
  Options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
  State |= sfCursorVis;
  EventMask |= evBroadcast;
}

namespace {

// Empties the linked list into a vector and frees each node, so the caller's pointer is dead
// afterwards. Next is read before the delete.
std::vector<std::string> TakeItems(TSItem* items) {
  std::vector<std::string> strings;
  while (items) {
    strings.push_back(items->Value);
    TSItem* next = items->Next;
    delete items;
    items = next;
  }
  return strings;
}

}  // namespace

TCluster::TCluster(const TRect& bounds, TSItem* items) : TCluster(bounds, TakeItems(items)) {}

const TPalette* TCluster::GetPalette() const {
  // normal, selected, normal shortcut, selected shortcut, disabled
  static const TPalette palette = "\x10\x11\x12\x12\x1F";
  return &palette;
}

// With a height of 4, item 6 is in column 1, row 2. A height of zero gives 0 instead of a division
// by zero.
int TCluster::Column(int item) const { return Size.Y > 0 ? item / Size.Y : 0; }
int TCluster::Row(int item) const { return Size.Y > 0 ? item % Size.Y : 0; }

TPoint TCluster::ItemOrigin(int item) const {
  // A column is as wide as its longest item plus the marker and the blanks around it.
  int x = 0;
  int column = Column(item);
  for (int c = 0; c < column; ++c) {
    int width = 0;
    for (int i = c * Size.Y; i < (c + 1) * Size.Y && i < int(Strings.size()); ++i)
      width = std::max(width, CStrLen(Strings[size_t(i)]));
    // Five cells stand before the text and one after it. With two rows and text widths 3, 5 and 4,
    // item 2 starts at 5 + 6 = 11.
    x += width + 6;
  }
  return {x, Row(item)};
}

int TCluster::FindSel(TPoint local) const {
  if (!GetExtent().Contains(local) || Size.Y <= 0) return -1;
  for (int c = 0;; ++c) {
    int first = c * Size.Y;
    if (first >= int(Strings.size())) return -1;
    int x0 = ItemOrigin(first).X;
    int next = (c + 1) * Size.Y;
    // The last column reaches to the right edge of the view, so a click beyond its text still
    // counts.
    int x1 = next < int(Strings.size()) ? ItemOrigin(next).X : Size.X;
    if (local.X >= x0 && local.X < x1) {
      int item = first + local.Y;
      return item < int(Strings.size()) ? item : -1;
    }
  }
}

void TCluster::DrawBox(const std::u32string& icon, char32_t marker) {
  // The low byte colours the plain text, the high byte the hot letter.
  uint16_t cNorm = (State & sfDisabled) ? GetColor(0x0505) : GetColor(0x0301);
  uint16_t cSel = GetColor(0x0402);
  bool focused = State & sfFocused;
  for (int y = 0; y < Size.Y; ++y) {
    TDrawBuffer b(Size.X);
    b.MoveChar(0, U' ', uint8_t(cNorm & 0xFF), Size.X);
    for (int i = y; i < int(Strings.size()); i += Size.Y) {
      TPoint at = ItemOrigin(i);
      uint16_t color = (focused && i == Sel) ? cSel : cNorm;
      int width = CStrLen(Strings[size_t(i)]);
      b.MoveBuf(at.X, icon, uint8_t(color & 0xFF), int(icon.size()));
      b.MoveChar(at.X + int(icon.size()), U' ', uint8_t(color & 0xFF), 1);
      if (Mark(i)) b.PutChar(at.X + 2, marker);
      b.MoveCStr(at.X + 5, Strings[size_t(i)], color, width);
    }
    WriteLine(0, y, Size.X, 1, b);
  }
  if (Sel >= 0 && Sel < int(Strings.size())) {
    TPoint at = ItemOrigin(Sel);
    // The cursor sits on the mark's own cell, two to the right of the item's start.
    Cursor = {at.X + 2, at.Y};
  }
}

void TCluster::MovedTo(int) {}

void TCluster::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (State & sfDisabled) return;
  int n = int(Strings.size());
  if (event.What == evMouseDown) {
    int item = FindSel(MakeLocal(event.Mouse.Where));
    int start = item;
    while (MouseEvent(event, evMouseMove | evMouseAuto)) {
      int now = FindSel(MakeLocal(event.Mouse.Where));
      // While the button is held, the cursor can only come to the item where the press began.
      if (now >= 0 && now != Sel && now == start) {
        Sel = now;
        DrawView();
      }
    }
    int release = FindSel(MakeLocal(event.Mouse.Where));
    // Releasing on another item or outside cancels the press.
    if (release >= 0 && release == start) {
      Sel = release;
      MovedTo(Sel);
      Press(Sel);
    }
    DrawView();
    ClearEvent(event);
    return;
  }
  if (event.What != evKeyDown || n == 0) return;
  const TKeyDownEvent& key = event.KeyDown;
  bool focused = (State & sfFocused) != 0;
  // The cluster can meet the same key in several phases; arrows and Space are taken only in the
  // focused one.
  if (focused && Owner && Owner->Phase == TPhase::Focused) {
    int s = Sel;
    switch (key.KeyCode) {
      case kbUp:
        s = s > 0 ? s - 1 : n - 1;
        break;
      case kbDown:
        s = s + 1 < n ? s + 1 : 0;
        break;
      case kbRight:
        // With 7 items in rows of 4, Right goes from 2 to 6. From 5 there is no item 9, so it
        // steps to 6, and from 6 it wraps to 0.
        if (s + Size.Y < n)
          s += Size.Y;
        else
          s = s + 1 < n ? s + 1 : 0;
        break;
      case kbLeft:
        if (s - Size.Y >= 0)
          s -= Size.Y;
        else
          s = s > 0 ? s - 1 : n - 1;
        break;
      case kbChar:
        if (key.CharCode == U' ') {
          Press(Sel);
          DrawView();
          ClearEvent(event);
          return;
        }
        [[fallthrough]];
      default:
        // -1 means the key was not used here, so it goes on to the hot letters.
        s = -1;
    }
    if (s >= 0) {
      Sel = s;
      MovedTo(Sel);
      DrawView();
      ClearEvent(event);
      return;
    }
  }
  // Hot letters: with Alt anywhere in the group, plain when focused or nobody took the key.
  bool plain = key.KeyCode == kbChar && (focused || (Owner && Owner->Phase == TPhase::PostProcess));
  if (!key.IsAlt() && !plain) return;
  for (int i = 0; i < n; ++i) {
    char32_t hot = HotKeyOf(Strings[size_t(i)]);
    if (hot != 0 && HotKeyMatches(hot, key)) {
      // If the focus is refused, nothing is pressed, but the key is still used up.
      if (Focus()) {
        Sel = i;
        MovedTo(Sel);
        Press(Sel);
        DrawView();
      }
      ClearEvent(event);
      return;
    }
  }
}

void TCluster::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  if (state & (sfSelected | sfFocused)) DrawView();
}

size_t TCluster::DataSize() const { return 2; }

void TCluster::GetData(void* record) {
  auto* p = static_cast<unsigned char*>(record);
  // Writing byte by byte fixes the record's byte order and asks no alignment of the buffer.
  p[0] = uint8_t(Value & 0xFF);
  p[1] = uint8_t(Value >> 8);
}

void TCluster::SetData(const void* record) {
  auto* p = static_cast<const unsigned char*>(record);
  Value = uint16_t(p[0] | (p[1] << 8));
  DrawView();
}
