// The printer: the system's first printer, reached through the CUPS client `lp`.
#pragma once
#include <string>

// Gives the text (UTF-8) to `lp` on its standard input. `lp` is started from the PATH with an
// argument list of its own name alone (no shell, no file name on its command line) and its
// output goes nowhere. True when every byte went through and `lp` ended with status 0.
bool SendToPrinter(const std::string& text);
