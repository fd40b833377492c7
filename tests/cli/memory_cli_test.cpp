// `compute` under an address-space limit (`ulimit -v`, as a lab's machine may set it): a run
// that cannot have the memory it needs ends with the complex's message and status 1, in the
// one-file form and in a batch, never with an abort.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "program_run.h"
#include "test_files.h"

namespace fs = std::filesystem;

using ::testing::HasSubstr;

namespace {

constexpr long long kMiB = 1 << 20;

bool Sanitized() {
#if defined(__SANITIZE_ADDRESS__)
  return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  return true;
#else
  return false;
#endif
#else
  return false;
#endif
}

test_support::TProgramRun RunLimited(const std::vector<std::string>& args, const fs::path& dir,
                                     long long limit, bool mayNotStart = false) {
  test_support::TRunOptions options;
  options.MemoryLimit = limit;
  options.MayNotStart = mayNotStart;
  return test_support::RunProgram(args, dir, options);
}

// The smallest address space (to 64 KiB) in which the program starts and answers --version;
// 0 when even a large one is not enough.
long long StartingSpace(const fs::path& dir) {
  long long low = 1 * kMiB;
  long long high = 1024 * kMiB;
  if (RunLimited({"--version"}, dir, high).Status != 0) return 0;
  while (high - low > 64 * 1024) {
    const long long middle = (low + high) / 2;
    (RunLimited({"--version"}, dir, middle, true).Status == 0 ? high : low) = middle;
  }
  return high;
}

class MemoryLimit : public ::testing::Test {
 protected:
  void SetUp() override {
    if (Sanitized()) GTEST_SKIP() << "the sanitizers reserve more address space than any limit";
    base_ = StartingSpace(dir_);
    if (base_ == 0) GTEST_SKIP() << "the program does not start under an address-space limit";
    // A file of bytes the size of no data file: it is read in the largest piece there is.
    std::mt19937 random(29);
    std::string bytes(6 * kMiB, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    bytes[0] = 4;  // a signature's length, the signature no program's
    test_support::WriteBytes(dir_ / "large.dat", bytes);
    test_support::WriteBytes(
        dir_ / "task.dat",
        test_support::ReadBytes(fs::path(STROYMEH_TEST_DATA) / "arch" / "example.dat"));
  }

  test_support::TTempDir scratch_;
  fs::path dir_ = scratch_.Path();
  long long base_ = 0;
};

TEST_F(MemoryLimit, TooLittleForTheFileEndsItsRunWithTheMessageAndStatusOne) {
  for (const long long extra : {1 * kMiB, 2 * kMiB, 3 * kMiB}) {
    const test_support::TProgramRun run =
        RunLimited({"compute", "large.dat", "large.txt"}, dir_, base_ + extra);
    EXPECT_EQ(run.Status, 1) << "limit " << base_ + extra << " (-1: ended by a signal)\n"
                             << run.Err;
    EXPECT_EQ(run.Err, "Для решения задачи не хватает памяти!\n") << base_ + extra;
    EXPECT_FALSE(fs::exists(dir_ / "large.txt"));
  }
  // With room enough the same file is read whole and found to be no data file.
  const test_support::TProgramRun run =
      RunLimited({"compute", "large.dat", "large.txt"}, dir_, base_ + 32 * kMiB);
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err, "Файл не является файлом данных комплекса: large.dat\n");
}

TEST_F(MemoryLimit, ABatchEndsOnlyTheRunOfTheFileThatDoesNotFit) {
  const test_support::TProgramRun run = RunLimited(
      {"compute", "--summary", "summary.csv", "large.dat", "task.dat"}, dir_, base_ + 2 * kMiB);
  EXPECT_EQ(run.Status, 1) << "(-1: ended by a signal)\n" << run.Err;
  EXPECT_EQ(run.Err, "large.dat: Для решения задачи не хватает памяти!\n");
  EXPECT_TRUE(fs::exists(dir_ / "task.txt"));
  EXPECT_THAT(test_support::ReadBytes(dir_ / "summary.csv"), HasSubstr("task.dat"));
}

}  // namespace
