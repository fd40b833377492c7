/*
 * Edits one line of UTF-32 text with a cursor, a selection and horizontal scrolling. CurPos,
 * SelStart and SelEnd are indexes into Data, and FirstPos is the first character shown; columns 0
 * and Size.X - 1 are kept for the scroll marks. Key handling changes these fields, then
 * MakeVisible brings the cursor into view and the line is redrawn. Text enters through SetText,
 * SetData or InsertText, each of which enforces MaxLen.
 */
#include "framework/input_line.h"

#include <algorithm>

#include "base/cp866.h"
#include "framework/group.h"

// MaxLen is held to 0..255 because GetData stores the length in a single byte.
TInputLine::TInputLine(const TRect& bounds, int maxLen)
    : TView(bounds), MaxLen(std::clamp(maxLen, 0, 255)) {
  State |= sfCursorVis;
  Options |= ofSelectable | ofFirstClick;
}

const TPalette* TInputLine::GetPalette() const {
  // passive, active, selected text, arrows
  static const TPalette palette = "\x13\x13\x14\x15";
  return &palette;
}

std::string TInputLine::GetText() const { return U32ToUtf8(Data); }

void TInputLine::SetText(const std::string& utf8) {
  std::u32string text = Utf8ToU32(utf8);
  // Refused characters are replaced here, so the others keep their positions; InsertText skips
  // them instead.
  for (char32_t& c : text)
    if (!HasCp866(c) || c < 0x20) c = U'?';
  if (int(text.size()) > MaxLen) text.resize(size_t(MaxLen));
  Data = text;
  SelectAll((State & sfSelected) != 0);
}

void TInputLine::SelectAll(bool enable) {
  SelStart = 0;
  CurPos = SelEnd = enable ? int(Data.size()) : 0;
  // With a width of 10 and 20 characters selected, FirstPos becomes 12: characters 12..19 fill
  // columns 1..8 and the cursor stands in column 9.
  FirstPos = std::max(0, CurPos - Size.X + 2);
  DrawView();
}

bool TInputLine::CanScroll(int delta) const {
  if (delta < 0) return FirstPos > 0;
  if (delta > 0) return int(Data.size()) - FirstPos > Size.X - 2;
  return false;
}

void TInputLine::Draw() {
  bool focused = State & sfFocused;
  uint8_t color = MapColor(focused ? 2 : 1);
  TDrawBuffer b(Size.X);
  b.MoveChar(0, U' ', color, Size.X);
  int visible = std::max(0, Size.X - 2);
  int len = int(Data.size());
  if (FirstPos < len) {
    std::u32string_view shown(Data);
    shown = shown.substr(size_t(FirstPos), size_t(std::min(visible, len - FirstPos)));
    b.MoveBuf(1, shown, color, int(shown.size()));
  }
  if (CanScroll(1)) b.MoveChar(Size.X - 1, U'►', MapColor(4), 1);
  if (focused) {
    if (CanScroll(-1)) b.MoveChar(0, U'◄', MapColor(4), 1);
    // Selection indexes become visible offsets, clipped at both ends. With FirstPos 12, 8 visible
    // characters and a selection of 0..20, columns 1..8 are coloured.
    int l = std::max(SelStart - FirstPos, 0);
    int r = std::min(SelEnd - FirstPos, visible);
    if (l < r) b.MoveChar(l + 1, 0, MapColor(3), r - l);
  } else if (CanScroll(-1)) {
    b.MoveChar(0, U'◄', MapColor(4), 1);
  }
  WriteLine(0, 0, Size.X, Size.Y, b);
  Cursor = {CurPos - FirstPos + 1, 0};
}

int TInputLine::MouseDelta(const TEvent& event) {
  TPoint p = MakeLocal(event.Mouse.Where);
  if (p.X <= 0) return -1;
  if (p.X >= Size.X - 1) return 1;
  return 0;
}

int TInputLine::MousePos(const TEvent& event) {
  TPoint p = MakeLocal(event.Mouse.Where);
  // The inner max keeps the upper bound from falling below 1 in a very narrow view, since
  // std::clamp requires ordered bounds.
  int x = std::clamp(p.X, 1, std::max(1, Size.X - 2));
  return std::clamp(x + FirstPos - 1, 0, int(Data.size()));
}

// The anchor is the end that stays put while CurPos moves to either side of it; min and max keep
// SelStart <= SelEnd.
void TInputLine::AdjustSelectBlock(int anchor) {
  SelStart = std::min(anchor, CurPos);
  SelEnd = std::max(anchor, CurPos);
}

void TInputLine::DeleteSelect() {
  if (SelStart < SelEnd) {
    Data.erase(size_t(SelStart), size_t(SelEnd - SelStart));
    CurPos = SelStart;
  }
  SelStart = SelEnd = 0;
}

// Returns false if a character was skipped or the length limit stopped the insertion; what was
// inserted before that stays.
bool TInputLine::InsertText(const std::u32string& text) {
  if (SelStart < SelEnd) DeleteSelect();
  bool all = true;
  for (char32_t c : text) {
    if (c == U'\r' || c == U'\n' || c == U'\t') c = U' ';
    if (c < 0x20 || !HasCp866(c)) {
      all = false;
      continue;
    }
    // Overwriting removes the old character before the length check, so a full line can still be
    // typed over.
    if ((State & sfCursorIns) && CurPos < int(Data.size())) Data.erase(size_t(CurPos), 1);
    if (int(Data.size()) >= MaxLen) {
      all = false;
      break;
    }
    Data.insert(size_t(CurPos), 1, c);
    ++CurPos;
  }
  return all;
}

void TInputLine::MakeVisible() {
  CurPos = std::clamp(CurPos, 0, int(Data.size()));
  if (FirstPos > CurPos) FirstPos = CurPos;
  // The smallest FirstPos that still shows the cursor: with a width of 10 and CurPos 15 it is 7,
  // which puts the cursor in column 9.
  int lowest = CurPos - Size.X + 2;
  if (FirstPos < lowest) FirstPos = lowest;
  if (FirstPos < 0) FirstPos = 0;
}

void TInputLine::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (!(State & sfSelected)) return;
  if (event.What == evMouseDown) {
    int delta = MouseDelta(event);
    if (delta != 0 && CanScroll(delta)) {
      // A click on an end mark scrolls while the button is held.
      do {
        if (CanScroll(delta)) {
          FirstPos += delta;
          DrawView();
        }
      } while (MouseEvent(event, evMouseAuto));
    } else if (event.Mouse.EventFlags & meDoubleClick) {
      SelectAll(true);
    } else {
      // The anchor is taken once at the press. Scrolling then comes before MousePos, which adds
      // FirstPos to the mouse column.
      int anchor = MousePos(event);
      do {
        if (event.What == evMouseAuto) {
          int d = MouseDelta(event);
          if (CanScroll(d)) FirstPos += d;
        }
        CurPos = MousePos(event);
        AdjustSelectBlock(anchor);
        DrawView();
      } while (MouseEvent(event, evMouseMove | evMouseAuto));
    }
    ClearEvent(event);
    return;
  }
  if (event.What != evKeyDown) return;
  const TKeyDownEvent& key = event.KeyDown;
  // Alt keys are left uncleared for other views, such as a label with a hot letter; a paste is
  // taken whatever the Alt state.
  if (key.IsAlt() && key.KeyCode != kbPaste) return;
  bool extend = (key.ControlKeyState & kbShift) != 0;
  // The anchor is the selection end away from the cursor. With 2..5 selected and the cursor at 5
  // it is 2, so Shift+Left leaves 2..4. An empty selection may rest at 0..0 while the cursor is
  // elsewhere, hence the next line.
  int anchor = CurPos == SelStart ? SelEnd : SelStart;
  if (SelStart == SelEnd) anchor = CurPos;
  auto moved = [&] {
    if (extend)
      AdjustSelectBlock(anchor);
    else
      SelStart = SelEnd = 0;
  };
  switch (key.KeyCode) {
    case kbLeft:
      if (CurPos > 0) --CurPos;
      moved();
      break;
    case kbRight:
      if (CurPos < int(Data.size())) ++CurPos;
      moved();
      break;
    // Spaces are skipped first, then the word: in "ab cd" the cursor goes from 5 to 3, then to 0.
    case kbCtrlLeft:
      while (CurPos > 0 && Data[size_t(CurPos - 1)] == U' ') --CurPos;
      while (CurPos > 0 && Data[size_t(CurPos - 1)] != U' ') --CurPos;
      moved();
      break;
    case kbCtrlRight:
      while (CurPos < int(Data.size()) && Data[size_t(CurPos)] != U' ') ++CurPos;
      while (CurPos < int(Data.size()) && Data[size_t(CurPos)] == U' ') ++CurPos;
      moved();
      break;
    case kbHome:
      CurPos = 0;
      moved();
      break;
    case kbEnd:
      CurPos = int(Data.size());
      moved();
      break;
    case kbBack:
      if (SelStart < SelEnd) {
        DeleteSelect();
      } else if (CurPos > 0) {
        Data.erase(size_t(CurPos - 1), 1);
        --CurPos;
      }
      break;
    case kbDel:
      if (SelStart < SelEnd)
        DeleteSelect();
      else if (CurPos < int(Data.size()))
        Data.erase(size_t(CurPos), 1);
      break;
    case kbIns:
      SetState(sfCursorIns, !(State & sfCursorIns));
      break;
    case kbCtrlY:
      Data.clear();
      CurPos = SelStart = SelEnd = 0;
      break;
    case kbPaste:
      InsertText(Utf8ToU32(key.Text));
      break;
    case kbChar:
      if (key.CharCode < 0x20) return;
      InsertText(std::u32string(1, key.CharCode));
      break;
    default:
      return;
  }
  // Reached just by keys the line has used; the others returned above with the event intact, which
  // is how Down gets to THistory.
  MakeVisible();
  DrawView();
  ClearEvent(event);
}

void TInputLine::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  // Gaining or losing the selection, or activation while selected, selects or deselects the whole
  // text. Toggling sfCursorIns matches neither branch, so Ins keeps the cursor in place.
  if (state == sfSelected || (state == sfActive && (State & sfSelected)))
    SelectAll(enable);
  else if (state & sfFocused)
    DrawView();
}

size_t TInputLine::DataSize() const { return size_t(MaxLen) + 1; }

void TInputLine::GetData(void* record) {
  auto* p = static_cast<unsigned char*>(record);
  size_t len = std::min(Data.size(), size_t(MaxLen));
  p[0] = static_cast<unsigned char>(len);
  for (size_t i = 0; i < len; ++i) p[1 + i] = ToCp866(Data[i]);
}

void TInputLine::SetData(const void* record) {
  auto* p = static_cast<const unsigned char*>(record);
  // The cap keeps a length byte above MaxLen from reading past the record's MaxLen + 1 bytes.
  size_t len = std::min(size_t(p[0]), size_t(MaxLen));
  Data.clear();
  for (size_t i = 0; i < len; ++i) Data += FromCp866(p[1 + i]);
  SelectAll((State & sfSelected) != 0);
}
