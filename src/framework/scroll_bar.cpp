/*
 * Maps a value within a range to a thumb position and turns clicks, drags, the wheel and keys into
 * new values. The setters all end in SetParams, which clamps the value, redraws when something
 * visible changed and broadcasts only when the value itself did. Listeners get the bar in the
 * message and read Value from it.
 */
#include "framework/scroll_bar.h"

#include <algorithm>

#include "framework/group.h"

TScrollBar::TScrollBar(const TRect& bounds) : TView(bounds) {
  if (Vertical())
    GrowMode = gfGrowLoX | gfGrowHiX | gfGrowHiY;
  else
    GrowMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
  EventMask |= evMouseWheel | evMouseAuto;
}

const TPalette* TScrollBar::GetPalette() const {
  // page area, arrows, indicator
  static const TPalette palette = "\x04\x05\x05";
  return &palette;
}

// The two arrow cells are taken off; a bar shorter than two cells gives 0.
int TScrollBar::Length() const { return std::max(0, (Vertical() ? Size.Y : Size.X) - 2); }

int TScrollBar::ThumbPos() const {
  int len = Length();
  // A single cell or an empty range pins the thumb to cell 1, which also avoids dividing by a zero
  // span.
  if (len <= 1 || MaxVal <= MinVal) return 1;
  long span = long(MaxVal) - MinVal;
  // Half the span is added to round to the nearest cell: with Length 10, range 0..100 and Value
  // 50, (450 + 50) / 100 = 5, so the thumb is at cell 6.
  return 1 + int(((long(Value) - MinVal) * (len - 1) + span / 2) / span);
}

void TScrollBar::Draw() {
  bool v = Vertical();
  int n = v ? Size.Y : Size.X;
  TDrawBuffer b(std::max(n, 1));
  uint8_t page = MapColor(1);
  uint8_t arrows = MapColor(2);
  b.MoveChar(0, U'░', page, n);
  b.MoveChar(0, v ? U'▲' : U'◄', arrows, 1);
  if (n > 1) b.MoveChar(n - 1, v ? U'▼' : U'►', arrows, 1);
  if (Length() > 0) b.MoveChar(ThumbPos(), U'■', MapColor(3), 1);
  if (v) {
    // The strip was built as a row, so a vertical bar writes it out one cell per line.
    for (int y = 0; y < n; ++y) {
      TDrawBuffer c(1);
      c[0] = b[y];
      WriteLine(0, y, 1, 1, c);
    }
  } else {
    WriteLine(0, 0, n, 1, b);
  }
}

int TScrollBar::PartAt(TPoint local) const {
  bool v = Vertical();
  int p = v ? local.Y : local.X;
  // Points beyond either end count as the arrow there.
  if (p <= 0) return v ? sbUpArrow : sbLeftArrow;
  if (p >= Length() + 1) return v ? sbDownArrow : sbRightArrow;
  int thumb = ThumbPos();
  if (p == thumb) return sbIndicator;
  if (p < thumb) return v ? sbPageUp : sbPageLeft;
  return v ? sbPageDown : sbPageRight;
}

int TScrollBar::ScrollStep(int part) {
  // Bit 1 of the part code picks the page step, bit 0 the direction: sbPageDown (7) gives +PgStep,
  // sbUpArrow (4) gives -ArStep.
  int step = (part & 2) ? PgStep : ArStep;
  return (part & 1) ? step : -step;
}

void TScrollBar::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  switch (event.What) {
    case evMouseDown: {
      Message(Owner, evBroadcast, cmScrollBarClicked, this);
      int part = PartAt(MakeLocal(event.Mouse.Where));
      if (part == sbIndicator) {
        int len = Length();
        do {
          TPoint p = MakeLocal(event.Mouse.Where);
          // A pointer dragged past an end stays at that end; max(1, len) keeps the clamp bounds in
          // order when the bar has no inner cells.
          int pos = std::clamp(Vertical() ? p.Y : p.X, 1, std::max(1, len));
          if (len > 1) {
            long span = long(MaxVal) - MinVal;
            // The inverse of ThumbPos: with Length 10 and range 0..100, cell 6 gives (500 + 4) / 9
            // = 56, which ThumbPos maps back to cell 6.
            SetValue(MinVal + int(((pos - 1) * span + (len - 1) / 2) / (len - 1)));
          }
        } while (MouseEvent(event, evMouseMove));
      } else {
        do {
          // Steps only while the pointer is on the part first pressed, so paging stops once the
          // thumb arrives under it.
          if (MouseInView(event.Mouse.Where) && PartAt(MakeLocal(event.Mouse.Where)) == part)
            SetValue(Value + ScrollStep(part));
        } while (MouseEvent(event, evMouseAuto));
      }
      ClearEvent(event);
      break;
    }
    case evMouseWheel:
      SetValue(Value + (event.Mouse.Wheel == mwUp ? -3 : 3) * ArStep);
      ClearEvent(event);
      break;
    case evKeyDown:
      if (State & sfVisible) {
        // A part of -1 means that v already holds the target, as for the jumps to either end.
        // Other keys return uncleared, so they remain for other views.
        int part = -1;
        int v = Value;
        if (Vertical()) {
          switch (event.KeyDown.KeyCode) {
            case kbUp:
              part = sbUpArrow;
              break;
            case kbDown:
              part = sbDownArrow;
              break;
            case kbPgUp:
              part = sbPageUp;
              break;
            case kbPgDn:
              part = sbPageDown;
              break;
            case kbCtrlPgUp:
              v = MinVal;
              break;
            case kbCtrlPgDn:
              v = MaxVal;
              break;
            default:
              return;
          }
        } else {
          switch (event.KeyDown.KeyCode) {
            case kbLeft:
              part = sbLeftArrow;
              break;
            case kbRight:
              part = sbRightArrow;
              break;
            case kbCtrlLeft:
              part = sbPageLeft;
              break;
            case kbCtrlRight:
              part = sbPageRight;
              break;
            case kbHome:
              v = MinVal;
              break;
            case kbEnd:
              v = MaxVal;
              break;
            default:
              return;
          }
        }
        if (part >= 0) v = Value + ScrollStep(part);
        SetValue(v);
        ClearEvent(event);
      }
      break;
  }
}

void TScrollBar::ScrollDraw() { Message(Owner, evBroadcast, cmScrollBarChanged, this); }

void TScrollBar::SetParams(int value, int minVal, int maxVal, int pgStep, int arStep) {
  // An inverted range collapses to minVal; std::clamp needs its bounds in order.
  if (maxVal < minVal) maxVal = minVal;
  value = std::clamp(value, minVal, maxVal);
  int old = Value;
  // The steps are not drawn, so changing only them causes neither a redraw nor a broadcast.
  bool changed = value != Value || minVal != MinVal || maxVal != MaxVal;
  Value = value;
  MinVal = minVal;
  MaxVal = maxVal;
  PgStep = pgStep;
  ArStep = arStep;
  if (changed) DrawView();
  // Sent after all fields are stored, so a handler sees a consistent bar.
  if (old != Value) ScrollDraw();
}

void TScrollBar::SetRange(int minVal, int maxVal) {
  SetParams(Value, minVal, maxVal, PgStep, ArStep);
}
void TScrollBar::SetStep(int pgStep, int arStep) {
  SetParams(Value, MinVal, MaxVal, pgStep, arStep);
}
void TScrollBar::SetValue(int value) { SetParams(value, MinVal, MaxVal, PgStep, ArStep); }
