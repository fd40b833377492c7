#include "shell/complex_menu.h"

#include "framework/framework_commands.h"
#include "framework/keys.h"
#include "shell/shell_commands.h"
#include "shell/shell_programs.h"

namespace {

TMenu* ServiceMenu() {
  // The calculator carries the hot digit 4 as the rules do; the menu takes the first match.
  // clang-format off
  return NewMenu(
      NewItem("~1~ Справка", "", kbNoKey, cmAbout, 1052,
      NewItem("~2~ Каталог программ", "", kbNoKey, cmCatalogue, 1065,
      NewItem("~3~ Диалоговые окна", "", kbNoKey, cmTutorial, 1066,
      NewItem("~4~ Правила ", "F7", kbF7, cmRules, 1053,
      NewLine(
      NewItem("~5~ Сменить каталог...", "", kbNoKey, cmChangeDir, 1059,
      NewLine(
      NewItem("~4~ Калькулятор", "", kbNoKey, cmCalculator, 1054)))))))));
  // clang-format on
}

// The six items every program's menu has, and, last, so that the digits follow the places, the
// diagrams where the program draws them.
TMenu* ProgramMenu(const TProgramScreen& program) {
  const TProgramMenu& p = program.Menu;
  TMenuItem* diagrams = nullptr;
  if (program.Program->ComputeWithDiagrams)
    diagrams = NewLine(NewItem("~7~ Эпюры по файлу данных...", "", kbNoKey, cmDiagramsOfFile,
                               hcDiagramsItem, nullptr));
  TMenuItem* rest =
      NewLine(NewItem("~5~ Инструкция ", p.InstrKeyName, p.InstrKey, p.InstrCommand, 1062,
                      NewLine(NewItem("~6~ Выxод", "Alt-X", kbAltX, cmQuit, 1060, diagrams))));
  // clang-format off
  return NewMenu(
      NewItem("~1~ С новыми данными ...", p.NewKeyName, p.NewKey, p.NewCommand, p.NewHelp,
      NewItem("~2~ Со старыми данными...", "", kbNoKey, p.OldCommand, p.OldHelp,
      NewLine(
      NewItem("~3~ Просмотр результатов  ...", "F6", kbF6, cmViewResults, 1061,
      NewItem("~4~ Печать  результатов...", "F5", kbF5, cmPrintResults, 1058,
      rest))))));
  // clang-format on
}

}  // namespace

TMenu* ComplexMenu() {
  // The programs' submenus follow the service menu, linked from the last one back.
  TMenuItem* programs = nullptr;
  const std::span<const TProgramScreen* const> table = ShellPrograms();
  for (auto p = table.rbegin(); p != table.rend(); ++p)
    programs = NewSubMenu((*p)->Menu.Name, (*p)->Menu.Help, ProgramMenu(**p), programs);
  return NewMenu(NewSubMenu("~1~ Сервис", 1051, ServiceMenu(), programs));
}
