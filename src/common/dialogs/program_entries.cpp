/*
 * Keeps program entries in one map by key; registering a key again replaces its earlier entries.
 */
#include "common/dialogs/program_entries.h"

#include <map>

namespace {

std::map<std::string, TProgramEntries>& Table() {
  // Created on first use, so even static initialisers may register.
  static std::map<std::string, TProgramEntries> table;
  return table;
}

}  // namespace

void RegisterProgramEntries(const std::string& key, TProgramEntries entries) {
  Table()[key] = std::move(entries);
}

const TProgramEntries* FindProgramEntries(const std::string& key) {
  const auto it = Table().find(key);
  return it == Table().end() ? nullptr : &it->second;
}
