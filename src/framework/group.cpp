/*
 * Keeps a list of subviews ordered from bottom to top and lets drawing, events, focus and data
 * transfer all work from that one order. Drawing walks it upwards so that higher views paint over
 * lower ones, and mouse events walk it downwards to the topmost view hit. Keys and commands go
 * round Current, which SetCurrent changes along with the selected and focused flags. ExecView
 * makes a view current for a modal run, and Execute feeds it events until EndModal stores a
 * command that Valid accepts.
 */
#include "framework/group.h"

#include <algorithm>
#include <cstring>

#include "framework/program.h"
#include "framework/text.h"

TGroup::TGroup(const TRect& bounds) : TView(bounds) {
  Options |= ofSelectable;
  // The group takes every class of event; the subviews' own masks are applied in HandleEvent.
  EventMask = 0xFFFF;
}

TGroup::~TGroup() {
  std::vector<TView*> views;
  // The list is emptied and each Owner cleared before the deletes, so a subview's destructor finds
  // no group to take itself out of.
  views.swap(subviews_);
  Current = nullptr;
  for (auto it = views.rbegin(); it != views.rend(); ++it) {
    (*it)->Owner = nullptr;
    delete *it;
  }
}

// --- subviews ---

void TGroup::Insert(TView* view) { InsertBefore(view, nullptr); }

void TGroup::InsertBefore(TView* view, TView* target) {
  if (!view) return;
  // Done before the position is looked up: the view may already be in this group, and erasing it
  // would invalidate the iterator.
  if (view->Owner) view->Owner->Remove(view);
  if (view->Options & ofCenterX) view->Origin.X = (Size.X - view->Size.X) / 2;
  if (view->Options & ofCenterY) view->Origin.Y = (Size.Y - view->Size.Y) / 2;
  // A target that is not in the group also gives end(), which is the top.
  auto pos = target ? std::find(subviews_.begin(), subviews_.end(), target) : subviews_.end();
  subviews_.insert(pos, view);
  view->Owner = this;
  if ((view->State & sfVisible) && (view->Options & ofSelectable) && !(view->State & sfDisabled))
    SetCurrent(view, TSelectMode::Normal);
  DrawView();
}

void TGroup::Remove(TView* view) {
  auto it = std::find(subviews_.begin(), subviews_.end(), view);
  if (it == subviews_.end()) return;
  if (Current == view) {
    // The view loses focus and selection while it is still in the list and still has its Owner;
    // only then is it erased.
    SetCurrent(nullptr, TSelectMode::Normal);
    subviews_.erase(it);
    // The topmost selectable view that is left takes over.
    for (auto r = subviews_.rbegin(); r != subviews_.rend(); ++r) {
      TView* v = *r;
      if ((v->State & sfVisible) && (v->Options & ofSelectable) && !(v->State & sfDisabled)) {
        SetCurrent(v, TSelectMode::Normal);
        break;
      }
    }
  } else {
    subviews_.erase(it);
  }
  view->Owner = nullptr;
  DrawView();
}

void TGroup::Delete(TView* view) {
  Remove(view);
  delete view;
}

int TGroup::IndexOf(const TView* view) const {
  auto it = std::find(subviews_.begin(), subviews_.end(), view);
  return it == subviews_.end() ? -1 : int(it - subviews_.begin());
}

void TGroup::MoveBelow(TView* view, TView* above) {
  auto it = std::find(subviews_.begin(), subviews_.end(), view);
  if (it == subviews_.end()) return;
  // Erased before the lookup because erasing shifts positions: with a, b, c, moving a below c
  // gives b, a, c. Current and Owner stay as they are.
  subviews_.erase(it);
  auto pos = above ? std::find(subviews_.begin(), subviews_.end(), above) : subviews_.end();
  subviews_.insert(pos, view);
  DrawView();
}

TView* TGroup::FirstThat(const std::function<bool(TView*)>& test) const {
  for (TView* v : subviews_)
    if (test(v)) return v;
  return nullptr;
}

void TGroup::ForEach(const std::function<void(TView*)>& action) const {
  // A copy, so the action may insert or remove views; those not yet visited must stay alive.
  std::vector<TView*> views = subviews_;
  for (TView* v : views) action(v);
}

// --- focus ---

void TGroup::FocusView(TView* view, bool enable) {
  // A subview is focused only while the group is; when the group gains focus later, SetState
  // passes it to Current.
  if (view && (State & sfFocused)) view->SetState(sfFocused, enable);
}

void TGroup::SelectView(TView* view, bool enable) {
  if (view) view->SetState(sfSelected, enable);
}

// The old view gives up focus before the new one takes it. Enter leaves the old view's sfSelected
// set, and Leave relies on that: it does not select the view it returns to. ExecView uses the two
// as a pair around a modal run.
void TGroup::SetCurrent(TView* view, TSelectMode mode) {
  if (Current == view) return;
  TView* old = Current;
  FocusView(old, false);
  if (mode != TSelectMode::Enter) SelectView(old, false);
  Current = view;
  if (mode != TSelectMode::Leave) SelectView(view, true);
  FocusView(view, true);
}

namespace {

bool CanSelect(const TView* v) {
  return (v->State & sfVisible) && (v->Options & ofSelectable) && !(v->State & sfDisabled);
}

}  // namespace

void TGroup::SelectNext(bool forwards) {
  if (subviews_.empty()) return;
  int n = int(subviews_.size());
  int start = Current ? IndexOf(Current) : (forwards ? 0 : n - 1);
  int step = forwards ? -1 : 1;
  // Going forwards steps down the list. With three views and start 0, (0 - 1) % 3 is -1 in C++,
  // and adding n before the second % gives 2. The last step, k = n, comes back to start, so a sole
  // selectable view finds itself.
  for (int k = 1; k <= n; ++k) {
    TView* v = subviews_[size_t(((start + step * k) % n + n) % n)];
    if (CanSelect(v)) {
      if (v != Current) v->Select();
      return;
    }
  }
}

bool TGroup::FocusNext(bool forwards) {
  if (subviews_.empty()) return true;
  int n = int(subviews_.size());
  int start = Current ? IndexOf(Current) : (forwards ? 0 : n - 1);
  int step = forwards ? -1 : 1;
  for (int k = 1; k <= n; ++k) {
    TView* v = subviews_[size_t(((start + step * k) % n + n) % n)];
    // Staying on the current view counts as success, as does finding nothing selectable below.
    if (CanSelect(v)) return v == Current || v->Focus();
  }
  return true;
}

// --- modal execution ---

uint16_t TGroup::ExecView(TView* view) {
  if (!view) return cmCancel;
  // The destructor puts everything back after Execute has produced its result, and also when an
  // exception leaves the run.
  struct TRestore {
    TGroup* group;
    TView* view;
    uint16_t options;
    TGroup* owner;
    TView* top;
    TView* current;
    TCommandSet commands;
    ~TRestore() {
      // The view that was current before comes back first (it kept its selection), so that
      // taking the modal view out does not pick another one.
      if (!current || group->IndexOf(current) >= 0)
        group->SetCurrent(current, TSelectMode::Leave);
      else if (group->Current == view)
        group->SetCurrent(nullptr, TSelectMode::Normal);
      // Only a view that had no owner is taken out; one already in a group stays there.
      if (!owner) group->Remove(view);
      view->SetState(sfModal, false);
      view->Options = options;
      TView::TheTopView = top;
      TView::SetCommands(commands);
      view->DrawView();
    }
  } restore{this, view, view->Options, view->Owner, TheTopView, Current, GetCommands()};
  TheTopView = view;
  // Without this, Insert would make the view current in Normal mode and deselect the old one,
  // which must keep its selection for the way back.
  view->Options &= uint16_t(~ofSelectable);
  view->SetState(sfModal, true);
  if (!restore.owner) Insert(view);
  SetCurrent(view, TSelectMode::Enter);
  return view->Execute();
}

uint16_t TGroup::Execute() {
  do {
    // Starts the run afresh after Valid has refused a command. Zero means "still running", so a
    // command of 0 cannot end the loop.
    EndState = 0;
    do {
      TEvent event;
      GetEvent(event);
      HandleEvent(event);
      // A hot letter nobody took: look again with the other layout's letter on the same key.
      if (event.What == evKeyDown && !event.KeyDown.SameKey && EventHotChar(event.KeyDown) != 0 &&
          (event.KeyDown.IsAlt() || event.KeyDown.KeyCode == kbChar)) {
        event.KeyDown.SameKey = true;
        HandleEvent(event);
      }
      if (event.What != evNothing) EventError(event);
    } while (EndState == 0);
  } while (!Valid(EndState));
  return EndState;
}

void TGroup::EndModal(uint16_t command) {
  // Only records the command; Execute sees it once the event in hand has been dealt with.
  if (State & sfModal)
    EndState = command;
  else
    TView::EndModal(command);
}

void TGroup::EventError(TEvent& event) {
  if (Owner) Owner->EventError(event);
}

// --- view overrides ---

void TGroup::Draw() { DrawSubviews(); }

void TGroup::DrawShadow(TView* view) {
  TScreenBuffer* screen = TProgram::Application ? &TProgram::Application->ScreenBuffer() : nullptr;
  if (!screen) return;
  uint8_t attr = TProgram::AppPalette == apColor ? kShadowAttr : 0x07;
  TPoint a = view->drawOrigin_;
  TPoint b = a + view->Size;
  auto shade = [&](int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (drawClip_.Contains({x, y}) && screen->Contains(x, y)) screen->At(x, y).Attr = attr;
  };
  // For a view of 10 by 3 at (0, 0) this shades columns 10-11 of rows 1-3, and the next call
  // columns 2-9 of row 3. Only the attribute changes, so the characters beneath stay readable.
  shade(b.X, a.Y + 1, b.X + 2, b.Y + 1);
  shade(a.X + 2, b.Y, b.X, b.Y + 1);
}

void TGroup::DrawSubviews() {
  for (size_t i = 0; i < subviews_.size(); ++i) {
    TView* v = subviews_[i];
    if (!(v->State & sfVisible)) continue;
    v->drawOrigin_ = drawOrigin_ + v->Origin;
    v->drawClip_ = drawClip_;
    v->drawClip_.Intersect(TRect(v->drawOrigin_, v->drawOrigin_ + v->Size));
    // An empty clip skips only Draw: the shadow and frame lie outside the view and may still show.
    if (!v->drawClip_.Empty()) {
      v->drawing_ = true;
      v->Draw();
      v->drawing_ = false;
    }
    if (v->State & sfShadow) DrawShadow(v);
    if (v->Options & ofFramed) DrawFrameAround(v);
  }
}

void TGroup::DrawFrameAround(TView* view) {
  // A single line just outside the view, in the group's first colour.
  TScreenBuffer* screen = TProgram::Application ? &TProgram::Application->ScreenBuffer() : nullptr;
  if (!screen) return;
  uint8_t attr = MapColor(1);
  TPoint a = view->drawOrigin_ - TPoint(1, 1);
  // B is exclusive, so it already lies one cell outside the view and needs no offset.
  TPoint b = view->drawOrigin_ + view->Size;
  auto put = [&](int x, int y, char32_t ch) {
    if (drawClip_.Contains({x, y}) && screen->Contains(x, y))
      screen->At(x, y) = TScreenCell{ch, attr};
  };
  for (int x = a.X + 1; x < b.X; ++x) {
    put(x, a.Y, U'─');
    put(x, b.Y, U'─');
  }
  for (int y = a.Y + 1; y < b.Y; ++y) {
    put(a.X, y, U'│');
    put(b.X, y, U'│');
  }
  put(a.X, a.Y, U'┌');
  put(b.X, a.Y, U'┐');
  put(a.X, b.Y, U'└');
  put(b.X, b.Y, U'┘');
}

void TGroup::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What == evNothing) return;
  auto handle = [&](TView* v) {
    if (!v || event.What == evNothing) return;
    // A disabled view still gets broadcasts.
    if ((v->State & sfDisabled) && (event.What & (evMouse | evKeyboard | evCommand))) return;
    if (event.What & v->EventMask) v->HandleEvent(event);
  };
  if (event.What & (evKeyboard | evCommand)) {
    // Handlers may change the list, so the loops walk a copy and IndexOf skips views that have
    // since been removed.
    std::vector<TView*> views = subviews_;
    Phase = TPhase::PreProcess;
    for (TView* v : views) {
      if (event.What == evNothing) break;
      if (IndexOf(v) >= 0 && (v->Options & ofPreProcess)) handle(v);
    }
    Phase = TPhase::Focused;
    // Current is read here, after the first phase, which may have changed it. A current view with
    // ofPreProcess sees an event it left alone twice.
    if (event.What != evNothing) handle(Current);
    Phase = TPhase::PostProcess;
    for (TView* v : views) {
      if (event.What == evNothing) break;
      if (IndexOf(v) >= 0 && (v->Options & ofPostProcess)) handle(v);
    }
    Phase = TPhase::Focused;
  } else if (event.What & evMouse) {
    Phase = TPhase::Focused;
    for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
      if ((*it)->ContainsMouse(event)) {
        handle(*it);
        // Views underneath get nothing, even if the event was not used. Leaving here also keeps
        // the iterator from being used after a handler has changed the list.
        break;
      }
    }
  } else {
    Phase = TPhase::Focused;
    std::vector<TView*> views = subviews_;
    for (TView* v : views) {
      if (event.What == evNothing) break;
      if (IndexOf(v) >= 0) handle(v);
    }
  }
}

void TGroup::ChangeBounds(const TRect& bounds) {
  // Must be taken before SetBounds changes Size. A pure move gives (0, 0), and the subviews, whose
  // origins are relative to the group, are left alone.
  TPoint delta = (bounds.B - bounds.A) - Size;
  SetBounds(bounds);
  if (delta.X != 0 || delta.Y != 0) {
    std::vector<TView*> views = subviews_;
    for (TView* v : views) {
      TRect r;
      v->CalcBounds(r, delta);
      v->ChangeBounds(r);
    }
  }
  DrawView();
}

void TGroup::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  if (state & (sfActive | sfDragging)) {
    for (TView* v : subviews_) v->SetState(state & (sfActive | sfDragging), enable);
  }
  // Unlike the active and dragging flags, focus goes to Current alone.
  if ((state & sfFocused) && Current) Current->SetState(sfFocused, enable);
}

bool TGroup::Valid(uint16_t command) {
  // Letting the focus go concerns only the current view, and only if it has ofValidate; other
  // commands need the consent of each subview.
  if (command == cmReleasedFocus)
    return !Current || !(Current->Options & ofValidate) || Current->Valid(command);
  std::vector<TView*> views = subviews_;
  for (TView* v : views)
    if (!v->Valid(command)) return false;
  return true;
}

uint16_t TGroup::GetHelpCtx() const {
  uint16_t h = Current ? Current->GetHelpCtx() : hcNoContext;
  return h == hcNoContext ? TView::GetHelpCtx() : h;
}

size_t TGroup::DataSize() const {
  size_t n = 0;
  for (TView* v : subviews_) n += v->DataSize();
  return n;
}

void TGroup::GetData(void* record) {
  auto* p = static_cast<unsigned char*>(record);
  // Records are packed without padding in the list's present order. Reordering subviews between
  // GetData and SetData therefore changes the layout, and the buffer must hold DataSize() bytes.
  for (TView* v : subviews_) {
    v->GetData(p);
    p += v->DataSize();
  }
}

void TGroup::SetData(const void* record) {
  auto* p = static_cast<const unsigned char*>(record);
  for (TView* v : subviews_) {
    v->SetData(p);
    p += v->DataSize();
  }
}
