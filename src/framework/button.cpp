/*
 * Draws a push button with a shadow and turns mouse, keyboard and broadcast events into one call
 * of Press, which sends the command. The default role moves between buttons by broadcasts through
 * the owner: a focused normal button takes it, and the bfDefault button gives it up and gets it
 * back later. The disabled state follows the command set.
 */
#include "framework/button.h"

#include "framework/group.h"
#include "framework/text.h"

TButton::TButton(const TRect& bounds, const std::string& title, uint16_t command, uint16_t flags)
    : TView(bounds),
      Title(title),
      Command(command),
      Flags(flags),
      AmDefault((flags & bfDefault) != 0) {
  // Pre- and post-processing let the button see keys while another view has the focus, which its
  // hot letter depends on.
  Options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
  EventMask |= evBroadcast;
  if (!CommandEnabled(command)) State |= sfDisabled;
}

TButton::~TButton() = default;

const TPalette* TButton::GetPalette() const {
  // normal, default, selected, disabled text; normal, default, selected shortcut; shadow
  static const TPalette palette = "\x0A\x0B\x0C\x0D\x0E\x0E\x0E\x0F";
  return &palette;
}

void TButton::Draw() { DrawState(pressed_); }

void TButton::DrawState(bool down) {
  uint16_t color;
  // The tests run by priority: disabled beats selected, which beats default. The low byte picks
  // the palette entry of the caption, the high byte that of its shortcut letter.
  if (State & sfDisabled)
    color = GetColor(0x0404);
  else if ((State & sfSelected) && (State & sfActive))
    color = GetColor(0x0703);
  else if (AmDefault)
    color = GetColor(0x0602);
  else
    color = GetColor(0x0501);
  uint8_t body = uint8_t(color & 0xFF);
  uint8_t shadow = MapColor(8);
  int s = Size.X - 1;  // the body; the last column and the last row are the shadow
  int titleRow = (Size.Y - 1) / 2;
  if (Size.Y < 2) titleRow = 0;
  for (int y = 0; y < Size.Y; ++y) {
    TDrawBuffer b(Size.X);
    b.MoveChar(0, U' ', shadow, Size.X);
    bool shadowRow = Size.Y >= 2 && y == Size.Y - 1;
    if (!shadowRow) {
      // Pressed, the body moves one column right over the shadow column. A 10-wide button has s =
      // 9, so a 2-letter caption starts at column 3, or at column 4 when pressed.
      int x0 = down ? 1 : 0;
      b.MoveChar(x0, U' ', body, s);
      if (!down) b.MoveChar(s, y == 0 ? U'▄' : U'█', shadow, 1);
      if (y == titleRow) {
        int len = CStrLen(Title);
        int x = (Flags & bfLeftJust) ? 1 : (s - len) / 2;
        if (x < 0) x = 0;
        b.MoveCStr(x0 + x, Title, color, s - x);
      }
    } else if (!down) {
      b.MoveChar(1, U'▀', shadow, s);
    }
    WriteLine(0, y, Size.X, 1, b);
  }
}

void TButton::HandleEvent(TEvent& event) {
  // Swallowed before the base class sees it, so a click on a disabled button has no effect at all.
  if (event.What == evMouseDown && (State & sfDisabled)) {
    ClearEvent(event);
    return;
  }
  TView::HandleEvent(event);
  switch (event.What) {
    case evMouseDown: {
      // The shadow is excluded: a 10 x 2 button reacts only on columns 0..8 of row 0.
      TRect body(0, 0, Size.X - 1, Size.Y >= 2 ? Size.Y - 1 : Size.Y);
      bool down = false;
      do {
        bool inside = body.Contains(MakeLocal(event.Mouse.Where));
        if (inside != down) {
          down = inside;
          pressed_ = down;
          DrawView();
        }
      } while (MouseEvent(event, evMouseMove | evMouseAuto));
      pressed_ = false;
      DrawView();
      // The release position decides, so dragging off the button before letting go cancels the
      // click.
      if (body.Contains(MakeLocal(event.Mouse.Where))) Press();
      ClearEvent(event);
      break;
    }
    case evKeyDown: {
      const TKeyDownEvent& key = event.KeyDown;
      char32_t hot = HotKeyOf(Title);
      // A plain letter counts only in the post-process phase, after the focused view has had its
      // chance to take it as text.
      bool plain = key.KeyCode == kbChar && Owner && Owner->Phase == TPhase::PostProcess;
      bool byHot = hot != 0 && (key.IsAlt() || plain) && HotKeyMatches(hot, key);
      bool bySpace = (State & sfFocused) && key.KeyCode == kbChar && key.CharCode == U' ' &&
                     Owner && Owner->Phase == TPhase::Focused;
      if ((byHot || bySpace) && !(State & sfDisabled)) {
        Press();
        ClearEvent(event);
      }
      break;
    }
    case evBroadcast:
      switch (event.Message.Command) {
        case cmDefault:
          if (AmDefault && !(State & sfDisabled)) {
            Press();
            ClearEvent(event);
          }
          break;
        case cmGrabDefault:
        case cmReleaseDefault:
          // A button ignores its own broadcast, and only the permanent default button answers.
          if ((Flags & bfDefault) && event.Message.InfoPtr != this) {
            AmDefault = event.Message.Command == cmReleaseDefault;
            DrawView();
          }
          break;
        case cmCommandSetChanged:
          // Equality means the two are out of step, as "disabled" and "enabled" should be
          // opposites; otherwise no state change is made.
          if (bool(State & sfDisabled) == CommandEnabled(Command))
            SetState(sfDisabled, !CommandEnabled(Command));
          break;
      }
      break;
  }
}

void TButton::SetState(uint16_t state, bool enable) {
  // The base class updates State first, since the redraw picks its colours from it.
  TView::SetState(state, enable);
  if (state & (sfSelected | sfActive)) DrawView();
  if (state & sfFocused) MakeDefault(enable);
}

// The permanent default button returns at once: its role changes only through the broadcasts of
// other buttons.
void TButton::MakeDefault(bool enable) {
  if (Flags & bfDefault) return;
  Message(Owner, evBroadcast, enable ? cmGrabDefault : cmReleaseDefault, this);
  AmDefault = enable;
  DrawView();
}

// The history broadcast goes out ahead of the command. A bfBroadcast command is delivered to the
// owner during this call, while a normal one is queued as an event; both carry the button as
// sender.
void TButton::Press() {
  Message(Owner, evBroadcast, cmRecordHistory, nullptr);
  if (Flags & bfBroadcast)
    Message(Owner, evBroadcast, Command, this);
  else
    PutEvent(TEvent::Command(Command, this));
}
