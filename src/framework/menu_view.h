// TMenuView: what the menu bar and the menu boxes share: the item under the cursor, hot letters,
// shortcuts (a shortcut key works without opening the menu) and the modal loop of a menu. An
// item whose command is disabled is shown greyed and cannot be chosen.
#pragma once
#include "framework/menu.h"
#include "framework/view.h"

class TMenuView : public TView {
 public:
  TMenuView(const TRect& bounds, TMenu* menu, TMenuView* parentMenu);
  TMenuView* ParentMenu;
  TMenu* Menu;
  TMenuItem* Current = nullptr;

  // Runs the menu: returns the command chosen, 0 when left without one.
  uint16_t Execute() override;
  void HandleEvent(TEvent& event) override;
  uint16_t GetHelpCtx() const override;
  const TPalette* GetPalette() const override;
  // The item whose hot letter the key event picks (first the letter itself, then the other
  // layout's letter on the same key); disabled items count too. nullptr: none.
  TMenuItem* FindItem(const TKeyDownEvent& key) const;
  // The item (searched through the submenus) with this shortcut key.
  TMenuItem* HotKey(uint16_t keyCode) const;
  virtual TRect GetItemRect(TMenuItem* item) const = 0;
  virtual TMenuView* NewSubView(const TRect& bounds, TMenu* menu, TMenuView* parentMenu);
  bool ItemEnabled(const TMenuItem* item) const;

 protected:
  bool IsBar() const;
  TMenuItem* ItemAt(TPoint global) const;
  void Step(int delta);  // moves Current over the items, skipping lines
  TRect SubMenuBounds(TMenuItem* item) const;
  // The box open under this menu during Execute, for mouse tracking.
  TMenuView* openChild_ = nullptr;
  // Set by a box when Left/Right asked its bar to move on.
  int moveRequest_ = 0;
  bool openOnStart_ = false;
};
