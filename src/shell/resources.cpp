/*
 * Looks a file up in the current directory and then in the share directory, checking the disk at
 * each call and caching nothing, so a change of the current directory counts at the next lookup.
 */
#include "shell/resources.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

#ifndef STROYMEH_BIN_TO_DATA
#define STROYMEH_BIN_TO_DATA "../share/stroymeh"
#endif

namespace {

bool IsRegularFile(const std::string& path) {
  struct stat st;
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::string InstalledDataDir() {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (error || exe.empty()) return {};
  // With the default, /opt/x/bin/prog gives /opt/x/share/stroymeh: the ".." cancels "bin" in the
  // text alone, without reading the disk.
  const fs::path dir = (exe.parent_path() / STROYMEH_BIN_TO_DATA).lexically_normal();
  if (!fs::is_directory(dir, error)) return {};
  return dir.string();
}

std::string ResourcePath(const std::string& name) {
  if (IsRegularFile(name)) return name;
  const std::string dir = InstalledDataDir();
  if (!dir.empty()) {
    const std::string installed = (std::filesystem::path(dir) / name).string();
    if (IsRegularFile(installed)) return installed;
  }
  return name;
}
