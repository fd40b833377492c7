/*
 * Builds and frees linked menu trees. The New functions return heap nodes chained through Next,
 * and deleting a TMenu deletes its items, which in turn delete their submenus.
 */
#include "framework/menu.h"

TMenuItem::~TMenuItem() { delete SubMenu; }

TMenu::~TMenu() {
  TMenuItem* item = Items;
  while (item) {
    // Next is read first because the item is gone after the delete; an item's destructor frees its
    // SubMenu but not its successors.
    TMenuItem* next = item->Next;
    delete item;
    item = next;
  }
}

TMenuItem* NewItem(const std::string& name, const std::string& param, uint16_t keyCode,
                   uint16_t command, uint16_t helpCtx, TMenuItem* next) {
  auto* item = new TMenuItem;
  item->Name = name;
  item->Param = param;
  item->KeyCode = keyCode;
  item->Command = command;
  item->HelpCtx = helpCtx;
  item->Next = next;
  return item;
}

TMenuItem* NewLine(TMenuItem* next) {
  auto* item = new TMenuItem;
  item->Next = next;
  return item;
}

TMenuItem* NewSubMenu(const std::string& name, uint16_t helpCtx, TMenu* subMenu, TMenuItem* next) {
  auto* item = new TMenuItem;
  item->Name = name;
  item->HelpCtx = helpCtx;
  item->SubMenu = subMenu;
  item->Next = next;
  return item;
}

TMenu* NewMenu(TMenuItem* items) {
  auto* menu = new TMenu;
  menu->Items = items;
  menu->Default = items;
  return menu;
}
