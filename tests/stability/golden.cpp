#include "golden.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "common/cp866.h"

namespace stability_test {

const std::vector<std::string>& GoldenNames() {
  static const std::vector<std::string> names = {"clamped_hinged_bar",
                                                 "hinged_clamped_bar",
                                                 "sliding_clamped_bar",
                                                 "cantilever",
                                                 "hinged_bar_no_solution",
                                                 "no_compressed_element",
                                                 "tension_bracing",
                                                 "nine_unknowns",
                                                 "minimum_search",
                                                 "hidden_form_above_critical",
                                                 "portal_frame",
                                                 "mode_by_unknowns",
                                                 "mode_with_local_buckling"};
  return names;
}

std::filesystem::path GoldenDir() {
  return std::filesystem::path(STROYMEH_TEST_DATA) / "stability";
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
  const char* flag = std::getenv("STROYMEH_UPDATE_GOLDEN");
  return flag != nullptr && std::string(flag) == "1";
}

TTempDir::TTempDir() {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "stroymeh-stability-XXXXXX").string();
  const char* made = mkdtemp(pattern.data());
  path_ = made != nullptr ? std::filesystem::path(made) : std::filesystem::path();
}

TTempDir::~TTempDir() {
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

namespace {

// Lines split at LF; the CR of CR LF stays visible as "\r" so that line ends are compared too.
std::vector<std::string> SplitLines(const std::string& utf8) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : utf8) {
    if (c == '\n') {
      lines.push_back(line + "\\n");
      line.clear();
    } else if (c == '\r') {
      line += "\\r";
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line + "<no line end>");
  return lines;
}

}  // namespace

::testing::AssertionResult SameReport(const std::string& expectedCp866,
                                      const std::string& actualCp866) {
  if (expectedCp866 == actualCp866) return ::testing::AssertionSuccess();
  const std::vector<std::string> expected = SplitLines(Cp866ToUtf8(expectedCp866));
  const std::vector<std::string> actual = SplitLines(Cp866ToUtf8(actualCp866));
  size_t first = 0;
  while (first < expected.size() && first < actual.size() && expected[first] == actual[first]) {
    ++first;
  }
  std::ostringstream diff;
  diff << "reports differ from line " << first + 1 << " (expected " << expected.size()
       << " lines, got " << actual.size() << ")\n";
  const size_t from = first >= 2 ? first - 2 : 0;
  for (size_t i = from; i < first; ++i) diff << "  " << expected[i] << "\n";
  for (size_t i = first; i < first + 6 && i < expected.size(); ++i) {
    diff << "- " << expected[i] << "\n";
  }
  for (size_t i = first; i < first + 6 && i < actual.size(); ++i) {
    diff << "+ " << actual[i] << "\n";
  }
  return ::testing::AssertionFailure() << diff.str();
}

}  // namespace stability_test
