// The WebAssembly build's printer: the browser's print dialog, on a page of the text alone in a
// monospace font (web/index.html lays it out).
#include <emscripten.h>

#include "shell/printer.h"

// clang-format off
EM_JS(int, stroymeh_print, (const char* text), {
  return StroymehPage.print(UTF8ToString(text)) ? 1 : 0;
});
// clang-format on

TPrintStart SendToPrinter(const std::string& text) {
  return stroymeh_print(text.c_str()) != 0 ? TPrintStart::Printed : TPrintStart::Failed;
}

// The print dialog is over when the call returns: no job outlives it.
int EndedPrintJobsFailed() { return 0; }
