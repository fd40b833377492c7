// TProgram / TApplication: the application object. It owns the terminal (or borrows the one it
// is given), the desktop, the menu bar and the status line, and it is the source of every event:
// all views, modal ones too, get their events through its GetEvent.
//
// On a real terminal:   TApplication app;                 // ncursesw on /dev/tty
// In tests:             TVirtualTerminal term(80, 25);
//                       TApplication app(&term);
// A derived application chooses its menu bar and status line with static factories:
//   TMyApp() : TApplication(nullptr, {&TMyApp::InitStatusLine, &TMyApp::InitMenuBar}) {}
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "framework/group.h"
#include "framework/terminal/terminal.h"

class TDesktop;
class TMenuBar;
class TStatusLine;
class TWindow;
class TDialog;

struct TProgramInit {
  std::function<TStatusLine*(TRect)> StatusLine;  // empty: TProgram::InitStatusLine
  std::function<TMenuBar*(TRect)> MenuBar;        // empty: TProgram::InitMenuBar
  std::function<TDesktop*(TRect)> Desktop;        // empty: TProgram::InitDesktop
};

class TProgram : public TGroup {
 public:
  // terminal == nullptr: the platform's terminal (OpenDefaultTerminal) is created and owned
  // (throws when it cannot be taken over). Otherwise the terminal is borrowed and must outlive the
  // program.
  explicit TProgram(TTerminal* terminal = nullptr, const TProgramInit& init = {});
  ~TProgram() override;

  static TProgram* Application;
  static TDesktop* Desktop;
  static TMenuBar* MenuBar;
  static TStatusLine* StatusLine;
  static int AppPalette;  // apColor, apBlackWhite, apMonochrome

  // The default views: the desktop between the first and the last row, an empty menu bar on the
  // first row, a status line with Alt-X and F10 on the last.
  static TDesktop* InitDesktop(TRect extent);
  static TMenuBar* InitMenuBar(TRect extent);
  static TStatusLine* InitStatusLine(TRect extent);

  // The next event: a pending one, else the terminal's (the status line sees key and mouse
  // events first and turns its keys into commands). Idle runs before every wait; the wait lasts
  // until input, the next timer or the next full second (so clocks tick), never busy.
  void GetEvent(TEvent& event) override;
  void PutEvent(const TEvent& event) override;
  void HandleEvent(TEvent& event) override;  // cmQuit ends Run; Alt+1..9 select windows
  virtual void Idle();  // the status line follows the help context; command-set broadcasts
  virtual void Run();
  const TPalette* GetPalette() const override;
  void SetState(uint16_t state, bool enable) override;

  // The view when it is usable; otherwise (nullptr, low memory, not Valid(cmValid)) it is
  // deleted, OutOfMemory is called for the first two, and nullptr is returned.
  TView* ValidView(TView* view);
  virtual void OutOfMemory();
  // True when memory is short. The framework never runs short by itself; tests set the flag.
  virtual bool LowMemory();
  bool LowMemoryFlag = false;
  // Inserts a window into the desktop when ValidView accepts it.
  TWindow* InsertWindow(TWindow* window);
  // Runs a dialog modally on the desktop with SetData/GetData around it when data is given;
  // deletes the dialog; returns the ending command (cmCancel when ValidView refused it).
  uint16_t ExecuteDialog(TDialog* dialog, void* data);

  // --- screen ---
  TTerminal& Terminal() { return *terminal_; }
  // Draws every view into the screen buffer and hands it to the terminal (which sends only the
  // cells that changed). Called before each wait when something asked for a redraw.
  void Redraw();
  void RequestRedraw() { redraw_ = true; }
  const TScreenBuffer& ScreenBuffer() const { return screen_; }
  TScreenBuffer& ScreenBuffer() { return screen_; }
  // Takes the terminal's size: the program, the desktop and the bars follow their grow modes.
  void SetScreenSize(TPoint size);
  // Gives the terminal back for an external program and takes it again.
  void Suspend();
  void Resume();

  // --- timers ---
  // A timer fires once after timeoutMs, then every periodMs (periodMs <= 0: once); each firing
  // broadcasts cmTimerExpired with InfoLong = the id.
  long SetTimer(int timeoutMs, int periodMs = 0);
  void KillTimer(long id);

  // Double clicks: a second press within this time at the same place; auto-repeat while held.
  static int DoubleDelayMs;
  static int RepeatDelayMs;
  static int AutoRepeatMs;

 private:
  void ReadTerminal(TEvent& event);
  int WaitTimeout();
  void FireTimers();
  void CheckCommandSet();
  struct TTimer {
    long Id;
    uint64_t Due;
    int Period;
  };
  std::unique_ptr<TTerminal> ownedTerminal_;
  TTerminal* terminal_ = nullptr;
  TScreenBuffer screen_;
  bool redraw_ = true;
  std::deque<TEvent> pending_;
  std::vector<TTimer> timers_;
  long nextTimerId_ = 1;
  // Mouse bookkeeping for double clicks and auto-repeat.
  uint8_t buttons_ = 0;
  TPoint lastWhere_;
  TPoint downWhere_;
  uint64_t downTime_ = 0;
  uint64_t lastAuto_ = 0;
  uint8_t downButtons_ = 0;
};

class TApplication : public TProgram {
 public:
  explicit TApplication(TTerminal* terminal = nullptr, const TProgramInit& init = {});
  ~TApplication() override;
};
