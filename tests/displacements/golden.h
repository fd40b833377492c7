// Golden files and scratch folders of the displacement-method tests.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace displacement_test {

std::filesystem::path GoldenDir();
std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);
// True when the goldens are to be written anew (STROYMEH_UPDATE_GOLDEN=1).
bool UpdatingGoldens();

// A fresh folder for one test, removed with the object.
class TScratchDir {
 public:
  TScratchDir();
  ~TScratchDir();
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Equal CP866 reports pass; otherwise the first differing line of each, decoded to UTF-8, with
// the line number and the lines before it.
::testing::AssertionResult SameReport(const std::string& expectedCp866,
                                      const std::string& actualCp866);

// The lines of a CP866 report in UTF-8, without their CR LF.
std::vector<std::string> ReportLines(const std::string& cp866);

}  // namespace displacement_test
