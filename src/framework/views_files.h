// File-system helpers of the file dialogs.
#pragma once
#include <string>

// The process's current directory; "/" when it cannot be told (it was removed), with *error
// (when given) set to the system's reason, otherwise to 0.
std::string CurrentDirectory(int* error = nullptr);
// The path with one '/' at its end.
std::string WithSlash(const std::string& path);
bool PathExists(const std::string& path);
bool IsDirectory(const std::string& path);
