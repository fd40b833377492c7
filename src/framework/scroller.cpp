/*
 * Keeps Delta, the offset of the visible part, in step with two optional scroll bars. A bar's
 * broadcast returns through HandleEvent to ScrollDraw, which copies both values into Delta and
 * redraws if it moved. While drawLock_ is set Delta still follows but the redraw is held back, so
 * setting both bars does not draw twice.
 */
#include "framework/scroller.h"

#include <algorithm>

#include "framework/scroll_bar.h"

TScroller::TScroller(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar)
    : TView(bounds), HScrollBar(hScrollBar), VScrollBar(vScrollBar) {
  Options |= ofSelectable;
  EventMask |= evBroadcast | evMouseWheel;
}

const TPalette* TScroller::GetPalette() const {
  // normal text, selected text
  static const TPalette palette = "\x06\x07";
  return &palette;
}

void TScroller::ChangeBounds(const TRect& bounds) {
  SetBounds(bounds);
  drawLock_ = true;
  // The limits are unchanged, but the bars' ranges and page steps depend on the new Size.
  SetLimit(Limit.X, Limit.Y);
  drawLock_ = false;
  ScrollDraw();
  DrawView();
}

void TScroller::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What == evBroadcast && event.Message.Command == cmScrollBarChanged &&
      (event.Message.InfoPtr == HScrollBar || event.Message.InfoPtr == VScrollBar)) {
    ScrollDraw();
  } else if (event.What == evMouseWheel && VScrollBar) {
    VScrollBar->SetValue(VScrollBar->Value + (event.Mouse.Wheel == mwUp ? -3 : 3));
    ClearEvent(event);
  }
}

void TScroller::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  if (state & (sfActive | sfSelected)) {
    ShowSBar(HScrollBar);
    ShowSBar(VScrollBar);
  }
}

void TScroller::ShowSBar(TScrollBar* bar) {
  if (bar) bar->DrawView();
}

void TScroller::ScrollDraw() {
  TPoint d(HScrollBar ? HScrollBar->Value : 0, VScrollBar ? VScrollBar->Value : 0);
  if (!(d == Delta)) {
    Delta = d;
    if (!drawLock_) DrawView();
  }
}

void TScroller::ScrollTo(int x, int y) {
  drawLock_ = true;
  if (HScrollBar) HScrollBar->SetValue(x);
  if (VScrollBar) VScrollBar->SetValue(y);
  drawLock_ = false;
  ScrollDraw();
  // Delta may already have moved under the lock, in which case ScrollDraw finds no difference and
  // draws nothing.
  DrawView();
}

void TScroller::SetLimit(int x, int y) {
  Limit = {x, y};
  drawLock_ = true;
  // An area 200 wide in a view 80 wide scrolls from 0 to 120 and pages by 79, so one column stays
  // in sight. An area that fits gets the range 0..0.
  if (HScrollBar)
    HScrollBar->SetParams(HScrollBar->Value, 0, std::max(0, x - Size.X), std::max(1, Size.X - 1),
                          HScrollBar->ArStep);
  if (VScrollBar)
    VScrollBar->SetParams(VScrollBar->Value, 0, std::max(0, y - Size.Y), std::max(1, Size.Y - 1),
                          VScrollBar->ArStep);
  drawLock_ = false;
  ScrollDraw();
}
