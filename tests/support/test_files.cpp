/*
 * Moves bytes to and from disk unchanged and decodes CP866 only to explain a mismatch. SameReport
 * compares the raw strings first and splits them with ReportLines only when they differ. TTempDir
 * owns its folder from constructor to destructor, so paths from File and Folder are good only
 * while it lives.
 */
#include "test_files.h"

#include <stdlib.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/cp866.h"

namespace test_support {

// Binary mode keeps CR LF as it is. A file that cannot be opened reads as an empty string.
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

// Only the exact value "1" switches updating on.
bool UpdatingGoldens() {
  const char* flag = std::getenv("STROYMEH_UPDATE_GOLDEN");
  return flag != nullptr && std::string(flag) == "1";
}

TTempDir::TTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "stroymeh-test-XXXXXX").string();
  // mkdtemp overwrites the six X in place, so it needs the string's writable buffer.
  const char* made = mkdtemp(pattern.data());
  if (made == nullptr) throw std::runtime_error("cannot create a scratch folder");
  path_ = made;
}

TTempDir::~TTempDir() {
  // With an error code remove_all reports a failed removal without throwing, which a destructor
  // must not do.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TTempDir::File(const std::string& name, const std::string& bytes) const {
  const std::filesystem::path path = path_ / name;
  std::filesystem::create_directories(path.parent_path());
  WriteBytes(path, bytes);
  return path.string();
}

std::string TTempDir::Folder(const std::string& name) const {
  const std::filesystem::path path = path_ / name;
  std::filesystem::create_directories(path);
  return path.string();
}

std::vector<std::string> ReportLines(const std::string& cp866) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < cp866.size()) {
    // Only the CR LF pair ends a line; a lone LF stays inside it. "a\r\nb" gives "a" and "b<no CR
    // LF>", while a closing CR LF adds no empty line.
    const size_t end = cp866.find("\r\n", start);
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
  // Counts the equal leading lines; when one report is the start of the other, it stops at the
  // shorter one's length.
  size_t first = 0;
  while (first < want.size() && first < got.size() && want[first] == got[first]) ++first;
  std::ostringstream text;
  text << "reports differ at line " << first + 1 << " (expected " << want.size() << " lines, got "
       << got.size() << ")\n";
  // Up to three equal lines, then up to four from each report. The test for 3 keeps the unsigned
  // subtraction from wrapping.
  for (size_t k = first >= 3 ? first - 3 : 0; k < first; ++k) text << "    |" << want[k] << "|\n";
  for (size_t k = first; k < first + 4 && k < want.size(); ++k) text << "  - |" << want[k] << "|\n";
  for (size_t k = first; k < first + 4 && k < got.size(); ++k) text << "  + |" << got[k] << "|\n";
  return ::testing::AssertionFailure() << text.str();
}

}  // namespace test_support
