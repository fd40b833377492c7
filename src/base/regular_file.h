// Opening a file the program reads (a data file, a report, an instruction text) so that a FIFO,
// a device or a socket under the name can never block it: the name is opened without waiting,
// and anything but a regular file is refused.
#pragma once
#include <string>

// A descriptor open for reading on the regular file (blocking reads from then on, close-on-exec),
// or -1 with error set to an errno value or kNotRegularFile (system_reason.h).
int OpenRegularFile(const std::string& path, int& error);
