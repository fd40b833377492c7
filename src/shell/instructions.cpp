#include "shell/instructions.h"

#include "base/message_text.h"
#include "framework/desktop.h"
#include "framework/help_window.h"
#include "framework/menu_view.h"
#include "framework/message_box.h"
#include "framework/program.h"
#include "shell/file_choice.h"
#include "shell/resources.h"
#include "shell/text_file_window.h"

const char* const kHelpFileName = "zebrhl.hlp";

const char* InstructionFileName(int number) {
  static const char* const names[] = {"Instr.doc", "Prawila.doc", "InstKvin.doc", "Inbrusk.doc",
                                      "Insgav.doc"};
  return number >= 1 && number <= 5 ? names[number - 1] : "";
}

void ShowInstruction(int number) {
  const std::string name = InstructionFileName(number);
  const std::string path = ResourcePath(name);
  if (FileExists(path)) {
    OpenTextFileWindow(path, name);
  } else {
    WideMessageBox(CentredLine("Файл инструкции %s не существует"), {name}, kErrorOptions);
  }
}

bool ShowContextHelp(uint16_t helpCtx) {
  auto* file = new THelpFile(ReadHelpFile(ResourcePath(kHelpFileName)));
  // A damaged file is refused as a whole by the reader: as useless as a missing one.
  if (!file->Ok()) {
    WideMessageBox(CentredLine("Нельзя открыть файл контекстной помощи%s"), {kHelpFileName},
                   kErrorOptions);
    delete file;
    return false;
  }
  auto* window = new THelpWindow(file, helpCtx);
  // An open menu lies above the desktop: the topic of its item goes above the menu too, or the
  // dropdown would hide half of it.
  TGroup* owner = TProgram::Desktop;
  if (dynamic_cast<TMenuView*>(TView::TheTopView)) owner = TProgram::Application;
  if (TProgram::Application->ValidView(window)) {
    owner->ExecView(window);
    delete window;
  }
  return true;
}
