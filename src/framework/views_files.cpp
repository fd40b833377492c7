/*
 * Asks the system about paths through getcwd and stat, turning failures into plain return values.
 */
#include "framework/views_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

std::string CurrentDirectory(int* error) {
  if (error) *error = 0;
  std::vector<char> buffer(PATH_MAX + 1);
  // ERANGE means only that the path did not fit, so the buffer doubles and the call repeats.
  while (!getcwd(buffer.data(), buffer.size())) {
    if (errno != ERANGE) {
      if (error) *error = errno;
      return "/";
    }
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

std::string WithSlash(const std::string& path) {
  if (!path.empty() && path.back() == '/') return path;
  return path + "/";
}

// stat follows links, so a dangling link counts as absent.
bool PathExists(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}

bool IsDirectory(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
