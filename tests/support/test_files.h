// What the tests of every program share: reading and writing files byte for byte, scratch
// folders, and the comparison of CP866 reports that explains a difference as a readable UTF-8
// diff.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace test_support {

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

// STROYMEH_UPDATE_GOLDEN=1 makes golden tests write their files instead of comparing (the new
// files must then be read against the layout before they are committed).
bool UpdatingGoldens();

// A fresh folder of its own for one test, removed with the object.
class TTempDir {
 public:
  TTempDir();
  ~TTempDir();
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;
  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  // A file in it (the folders on the way are made) holding the bytes; its path.
  std::string File(const std::string& name, const std::string& bytes = "") const;
  // A folder in it (with the folders on the way); its path.
  std::string Folder(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

// The lines of a CP866 report in UTF-8 without their CR LF; a last line without CR LF is marked.
std::vector<std::string> ReportLines(const std::string& cp866);

// Success when the two CP866 texts are equal byte for byte; otherwise the first differing lines,
// decoded to UTF-8, with the lines before them.
::testing::AssertionResult SameReport(const std::string& expectedCp866,
                                      const std::string& actualCp866);

}  // namespace test_support
