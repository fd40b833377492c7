// The reasons the system gives for a failed file operation, in Russian, for every message that
// says why a file could not be opened, read, written, renamed or removed.
#pragma once
#include <string>

// Not an errno value: a name that leads to something other than a regular file (a FIFO, a
// device, a socket), which the program neither reads nor replaces.
constexpr int kNotRegularFile = -1;
// Not errno values either: a file that cannot be replaced because its folder takes no new file
// (the temporary file beside it), for want of the right to write there or because the file
// system never creates files (/proc, /sys).
constexpr int kFolderNotWritable = -2;
constexpr int kFolderTakesNoFiles = -3;

// The reason for an errno value (or one of the values above): the common ones in words, any other
// one with its number.
std::string SystemReason(int error);
