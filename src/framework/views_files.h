// File-system helpers of the file dialogs.
#pragma once
#include <string>

// The process's current directory; "/" when it cannot be told (it was removed).
std::string CurrentDirectory();
// The path with one '/' at its end.
std::string WithSlash(const std::string& path);
bool PathExists(const std::string& path);
bool IsDirectory(const std::string& path);
