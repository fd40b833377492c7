#include "shell/complex_menu.h"

#include "framework/framework_commands.h"
#include "framework/keys.h"
#include "shell/shell_commands.h"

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

struct TProgramItems {
  const char* NewLabel;
  uint16_t NewKey;
  uint16_t NewCommand;
  uint16_t NewHelp;
  uint16_t OldCommand;
  uint16_t OldHelp;
  const char* InstrLabel;
  uint16_t InstrKey;
  uint16_t InstrCommand;
};

// The six items every program's menu has.
TMenu* ProgramMenu(const TProgramItems& p) {
  // clang-format off
  return NewMenu(
      NewItem("~1~ С новыми данными ...", p.NewLabel, p.NewKey, p.NewCommand, p.NewHelp,
      NewItem("~2~ Со старыми данными...", "", kbNoKey, p.OldCommand, p.OldHelp,
      NewLine(
      NewItem("~3~ Просмотр результатов  ...", "F6", kbF6, cmViewResults, 1061,
      NewItem("~4~ Печать  результатов...", "F5", kbF5, cmPrintResults, 1058,
      NewLine(
      NewItem("~5~ Инструкция ", p.InstrLabel, p.InstrKey, p.InstrCommand, 1062,
      NewLine(
      NewItem("~6~ Выxод", "Alt-X", kbAltX, cmQuit, 1060))))))))));
  // clang-format on
}

}  // namespace

TMenu* ComplexMenu() {
  TMenu* arch =
      ProgramMenu({"F4", kbF4, cmArchNew, 1057, cmArchOld, 1056, "F8", kbF8, cmArchInstr});
  TMenu* force =
      ProgramMenu({"F3", kbF3, cmForceNew, 1057, cmForceOld, 1056, "F9", kbF9, cmForceInstr});
  TMenu* displ =
      ProgramMenu({"", kbNoKey, cmDisplNew, 1066, cmDisplOld, 1067, "", kbNoKey, cmDisplInstr});
  TMenu* stability = ProgramMenu(
      {"", kbNoKey, cmStabilityNew, 1057, cmStabilityOld, 1056, "", kbNoKey, cmStabilityInstr});
  // clang-format off
  return NewMenu(
      NewSubMenu("~1~ Сервис", 1051, ServiceMenu(),
      NewSubMenu("~2~ Арка", 1055, arch,
      NewSubMenu("~3~ Метод сил", 1064, force,
      NewSubMenu("~4~ Метод перемещений", 1065, displ,
      NewSubMenu("~5~ Устойчивость", 1065, stability))))));
  // clang-format on
}
