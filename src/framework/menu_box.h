// TMenuBox: a framed drop-down list of items; a plain hot letter picks the first item whose hot
// letter matches.
#pragma once
#include "framework/menu_view.h"

class TMenuBox : public TMenuView {
 public:
  // The bounds are fitted to the items (the given origin kept, moved back onto the screen).
  TMenuBox(const TRect& bounds, TMenu* menu, TMenuView* parentMenu);
  void Draw() override;
  TRect GetItemRect(TMenuItem* item) const override;
  static TRect FitBounds(const TRect& bounds, const TMenu* menu);
};
