/*
 * Provides a view's default behaviour and its dealings with its owners. Origin is relative to the
 * owner, so coordinates, clipping, colours and event fetching are resolved by walking the Owner
 * chain. Drawing is deferred: changes call DrawView, which asks the application for a redraw, and
 * the origin and clip cached by PrepareDraw then steer WriteBuf and WriteLine into the shared
 * screen buffer. Focus asks the current view for leave, then Select hands over through the owner's
 * SetCurrent. The enabled commands, TheTopView and CommandSetChanged are shared by all views.
 */
#include "framework/view.h"

#include <climits>

#include "base/cp866.h"
#include "framework/group.h"
#include "framework/program.h"

TView* TView::TheTopView = nullptr;
bool TView::CommandSetChanged = false;

namespace {

// Built on first use, so it is ready even for code that runs during static initialization.
TCommandSet& Commands() {
  static TCommandSet commands;
  return commands;
}

}  // namespace

TView::TView(const TRect& bounds) { SetBounds(bounds); }

TView::~TView() {
  if (Owner) Owner->Remove(this);
  // TopView prefers this pointer, so it must not outlive the view.
  if (TheTopView == this) TheTopView = nullptr;
}

// --- geometry ---

TRect TView::GetBounds() const { return TRect(Origin, Origin + Size); }
TRect TView::GetExtent() const { return TRect(0, 0, Size.X, Size.Y); }

// Intersects in global coordinates, where the owners' rectangles are comparable, then shifts the
// result back to local ones. It may come out empty.
TRect TView::GetClipRect() const {
  TPoint g = MakeGlobal({0, 0});
  TRect clip(g, g + Size);
  for (const TView* v = Owner; v; v = v->Owner) {
    TPoint o = v->MakeGlobal({0, 0});
    clip.Intersect(TRect(o, o + v->Size));
  }
  clip.Move(-g.X, -g.Y);
  return clip;
}

void TView::SetBounds(const TRect& bounds) {
  Origin = bounds.A;
  Size = bounds.B - bounds.A;
}

void TView::ChangeBounds(const TRect& bounds) {
  SetBounds(bounds);
  DrawView();
}

void TView::CalcBounds(TRect& bounds, TPoint delta) {
  bounds = GetBounds();
  // The owner must already have its new size, with delta holding the change: the relative branch
  // below recovers the old size as size - d.
  TPoint s = Owner ? Owner->Size : Size;
  auto grow = [&](int& value, int size, int d) {
    if (GrowMode & gfGrowRel) {
      int old = size - d;
      // Scales with rounding to nearest: an edge at 23 in an owner growing from 80 to 100 gives
      // (2300 + 40) / 80 = 29. An old size of zero leaves the edge alone.
      if (old != 0) value = (value * size + old / 2) / old;
    } else {
      value += d;
    }
  };
  if (GrowMode & gfGrowLoX) grow(bounds.A.X, s.X, delta.X);
  if (GrowMode & gfGrowHiX) grow(bounds.B.X, s.X, delta.X);
  if (GrowMode & gfGrowLoY) grow(bounds.A.Y, s.Y, delta.Y);
  if (GrowMode & gfGrowHiY) grow(bounds.B.Y, s.Y, delta.Y);
  // A centred view whose edges do not follow its owner stays centred in it, so that a dialog
  // opened on a small terminal is wholly on the screen again once the terminal grows.
  if ((Options & ofCenterX) && !(GrowMode & (gfGrowLoX | gfGrowHiX)))
    bounds.Move((s.X - Size.X) / 2 - bounds.A.X, 0);
  if ((Options & ofCenterY) && !(GrowMode & (gfGrowLoY | gfGrowHiY)))
    bounds.Move(0, (s.Y - Size.Y) / 2 - bounds.A.Y);
  // A view whose size does not follow its owner keeps it and is clipped: a dialog must come
  // back whole when a terminal that was made small grows again.
  if (bounds.B - bounds.A == Size) return;
  TPoint min, max;
  SizeLimits(min, max);
  // The upper limit is raised to min when it is smaller, because std::clamp requires ordered
  // limits.
  bounds.B.X = bounds.A.X + std::clamp(bounds.B.X - bounds.A.X, min.X, std::max(min.X, max.X));
  bounds.B.Y = bounds.A.Y + std::clamp(bounds.B.Y - bounds.A.Y, min.Y, std::max(min.Y, max.Y));
}

void TView::SizeLimits(TPoint& min, TPoint& max) {
  min = {0, 0};
  max = Owner ? Owner->Size : TPoint(INT_MAX / 2, INT_MAX / 2);
}

// Keeps the top left corner and fits the size to SizeLimits, writing the result back into bounds.
// An unchanged rectangle causes no ChangeBounds and so no redraw.
void TView::Locate(TRect& bounds) {
  TPoint min, max;
  SizeLimits(min, max);
  bounds.B.X = bounds.A.X + std::clamp(bounds.B.X - bounds.A.X, min.X, std::max(min.X, max.X));
  bounds.B.Y = bounds.A.Y + std::clamp(bounds.B.Y - bounds.A.Y, min.Y, std::max(min.Y, max.Y));
  if (!(bounds == GetBounds())) ChangeBounds(bounds);
}

void TView::MoveTo(int x, int y) {
  TRect r(x, y, x + Size.X, y + Size.Y);
  Locate(r);
}

void TView::GrowTo(int x, int y) {
  // Here x and y are the new width and height, not a corner.
  TRect r(Origin.X, Origin.Y, Origin.X + x, Origin.Y + y);
  Locate(r);
}

TPoint TView::MakeGlobal(TPoint local) const {
  for (const TView* v = this; v; v = v->Owner) local += v->Origin;
  return local;
}

TPoint TView::MakeLocal(TPoint global) const {
  // The exact inverse of MakeGlobal: it subtracts the same chain of origins.
  for (const TView* v = this; v; v = v->Owner) global -= v->Origin;
  return global;
}

bool TView::MouseInView(TPoint globalMouse) const {
  return GetExtent().Contains(MakeLocal(globalMouse));
}

bool TView::ContainsMouse(const TEvent& event) const {
  return (State & sfVisible) && MouseInView(event.Mouse.Where);
}

void TView::DragView(TEvent& event, uint8_t mode, TRect limits, TPoint minSize, TPoint maxSize) {
  // Fits the size first, since the position limits below depend on it.
  auto place = [&](TPoint origin, TPoint size) {
    size.X = std::clamp(size.X, minSize.X, std::max(minSize.X, maxSize.X));
    size.Y = std::clamp(size.Y, minSize.Y, std::max(minSize.Y, maxSize.Y));
    // Without its limit flag a side may be crossed as long as one cell stays inside: for limits 0
    // to 80 and width 20, X runs from -19 to 79. With both flags it runs from 0 to 60.
    int loX = (mode & dmLimitLoX) ? limits.A.X : limits.A.X - size.X + 1;
    int hiX = (mode & dmLimitHiX) ? limits.B.X - size.X : limits.B.X - 1;
    int loY = (mode & dmLimitLoY) ? limits.A.Y : limits.A.Y - size.Y + 1;
    int hiY = (mode & dmLimitHiY) ? limits.B.Y - size.Y : limits.B.Y - 1;
    origin.X = std::clamp(origin.X, loX, std::max(loX, hiX));
    origin.Y = std::clamp(origin.Y, loY, std::max(loY, hiY));
    TRect r(origin, origin + size);
    if (!(r == GetBounds())) {
      ChangeBounds(r);
    }
  };
  // Set for the whole drag, during which GetHelpCtx answers hcDragging; the loops below fetch
  // events themselves until the button is released.
  SetState(sfDragging, true);
  if (event.What == evMouseDown) {
    TPoint ownerMouse = Owner ? Owner->MakeLocal(event.Mouse.Where) : event.Mouse.Where;
    if (mode & dmDragMove) {
      // Keeps the grabbed cell under the mouse: with Origin.X 10 and a press at 15 the offset is
      // -5, so a move to 18 places the view at 13.
      TPoint offset = Origin - ownerMouse;
      while (MouseEvent(event, evMouseMove)) {
        TPoint m = Owner ? Owner->MakeLocal(event.Mouse.Where) : event.Mouse.Where;
        place(m + offset, Size);
      }
      // The release ended the loop before being placed, and it may lie beyond the last move seen.
      TPoint m = Owner ? Owner->MakeLocal(event.Mouse.Where) : event.Mouse.Where;
      place(m + offset, Size);
    } else if (mode & dmDragGrow) {
      // The same idea for the size: width 20 pressed at 29 gives -9, so a move to 32 makes the
      // width 23.
      TPoint offset = Size - ownerMouse;
      while (MouseEvent(event, evMouseMove)) {
        TPoint m = Owner ? Owner->MakeLocal(event.Mouse.Where) : event.Mouse.Where;
        place(Origin, m + offset);
      }
    }
  }
  SetState(sfDragging, false);
}

// --- drawing ---

void TView::Draw() {
  // One row is enough, as WriteLine repeats it over the full height.
  TDrawBuffer b(Size.X);
  b.MoveChar(0, U' ', MapColor(1), Size.X);
  WriteLine(0, 0, Size.X, Size.Y, b);
}

void TView::DrawView() {
  // Nothing is drawn here, so this can be called in the middle of a change; without an application
  // it does nothing.
  if (TProgram::Application) TProgram::Application->RequestRedraw();
}

bool TView::Exposed() const {
  // One hidden owner hides everything inside it, so the whole chain is checked before the clip.
  for (const TView* v = this; v; v = v->Owner)
    if (!(v->State & sfVisible)) return false;
  TRect clip = GetClipRect();
  return !clip.Empty();
}

void TView::PrepareDraw() {
  // Must run after the view or its owners move and before it writes, or output lands at the old
  // place. Unlike the result of GetClipRect, this clip stays in global coordinates.
  drawOrigin_ = MakeGlobal({0, 0});
  TRect clip(drawOrigin_, drawOrigin_ + Size);
  for (const TView* v = Owner; v; v = v->Owner) {
    TPoint o = v->MakeGlobal({0, 0});
    clip.Intersect(TRect(o, o + v->Size));
  }
  drawClip_ = clip;
}

namespace {

TScreenBuffer* Screen() {
  return TProgram::Application ? &TProgram::Application->ScreenBuffer() : nullptr;
}

}  // namespace

void TView::WriteBuf(int x, int y, int w, int h, const TDrawBuffer& buffer) {
  TScreenBuffer* screen = Screen();
  // Writes outside a drawing pass are dropped.
  if (!screen || !drawing_) return;
  for (int r = 0; r < h; ++r) {
    int gy = drawOrigin_.Y + y + r;
    for (int c = 0; c < w; ++c) {
      int gx = drawOrigin_.X + x + c;
      // The buffer holds the rows one after another: with w = 10, row 2 column 3 is cell 23.
      // Writing stops where the buffer ends.
      int i = r * w + c;
      if (i >= buffer.Width()) return;
      if (drawClip_.Contains({gx, gy}) && screen->Contains(gx, gy)) screen->At(gx, gy) = buffer[i];
    }
  }
}

void TView::WriteLine(int x, int y, int w, int h, const TDrawBuffer& buffer) {
  TScreenBuffer* screen = Screen();
  if (!screen || !drawing_) return;
  for (int r = 0; r < h; ++r) {
    int gy = drawOrigin_.Y + y + r;
    // Every row shows the same cells from the buffer's start; columns beyond a shorter buffer keep
    // what is on the screen.
    for (int c = 0; c < w && c < buffer.Width(); ++c) {
      int gx = drawOrigin_.X + x + c;
      if (drawClip_.Contains({gx, gy}) && screen->Contains(gx, gy)) screen->At(gx, gy) = buffer[c];
    }
  }
}

void TView::WriteCharAttr(int x, int y, char32_t ch, uint8_t attr, int count) {
  if (count <= 0) return;
  TDrawBuffer b(count);
  b.MoveChar(0, ch, attr, count);
  WriteLine(x, y, count, 1, b);
}

void TView::WriteStrAttr(int x, int y, std::string_view utf8, uint8_t attr) {
  // Counted in characters, not bytes, since each takes one cell.
  int n = int(Utf8Length(utf8));
  if (n <= 0) return;
  TDrawBuffer b(n);
  b.MoveStr(0, utf8, attr);
  WriteLine(x, y, n, 1, b);
}

void TView::WriteChar(int x, int y, char32_t ch, uint8_t colorIndex, int count) {
  WriteCharAttr(x, y, ch, MapColor(colorIndex), count);
}

void TView::WriteStr(int x, int y, std::string_view utf8, uint8_t colorIndex) {
  WriteStrAttr(x, y, utf8, MapColor(colorIndex));
}

// --- palette ---

const TPalette* TView::GetPalette() const { return nullptr; }

uint8_t TView::MapColor(uint8_t index) const {
  uint8_t color = index;
  // Each palette translates the index for the next owner's: index 3 takes this view's third entry,
  // and if that is 5, the owner's fifth. Views without a palette pass it on unchanged, and the
  // last value is the attribute.
  for (const TView* v = this; v; v = v->Owner) {
    const TPalette* p = v->GetPalette();
    if (!p) continue;
    // Palette indices start at 1, so 0 is as invalid as one past the end.
    if (color == 0 || color > p->size()) return kErrorAttr;
    color = static_cast<uint8_t>((*p)[color - 1]);
  }
  return color;
}

uint16_t TView::GetColor(uint16_t indices) const {
  uint16_t lo = MapColor(uint8_t(indices & 0xFF));
  // Two indices share one word: 0x0201 maps 1 into the low byte and 2 into the high one. A zero
  // high byte means no second colour and stays 0 instead of becoming kErrorAttr.
  uint16_t hi = (indices >> 8) ? MapColor(uint8_t(indices >> 8)) : 0;
  return uint16_t((hi << 8) | lo);
}

// --- cursor ---

void TView::SetCursor(int x, int y) {
  Cursor = {x, y};
  DrawView();
}
void TView::ShowCursor() { SetState(sfCursorVis, true); }
void TView::HideCursor() { SetState(sfCursorVis, false); }
void TView::NormalCursor() { SetState(sfCursorIns, false); }
void TView::BlockCursor() { SetState(sfCursorIns, true); }

// --- events ---

void TView::HandleEvent(TEvent& event) {
  if (event.What == evMouseDown && !(State & (sfSelected | sfDisabled)) &&
      (Options & ofSelectable)) {
    // The click goes on to the view only if it took the focus and has ofFirstClick; otherwise
    // selecting, or being refused, uses it up.
    if (!Focus() || !(Options & ofFirstClick)) ClearEvent(event);
  }
}

void TView::ClearEvent(TEvent& event) {
  event.What = evNothing;
  // Leaves the handler's address for Message to return to the sender.
  event.Message.InfoPtr = this;
}

void TView::GetEvent(TEvent& event) {
  // The request climbs to the outermost owner and then to the application; the test against this
  // keeps the application from calling itself.
  if (Owner)
    Owner->GetEvent(event);
  else if (TProgram::Application && TProgram::Application != this)
    TProgram::Application->GetEvent(event);
  else
    event.What = evNothing;
}

void TView::PutEvent(const TEvent& event) {
  if (Owner)
    Owner->PutEvent(event);
  else if (TProgram::Application && TProgram::Application != this)
    TProgram::Application->PutEvent(event);
}

bool TView::EventAvail() {
  TEvent e;
  GetEvent(e);
  // Looking means taking, so a found event is put back.
  if (e.What != evNothing) PutEvent(e);
  return e.What != evNothing;
}

bool TView::MouseEvent(TEvent& event, uint16_t mask) {
  do {
    GetEvent(event);
  } while (!(event.What & (mask | evMouseUp)));
  return event.What != evMouseUp;
}

void TView::KeyEvent(TEvent& event) {
  do {
    GetEvent(event);
  } while (event.What != evKeyDown);
}

// --- state ---

void TView::SetState(uint16_t state, bool enable) {
  // The bits change first, so the search below cannot pick a view that is just being hidden, and
  // receivers of the broadcast see the new state.
  if (enable)
    State |= state;
  else
    State &= uint16_t(~state);
  if (!Owner) return;
  if (state & sfVisible) {
    // Clearing Current here is what lets a successor be chosen below. Showing a view in a group
    // without a current one runs the same search.
    if (!enable && Owner->Current == this) Owner->SetCurrent(nullptr, TSelectMode::Normal);
    if (Options & ofSelectable) {
      if (!Owner->Current) {
        // The topmost visible selectable view takes over.
        for (auto it = Owner->Subviews().rbegin(); it != Owner->Subviews().rend(); ++it) {
          TView* v = *it;
          if ((v->State & sfVisible) && (v->Options & ofSelectable) && !(v->State & sfDisabled)) {
            Owner->SetCurrent(v, TSelectMode::Normal);
            break;
          }
        }
      }
    }
  }
  if (state & sfFocused)
    Message(Owner, evBroadcast, enable ? cmReceivedFocus : cmReleasedFocus, this);
  DrawView();
}

void TView::Select() {
  if (!(Options & ofSelectable) || !Owner) return;
  // Raised before it becomes current.
  if (Options & ofTopSelect) MakeFirst();
  Owner->SetCurrent(this, TSelectMode::Normal);
}

bool TView::Focus() {
  if (State & (sfSelected | sfModal)) return true;
  if (!Owner) return true;
  // Owners are focused first, from the outside in; a refusal at any level stops before this view
  // is selected.
  if (!Owner->Focus()) return false;
  TView* current = Owner->Current;
  // The view losing the focus may veto, for instance while its contents are invalid.
  if (current && current != this && !current->Valid(cmReleasedFocus)) return false;
  Select();
  return true;
}

void TView::Show() {
  if (!(State & sfVisible)) SetState(sfVisible, true);
}

void TView::Hide() {
  if (State & sfVisible) SetState(sfVisible, false);
}

bool TView::Valid(uint16_t) { return true; }

uint16_t TView::GetHelpCtx() const {
  if (State & sfDragging) return hcDragging;
  return HelpCtx;
}

uint16_t TView::Execute() { return cmCancel; }

void TView::EndModal(uint16_t command) {
  // Hands the command to the modal view; when this view is the top one itself, nothing happens
  // here.
  TView* top = TopView();
  if (top && top != this) top->EndModal(command);
}

TView* TView::TopView() {
  if (TheTopView) return TheTopView;
  // The nearest modal view among this one and its owners, or null when there is none.
  TView* p = this;
  while (p && !(p->State & sfModal)) p = p->Owner;
  return p;
}

// Above the last view means on top; if this view is already last, the call returns at once.
void TView::MakeFirst() { PutInFrontOf(Owner ? Owner->Last() : nullptr); }

void TView::PutInFrontOf(TView* target) {
  if (!Owner || target == this) return;
  TGroup* owner = Owner;
  TView* above = nullptr;  // the view this one goes below
  if (target) {
    // Expressed as going below the target's upper neighbour; null means that the target is
    // topmost.
    above = target->NextView();
    if (above == this) return;
  } else {
    // A null target sends the view below the first one, to the bottom.
    above = owner->First();
    if (above == this) return;
  }
  // Move without losing the current state.
  owner->MoveBelow(this, above);
  DrawView();
}

TView* TView::NextView() const {
  if (!Owner) return nullptr;
  // Subviews are stored from bottom to top, so the next view is the one above.
  int i = Owner->IndexOf(this);
  return i + 1 < int(Owner->Subviews().size()) ? Owner->At(i + 1) : nullptr;
}

TView* TView::PrevView() const {
  if (!Owner) return nullptr;
  int i = Owner->IndexOf(this);
  return i > 0 ? Owner->At(i - 1) : nullptr;
}

// --- data ---

size_t TView::DataSize() const { return 0; }
void TView::GetData(void*) {}
void TView::SetData(const void*) {}

// --- commands ---

bool TView::CommandEnabled(uint16_t command) { return Commands().Has(command); }

void TView::EnableCommand(uint16_t command) {
  // Checked before the change, so enabling an enabled command does not raise the flag. It is
  // raised here but not lowered.
  if (!Commands().Has(command)) CommandSetChanged = true;
  Commands().Enable(command);
}

void TView::DisableCommand(uint16_t command) {
  if (Commands().Has(command)) CommandSetChanged = true;
  Commands().Disable(command);
}

void TView::EnableCommands(std::initializer_list<uint16_t> commands) {
  for (uint16_t c : commands) EnableCommand(c);
}

void TView::DisableCommands(std::initializer_list<uint16_t> commands) {
  for (uint16_t c : commands) DisableCommand(c);
}

const TCommandSet& TView::GetCommands() { return Commands(); }

void TView::SetCommands(const TCommandSet& commands) {
  // Replacing the set by an equal one leaves the flag as it was.
  if (!(Commands() == commands)) CommandSetChanged = true;
  Commands() = commands;
}

void* Message(TView* receiver, uint16_t what, uint16_t command, void* infoPtr) {
  if (!receiver) return nullptr;
  TEvent e;
  e.What = what;
  e.Message.Command = command;
  e.Message.InfoPtr = infoPtr;
  // Delivered directly, past the event queue, so the answer is ready on return.
  receiver->HandleEvent(e);
  // A handler that used ClearEvent is returned by address; null means that nobody took the event.
  return e.What == evNothing ? e.Message.InfoPtr : nullptr;
}

TEvent TEvent::Key(uint16_t keyCode, char32_t ch, uint16_t controlKeyState) {
  TEvent e;
  e.What = evKeyDown;
  e.KeyDown.KeyCode = keyCode;
  e.KeyDown.CharCode = ch;
  e.KeyDown.ControlKeyState = controlKeyState;
  return e;
}

TEvent TEvent::Command(uint16_t command, void* infoPtr) {
  TEvent e;
  e.What = evCommand;
  e.Message.Command = command;
  e.Message.InfoPtr = infoPtr;
  return e;
}

TEvent TEvent::Broadcast(uint16_t command, void* infoPtr) {
  TEvent e = Command(command, infoPtr);
  e.What = evBroadcast;
  return e;
}
