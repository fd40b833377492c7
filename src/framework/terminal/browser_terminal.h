// The screen of the web page: the WebAssembly build's terminal. The cells go to the page's rows
// (one element a row inside the element with id "screen"), row by row as they change; the page
// sends keys, mouse, paste and size changes as records (browser_input.h). A wait for input
// gives the browser back until a record comes or the time is up (Asyncify), so the program's
// blocking event loop runs as it does on a terminal.
//
// The page's script provides the object StroymehPage with drawRow, setCursor, size, waitInput,
// takeInput, idle and ended (web/index.html).
#pragma once

#include "framework/terminal/terminal.h"

class TBrowserTerminal : public TTerminal {
 public:
  TBrowserTerminal();
  // Tells the page that the program has ended.
  ~TBrowserTerminal() override;
  TBrowserTerminal(const TBrowserTerminal&) = delete;
  TBrowserTerminal& operator=(const TBrowserTerminal&) = delete;

  TPoint Size() const override { return size_; }
  int ColorMode() const override;
  void Write(const TScreenBuffer& screen) override;
  void SetCursor(TPoint where, TCursorShape shape) override;
  TInputResult Read(TEvent& event, int timeoutMs) override;
  uint64_t NowMs() override;

 private:
  TPoint size_;
  TScreenBuffer front_;
  TPoint cursor_{-1, -1};
  TCursorShape cursorShape_ = TCursorShape::Hidden;
  bool cursorKnown_ = false;
};
