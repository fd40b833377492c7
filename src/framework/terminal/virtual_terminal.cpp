/*
 * Plays a scripted session against the program. The Push methods append key, mouse, resize and
 * wait items to one queue, and Read takes them from the front in order, so a size change or the
 * passing of time happens when its turn comes. Write copies the program's frame into the
 * terminal's own buffer, which Row, Text, Find and Dump then read back. Read moves the clock by
 * the scripted waits, not by real time.
 */
#include "framework/terminal/virtual_terminal.h"

#include "base/cp866.h"
#include "framework/keys.h"

TVirtualTerminal::TVirtualTerminal(int width, int height, int colorMode)
    : screen_(width, height), colorMode_(colorMode) {}

void TVirtualTerminal::PushEvent(const TEvent& event) {
  TItem item{TItem::Event, event};
  queue_.push_back(item);
}

void TVirtualTerminal::PushKey(uint16_t keyCode, char32_t ch, uint16_t controlKeyState) {
  TEvent e;
  e.What = evKeyDown;
  e.KeyDown.KeyCode = keyCode;
  e.KeyDown.CharCode = ch;
  e.KeyDown.ControlKeyState = controlKeyState;
  char32_t altChar = GetAltChar(keyCode);
  if (altChar != 0) {
    // A character passed by the caller wins over the derived one; the Alt state is added either
    // way.
    if (ch == 0) e.KeyDown.CharCode = altChar;
    e.KeyDown.ControlKeyState |= kbAltShift;
  }
  if (keyCode == kbShiftTab) e.KeyDown.ControlKeyState |= kbShift;
  PushEvent(e);
}

void TVirtualTerminal::PushText(const std::string& utf8) {
  // Each break character counts by itself, so "\r\n" queues two kbEnter events.
  for (char32_t c : Utf8ToU32(utf8)) {
    if (c == U'\r' || c == U'\n')
      PushKey(kbEnter);
    else if (c == U'\t')
      PushKey(kbTab);
    else
      PushKey(kbChar, c);
  }
}

void TVirtualTerminal::PushAlt(char32_t ch) {
  TEvent e;
  e.What = evKeyDown;
  e.KeyDown.KeyCode = GetAltCode(ch);
  // The character stays as passed, so a Cyrillic letter reaches the program as itself beside the
  // key code.
  e.KeyDown.CharCode = ch;
  e.KeyDown.ControlKeyState = kbAltShift;
  PushEvent(e);
}

void TVirtualTerminal::PushPaste(const std::string& utf8) {
  TEvent e;
  e.What = evKeyDown;
  e.KeyDown.KeyCode = kbPaste;
  // The whole text travels in one event, line breaks included, and not as single keys.
  e.KeyDown.Text = utf8;
  PushEvent(e);
}

void TVirtualTerminal::PushMouse(uint16_t what, TPoint where, uint8_t buttons,
                                 uint16_t controlKeyState) {
  TEvent e;
  e.What = what;
  e.Mouse.Where = where;
  e.Mouse.Buttons = buttons;
  e.Mouse.ControlKeyState = controlKeyState;
  PushEvent(e);
}

void TVirtualTerminal::PushMouseDown(TPoint where, uint8_t buttons, uint16_t controlKeyState) {
  PushMouse(evMouseDown, where, buttons, controlKeyState);
}
void TVirtualTerminal::PushMouseUp(TPoint where, uint8_t buttons) {
  PushMouse(evMouseUp, where, buttons, 0);
}
void TVirtualTerminal::PushMouseMove(TPoint where, uint8_t buttons) {
  PushMouse(evMouseMove, where, buttons, 0);
}

void TVirtualTerminal::PushWheel(TPoint where, bool up) {
  TEvent e;
  e.What = evMouseWheel;
  e.Mouse.Where = where;
  e.Mouse.Wheel = up ? mwUp : mwDown;
  PushEvent(e);
}

void TVirtualTerminal::PushClick(TPoint where, uint8_t buttons) {
  PushMouseDown(where, buttons);
  PushMouseUp(where, buttons);
}

void TVirtualTerminal::PushDrag(TPoint from, TPoint to) {
  PushMouseDown(from);
  TPoint p = from;
  // Both axes step together until each arrives, so the path starts diagonally: from (2,1) to (5,2)
  // the moves are (3,2), (4,2), (5,2). With equal ends there is a press and a release but no move.
  while (!(p == to)) {
    if (p.X != to.X) p.X += p.X < to.X ? 1 : -1;
    if (p.Y != to.Y) p.Y += p.Y < to.Y ? 1 : -1;
    PushMouseMove(p);
  }
  PushMouseUp(to);
}

void TVirtualTerminal::PushResize(int width, int height) {
  // The new size travels in A and B; the screen keeps its old one until Read reaches this item.
  TItem item{TItem::Resize, TEvent{}, width, height};
  queue_.push_back(item);
}

void TVirtualTerminal::PushWait(int ms) {
  TItem item{TItem::Wait, TEvent{}, ms, 0};
  queue_.push_back(item);
}

std::string TVirtualTerminal::Row(int y) const { return Text(0, y, screen_.Width()); }

std::string TVirtualTerminal::Text(int x, int y, int length) const {
  std::u32string s;
  if (y < 0 || y >= screen_.Height()) return {};
  // Columns left of the screen are skipped but still count towards length: x = -2 with length 5
  // gives columns 0 to 2.
  for (int i = x; i < x + length && i < screen_.Width(); ++i)
    if (i >= 0) s += screen_.At(i, y).Ch;
  return U32ToUtf8(s);
}

std::vector<std::string> TVirtualTerminal::Rows() const {
  std::vector<std::string> rows;
  for (int y = 0; y < screen_.Height(); ++y) rows.push_back(Row(y));
  return rows;
}

std::string TVirtualTerminal::Dump() const {
  std::string out;
  for (int y = 0; y < screen_.Height(); ++y) out += Row(y) + "\n";
  return out;
}

TPoint TVirtualTerminal::Find(const std::string& utf8) const {
  std::u32string needle = Utf8ToU32(utf8);
  for (int y = 0; y < screen_.Height(); ++y) {
    // Searching code points instead of UTF-8 bytes makes the found index the column itself. A text
    // that runs over a row's end is not found.
    std::u32string row;
    for (int x = 0; x < screen_.Width(); ++x) row += screen_.At(x, y).Ch;
    size_t p = row.find(needle);
    if (p != std::u32string::npos) return {int(p), y};
  }
  return {-1, -1};
}

void TVirtualTerminal::Write(const TScreenBuffer& screen) {
  // The screen keeps its own size; a buffer of another size (before a resize is taken) is
  // copied as far as both reach.
  for (int y = 0; y < screen_.Height() && y < screen.Height(); ++y)
    for (int x = 0; x < screen_.Width() && x < screen.Width(); ++x)
      screen_.At(x, y) = screen.At(x, y);
  ++writes_;
}

void TVirtualTerminal::SetCursor(TPoint where, TCursorShape shape) {
  cursor_ = where;
  cursorShape_ = shape;
}

TInputResult TVirtualTerminal::Read(TEvent& event, int timeoutMs) {
  if (queue_.empty() && WhenIdle) WhenIdle(*this);
  if (queue_.empty()) throw TScriptExhausted();
  // A copy, because the cases below pop the queue before they use the item.
  TItem item = queue_.front();
  switch (item.Kind) {
    case TItem::Event:
      queue_.pop_front();
      event = item.Ev;
      return TInputResult::Event;
    case TItem::Resize:
      queue_.pop_front();
      screen_.Resize(item.A, item.B);
      return TInputResult::Resized;
    case TItem::Wait:
      // The wait runs out in steps of the program's timeout, so timers fire in order.
      if (timeoutMs >= 0 && timeoutMs < item.A) {
        // The item stays in front with the time left: a wait of 250 read with a timeout of 100
        // shrinks to 150, then 50, and the third call removes it.
        queue_.front().A -= timeoutMs;
        now_ += uint64_t(timeoutMs);
      } else {
        // A negative timeout also comes here: the whole wait passes in one call.
        queue_.pop_front();
        now_ += uint64_t(item.A);
      }
      return TInputResult::Timeout;
  }
  return TInputResult::Timeout;
}
