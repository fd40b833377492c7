// The WebAssembly build's start: the web page is the screen. The page has laid out its screen
// and prepared the working folder before the program starts.
#include <memory>
#include <string>

#include "framework/terminal/browser_terminal.h"
#include "shell/terminal_start.h"

std::unique_ptr<TTerminal> OpenComplexTerminal(std::string& /*failure*/) {
  return std::make_unique<TBrowserTerminal>();
}
