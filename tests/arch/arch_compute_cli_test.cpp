// `stroymeh compute` on arch data files: the golden files give the golden reports, damaged
// files end at once with a message and exit status 1.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "arch_test_tasks.h"
#include "program_run.h"

namespace arch_test {
namespace {

class ArchGoldenReport : public ::testing::TestWithParam<test_support::TGoldenReport> {};

TEST_P(ArchGoldenReport, ThroughCompute) { test_support::ExpectGoldenThroughCompute(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Arch, ArchGoldenReport, ::testing::ValuesIn(GoldenReports()),
                         test_support::GoldenCaseName);

// A file-size limit of one block cuts the report short: `compute` says why and exits 1; the
// report of the previous run stays whole beside the data file, and where there was none, none
// is left (not even an empty one), with nothing else left there either.
TEST(ArchComputeLimits, AReportCutShortLeavesThePreviousReportOrNone) {
  for (const bool hadReport : {true, false}) {
    TTempDir dir;
    WriteBytes(dir / "task.dat", ReadBytes(DataDir() / "example.dat"));
    const std::string previous = ReadBytes(DataDir() / "circle_levels.txt");
    if (hadReport) WriteBytes(dir / "task.txt", previous);
    const test_support::TProgramRun run =
        test_support::RunProgram({"compute", "task.dat"}, dir.Path(), 60, /*fileSizeLimit=*/1024);
    EXPECT_EQ(run.Status, 1);
    const std::string& errors = run.Err;
    EXPECT_THAT(errors, ::testing::HasSubstr("Не удалось записать файл результатов"));
    EXPECT_THAT(errors, ::testing::HasSubstr("(превышен допустимый размер файла)"));
    if (hadReport) {
      EXPECT_TRUE(SameReport(previous, ReadBytes(dir / "task.txt")));
    }
    EXPECT_EQ(std::filesystem::exists(dir / "task.txt"), hadReport);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}),
              hadReport ? 2 : 1);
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
  cases.push_back(
      {"NegativeCount", bytes, "число нагрузок записано не целым неотрицательным числом"});
  bytes = good;
  PutString(bytes, 5 + 32, "0");  // the span: loaded, but the axis has no parameter
  cases.push_back({"SpanZero", bytes, "получено неопределённое или бесконечное значение"});
  bytes = good;
  PutString(bytes, 5 + 50, "1E-7");  // a step of millions of sections
  cases.push_back({"StepOfMillionsOfSections", bytes,
                   "число расчетных сечений L/DX вне пределов от 1 до 16380"});
  for (const TCase& c : cases) {
    TTempDir dir;
    WriteBytes(dir / "task.dat", c.Bytes);
    const test_support::TProgramRun run =
        test_support::RunProgram({"compute", "task.dat"}, dir.Path());
    EXPECT_EQ(run.Status, 1) << c.Name;
    EXPECT_THAT(run.Err, ::testing::HasSubstr(c.Message)) << c.Name;
    EXPECT_FALSE(std::filesystem::exists(dir / "task.txt")) << c.Name;
  }
}

}  // namespace
}  // namespace arch_test
