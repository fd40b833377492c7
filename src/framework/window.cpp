/*
 * Gives a framed group its window behaviour: closing, zooming, Tab focus and selection by number.
 * The group handles each event first, and the window acts on what is left. Flags decide both which
 * commands selection enables and whether close and zoom are obeyed. ZoomRect carries the bounds to
 * restore from one Zoom to the next.
 */
#include "framework/window.h"

#include "framework/frame.h"
#include "framework/scroll_bar.h"
#include "framework/text.h"

TWindow::TWindow(const TRect& bounds, const std::string& title, int16_t number)
    : TGroup(bounds), ZoomRect(GetBounds()), Number(number), Title(title) {
  State |= sfShadow;
  Options |= ofSelectable | ofTopSelect;
  GrowMode = gfGrowAll | gfGrowRel;
  Frame = new TFrame(GetExtent());
  Insert(Frame);
}

void TWindow::Close() {
  // A refusal leaves the window as it was. Otherwise it leaves its owner before the delete, so it
  // must have been created with new.
  if (!Valid(cmClose)) return;
  if (Owner) Owner->Remove(this);
  delete this;
}

std::string TWindow::GetTitle(int maxSize) const { return TextLeft(Title, maxSize); }

void TWindow::HandleEvent(TEvent& event) {
  TGroup::HandleEvent(event);
  switch (event.What) {
    case evCommand:
      switch (event.Message.Command) {
        case cmClose:
          // A null InfoPtr addresses whichever window receives the command; otherwise only the
          // window it names reacts.
          if ((Flags & wfClose) && (!event.Message.InfoPtr || event.Message.InfoPtr == this)) {
            // Cleared before Close, since ClearEvent is a member and this may be gone afterwards.
            ClearEvent(event);
            if (State & sfModal) {
              PutEvent(TEvent::Command(cmCancel));
            } else {
              Close();  // may delete this window: nothing of it is touched afterwards
            }
            return;
          }
          break;
        case cmZoom:
          if ((Flags & wfZoom) && (!event.Message.InfoPtr || event.Message.InfoPtr == this)) {
            Zoom();
            ClearEvent(event);
          }
          break;
      }
      break;
    case evKeyDown:
      if (event.KeyDown.KeyCode == kbTab) {
        FocusNext(false);
        ClearEvent(event);
      } else if (event.KeyDown.KeyCode == kbShiftTab) {
        FocusNext(true);
        ClearEvent(event);
      }
      break;
    case evBroadcast:
      if (event.Message.Command == cmSelectWindowNum && event.Message.InfoLong == Number &&
          (Options & ofSelectable)) {
        Select();
        ClearEvent(event);
      }
      break;
  }
}

void TWindow::SetState(uint16_t state, bool enable) {
  TGroup::SetState(state, enable);
  if (state & sfSelected) {
    // This re-enters SetState, but sfActive lacks the sfSelected bit, so the recursion stops
    // there.
    SetState(sfActive, enable);
    if (enable) {
      EnableCommands({cmNext, cmPrev});
      if (Flags & wfClose) EnableCommand(cmClose);
      if (Flags & wfZoom) EnableCommand(cmZoom);
      if (Flags & (wfMove | wfGrow)) EnableCommand(cmResize);
    } else {
      // The command set is shared by all views, so these go off whatever this window's Flags are.
      DisableCommands({cmNext, cmPrev, cmClose, cmZoom, cmResize});
    }
  }
}

void TWindow::SizeLimits(TPoint& min, TPoint& max) {
  TView::SizeLimits(min, max);
  min = {16, 6};
}

const TPalette* TWindow::GetPalette() const { return &WindowPalette(Palette); }

TScrollBar* TWindow::StandardScrollBar(uint16_t options) {
  TRect r = GetExtent();
  // In a 40 by 20 window the vertical bar takes column 39, rows 1 to 18, and the horizontal one
  // row 19, columns 2 to 37, leaving the corners to the frame.
  if (options & sbVertical)
    r = TRect(r.B.X - 1, r.A.Y + 1, r.B.X, r.B.Y - 1);
  else
    r = TRect(r.A.X + 2, r.B.Y - 1, r.B.X - 2, r.B.Y);
  auto* bar = new TScrollBar(r);
  Insert(bar);
  if (options & sbHandleKeyboard) bar->Options |= ofPostProcess;
  return bar;
}

void TWindow::Zoom() {
  TPoint min, max;
  SizeLimits(min, max);
  // Any size but the maximum counts as unzoomed, so a window resized after zooming saves its new
  // bounds and zooms again.
  if (!(Size == max)) {
    ZoomRect = GetBounds();
    TRect r(0, 0, max.X, max.Y);
    Locate(r);
  } else {
    TRect r = ZoomRect;
    Locate(r);
  }
}
