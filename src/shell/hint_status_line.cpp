#include "shell/hint_status_line.h"

#include "common/dialogs/diagram_window.h"
#include "framework/framework_commands.h"
#include "framework/keys.h"
#include "shell/shell_commands.h"
#include "shell/shell_programs.h"

std::string THintStatusLine::Hint(uint16_t helpCtx) {
  if (helpCtx >= hcControlsFirst && helpCtx <= hcHintLast)
    return "Tab/Shift-Tab - перемещение вниз/вверх ";
  return {};
}

namespace {

// The programs' new-data keys stand between the menu's and the close key, in the table's order.
TStatusItem* FullSet() {
  TStatusItem* rest = NewStatusKey("~F2~Закрыть", kbF2, cmClose,
                                   NewStatusKey("~F5~Печать", kbF5, cmPrintResults,
                                                NewStatusKey("~Alt-X~Выход", kbAltX, cmQuit)));
  const std::span<const TProgramScreen* const> programs = ShellPrograms();
  for (auto p = programs.rbegin(); p != programs.rend(); ++p) {
    const TProgramMenu& menu = (*p)->Menu;
    if (menu.StatusKey) rest = NewStatusKey(menu.StatusKey, menu.NewKey, menu.NewCommand, rest);
  }
  return NewStatusKey("~F1~Помощь", kbF1, cmHelp, NewStatusKey("~F10~Меню", kbF10, cmMenu, rest));
}

// A results window whose report has diagrams: their key first.
TStatusItem* ResultsWithDiagrams() {
  return NewStatusKey("~F11~Эпюры", kbF11, cmShowDiagrams, FullSet());
}

// The diagram window: its own keys are named on its last line.
TStatusItem* DiagramWindowSet() {
  // clang-format off
  return NewStatusKey("~F1~Помощь", kbF1, cmHelp,
         NewStatusKey("~F2~Закрыть", kbF2, cmClose,
         NewStatusKey("~F10~Меню", kbF10, cmMenu,
         NewStatusKey("~Alt-X~Выход", kbAltX, cmQuit))));
  // clang-format on
}

}  // namespace

TStatusDef* ComplexStatusDefs() {
  // clang-format off
  return NewStatusDef(hcDiagramWindow, hcDiagramWindow, DiagramWindowSet(),
         NewStatusDef(hcResultsWithDiagrams, hcResultsWithDiagrams, ResultsWithDiagrams(),
         NewStatusDef(0, hcControlsFirst - 1, FullSet(),
         NewStatusDef(hcControlsFirst, hcControlsLast, NewStatusKey("~F1~ Помощь", kbF1, cmHelp),
         NewStatusDef(hcControlsLast + 1, 0xFFFF, FullSet())))));
  // clang-format on
}
