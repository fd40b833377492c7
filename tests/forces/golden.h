// Golden files of the force-method tests: paths, byte reading, and a comparison of CP866
// reports that explains a difference as a readable UTF-8 diff.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace forces_test {

// The golden task names: tests/data/forces/<name>.dat and its report <name>.txt.
const std::vector<std::string>& GoldenTasks();
std::filesystem::path GoldenDir();
std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

// A fresh directory for one test, removed with the object.
class TTempDir {
 public:
  TTempDir();
  ~TTempDir();
  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Success when the two CP866 texts are equal byte for byte; otherwise the first differing
// lines, decoded to UTF-8, with a little context.
::testing::AssertionResult SameReport(const std::string& expectedCp866,
                                      const std::string& actualCp866);

}  // namespace forces_test
