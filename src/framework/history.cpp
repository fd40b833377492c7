/*
 * Ties an input line to a stored list of earlier texts. HandleEvent has two paths: an open request
 * records the line's text, fills a THistoryViewer in a modal dialog and copies the chosen entry
 * back, while a focus-loss or record broadcast just stores the text. Both need a non-null Link,
 * and opening also needs an Owner to run the dialog.
 */
#include "framework/history.h"

#include <algorithm>
#include <memory>

#include "framework/dialog.h"
#include "framework/history_list.h"
#include "framework/input_line.h"
#include "framework/list_viewer.h"
#include "framework/scroll_bar.h"

namespace {

// The list of a history window: Enter or a double click takes the entry.
class THistoryViewer : public TListBox {
 public:
  using TListBox::TListBox;
  void HandleEvent(TEvent& event) override {
    // Read before the base handler runs, because TListViewer follows the mouse through this same
    // event and then clears it.
    bool dbl = event.What == evMouseDown && (event.Mouse.EventFlags & meDoubleClick);
    if (event.What == evKeyDown && event.KeyDown.KeyCode == kbEnter) {
      EndModal(cmOK);
      ClearEvent(event);
      return;
    }
    TListBox::HandleEvent(event);
    if (dbl) EndModal(cmOK);
  }
  void SelectItem(int) override { EndModal(cmOK); }
};

}  // namespace

THistory::THistory(const TRect& bounds, TInputLine* link, uint8_t historyId)
    : TView(bounds), Link(link), HistoryId(historyId) {
  // TInputLine leaves Down uncleared, so post-processing lets this view see the key after the
  // focused line.
  Options |= ofPostProcess;
  EventMask |= evBroadcast;
}

const TPalette* THistory::GetPalette() const {
  // arrow, sides
  static const TPalette palette = "\x16\x17";
  return &palette;
}

void THistory::Draw() {
  TDrawBuffer b(Size.X);
  if (Size.X >= 3) {
    b.MoveChar(0, U'▐', MapColor(2), 1);
    b.MoveChar(1, U'↓', MapColor(1), Size.X - 2);
    b.MoveChar(Size.X - 1, U'▌', MapColor(2), 1);
  } else {
    b.MoveChar(0, U'↓', MapColor(1), Size.X);
  }
  WriteLine(0, 0, Size.X, Size.Y, b);
}

void THistory::RecordHistory(const std::string& text) { HistoryAdd(HistoryId, text); }

void THistory::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  bool open =
      event.What == evMouseDown || (event.What == evKeyDown && event.KeyDown.KeyCode == kbDown &&
                                    Link && (Link->State & sfFocused));
  if (open && Link && Owner) {
    ClearEvent(event);
    if (!Link->Focus()) return;
    RecordHistory(Link->GetText());
    int count = HistoryCount(HistoryId);
    if (count == 0) return;
    TRect r = Link->GetBounds();
    // For a line at columns 10..30, rows 5..6 and a button 3 wide, the window spans columns 9..34
    // and rows 4..13, before clipping to the owner.
    r.A.X -= 1;
    r.B.X += 1 + Size.X;
    r.A.Y -= 1;
    r.B.Y += 7;
    TRect limits = Owner->GetExtent();
    r.Intersect(limits);
    if (r.Height() < 4 || r.Width() < 6) return;
    auto window = std::make_unique<TDialog>(r, "");
    window->Flags = wfClose;
    auto* bar = new TScrollBar(TRect(r.Width() - 1, 1, r.Width(), r.Height() - 1));
    window->Insert(bar);
    auto* viewer = new THistoryViewer(TRect(1, 1, r.Width() - 1, r.Height() - 1), 1, bar);
    std::vector<std::string> items;
    // Newest first, so the entry NewList focuses is the latest one: A, B, C is shown as C, B, A.
    for (int i = count - 1; i >= 0; --i) items.push_back(HistoryStr(HistoryId, i));
    viewer->NewList(items);
    window->Insert(viewer);
    uint16_t command = Owner->ExecView(window.get());
    if (command == cmOK && viewer->Range > 0) {
      Link->SetText(viewer->List()[size_t(viewer->Focused)]);
      Link->SelectAll(true);
      Link->DrawView();
    }
    return;
  }
  if (event.What == evBroadcast && Link &&
      ((event.Message.Command == cmReleasedFocus && event.Message.InfoPtr == Link) ||
       event.Message.Command == cmRecordHistory)) {
    RecordHistory(Link->GetText());
  }
}
