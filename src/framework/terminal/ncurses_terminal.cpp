#include "framework/terminal/ncurses_terminal.h"

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// The curses macros (erase, clear, ...) would break the standard headers: these come last.
// clang-format off
#include <ncursesw/curses.h>
#include <ncursesw/term.h>
// clang-format on

#include "framework/palette.h"
#include "framework/terminal/input_parser.h"

namespace {

// Set by the handlers and cleared in Read; volatile sig_atomic_t is the type a handler may write.
volatile sig_atomic_t gResized = 0;
volatile sig_atomic_t gSuspend = 0;
volatile sig_atomic_t gContinued = 0;
// The write end of the active instance's pipe, -1 while there is none.
int gWakeFd = -1;
TNcursesTerminal::TImpl* gActive = nullptr;

// xterm's modes for mouse buttons, motion with a button held, SGR mouse reports and bracketed
// paste, the forms the parser decodes. They are switched off in the reverse order.
const char kModesOn[] = "\x1b[?1000h\x1b[?1002h\x1b[?1006h\x1b[?2004h";
const char kModesOff[] = "\x1b[?2004l\x1b[?1006l\x1b[?1002l\x1b[?1000l";

// Continues after a partial or interrupted write and gives up on any other error. It uses no stdio
// and no allocation, because the fatal signal handler calls it.
void WriteAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    ssize_t n = write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    data += n;
    size -= size_t(n);
  }
}

// The pipe is non-blocking, so a full one can't stall a handler; the failed write doesn't matter,
// since bytes are already there to wake Read.
void Wake() {
  if (gWakeFd >= 0) {
    char c = 1;
    ssize_t r = write(gWakeFd, &c, 1);
    (void)r;
  }
}

// A terminfo string without its padding marks ("$<5>"), for writing outside ncurses.
std::string Capability(const char* name) {
  // Null means the entry lacks the capability and -1 that it is no string; both give an empty
  // string. ncurses must have loaded the entry first, so this is called only after newterm.
  char* s = tigetstr(const_cast<char*>(name));
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) return {};
  std::string out;
  for (const char* p = s; *p; ++p) {
    // Jumps to the ">", which the loop then steps over. A mark that is never closed is copied as
    // text.
    if (p[0] == '$' && p[1] == '<') {
      const char* q = std::strchr(p, '>');
      if (q) {
        p = q;
        continue;
      }
    }
    out += *p;
  }
  return out;
}

void OnFatalSignal(int sig);

// Every signal whose default action ends the process: each gives the terminal back before it
// ends the program — the keyboard's (the interrupt and quit keys), a hangup, a kill, a lab's
// CPU-time limit (SIGXCPU), the timers and the user signals another program may send, the real-time
// ones, and the crashes (a fault, an abort, a bad instruction or arithmetic). The terminal's own
// signals (SIGWINCH, SIGTSTP, SIGCONT) and SIGPIPE are handled apart.
std::vector<int> EndingSignals() {
  std::vector<int> signals = {SIGINT,  SIGTERM, SIGHUP,    SIGQUIT, SIGSEGV, SIGABRT, SIGBUS,
                              SIGFPE,  SIGILL,  SIGTRAP,   SIGSYS,  SIGXCPU, SIGXFSZ, SIGALRM,
                              SIGUSR1, SIGUSR2, SIGVTALRM, SIGPROF, SIGIO};
#ifdef SIGPWR
  signals.push_back(SIGPWR);
#endif
#ifdef SIGSTKFLT
  signals.push_back(SIGSTKFLT);
#endif
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) signals.push_back(sig);
  return signals;
}

// Signals that may come with the action "ignore" from the program's start (a file-size limit the
// program turns into a failed write, a signal its parent shut out) and are then left ignored.
bool KeptIgnored(int sig) {
  return sig != SIGINT && sig != SIGTERM && sig != SIGHUP && sig != SIGQUIT && sig != SIGSEGV &&
         sig != SIGABRT && sig != SIGBUS && sig != SIGFPE && sig != SIGILL;
}

void OnWinch(int) {
  gResized = 1;
  Wake();
}
void OnTstp(int) {
  gSuspend = 1;
  Wake();
}
void OnCont(int) {
  gContinued = 1;
  Wake();
}

}  // namespace

struct TNcursesTerminal::TImpl {
  int ttyFd = -1;
  FILE* out = nullptr;
  FILE* in = nullptr;
  SCREEN* screen = nullptr;
  struct termios saved {};
  bool haveSaved = false;
  TInputParser parser;
  int colorMode = apColor;
  bool showsBraille = true;
  bool brightColors = false;
  std::map<int, int> pairs;
  int nextPair = 1;
  TScreenBuffer front;
  bool fullRedraw = true;
  int escDelay = 25;
  int savedStderr = -1;
  int captureFd = -1;
  int wakePipe[2] = {-1, -1};
  std::string restore;     // what gives the screen back, written also from signal handlers
  std::string clearAtEnd;  // clears the screen at the end when there is no alternate screen
  // Clears the alternate screen before it is left: a terminal resized meanwhile (tmux) would
  // otherwise keep some of its rows above the shell's prompt.
  std::string clearBeforeLeaving;
  bool modesOn = false;
  bool suspended = false;
  // The signals we handle (EndingSignals and the screen's own) and what they did before.
  std::vector<int> signals;
  std::vector<struct sigaction> oldActions;
  // A stack of its own for the handlers, so that a crash from a stack overflow still gives the
  // terminal back.
  std::vector<char> signalStack;
  stack_t oldSignalStack{};
  bool haveSignalStack = false;

  void ModesOn() {
    fflush(out);
    WriteAll(ttyFd, kModesOn, sizeof(kModesOn) - 1);
    modesOn = true;
  }
  void ModesOff() {
    fflush(out);
    WriteAll(ttyFd, kModesOff, sizeof(kModesOff) - 1);
    modesOn = false;
  }
  // Only async-signal-safe calls: used on the way out of a fatal signal.
  void EmergencyRestore() {
    WriteAll(ttyFd, restore.data(), restore.size());
    if (haveSaved) tcsetattr(ttyFd, TCSANOW, &saved);
    ReleaseStderr();
  }
  void ReleaseStderr() {
    if (savedStderr < 0) return;
    dup2(savedStderr, 2);
    if (captureFd >= 0) {
      lseek(captureFd, 0, SEEK_SET);
      char buf[4096];
      for (;;) {
        ssize_t n = read(captureFd, buf, sizeof buf);
        if (n <= 0) break;
        WriteAll(2, buf, size_t(n));
      }
      close(captureFd);
      captureFd = -1;
    }
    close(savedStderr);
    savedStderr = -1;
  }
  void ProgramModes() {
    struct termios t {};
    if (tcgetattr(ttyFd, &t) == 0) {
      t.c_iflag &= tcflag_t(~(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP));
      t.c_lflag &= tcflag_t(~(ICANON | ECHO | IEXTEN));
      t.c_lflag |= ISIG;
      t.c_cc[VMIN] = 1;
      t.c_cc[VTIME] = 0;
      tcsetattr(ttyFd, TCSANOW, &t);
    }
    def_prog_mode();
  }
  int Pair(int fg, int bg) {
    int key = fg * 256 + bg;
    auto it = pairs.find(key);
    if (it != pairs.end()) return it->second;
    if (nextPair >= COLOR_PAIRS) return 0;
    int pair = nextPair++;
    init_extended_pair(pair, fg, bg);
    pairs[key] = pair;
    return pair;
  }
  void Cell(int x, int y, const TScreenCell& cell) {
    static const int ansi[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
    attr_t attrs = A_NORMAL;
    int pair = 0;
    uint8_t a = cell.Attr;
    int fg = a & 0x0F, bg = (a >> 4) & 0x0F;
    if (colorMode == apColor) {
      int f = ansi[fg & 7], b = ansi[bg & 7];
      if (brightColors) {
        if (fg & 8) f += 8;
        if (bg & 8) b += 8;
      } else if (fg & 8) {
        attrs |= A_BOLD;
      }
      pair = Pair(f, b);
    } else {
      if (bg & 7) attrs |= A_REVERSE;
      if ((fg & 8) && !(bg & 7)) attrs |= A_BOLD;
      if ((fg & 7) == 1 && !(bg & 7)) attrs |= A_UNDERLINE;
    }
    wchar_t text[2] = {wchar_t(cell.Ch >= 0x20 && cell.Ch != 0x7F ? cell.Ch : U' '), 0};
    cchar_t cc;
    setcchar(&cc, text, attrs, short(pair < 32768 ? pair : 0), &pair);
    mvwadd_wch(stdscr, y, x, &cc);
  }
  bool TakeSize() {
    struct winsize ws {};
    if (ioctl(ttyFd, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
      resizeterm(ws.ws_row, ws.ws_col);
      return true;
    }
    return false;
  }
  void Suspend() {
    if (suspended) return;
    ModesOff();
    WriteAll(ttyFd, clearBeforeLeaving.data(), clearBeforeLeaving.size());
    endwin();
    if (haveSaved) tcsetattr(ttyFd, TCSANOW, &saved);
    suspended = true;
  }
  void Resume() {
    if (!suspended) return;
    suspended = false;
    reset_prog_mode();
    ProgramModes();
    TakeSize();
    clearok(curscr, TRUE);
    fullRedraw = true;
    refresh();
    ModesOn();
  }
};

namespace {

// The signal then ends the program as it would have: with the default action, once the handler
// returns (a fault is raised again by the instruction that caused it).
void OnFatalSignal(int sig) {
  if (gActive) gActive->EmergencyRestore();
  // The signal is blocked while its handler runs, so raise only leaves it pending; it strikes
  // after the return.
  signal(sig, SIG_DFL);
  raise(sig);
}

}  // namespace

TNcursesTerminal::TNcursesTerminal() : impl_(std::make_unique<TImpl>()) {
  TImpl& m = *impl_;
  if (gActive) throw std::runtime_error("the terminal is already taken over");
  m.ttyFd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (m.ttyFd < 0) throw std::runtime_error("no controlling terminal (/dev/tty)");
  if (tcgetattr(m.ttyFd, &m.saved) == 0) m.haveSaved = true;
  // Output in UTF-8 whatever the locale says. Only the character type is taken from the
  // environment: a decimal comma of LC_NUMERIC must never reach the number text of the reports.
  setlocale(LC_CTYPE, "");
  const char* codeset = nl_langinfo(CODESET);
  // A terminal in another code set, or the Linux console with its 512-glyph font, shows the
  // box-drawing characters at most; the diagrams then fall back to ASCII.
  const char* termName = std::getenv("TERM");
  m.showsBraille = codeset && std::strcmp(codeset, "UTF-8") == 0 && termName &&
                   std::strcmp(termName, "linux") != 0 && std::strcmp(termName, "vt100") != 0 &&
                   std::strcmp(termName, "dumb") != 0;
  if (!codeset || std::strcmp(codeset, "UTF-8") != 0) {
    if (!setlocale(LC_CTYPE, "C.UTF-8")) setlocale(LC_CTYPE, "en_US.UTF-8");
  }
  if (pipe2(m.wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    close(m.ttyFd);
    throw std::runtime_error("cannot create a pipe");
  }
  m.out = fdopen(dup(m.ttyFd), "w");
  m.in = fdopen(dup(m.ttyFd), "r");
  if (!m.out || !m.in) {
    if (m.out) fclose(m.out);
    if (m.in) fclose(m.in);
    close(m.ttyFd);
    close(m.wakePipe[0]);
    close(m.wakePipe[1]);
    throw std::runtime_error("cannot open the terminal");
  }
  // Our handlers go in first, so that ncurses keeps its hands off these signals.
  gWakeFd = m.wakePipe[1];
  gActive = &m;
  m.signalStack.resize(std::max<size_t>(SIGSTKSZ, 64 * 1024));
  stack_t stack{};
  stack.ss_sp = m.signalStack.data();
  stack.ss_size = m.signalStack.size();
  m.haveSignalStack = sigaltstack(&stack, &m.oldSignalStack) == 0;
  m.signals = EndingSignals();
  m.signals.insert(m.signals.end(), {SIGWINCH, SIGTSTP, SIGCONT, SIGPIPE});
  m.oldActions.resize(m.signals.size());
  for (size_t i = 0; i < m.signals.size(); ++i) {
    struct sigaction sa {};
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_ONSTACK;
    int sig = m.signals[i];
    if (sig == SIGWINCH)
      sa.sa_handler = OnWinch;
    else if (sig == SIGTSTP)
      sa.sa_handler = OnTstp;
    else if (sig == SIGCONT)
      sa.sa_handler = OnCont;
    else if (sig == SIGPIPE)
      sa.sa_handler = SIG_IGN;
    else
      sa.sa_handler = OnFatalSignal;
    struct sigaction old {};
    if (sigaction(sig, nullptr, &old) == 0 && old.sa_handler == SIG_IGN && KeptIgnored(sig))
      sa.sa_handler = SIG_IGN;
    sigaction(sig, &sa, &m.oldActions[i]);
  }
  const char* escEnv = std::getenv("ESCDELAY");
  if (escEnv && *escEnv) m.escDelay = std::max(0, std::atoi(escEnv));
  m.screen = newterm(nullptr, m.out, m.in);
  if (!m.screen) {
    for (size_t i = 0; i < m.signals.size(); ++i)
      sigaction(m.signals[i], &m.oldActions[i], nullptr);
    if (m.haveSignalStack) sigaltstack(&m.oldSignalStack, nullptr);
    gActive = nullptr;
    gWakeFd = -1;
    fclose(m.out);
    fclose(m.in);
    close(m.ttyFd);
    close(m.wakePipe[0]);
    close(m.wakePipe[1]);
    throw std::runtime_error("the terminal type is not known (TERM)");
  }
  set_term(m.screen);
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  m.ProgramModes();
  set_escdelay(m.escDelay);
  const char* noColor = std::getenv("NO_COLOR");
  if ((noColor && *noColor) || !has_colors()) {
    m.colorMode = apMonochrome;
  } else {
    start_color();
    if (COLORS >= 8) {
      m.colorMode = apColor;
      m.brightColors = COLORS >= 16;
    } else {
      m.colorMode = apBlackWhite;
    }
  }
  curs_set(0);
  // Keys the terminfo entry knows, besides the sequences the parser knows itself.
  static const struct {
    const char* cap;
    uint16_t key;
    uint16_t state;
  } keys[] = {{"kf1", kbF1, 0},
              {"kf2", kbF2, 0},
              {"kf3", kbF3, 0},
              {"kf4", kbF4, 0},
              {"kf5", kbF5, 0},
              {"kf6", kbF6, 0},
              {"kf7", kbF7, 0},
              {"kf8", kbF8, 0},
              {"kf9", kbF9, 0},
              {"kf10", kbF10, 0},
              {"kf11", kbF11, 0},
              {"kf12", kbF12, 0},
              {"khome", kbHome, 0},
              {"kend", kbEnd, 0},
              {"kich1", kbIns, 0},
              {"kdch1", kbDel, 0},
              {"kpp", kbPgUp, 0},
              {"knp", kbPgDn, 0},
              {"kcuu1", kbUp, 0},
              {"kcud1", kbDown, 0},
              {"kcub1", kbLeft, 0},
              {"kcuf1", kbRight, 0},
              {"kcbt", kbShiftTab, kbLeftShift}};
  for (const auto& k : keys) {
    std::string seq = Capability(k.cap);
    if (seq.size() >= 2) m.parser.AddSequence(seq, k.key, k.state);
  }
  // A terminal without an alternate screen (vt100, the Linux console) would keep the last
  // desktop after the end: it is cleared instead.
  const std::string leaveScreen = Capability("rmcup");
  m.clearAtEnd = leaveScreen.empty() ? Capability("clear") : std::string();
  m.clearBeforeLeaving =
      leaveScreen.empty() ? std::string() : Capability("sgr0") + Capability("clear");
  m.restore = std::string(kModesOff) + Capability("sgr0") + Capability("cnorm") +
              (leaveScreen.empty() ? m.clearAtEnd : m.clearBeforeLeaving + leaveScreen);
  // Standard error goes to a file until the terminal is given back.
  m.savedStderr = dup(2);
  FILE* capture = tmpfile();
  if (capture) {
    m.captureFd = dup(fileno(capture));
    fclose(capture);
  }
  if (m.savedStderr >= 0 && m.captureFd >= 0) {
    fflush(stderr);
    dup2(m.captureFd, 2);
  } else {
    if (m.savedStderr >= 0) close(m.savedStderr);
    if (m.captureFd >= 0) close(m.captureFd);
    m.savedStderr = m.captureFd = -1;
  }
  const char* term = std::getenv("TERM");
  if (!term || std::strcmp(term, "dumb") != 0) m.ModesOn();
  m.TakeSize();
  m.front.Resize(0, 0);
}

TNcursesTerminal::~TNcursesTerminal() {
  TImpl& m = *impl_;
  if (!m.suspended) {
    m.ModesOff();
    WriteAll(m.ttyFd, m.clearBeforeLeaving.data(), m.clearBeforeLeaving.size());
    curs_set(1);
    endwin();
    WriteAll(m.ttyFd, m.clearAtEnd.data(), m.clearAtEnd.size());
  }
  delscreen(m.screen);
  if (m.haveSaved) tcsetattr(m.ttyFd, TCSANOW, &m.saved);
  for (size_t i = 0; i < m.signals.size(); ++i) sigaction(m.signals[i], &m.oldActions[i], nullptr);
  if (m.haveSignalStack) sigaltstack(&m.oldSignalStack, nullptr);
  gActive = nullptr;
  gWakeFd = -1;
  fclose(m.out);
  fclose(m.in);
  m.ReleaseStderr();
  close(m.wakePipe[0]);
  close(m.wakePipe[1]);
  close(m.ttyFd);
}

TPoint TNcursesTerminal::Size() const { return {COLS, LINES}; }

int TNcursesTerminal::ColorMode() const { return impl_->colorMode; }

bool TNcursesTerminal::ShowsBraille() const { return impl_->showsBraille; }

void TNcursesTerminal::Write(const TScreenBuffer& screen) {
  TImpl& m = *impl_;
  if (m.suspended) return;
  // Only the part common to both sizes is drawn. Cells cut off here are not recorded in front,
  // which is why a resize sets fullRedraw.
  int w = std::min(screen.Width(), COLS);
  int h = std::min(screen.Height(), LINES);
  bool full =
      m.fullRedraw || m.front.Width() != screen.Width() || m.front.Height() != screen.Height();
  if (full) m.front = TScreenBuffer(screen.Width(), screen.Height());
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const TScreenCell& c = screen.At(x, y);
      if (!full && m.front.At(x, y) == c) continue;
      // The last cell of the screen is written without moving the cursor past the corner.
      m.Cell(x, y, c);
      m.front.At(x, y) = c;
    }
  }
  m.fullRedraw = false;
  // Only stages the changes; doupdate in SetCursor sends them together with the cursor.
  wnoutrefresh(stdscr);
}

void TNcursesTerminal::SetCursor(TPoint where, TCursorShape shape) {
  if (impl_->suspended) return;
  if (shape == TCursorShape::Hidden) {
    curs_set(0);
  } else {
    curs_set(shape == TCursorShape::Block ? 2 : 1);
    wmove(stdscr, where.Y, where.X);
  }
  wnoutrefresh(stdscr);
  doupdate();
}

uint64_t TNcursesTerminal::NowMs() {
  struct timespec ts {};
  // The monotonic clock doesn't jump when the system time is set, so the delays in Read stay
  // right. 2 s and 500000000 ns give 2500.
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return uint64_t(ts.tv_sec) * 1000 + uint64_t(ts.tv_nsec) / 1000000;
}

void TNcursesTerminal::Suspend() { impl_->Suspend(); }
void TNcursesTerminal::Resume() { impl_->Resume(); }

// Events already decoded go first, then the handlers' flags, then the timeouts and the poll. A
// negative timeoutMs waits without limit. Resized is also returned after a stop, since the screen
// must be drawn again then too.
TInputResult TNcursesTerminal::Read(TEvent& event, int timeoutMs) {
  TImpl& m = *impl_;
  uint64_t start = NowMs();
  uint64_t partialSince = 0;
  for (;;) {
    if (m.parser.Next(event)) return TInputResult::Event;
    if (gSuspend) {
      gSuspend = 0;
      m.Suspend();
      // The default action is needed for raise to stop the process. Execution halts there until
      // SIGCONT, after which the handler is installed again.
      signal(SIGTSTP, SIG_DFL);
      raise(SIGTSTP);
      // Going on after SIGCONT.
      struct sigaction sa {};
      sigemptyset(&sa.sa_mask);
      sa.sa_handler = OnTstp;
      sigaction(SIGTSTP, &sa, nullptr);
      // The SIGCONT that ended this stop has set the flag; Resume does its work, so it is cleared
      // to avoid doing it twice.
      gContinued = 0;
      m.Resume();
      return TInputResult::Resized;
    }
    if (gContinued) {
      // Stopped from outside and continued: take the terminal again.
      gContinued = 0;
      m.ProgramModes();
      clearok(curscr, TRUE);
      m.fullRedraw = true;
      if (m.modesOn) m.ModesOn();
      m.TakeSize();
      return TInputResult::Resized;
    }
    if (gResized) {
      gResized = 0;
      m.TakeSize();
      m.fullRedraw = true;
      return TInputResult::Resized;
    }
    uint64_t now = NowMs();
    int wait = -1;
    if (timeoutMs >= 0) {
      uint64_t elapsed = now - start;
      // No timeout is reported while bytes are pending: the Escape delay settles them first, so a
      // lone Esc isn't held over.
      if (elapsed >= uint64_t(timeoutMs) && !m.parser.HasPartial()) return TInputResult::Timeout;
      wait = int(uint64_t(timeoutMs) > elapsed ? uint64_t(timeoutMs) - elapsed : 0);
    }
    if (m.parser.HasPartial()) {
      // The delay runs from the moment the partial input was first seen, 0 meaning none. With a
      // delay of 25, a start at 1000 and now at 1010, left is 15.
      if (partialSince == 0) partialSince = now;
      int left =
          int(partialSince + uint64_t(m.escDelay) > now ? partialSince + uint64_t(m.escDelay) - now
                                                        : 0);
      if (left == 0) {
        m.parser.Flush();
        partialSince = 0;
        continue;
      }
      wait = wait < 0 ? left : std::min(wait, left);
    } else {
      partialSince = 0;
    }
    // A signal that arrives after the flags were tested has left a byte in the pipe, so this poll
    // returns at once.
    struct pollfd fds[2] = {{m.ttyFd, POLLIN, 0}, {m.wakePipe[0], POLLIN, 0}};
    int r = poll(fds, 2, wait);
    if (r < 0) {
      if (errno == EINTR) continue;
      return TInputResult::Timeout;
    }
    if (fds[1].revents & POLLIN) {
      // The bytes carry no information, the flags do; all are drained so that the next poll can
      // sleep.
      char buf[64];
      while (read(m.wakePipe[0], buf, sizeof buf) > 0) {
      }
    }
    // A hangup or error is read as well, because the result of read then shows that the terminal
    // is gone.
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
      char buf[4096];
      ssize_t n = read(m.ttyFd, buf, sizeof buf);
      if (n > 0) {
        m.parser.Feed(std::string_view(buf, size_t(n)));
        if (partialSince != 0 && !m.parser.HasPartial()) partialSince = 0;
      } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
        // The terminal is gone: end as on a hangup.
        raise(SIGHUP);
      }
    }
  }
}

std::unique_ptr<TTerminal> OpenDefaultTerminal() { return std::make_unique<TNcursesTerminal>(); }
