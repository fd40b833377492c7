#include "shell/hint_status_line.h"

#include "common/dialogs/diagram_window.h"
#include "framework/framework_commands.h"
#include "framework/keys.h"
#include "shell/shell_commands.h"

std::string THintStatusLine::Hint(uint16_t helpCtx) {
  if (helpCtx >= hcControlsFirst && helpCtx <= hcHintLast)
    return "Tab/Shift-Tab - перемещение вниз/вверх ";
  return {};
}

namespace {

TStatusItem* FullSet() {
  // clang-format off
  return NewStatusKey("~F1~Помощь", kbF1, cmHelp,
         NewStatusKey("~F10~Меню", kbF10, cmMenu,
         NewStatusKey("~F4~ZEBR", kbF4, cmArchNew,
         NewStatusKey("~F3~KVINT", kbF3, cmForceNew,
         NewStatusKey("~F2~Закрыть", kbF2, cmClose,
         NewStatusKey("~F5~Печать", kbF5, cmPrintResults,
         NewStatusKey("~Alt-X~Выход", kbAltX, cmQuit)))))));
  // clang-format on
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
