// TMenuBar: the top line of submenus. F10 (cmMenu) activates it, Alt+hot letter opens a submenu.
#pragma once
#include "framework/menu_view.h"

class TMenuBar : public TMenuView {
 public:
  // Takes ownership of the menu.
  TMenuBar(const TRect& bounds, TMenu* menu);
  ~TMenuBar() override;
  void Draw() override;
  TRect GetItemRect(TMenuItem* item) const override;
};
