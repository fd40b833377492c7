/*
 * Runs the application as the root of the view tree: it builds the bars and the desktop, feeds
 * events to the views and paints them to the terminal. GetEvent takes queued events first; with
 * none queued it idles, redraws if asked and waits for input, a timer or auto-repeat. Expired
 * timers become broadcasts in the same queue, so they arrive through later GetEvent calls. The
 * static pointers are set during construction and cleared in the destructor, after the views are
 * gone.
 */
#include "framework/program.h"

#include <algorithm>

#include "framework/desktop.h"
#include "framework/dialog.h"
#include "framework/menu_bar.h"
#include "framework/message_box.h"
#include "framework/status_line.h"
#include "framework/window.h"

TProgram* TProgram::Application = nullptr;
TDesktop* TProgram::Desktop = nullptr;
TMenuBar* TProgram::MenuBar = nullptr;
TStatusLine* TProgram::StatusLine = nullptr;
int TProgram::AppPalette = apColor;
int TProgram::DoubleDelayMs = 400;
int TProgram::RepeatDelayMs = 400;
int TProgram::AutoRepeatMs = 60;

namespace {

// Fills owned only when it opens the terminal itself, so a borrowed one is never deleted here. The
// constructor passes ownedTerminal_ while initializing terminal_, which works because
// ownedTerminal_ is declared first.
TTerminal* CreateTerminal(std::unique_ptr<TTerminal>& owned, TTerminal* given) {
  if (given) return given;
  owned = OpenDefaultTerminal();
  return owned.get();
}

}  // namespace

TProgram::TProgram(TTerminal* terminal, const TProgramInit& init)
    : TGroup(TRect(0, 0, 0, 0)), terminal_(CreateTerminal(ownedTerminal_, terminal)) {
  // Set before the factories run, so the views they build can already reach the application.
  Application = this;
  AppPalette = terminal_->ColorMode();
  TPoint size = terminal_->Size();
  screen_.Resize(size.X, size.Y);
  SetBounds(TRect(0, 0, size.X, size.Y));
  State = sfVisible | sfSelected | sfFocused | sfModal | sfExposed;
  Options = 0;
  TheTopView = nullptr;
  SetCommands(TCommandSet());
  DisableCommands({cmZoom, cmClose, cmResize, cmNext, cmPrev});
  // Keeps the initial command setup from being broadcast as a change by the first Idle.
  CommandSetChanged = false;

  TRect r = GetExtent();
  StatusLine = init.StatusLine ? init.StatusLine(r) : InitStatusLine(r);
  if (StatusLine) Insert(StatusLine);
  MenuBar = init.MenuBar ? init.MenuBar(r) : InitMenuBar(r);
  if (MenuBar) Insert(MenuBar);
  Desktop = init.Desktop ? init.Desktop(r) : InitDesktop(r);
  if (Desktop) Insert(Desktop);
}

TProgram::~TProgram() {
  while (!Subviews().empty()) Delete(Last());
  Desktop = nullptr;
  MenuBar = nullptr;
  StatusLine = nullptr;
  TheTopView = nullptr;
  if (Application == this) Application = nullptr;
  // Last, so the terminal still exists while the views are destroyed; does nothing for a borrowed
  // one.
  ownedTerminal_.reset();
}

TDesktop* TProgram::InitDesktop(TRect extent) {
  // The extent is a copy: 25 rows become rows 1 to 23, and the caller's rectangle stays whole for
  // the other factories.
  extent.A.Y += 1;
  extent.B.Y -= 1;
  return new TDesktop(extent);
}

TMenuBar* TProgram::InitMenuBar(TRect extent) {
  extent.B.Y = extent.A.Y + 1;
  return new TMenuBar(extent, NewMenu(nullptr));
}

TStatusLine* TProgram::InitStatusLine(TRect extent) {
  extent.A.Y = extent.B.Y - 1;
  return new TStatusLine(extent, NewStatusDef(0, 0xFFFF,
                                              NewStatusKey("~Alt-X~ Выход", kbAltX, cmQuit,
                                                           NewStatusKey("", kbF10, cmMenu))));
}

// --- events ---

void TProgram::GetEvent(TEvent& event) {
  if (!pending_.empty()) {
    event = pending_.front();
    pending_.pop_front();
  } else {
    Idle();
    ReadTerminal(event);
  }
  if (StatusLine) {
    TView* status = StatusLine;
    bool toStatus = event.What == evKeyDown;
    if (event.What == evMouseDown) {
      TView* top = nullptr;
      // Later subviews lie on top, so the walk runs backwards; the status line gets a press only
      // when no other view covers it there.
      for (auto it = Subviews().rbegin(); it != Subviews().rend(); ++it) {
        if ((*it)->ContainsMouse(event)) {
          top = *it;
          break;
        }
      }
      toStatus = top == status;
    }
    if (toStatus) status->HandleEvent(event);
  }
}

void TProgram::PutEvent(const TEvent& event) { pending_.push_back(event); }

int TProgram::WaitTimeout() {
  uint64_t now = terminal_->NowMs();
  // Wake at the next full second so that clocks tick, or earlier for a timer or auto-repeat.
  uint64_t timeout = 1000 - now % 1000;
  for (const TTimer& t : timers_)
    timeout = std::min<uint64_t>(timeout, t.Due > now ? t.Due - now : 0);
  if (buttons_) {
    // lastAuto_ still equal to downTime_ means no repeat has been sent yet, so the longer delay
    // applies: a press at 5000 repeats at 5400, then about every 60 ms.
    uint64_t next = lastAuto_ + uint64_t(lastAuto_ == downTime_ ? RepeatDelayMs : AutoRepeatMs);
    timeout = std::min<uint64_t>(timeout, next > now ? next - now : 0);
  }
  return int(timeout);
}

void TProgram::ReadTerminal(TEvent& event) {
  event = TEvent{};
  // Painted before the wait, or changes would stay invisible until the next input or timeout.
  if (redraw_) Redraw();
  TInputResult result = terminal_->Read(event, WaitTimeout());
  uint64_t now = terminal_->NowMs();
  switch (result) {
    case TInputResult::Resized:
      event.What = evNothing;
      SetScreenSize(terminal_->Size());
      break;
    case TInputResult::Timeout: {
      event = TEvent{};
      uint64_t next = lastAuto_ + uint64_t(lastAuto_ == downTime_ ? RepeatDelayMs : AutoRepeatMs);
      if (buttons_ && now >= next) {
        // Moves lastAuto_ away from downTime_, which switches to the shorter repeat interval.
        lastAuto_ = now;
        event.What = evMouseAuto;
        event.Mouse.Where = lastWhere_;
        event.Mouse.Buttons = buttons_;
      }
      break;
    }
    case TInputResult::Event:
      if (event.What == evMouseDown) {
        // Button, cell and time must all match the previous press. A double click is itself
        // recorded as a press, so of presses at 1000, 1300 and 1600 both the second and the third
        // are flagged.
        if (event.Mouse.Buttons == downButtons_ && event.Mouse.Where == downWhere_ &&
            now - downTime_ <= uint64_t(DoubleDelayMs))
          event.Mouse.EventFlags |= meDoubleClick;
        downTime_ = now;
        lastAuto_ = now;
        downWhere_ = event.Mouse.Where;
        downButtons_ = event.Mouse.Buttons;
        buttons_ |= event.Mouse.Buttons;
        lastWhere_ = event.Mouse.Where;
      } else if (event.What == evMouseUp) {
        buttons_ &= uint8_t(~event.Mouse.Buttons);
        // A release that names no button counts as the release of all.
        if (event.Mouse.Buttons == 0) buttons_ = 0;
        lastWhere_ = event.Mouse.Where;
      } else if (event.What == evMouseMove) {
        // Compared before lastWhere_ is updated, or no move would ever be flagged.
        if (!(event.Mouse.Where == lastWhere_)) event.Mouse.EventFlags |= meMouseMoved;
        lastWhere_ = event.Mouse.Where;
        // A move reported without buttons gets the held ones, so views can recognise a drag.
        if (event.Mouse.Buttons == 0) event.Mouse.Buttons = buttons_;
      } else if (event.What == evMouseWheel) {
        lastWhere_ = event.Mouse.Where;
      }
      break;
  }
  FireTimers();
}

void TProgram::FireTimers() {
  if (timers_.empty()) return;
  uint64_t now = terminal_->NowMs();
  std::vector<long> fired;
  for (auto it = timers_.begin(); it != timers_.end();) {
    if (it->Due <= now) {
      fired.push_back(it->Id);
      if (it->Period > 0) {
        // Counted from now, not from the old due time, so missed periods are dropped: due at 1000
        // with period 500 but checked at 1700, it fires once and is next due at 2200.
        it->Due = now + uint64_t(it->Period);
        ++it;
      } else {
        it = timers_.erase(it);
      }
    } else {
      ++it;
    }
  }
  // Queued after the walk, so a PutEvent override may change timers_ without invalidating the
  // iterator.
  for (long id : fired) {
    TEvent e = TEvent::Broadcast(cmTimerExpired);
    e.Message.InfoLong = id;
    PutEvent(e);
  }
}

long TProgram::SetTimer(int timeoutMs, int periodMs) {
  long id = nextTimerId_++;
  // A negative timeout counts as 0 and fires at the next check.
  timers_.push_back({id, terminal_->NowMs() + uint64_t(std::max(0, timeoutMs)), periodMs});
  return id;
}

// An unknown id is ignored. A broadcast already queued for this timer still arrives.
void TProgram::KillTimer(long id) {
  timers_.erase(
      std::remove_if(timers_.begin(), timers_.end(), [&](const TTimer& t) { return t.Id == id; }),
      timers_.end());
}

void TProgram::HandleEvent(TEvent& event) {
  // The views go first; a key they cleared is no longer evKeyDown and skips the window selection.
  TGroup::HandleEvent(event);
  if (event.What == evKeyDown) {
    // Alt+1..9 brings the window of that number forward (when no menu took the key).
    char32_t c = GetAltChar(event.KeyDown.KeyCode);
    if (c >= U'1' && c <= U'9' && Desktop) {
      TEvent e = TEvent::Broadcast(cmSelectWindowNum);
      e.Message.InfoLong = long(c - U'0');
      Desktop->HandleEvent(e);
      // The key is consumed only if something on the desktop took the broadcast; otherwise it
      // remains for the caller.
      if (e.What == evNothing) ClearEvent(event);
    }
  }
  if (event.What == evCommand && event.Message.Command == cmQuit) {
    EndModal(cmQuit);
    ClearEvent(event);
  }
}

void TProgram::CheckCommandSet() {
  if (!CommandSetChanged) return;
  // Cleared before the broadcast, so a command change made by a handler is announced by the next
  // Idle.
  CommandSetChanged = false;
  Message(this, evBroadcast, cmCommandSetChanged, nullptr);
}

void TProgram::Idle() {
  if (StatusLine) StatusLine->Update();
  CheckCommandSet();
}

void TProgram::Run() { Execute(); }

const TPalette* TProgram::GetPalette() const { return &StandardAppPalette(AppPalette); }

void TProgram::SetState(uint16_t state, bool enable) { TGroup::SetState(state, enable); }

// --- views ---

TView* TProgram::ValidView(TView* view) {
  if (!view) {
    OutOfMemory();
    return nullptr;
  }
  if (LowMemory()) {
    delete view;
    OutOfMemory();
    return nullptr;
  }
  // No message here, unlike the two cases above. After any nullptr result the caller's pointer is
  // dead.
  if (!view->Valid(cmValid)) {
    delete view;
    return nullptr;
  }
  return view;
}

void TProgram::OutOfMemory() {
  // The 3 centres the line. A hex escape takes in every hex digit after it, so a text starting
  // with A to F would need a split literal.
  MessageBox("\x03Not enough memory for this operation.", nullptr, mfError | mfOKButton);
}

bool TProgram::LowMemory() { return LowMemoryFlag; }

TWindow* TProgram::InsertWindow(TWindow* window) {
  if (!ValidView(window)) return nullptr;
  Desktop->Insert(window);
  return window;
}

uint16_t TProgram::ExecuteDialog(TDialog* dialog, void* data) {
  if (!ValidView(dialog)) return cmCancel;
  if (data) dialog->SetData(data);
  uint16_t command = Desktop->ExecView(dialog);
  // After a cancel the caller's data is left as it was.
  if (command != cmCancel && data) dialog->GetData(data);
  delete dialog;
  return command;
}

// --- screen ---

namespace {

// True when a view above the path from the root to `view` covers the screen point.
bool Covered(const TView* view, TPoint where) {
  // Climbs from the view to the root; at each level the visible siblings later in the list lie
  // above the path.
  for (const TView* v = view; v->Owner; v = v->Owner) {
    const TGroup* g = v->Owner;
    bool above = false;
    for (TView* s : g->Subviews()) {
      if (s == v) {
        above = true;
        continue;
      }
      if (above && (s->State & sfVisible) && s->MouseInView(where)) return true;
    }
  }
  return false;
}

}  // namespace

void TProgram::Redraw() {
  // Cleared first, so a request made while drawing leads to another redraw.
  redraw_ = false;
  TPoint size = terminal_->Size();
  if (screen_.Width() != size.X || screen_.Height() != size.Y) screen_.Resize(size.X, size.Y);
  screen_.Fill(TScreenCell{U' ', 0x07});
  drawOrigin_ = Origin;
  drawClip_ = TRect(0, 0, size.X, size.Y);
  drawClip_.Intersect(GetBounds());
  drawing_ = true;
  Draw();
  drawing_ = false;
  // The cursor of the focused view, when it shows one and nothing covers it.
  TView* v = this;
  // Follows Current down to the innermost view; only that one may show the cursor.
  while (auto* g = dynamic_cast<TGroup*>(v)) {
    if (!g->Current) break;
    v = g->Current;
  }
  TCursorShape shape = TCursorShape::Hidden;
  TPoint where;
  if (v != this && (v->State & sfFocused) && (v->State & sfCursorVis)) {
    where = v->MakeGlobal(v->Cursor);
    if (v->GetClipRect().Contains(v->Cursor) && screen_.Contains(where.X, where.Y) &&
        !Covered(v, where))
      shape = (v->State & sfCursorIns) ? TCursorShape::Block : TCursorShape::Normal;
  }
  terminal_->Write(screen_);
  terminal_->SetCursor(where, shape);
}

void TProgram::SetScreenSize(TPoint size) {
  // Also runs through Resume, since the size may have changed while the terminal was given away.
  screen_.Resize(size.X, size.Y);
  ChangeBounds(TRect(0, 0, size.X, size.Y));
  // The desktop ends above the status line whatever sizes the screen went through: grown by the
  // difference alone, a desktop that a screen of one row left no rows at all (it cannot have
  // fewer) would come back one row too tall, over the status line.
  if (Desktop && StatusLine) {
    TRect r = Desktop->GetBounds();
    // The max keeps the height from going negative when the status line is above the desktop's
    // top.
    r.B.Y = std::max(StatusLine->Origin.Y, r.A.Y);
    if (!(r == Desktop->GetBounds())) Desktop->ChangeBounds(r);
  }
  redraw_ = true;
}

void TProgram::Suspend() { terminal_->Suspend(); }

void TProgram::Resume() {
  terminal_->Resume();
  // The size is asked for after the terminal is taken back; this call also requests the full
  // repaint.
  SetScreenSize(terminal_->Size());
}

TApplication::TApplication(TTerminal* terminal, const TProgramInit& init)
    : TProgram(terminal, init) {}

TApplication::~TApplication() = default;
