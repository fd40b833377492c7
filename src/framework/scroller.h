// TScroller: a view onto a larger area, moved by its scroll bars (and the keyboard through them).
#pragma once
#include "framework/view.h"

class TScrollBar;

class TScroller : public TView {
 public:
  TScroller(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar);
  TPoint Delta;  // the area's point shown at the view's upper-left corner
  TPoint Limit;  // the area's size
  TScrollBar* HScrollBar;
  TScrollBar* VScrollBar;

  void ChangeBounds(const TRect& bounds) override;
  void HandleEvent(TEvent& event) override;
  void SetState(uint16_t state, bool enable) override;
  const TPalette* GetPalette() const override;
  virtual void ScrollDraw();  // the scroll bars moved
  void ScrollTo(int x, int y);
  void SetLimit(int x, int y);

 private:
  void ShowSBar(TScrollBar* bar);
  bool drawLock_ = false;
};
