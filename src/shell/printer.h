// The printer: the system's first printer, reached through the CUPS client `lp`
// (printer.cpp); in the web page, the browser's print dialog (printer_browser.cpp).
#pragma once
#include <string>

enum class TPrintStart {
  Printed,  // `lp` took the text and ended with status 0
  Failed,   // `lp` could not be started, or ended with another status
  Running,  // `lp` has not ended yet: its end is reported by EndedPrintJobsFailed
};

// Gives the text (UTF-8) to `lp` on its standard input. `lp` is started from the PATH with an
// argument list of its own name alone (no shell, no file name on its command line) and its
// output goes nowhere. The text lies in a file in memory that `lp` reads at its own pace, so a
// printer client that does not read never holds the complex: it is waited for a moment only,
// enough for one that ends at once.
TPrintStart SendToPrinter(const std::string& text);

// Collects the `lp` runs that were still running and have ended since; the number of them that
// failed. Never waits.
int EndedPrintJobsFailed();
