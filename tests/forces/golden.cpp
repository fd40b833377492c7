#include "golden.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>

#include "common/cp866.h"

namespace forces_test {

const std::vector<std::string>& GoldenTasks() {
  static const std::vector<std::string> names = {
      "one_variant",   "seven_variants",        "temperature",  "settlements", "displacements",
      "sections",      "sections_displacement", "manual20",     "manual21",    "auto_combinations",
      "orders_1_to_6", "formed_flexibility",    "refused_pivot"};
  return names;
}

std::filesystem::path GoldenDir() { return std::filesystem::path(STROYMEH_TEST_DATA) / "forces"; }

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

TTempDir::TTempDir() {
  static std::atomic<int> serial{0};
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "forces";
  std::replace(name.begin(), name.end(), '/', '_');
  path_ = std::filesystem::temp_directory_path() /
          ("stroymeh_" + name + "_" + std::to_string(getpid()) + "_" + std::to_string(serial++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TTempDir::~TTempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

namespace {

std::vector<std::string> Lines(const std::string& cp866) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : cp866) {
    if (c == '\n') {
      lines.push_back(Cp866ToUtf8(line));
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(Cp866ToUtf8(line));
  return lines;
}

std::string Shown(const std::string& line) {
  std::string s = line;
  if (!s.empty() && s.back() == '\r')
    s.back() = '$';  // the CR of the CR LF, made visible
  else
    s += " (no CR)";
  return "|" + s;
}

}  // namespace

::testing::AssertionResult SameReport(const std::string& expected, const std::string& actual) {
  if (expected == actual) return ::testing::AssertionSuccess();
  const std::vector<std::string> e = Lines(expected), a = Lines(actual);
  size_t first = 0;
  while (first < e.size() && first < a.size() && e[first] == a[first]) ++first;
  std::ostringstream out;
  out << "reports differ (" << expected.size() << " bytes expected, " << actual.size()
      << " written); first difference at line " << first + 1 << "\n";
  const size_t from = first >= 2 ? first - 2 : 0;
  for (size_t i = from; i < first; ++i) out << "    " << Shown(e[i]) << "\n";
  for (size_t i = first; i < std::min(e.size(), first + 4); ++i)
    out << "  - " << Shown(e[i]) << "\n";
  for (size_t i = first; i < std::min(a.size(), first + 4); ++i)
    out << "  + " << Shown(a[i]) << "\n";
  return ::testing::AssertionFailure() << out.str();
}

}  // namespace forces_test
