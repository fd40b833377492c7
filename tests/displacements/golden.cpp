#include "golden.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "common/cp866.h"

namespace displacement_test {

std::filesystem::path GoldenDir() {
  return std::filesystem::path(STROYMEH_TEST_DATA) / "displacements";
}

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

bool UpdatingGoldens() {
  const char* value = std::getenv("STROYMEH_UPDATE_GOLDEN");
  return value && std::string(value) == "1";
}

TScratchDir::TScratchDir() {
  static int serial = 0;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "test";
  std::replace(name.begin(), name.end(), '/', '_');
  path_ =
      std::filesystem::temp_directory_path() /
      ("stroymeh_displ_" + name + "_" + std::to_string(getpid()) + "_" + std::to_string(serial++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TScratchDir::~TScratchDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> ReportLines(const std::string& cp866) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < cp866.size()) {
    size_t end = cp866.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(Cp866ToUtf8(cp866.substr(start)) + "<no CR LF>");
      break;
    }
    lines.push_back(Cp866ToUtf8(cp866.substr(start, end - start)));
    start = end + 2;
  }
  return lines;
}

::testing::AssertionResult SameReport(const std::string& expected, const std::string& actual) {
  if (expected == actual) return ::testing::AssertionSuccess();
  const std::vector<std::string> want = ReportLines(expected);
  const std::vector<std::string> got = ReportLines(actual);
  size_t i = 0;
  while (i < want.size() && i < got.size() && want[i] == got[i]) ++i;
  std::ostringstream text;
  text << "reports differ at line " << i + 1 << " (expected " << want.size() << " lines, got "
       << got.size() << ")\n";
  for (size_t k = i >= 3 ? i - 3 : 0; k < i; ++k) text << "    |" << want[k] << "|\n";
  text << "  - |" << (i < want.size() ? want[i] : "<end>") << "|\n";
  text << "  + |" << (i < got.size() ? got[i] : "<end>") << "|\n";
  return ::testing::AssertionFailure() << text.str();
}

}  // namespace displacement_test
