// The real terminal: ncursesw output in UTF-8 on the controlling terminal (/dev/tty), input read
// and decoded by our own parser (keys of xterm, tmux/screen, the Linux console and the terminfo
// entry; xterm mouse reports; bracketed paste).
//
// While it is up, standard error is kept in a temporary file and written out after the terminal
// is given back. The terminal is restored on destruction, on SIGINT, SIGTERM and SIGHUP (then the
// process ends with the signal), and around Ctrl+Z.
#pragma once
#include <memory>

#include "framework/terminal/terminal.h"

class TNcursesTerminal : public TTerminal {
 public:
  // Takes over the controlling terminal; throws std::runtime_error when it cannot.
  TNcursesTerminal();
  ~TNcursesTerminal() override;
  TNcursesTerminal(const TNcursesTerminal&) = delete;
  TNcursesTerminal& operator=(const TNcursesTerminal&) = delete;

  TPoint Size() const override;
  int ColorMode() const override;
  bool ShowsBraille() const override;
  void Write(const TScreenBuffer& screen) override;
  void SetCursor(TPoint where, TCursorShape shape) override;
  TInputResult Read(TEvent& event, int timeoutMs) override;
  uint64_t NowMs() override;
  void Suspend() override;
  void Resume() override;

  struct TImpl;

 private:
  std::unique_ptr<TImpl> impl_;
};
