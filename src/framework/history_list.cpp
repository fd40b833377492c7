/*
 * Holds the histories in one map shared by the whole process, created on first use and keyed by
 * id.
 */
#include "framework/history_list.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

std::map<uint8_t, std::vector<std::string>>& Lists() {
  static std::map<uint8_t, std::vector<std::string>> lists;
  return lists;
}

}  // namespace

void HistoryAdd(uint8_t id, const std::string& text) {
  if (text.empty()) return;
  std::vector<std::string>& list = Lists()[id];
  // Dropping the old copy first keeps entries unique: adding A to A, B, C gives B, C, A.
  list.erase(std::remove(list.begin(), list.end(), text), list.end());
  list.push_back(text);
  if (int(list.size()) > HistoryLimit) list.erase(list.begin());
}

int HistoryCount(uint8_t id) {
  auto it = Lists().find(id);
  return it == Lists().end() ? 0 : int(it->second.size());
}

std::string HistoryStr(uint8_t id, int index) {
  // find, unlike operator[], creates no list for an unknown id.
  auto it = Lists().find(id);
  if (it == Lists().end() || index < 0 || index >= int(it->second.size())) return {};
  return it->second[size_t(index)];
}

void ClearHistory() { Lists().clear(); }
