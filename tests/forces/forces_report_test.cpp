/*
 * Runs the force-method computation through to its written report and checks the result, the
 * messages and the file left on disk. Golden cases compare whole reports; the other tests cover
 * limits and failures. A message sink is not passed to the computation, yet its records fill
 * during it, so it has to be constructed before the call it observes. The fixture tests hand a
 * TForcesTask straight to ComputeForcesReport, which lets a test alter the loaded task or build
 * one by hand.
 */
#include "forces/forces_report.h"

#include <gtest/gtest.h>

#include "common/errors.h"
#include "common/message_sink.h"
#include "forces/forces_data_file.h"
#include "forces/forces_program.h"
#include "golden.h"
#include "recording_sink.h"

namespace {

using forces_test::GoldenDir;
using forces_test::ReadBytes;
using forces_test::SameReport;
using forces_test::TTempDir;

std::string Golden(const std::string& name, const char* ext) {
  return (GoldenDir() / (name + ext)).string();
}

class ForcesGoldenReport : public ::testing::TestWithParam<test_support::TGoldenReport> {};

TEST_P(ForcesGoldenReport, InProcess) {
  test_support::ExpectGoldenInProcess(GetParam(), ComputeForcesFile);
}

INSTANTIATE_TEST_SUITE_P(Forces, ForcesGoldenReport,
                         ::testing::ValuesIn(forces_test::GoldenReports()),
                         test_support::GoldenCaseName);

// The messages as the message box shows them: centred, after an empty line, with one button.
TEST(ForcesReport, MoreThanTwentyCombinationsExplainWhatIsNotPrinted) {
  TQuietSink sink;
  TTempDir dir;
  ASSERT_TRUE(ComputeForcesFile(Golden("manual21", ".dat"), (dir / "r.txt").string()));
  // ASSERT rather than EXPECT, because the lines below index both messages and would read past the
  // end if fewer had arrived.
  ASSERT_EQ(sink.Messages.size(), 2u);
  EXPECT_EQ(sink.Messages[0].Text,
            std::string("\r\x03") +
                "ЧИСЛО СОЧЕТАНИЙ ВОЗДЕЙСТВИЙ В ВАШЕЙ ЗАДАЧЕ СЛИШКОМ ВЕЛИКО (БОЛЕЕ 20) ПОЭТОМУ "
                "МАТРИЦА УСИЛИЙ ПО СОЧЕТАНИЯМ НЕ ПЕЧАТАЕТСЯ.");
  EXPECT_EQ(sink.Messages[1].Text, std::string("\r\x03") +
                                       "ЕСЛИ ЧИСЛО СОЧЕТАНИЙ БОЛЬШЕ 20, КАК В ВАШЕЙ ЗАДАЧЕ, "
                                       "ПЕРЕМЕЩЕНИЯ ПО СОЧЕТАНИЯМ НЕ ВЫЧИСЛЯЮТСЯ.");
  for (const auto& m : sink.Messages) EXPECT_EQ(m.Options, 0x0401);
}

TEST(ForcesReport, RefusedPivotEndsTheRunLeavingTheEcho) {
  TQuietSink sink;
  TTempDir dir;
  const std::string report = (dir / "r.txt").string();
  EXPECT_FALSE(ComputeForcesFile(Golden("refused_pivot", ".dat"), report));
  // A false result does not mean there is no file: the input echo is written before the equations
  // are solved, and it stays.
  EXPECT_TRUE(std::filesystem::exists(report));
  ASSERT_EQ(sink.Messages.size(), 1u);
  EXPECT_EQ(sink.Messages[0].Text,
            std::string("\r\x03") +
                "РЕШЕНИЕ ЗАДАЧИ НЕВОЗМОЖНО ИЗ-ЗА НЕПОЛОЖИТЕЛЬНОСТИ КОЭФФИЦИЕНТА D(" + " 2" + "," +
                " 2" + ")");
  EXPECT_EQ(sink.Messages[0].Options, 0x0401);
}

// A loaded golden task with its report written into a test folder.
class ForcesReportFailures : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with a task
    // that did not load.
    ASSERT_TRUE(LoadForcesTask(Golden("one_variant", ".dat"), task_));
    report_ = (dir_ / "r.txt").string();
  }
  // Already recording when SetUp loads the task, so the single-message checks below also count
  // anything reported by the loading.
  TQuietSink sink_;
  TTempDir dir_;
  TForcesTask task_;
  std::string report_;
};

TEST_F(ForcesReportFailures, OverflowLeavesNoReportAndIsNotAWrittenReport) {
  // [D] = [L]^T [B] [L] exceeds the largest Real.
  SetElem(1, 1, 1.0e30, task_.L);
  EXPECT_FALSE(ComputeForcesReport(task_, report_));
  ASSERT_EQ(sink_.Messages.size(), 1u);
  EXPECT_NE(sink_.Messages[0].Text.find("Переполнение"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(report_));  // not the echo alone under the report's name
}

TEST_F(ForcesReportFailures, AReportThatCannotBeCreatedIsReported) {
  EXPECT_FALSE(ComputeForcesReport(task_, dir_.Path().string()));  // a folder, not a file
  ASSERT_EQ(sink_.Messages.size(), 1u);
  EXPECT_NE(sink_.Messages[0].Text.find(dir_.Path().string()), std::string::npos);
}

TEST_F(ForcesReportFailures, WorkArraysBeyondTheLimitWriteNoReport) {
  // 130 unknowns over one row: [L] fits, [D] of 130 x 130 does not.
  TForcesTask big;
  TForcesCounts& c = big.Counts;
  // [L] takes 1 x 130 = 130 items, while [D] needs 130 x 130 = 16900, over the limit of 16380.
  c.N = 130;
  c.M = 1;
  c.V = c.VS = 1;
  c.NB = 1;
  c.MaxOrder = 1;
  NewArray(big.Orders, 1, 1, true, 10);
  SetIntElem(1, 1, 1, big.Orders);
  ASSERT_TRUE(CreateForcesInputArrays(big));
  EXPECT_FALSE(ComputeForcesReport(big, report_));
  EXPECT_FALSE(std::filesystem::exists(report_));
  ASSERT_EQ(sink_.Messages.size(), 1u);
  EXPECT_NE(sink_.Messages[0].Text.find("16380"), std::string::npos);
}

TEST_F(ForcesReportFailures, CombinationsBeyondTheLimitEndTheReportThere) {
  // 546 rows and 32 automatic combinations: [SC] would hold 17474 items.
  TForcesTask big;
  TForcesCounts& c = big.Counts;
  c.N = 1;
  c.M = 546;
  c.V = c.VS = 6;
  // 91 blocks of order 6 make up exactly the 546 rows. [LS] and [B] take 546 x 6 = 3276 items each
  // and fit, so the input arrays can be created.
  c.NB = 91;
  c.MaxOrder = 6;
  c.Combinations = 1;
  c.AutoCombinations = true;
  NewArray(big.Orders, c.NB, 1, true, 10);
  for (int i = 1; i <= c.NB; ++i) SetIntElem(i, 1, 6, big.Orders);
  ASSERT_TRUE(CreateForcesInputArrays(big));
  for (int r = 1; r <= c.M; ++r) {
    // The ones make D(1,1) positive. With [L] and [B] left at zero the pivot would be refused and
    // the run would end before the combinations.
    SetElem(r, 1, 1.0, big.L);
    SetElem(r, 1, 1.0, big.B);
  }
  EXPECT_FALSE(ComputeForcesReport(big, report_));
  ASSERT_EQ(sink_.Messages.size(), 1u);
  EXPECT_NE(sink_.Messages[0].Text.find("16380"), std::string::npos);
  // This failure comes after writing has begun, so the file remains, cut off before its closing
  // line.
  const std::string written = ReadBytes(report_);
  EXPECT_NE(written.find("\r\n..\r\n"), std::string::npos);
  EXPECT_EQ(written.find(std::string(79, ' ') + "-"), std::string::npos);  // no closing line
}

}  // namespace
