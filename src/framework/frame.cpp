/*
 * Draws a window's border, title, number and icons, and turns mouse presses on them into actions
 * on the owner window. The owner's Flags and the active state decide what is drawn and what
 * reacts, and the icon columns in Draw and HandleEvent have to agree. Closing and zooming are
 * posted as commands, while moving and resizing run at once through the window's DragView.
 */
#include "framework/frame.h"

#include "base/cp866.h"
#include "framework/text.h"
#include "framework/window.h"

TFrame::TFrame(const TRect& bounds) : TView(bounds) {
  GrowMode = gfGrowHiX | gfGrowHiY;
  EventMask |= evBroadcast;
}

const TPalette* TFrame::GetPalette() const {
  // passive frame, passive title, active frame, active title, icons
  static const TPalette palette = "\x01\x01\x02\x02\x03";
  return &palette;
}

void TFrame::Draw() {
  auto* window = dynamic_cast<TWindow*>(Owner);
  // A window being dragged is drawn like a passive one, with single lines and no icons.
  bool active = (State & sfActive) && !(State & sfDragging);
  uint8_t frameAttr = MapColor(active ? 3 : 1);
  uint8_t titleAttr = MapColor(active ? 4 : 2);
  uint8_t iconAttr = MapColor(5);
  uint8_t fillAttr = MapColor(1);
  // Double lines while the window is active, single lines otherwise.
  const char32_t* box = active ? U"╔═╗║╚╝" : U"┌─┐│└┘";
  int w = Size.X;
  TDrawBuffer b(w);
  // Top line.
  b.MoveChar(0, box[1], frameAttr, w);
  b.PutChar(0, box[0]);
  b.PutChar(w - 1, box[2]);
  if (window) {
    int room = w - 10;
    if (window->Number != wnNoNumber && window->Number < 10) room -= 4;
    if (room > 0) {
      std::string title = window->GetTitle(room);
      int len = TextWidth(title);
      if (len > 0) {
        // Centred, with a blank at each side: at width 40 a 12-cell title starts at column 14, and
        // the blanks stand at 13 and 26.
        int x = (w - len) / 2;
        b.MoveChar(x - 1, U' ', titleAttr, 1);
        b.MoveStr(x, title, titleAttr);
        b.MoveChar(x + len, U' ', titleAttr, 1);
      }
    }
    if (window->Number != wnNoNumber && window->Number < 10 && w > 8) {
      int x = w - 3;
      // The zoom icon takes columns w - 5 to w - 3, so the number moves from w - 3 to w - 7.
      if (active && (window->Flags & wfZoom)) x -= 4;
      b.MoveChar(x, char32_t(U'0' + window->Number), frameAttr, 1);
    }
    if (active && (window->Flags & wfClose) && w > 6) {
      b.MoveStr(2, "[", frameAttr);
      b.MoveStr(3, "■", iconAttr);
      b.MoveStr(4, "]", frameAttr);
    }
    if (active && (window->Flags & wfZoom) && w > 10) {
      b.MoveStr(w - 5, "[", frameAttr);
      b.MoveStr(w - 4, "↑", iconAttr);
      b.MoveStr(w - 3, "]", frameAttr);
    }
  }
  WriteLine(0, 0, w, 1, b);
  // Sides and the interior.
  TDrawBuffer m(w);
  m.MoveChar(0, U' ', fillAttr, w);
  m.MoveChar(0, box[3], frameAttr, 1);
  m.MoveChar(w - 1, box[3], frameAttr, 1);
  // One buffer serves all the interior rows; a frame of two rows or fewer has none.
  if (Size.Y > 2) WriteLine(0, 1, w, Size.Y - 2, m);
  // Bottom line.
  TDrawBuffer e(w);
  e.MoveChar(0, box[1], frameAttr, w);
  e.PutChar(0, box[4]);
  e.PutChar(w - 1, box[5]);
  // These are the two cells that HandleEvent accepts for resizing.
  if (active && window && (window->Flags & wfGrow) && w > 2) e.MoveStr(w - 2, "─┘", iconAttr);
  if (Size.Y > 1) WriteLine(0, Size.Y - 1, w, 1, e);
}

void TFrame::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  auto* window = dynamic_cast<TWindow*>(Owner);
  if (event.What != evMouseDown || !window) return;
  TPoint p = MakeLocal(event.Mouse.Where);
  bool active = State & sfActive;
  if (p.Y == 0) {
    if (active && (window->Flags & wfClose) && p.X >= 2 && p.X <= 4) {
      // The close icon acts on release over it.
      while (MouseEvent(event, evMouseMove | evMouseAuto)) {
      }
      // Releasing elsewhere cancels the close, but the press is still used up.
      TPoint q = MakeLocal(event.Mouse.Where);
      if (q.Y == 0 && q.X >= 2 && q.X <= 4) PutEvent(TEvent::Command(cmClose, window));
      ClearEvent(event);
      return;
    }
    if (active && (window->Flags & wfZoom) && p.X >= Size.X - 5 && p.X <= Size.X - 3) {
      PutEvent(TEvent::Command(cmZoom, window));
      ClearEvent(event);
      return;
    }
    // Tested before the move, which would otherwise take the second click as the start of a drag.
    // It works on an inactive window too.
    if ((event.Mouse.EventFlags & meDoubleClick) && (window->Flags & wfZoom)) {
      PutEvent(TEvent::Command(cmZoom, window));
      ClearEvent(event);
      return;
    }
    if (window->Flags & wfMove) {
      // The window is dragged within its owner's extent, or within its own bounds when it has no
      // owner.
      TRect limits = window->Owner ? window->Owner->GetExtent() : window->GetBounds();
      TPoint min, max;
      window->SizeLimits(min, max);
      window->DragView(event, window->DragMode | dmDragMove, limits, min, max);
      ClearEvent(event);
    }
    return;
  }
  if (active && (window->Flags & wfGrow) && p.Y == Size.Y - 1 && p.X >= Size.X - 2) {
    TRect limits = window->Owner ? window->Owner->GetExtent() : window->GetBounds();
    TPoint min, max;
    window->SizeLimits(min, max);
    window->DragView(event, window->DragMode | dmDragGrow, limits, min, max);
    ClearEvent(event);
  }
}

void TFrame::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  // Both states change the colours and the line style that Draw picks.
  if (state & (sfActive | sfDragging)) DrawView();
}
