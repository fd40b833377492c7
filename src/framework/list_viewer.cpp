/*
 * Shows a scrollable list in one or more columns and keeps the focused item, the visible part and
 * the vertical scroll bar in step. Keys, wheel and mouse go through FocusItemNum, which limits the
 * index to the list, and then FocusItem, which updates the bar and TopItem and redraws. Draw asks
 * the virtual GetText for each item; TListBox answers from its own strings. Choosing an item calls
 * the virtual SelectItem, which by default broadcasts to the owner.
 */
#include "framework/list_viewer.h"

#include <algorithm>

#include "framework/group.h"
#include "framework/scroll_bar.h"
#include "framework/text.h"

TListViewer::TListViewer(const TRect& bounds, int numCols, TScrollBar* hScrollBar,
                         TScrollBar* vScrollBar)
    : TView(bounds), HScrollBar(hScrollBar), VScrollBar(vScrollBar), NumCols(std::max(1, numCols)) {
  Options |= ofFirstClick | ofSelectable;
  EventMask |= evBroadcast | evMouseWheel;
  // A page step is one item short of a full page, so 10 rows in one column give 9. With several
  // columns an arrow step is a whole column.
  if (VScrollBar) VScrollBar->SetStep(std::max(1, Size.Y * NumCols - 1), NumCols == 1 ? 1 : Size.Y);
  if (HScrollBar) HScrollBar->SetStep(std::max(1, Size.X / NumCols), 1);
}

const TPalette* TListViewer::GetPalette() const {
  // active, inactive, focused, selected, divider
  static const TPalette palette = "\x1A\x1A\x1B\x1C\x1D";
  return &palette;
}

std::string TListViewer::GetText(int, int) const { return {}; }

void TListViewer::Draw() {
  bool active = (State & (sfSelected | sfActive)) == (sfSelected | sfActive);
  uint8_t normal = MapColor(active ? 1 : 2);
  uint8_t focused = MapColor(3);
  uint8_t selected = MapColor(4);
  uint8_t divider = MapColor(5);
  // The extra cell is the divider: 40 cells in two columns give 21, with the divider at column 20
  // and the second column starting at 21.
  int colWidth = Size.X / NumCols + 1;
  for (int i = 0; i < Size.Y; ++i) {
    TDrawBuffer b(Size.X);
    b.MoveChar(0, U' ', normal, Size.X);
    for (int j = 0; j < NumCols; ++j) {
      // Items run down each column before the next: with 5 rows and TopItem 0, row 2 of the second
      // column is item 7.
      int item = j * Size.Y + i + TopItem;
      int x = j * colWidth;
      int width = std::min(colWidth, Size.X - x);
      uint8_t color = normal;
      if (item < Range) {
        if (active && item == Focused && (State & sfFocused))
          color = focused;
        else if (IsSelected(item))
          color = selected;
        b.MoveChar(x, U' ', color, width);
        b.MoveStr(x + 1, GetText(item, colWidth), color, std::max(0, width - 2));
      }
      if (j < NumCols - 1) b.MoveChar(x + colWidth - 1, U'│', divider, 1);
    }
    WriteLine(0, i, Size.X, 1, b);
  }
}

// The index isn't checked here. Focused is set before the bar, so a change message from the bar
// finds both equal and HandleEvent doesn't focus again.
void TListViewer::FocusItem(int item) {
  Focused = item;
  if (VScrollBar) VScrollBar->SetValue(item);
  int page = Size.Y * NumCols;
  // Scrolls just far enough. One column of 5 rows moving to item 7 gets TopItem 3; two such
  // columns moving from the top to item 12 get TopItem 5, as TopItem is aligned to whole columns.
  if (item < TopItem)
    TopItem = NumCols == 1 ? item : item - item % std::max(1, Size.Y);
  else if (page > 0 && item >= TopItem + page)
    TopItem = NumCols == 1 ? item - Size.Y + 1
                           : item - item % std::max(1, Size.Y) - Size.Y * (NumCols - 1);
  if (TopItem < 0) TopItem = 0;
  DrawView();
}

void TListViewer::FocusItemNum(int item) {
  // An empty list would give std::clamp an upper bound of -1, below its lower bound.
  if (Range <= 0) return;
  FocusItem(std::clamp(item, 0, Range - 1));
}

void TListViewer::SelectItem(int) { Message(Owner, evBroadcast, cmListItemSelected, this); }

void TListViewer::SetRange(int range) {
  Range = std::max(0, range);
  if (Focused >= Range) Focused = std::max(0, Range - 1);
  if (VScrollBar)
    VScrollBar->SetParams(Focused, 0, std::max(0, Range - 1), VScrollBar->PgStep,
                          VScrollBar->ArStep);
  DrawView();
}

void TListViewer::ChangeBounds(const TRect& bounds) {
  TView::ChangeBounds(bounds);
  // The steps depend on Size, so they are set again after the base class has applied the new
  // bounds.
  if (VScrollBar) VScrollBar->SetStep(std::max(1, Size.Y * NumCols - 1), NumCols == 1 ? 1 : Size.Y);
}

void TListViewer::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  if (state & (sfSelected | sfActive | sfFocused)) DrawView();
}

void TListViewer::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  int page = std::max(1, Size.Y * NumCols);
  switch (event.What) {
    case evMouseDown: {
      int colWidth = Size.X / NumCols + 1;
      // Saved now because MouseEvent reuses the event during the loop; the item is chosen after
      // the tracking ends.
      bool dbl = event.Mouse.EventFlags & meDoubleClick;
      do {
        TPoint p = MakeLocal(event.Mouse.Where);
        if (GetExtent().Contains(p)) {
          // The inverse of the layout in Draw: whole columns to the left count Size.Y items each.
          int item = p.X / colWidth * Size.Y + p.Y + TopItem;
          if (item < Range) FocusItemNum(item);
        } else if (event.What == evMouseAuto || event.What == evMouseMove) {
          if (p.Y < 0)
            FocusItemNum(Focused - 1);
          else if (p.Y >= Size.Y)
            FocusItemNum(Focused + 1);
        }
      } while (MouseEvent(event, evMouseMove | evMouseAuto));
      if (dbl && Range > 0) SelectItem(Focused);
      ClearEvent(event);
      break;
    }
    case evMouseWheel:
      FocusItemNum(Focused + (event.Mouse.Wheel == mwUp ? -3 : 3));
      ClearEvent(event);
      break;
    case evKeyDown: {
      int f = Focused;
      switch (event.KeyDown.KeyCode) {
        case kbUp:
          f -= 1;
          break;
        case kbDown:
          f += 1;
          break;
        case kbLeft:
          // With a single column, Left and Right stay uncleared for other views.
          if (NumCols == 1) return;
          f -= Size.Y;
          break;
        case kbRight:
          if (NumCols == 1) return;
          f += Size.Y;
          break;
        case kbPgUp:
          f -= page;
          break;
        case kbPgDn:
          f += page;
          break;
        // Home and End stay within the visible page; Ctrl+PgUp and Ctrl+PgDn go to the ends of the
        // list.
        case kbHome:
          f = TopItem;
          break;
        case kbEnd:
          f = TopItem + page - 1;
          break;
        case kbCtrlPgUp:
          f = 0;
          break;
        case kbCtrlPgDn:
          f = Range - 1;
          break;
        case kbChar:
          if (event.KeyDown.CharCode == U' ' && Range > 0) {
            SelectItem(Focused);
            ClearEvent(event);
          }
          return;
        default:
          return;
      }
      FocusItemNum(f);
      ClearEvent(event);
      break;
    }
    case evBroadcast:
      // The comparison with Focused ignores changes that FocusItem itself made to the bar.
      if ((Options & ofSelectable) && event.Message.Command == cmScrollBarChanged && VScrollBar &&
          event.Message.InfoPtr == VScrollBar && VScrollBar->Value != Focused) {
        FocusItemNum(VScrollBar->Value);
      }
      break;
  }
}

TListBox::TListBox(const TRect& bounds, int numCols, TScrollBar* vScrollBar)
    : TListViewer(bounds, numCols, nullptr, vScrollBar) {}

std::string TListBox::GetText(int item, int maxLen) const {
  if (item < 0 || item >= int(items_.size())) return {};
  return TextLeft(items_[size_t(item)], maxLen);
}

void TListBox::NewList(std::vector<std::string> items) {
  // The strings are replaced before SetRange and the redraws, which read them through GetText.
  items_ = std::move(items);
  Focused = 0;
  TopItem = 0;
  SetRange(int(items_.size()));
  if (Range > 0) FocusItem(0);
  DrawView();
}
