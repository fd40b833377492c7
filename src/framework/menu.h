// Menu definitions, built in the linked form:
//   NewMenu(NewSubMenu("~1~ Сервис", 1051, NewMenu(
//       NewItem("~4~ Правила ", "F7", kbF7, cmRules, 1053,
//       NewLine(
//       NewItem("~6~ Выxод", "Alt-X", kbAltX, cmQuit, 1060)))),
//     NewSubMenu(...)))
// A menu owns its items and their submenus.
#pragma once
#include <cstdint>
#include <string>

struct TMenu;

struct TMenuItem {
  TMenuItem* Next = nullptr;
  std::string Name;  // with the ~hot~ letter; empty for a separator line
  uint16_t Command = 0;
  bool Disabled = false;
  uint16_t KeyCode = 0;  // the shortcut key, 0 for none
  uint16_t HelpCtx = 0;
  std::string Param;  // the shortcut label shown on the right ("F7", "Alt-X")
  TMenu* SubMenu = nullptr;
  bool IsLine() const { return Name.empty(); }
  ~TMenuItem();
};

struct TMenu {
  TMenuItem* Items = nullptr;
  TMenuItem* Default = nullptr;
  ~TMenu();
};

TMenuItem* NewItem(const std::string& name, const std::string& param, uint16_t keyCode,
                   uint16_t command, uint16_t helpCtx, TMenuItem* next = nullptr);
TMenuItem* NewLine(TMenuItem* next = nullptr);
TMenuItem* NewSubMenu(const std::string& name, uint16_t helpCtx, TMenu* subMenu,
                      TMenuItem* next = nullptr);
TMenu* NewMenu(TMenuItem* items);
