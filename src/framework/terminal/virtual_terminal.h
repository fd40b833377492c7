// The virtual screen of the tests: a cell buffer with attributes, fed with scripted keys and
// mouse events. A test queues input, runs the application (or a modal dialog) and reads the
// screen back as text rows and attributes.
//
//   TVirtualTerminal term(80, 25);
//   TApplication app(&term);                   // the application draws on the virtual screen
//   term.PushKey(kbTab); term.PushKey(kbEnter);
//   uint16_t answer = WideMessageBox("\x03Да или нет?", nullptr, 0x0300);
//
// When the program waits for input and the queue is empty, WhenIdle is called (it may inspect
// the screen and queue more); if the queue is still empty, TScriptExhausted is thrown.
#pragma once
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/terminal/terminal.h"

class TScriptExhausted : public std::runtime_error {
 public:
  TScriptExhausted() : std::runtime_error("the scripted input ran out") {}
};

class TVirtualTerminal : public TTerminal {
 public:
  explicit TVirtualTerminal(int width = 80, int height = 25, int colorMode = 0 /* apColor */);

  // --- scripting ---
  // A key by its code. Alt codes get the Latin letter of their key as CharCode and the Alt shift
  // state unless given; kbChar needs the character.
  void PushKey(uint16_t keyCode, char32_t ch = 0, uint16_t controlKeyState = 0);
  // Typed characters, one key event each ('\r' gives kbEnter, '\t' kbTab).
  void PushText(const std::string& utf8);
  // Alt with a character: a Latin letter, a digit or a Cyrillic letter as a Russian layout sends.
  void PushAlt(char32_t ch);
  void PushPaste(const std::string& utf8);
  void PushMouseDown(TPoint where, uint8_t buttons = 0x01, uint16_t controlKeyState = 0);
  void PushMouseUp(TPoint where, uint8_t buttons = 0x01);
  void PushMouseMove(TPoint where, uint8_t buttons = 0x01);
  void PushWheel(TPoint where, bool up);
  // Down and up at one place.
  void PushClick(TPoint where, uint8_t buttons = 0x01);
  // Down at from, moves along to `to` one cell at a time, up at `to`.
  void PushDrag(TPoint from, TPoint to);
  void PushResize(int width, int height);
  // Lets the clock run: the next wait times out after ms (the loop goes idle once).
  void PushWait(int ms);
  void PushEvent(const TEvent& event);
  size_t Pending() const { return queue_.size(); }
  void ClearScript() { queue_.clear(); }

  std::function<void(TVirtualTerminal&)> WhenIdle;

  // --- the screen ---
  const TScreenBuffer& Screen() const { return screen_; }
  std::string Row(int y) const;  // UTF-8, trailing blanks kept
  std::string Text(int x, int y, int length) const;
  std::vector<std::string> Rows() const;
  std::string Dump() const;  // all rows, each ending with '\n'
  char32_t CharAt(int x, int y) const { return screen_.At(x, y).Ch; }
  uint8_t AttrAt(int x, int y) const { return screen_.At(x, y).Attr; }
  // Where a UTF-8 text first appears (row by row); (-1, -1) when nowhere.
  TPoint Find(const std::string& utf8) const;
  TPoint CursorPos() const { return cursor_; }
  TCursorShape CursorShape() const { return cursorShape_; }
  int WriteCount() const { return writes_; }
  uint64_t Clock() const { return now_; }
  void AdvanceClock(uint64_t ms) { now_ += ms; }

  // --- TTerminal ---
  TPoint Size() const override { return {screen_.Width(), screen_.Height()}; }
  int ColorMode() const override { return colorMode_; }
  bool ShowsBraille() const override { return showsBraille_; }
  void SetShowsBraille(bool shows) { showsBraille_ = shows; }
  void Write(const TScreenBuffer& screen) override;
  void SetCursor(TPoint where, TCursorShape shape) override;
  TInputResult Read(TEvent& event, int timeoutMs) override;
  uint64_t NowMs() override { return now_; }

 private:
  struct TItem {
    enum { Event, Resize, Wait } Kind;
    TEvent Ev;
    int A = 0;
    int B = 0;
  };
  void PushMouse(uint16_t what, TPoint where, uint8_t buttons, uint16_t controlKeyState);
  std::deque<TItem> queue_;
  TScreenBuffer screen_;
  int colorMode_;
  bool showsBraille_ = true;
  TPoint cursor_;
  TCursorShape cursorShape_ = TCursorShape::Hidden;
  int writes_ = 0;
  uint64_t now_ = 1000000;
};
