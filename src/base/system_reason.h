// The reasons the system gives for a failed file operation, in Russian, for every message that
// says why a file could not be opened, read, written, renamed or removed.
#pragma once
#include <string>

// Not an errno value: a name that leads to something other than a regular file (a FIFO, a
// device, a socket), which the program neither reads nor replaces.
constexpr int kNotRegularFile = -1;

// The reason for an errno value (or kNotRegularFile): the common ones in words, any other one
// with its number.
std::string SystemReason(int error);
