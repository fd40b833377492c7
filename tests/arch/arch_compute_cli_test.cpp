// `stroymeh compute` on arch data files: the golden files give the golden reports, damaged
// files end at once with a message and exit status 1.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "arch_test_tasks.h"

namespace arch_test {
namespace {

struct TRun {
  int Status = -1;
  std::string Errors;
  double Seconds = 0;
};

TRun Compute(const TTempDir& dir, const std::string& data) {
  const std::string command =
      "cd '" + dir.Path().string() + "' && '" STROYMEH_EXE "' compute '" + data + "' 2> errors.log";
  const auto start = std::chrono::steady_clock::now();
  const int status = std::system(command.c_str());
  TRun run;
  run.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.Errors = ReadBytes(dir / "errors.log");
  return run;
}

class ArchComputeGolden : public ::testing::TestWithParam<std::string> {};

TEST_P(ArchComputeGolden, WritesTheGoldenReportAndLeavesTheDataFile) {
  TTempDir dir;
  const std::string data = ReadBytes(DataDir() / (GetParam() + ".dat"));
  WriteBytes(dir / "task.dat", data);
  const TRun run = Compute(dir, "task.dat");
  EXPECT_EQ(run.Status, 0) << run.Errors;
  EXPECT_EQ(run.Errors, "");
  EXPECT_TRUE(
      SameReport(ReadBytes(DataDir() / (GetParam() + ".txt")), ReadBytes(dir / "task.txt")));
  EXPECT_EQ(ReadBytes(dir / "task.dat"), data);
}

INSTANTIATE_TEST_SUITE_P(Tasks, ArchComputeGolden,
                         ::testing::Values("example", "circle_levels", "ellipse_tie",
                                           "sinusoid_raised_tie", "catenary_all_loads",
                                           "wide_values", "forces_over_supports"),
                         [](const auto& paramInfo) { return paramInfo.param; });

// A file-size limit of one block cuts the report short: `compute` says why and exits 1; the
// report of the previous run stays whole beside the data file, and where there was none, none
// is left (not even an empty one), with nothing else left there either.
TEST(ArchComputeLimits, AReportCutShortLeavesThePreviousReportOrNone) {
  for (const bool hadReport : {true, false}) {
    TTempDir dir;
    WriteBytes(dir / "task.dat", ReadBytes(DataDir() / "example.dat"));
    const std::string previous = ReadBytes(DataDir() / "circle_levels.txt");
    if (hadReport) WriteBytes(dir / "task.txt", previous);
    const std::string command = "cd '" + dir.Path().string() +
                                "' && ulimit -f 1 && '" STROYMEH_EXE
                                "' compute task.dat 2> errors.log";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string errors = ReadBytes(dir / "errors.log");
    EXPECT_THAT(errors, ::testing::HasSubstr("Не удалось записать файл результатов"));
    EXPECT_THAT(errors, ::testing::HasSubstr("(превышен допустимый размер файла)"));
    if (hadReport) {
      EXPECT_TRUE(SameReport(previous, ReadBytes(dir / "task.txt")));
    }
    EXPECT_EQ(std::filesystem::exists(dir / "task.txt"), hadReport);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}),
              hadReport ? 3 : 2);
  }
}

void PutString(std::string& bytes, size_t offset, const std::string& text) {
  bytes[offset] = static_cast<char>(text.size());
  std::memcpy(&bytes[offset + 1], text.data(), text.size());
}

TEST(ArchComputeDamaged, EndsAtOnceWithAMessageAndStatusOne) {
  const std::string good = ReadBytes(DataDir() / "catenary_all_loads.dat");
  struct TCase {
    const char* Name;
    std::string Bytes;
    const char* Message;
  };
  std::vector<TCase> cases;
  cases.push_back({"Truncated", good.substr(0, good.size() - 7), "файл короче"});
  std::string bytes = good;
  PutString(bytes, 5 + 59, "-3");  // the count of forces
  cases.push_back({"NegativeCount", bytes, "Число нагрузок не должно быть отрицательно!"});
  bytes = good;
  PutString(bytes, 5 + 32, "0");  // the span
  cases.push_back({"SpanZero", bytes, "Длина пролета арки должна быть больше 0.2"});
  bytes = good;
  PutString(bytes, 5 + 50, "1E-7");  // a step of millions of sections
  cases.push_back({"StepOfMillionsOfSections", bytes, "Шаг расчетных сечений"});
  for (const TCase& c : cases) {
    TTempDir dir;
    WriteBytes(dir / "task.dat", c.Bytes);
    const TRun run = Compute(dir, "task.dat");
    EXPECT_EQ(run.Status, 1) << c.Name;
    EXPECT_THAT(run.Errors, ::testing::HasSubstr(c.Message)) << c.Name;
    EXPECT_LT(run.Seconds, 1.0) << c.Name;
    EXPECT_FALSE(std::filesystem::exists(dir / "task.txt")) << c.Name;
  }
}

}  // namespace
}  // namespace arch_test
