// TListViewer: a scrolling list of items in one or more columns with a focused item; Up, Down,
// PgUp, PgDn, Home, End, the mouse and the wheel move the focus, Enter, Space or a double click
// select the item (SelectItem broadcasts cmListItemSelected). TListBox holds its own strings.
#pragma once
#include <string>
#include <vector>

#include "framework/view.h"

class TScrollBar;

class TListViewer : public TView {
 public:
  TListViewer(const TRect& bounds, int numCols, TScrollBar* hScrollBar, TScrollBar* vScrollBar);
  TScrollBar* HScrollBar;
  TScrollBar* VScrollBar;
  int NumCols;
  int TopItem = 0;
  int Focused = 0;
  int Range = 0;

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  void SetState(uint16_t state, bool enable) override;
  void ChangeBounds(const TRect& bounds) override;
  const TPalette* GetPalette() const override;
  virtual std::string GetText(int item, int maxLen) const;
  virtual bool IsSelected(int item) const { return item == Focused; }
  virtual void FocusItem(int item);
  virtual void SelectItem(int item);
  void FocusItemNum(int item);
  void SetRange(int range);
};

class TListBox : public TListViewer {
 public:
  TListBox(const TRect& bounds, int numCols, TScrollBar* vScrollBar);
  std::string GetText(int item, int maxLen) const override;
  void NewList(std::vector<std::string> items);
  const std::vector<std::string>& List() const { return items_; }
  // Transfer record: none (the list is set with NewList, the focus read from Focused).
  size_t DataSize() const override { return 0; }

 private:
  std::vector<std::string> items_;
};
