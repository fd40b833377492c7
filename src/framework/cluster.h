// TCluster: a block of items with marks (radio buttons, check boxes), laid out in columns as tall
// as the view. Arrows move between items, Space presses the current one, a hot letter (Alt+letter
// anywhere in the dialog, the plain letter when the cluster is focused) selects and presses its
// item, a click presses the item under the mouse.
//
// Transfer record: a 16-bit word (little-endian): the selected index of radio buttons, the bit
// mask of check boxes.
#pragma once
#include <string>
#include <vector>

#include "framework/view.h"

// Items for the clusters in the linked form: NewSItem("~А~", NewSItem("~Б~", nullptr)).
struct TSItem {
  std::string Value;
  TSItem* Next;
};
TSItem* NewSItem(const std::string& value, TSItem* next);

class TCluster : public TView {
 public:
  TCluster(const TRect& bounds, std::vector<std::string> items);
  TCluster(const TRect& bounds, TSItem* items);  // takes and frees the list
  uint16_t Value = 0;
  int Sel = 0;  // the item with the cursor
  std::vector<std::string> Strings;

  void Draw() override = 0;
  void HandleEvent(TEvent& event) override;
  void SetState(uint16_t state, bool enable) override;
  const TPalette* GetPalette() const override;
  size_t DataSize() const override;
  void GetData(void* record) override;
  void SetData(const void* record) override;

  virtual bool Mark(int item) const = 0;
  virtual void Press(int item) = 0;
  virtual void MovedTo(int item);  // the cursor came to item
  // The item at a point of the view, -1 for none.
  int FindSel(TPoint local) const;
  // Where item i starts (column, row) in the view.
  TPoint ItemOrigin(int item) const;

 protected:
  // Draws every item with its marker ("[ ]", "( )") and the mark character of its state.
  void DrawBox(const std::u32string& icon, char32_t marker);

 private:
  int Column(int item) const;
  int Row(int item) const;
};
