// The report run's failures: tasks that cannot be computed, a results file that cannot be
// written, and an overflow in the middle of the computation.
#include "stability/stability_report.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/cp866.h"
#include "base/message_options.h"
#include "common/message_sink.h"
#include "common/report_writer.h"
#include "golden.h"
#include "recording_sink.h"
#include "stability/stability_program.h"
#include "task_builder.h"

namespace stability_test {
namespace {

class TReportTest : public ::testing::Test {
 protected:
  bool Report(const TTaskTable& table) {
    BuildTask(table, task_);
    return ComputeStabilityReport(task_, report_.string());
  }

  TQuietSink sink_;
  TTempDir temp_;
  std::filesystem::path report_ = temp_ / "report.txt";
  TStabilityTask task_;
};

// A rigidity or a length of 0 would divide by zero: refused before the report is opened.
TEST_F(TReportTest, ZeroRigidityOrLengthIsRefused) {
  TTaskTable table = GoldenTable("tension_bracing");
  table.Lengths[1] = 0;
  EXPECT_FALSE(Report(table));
  table.Lengths[1] = 1;
  table.Rigidities[0] = 0;
  EXPECT_FALSE(Report(table));
  ASSERT_EQ(sink_.Messages.size(), 2u);
  EXPECT_NE(sink_.Messages[0].Text.find("Длина элемента 2 равна нулю"), std::string::npos);
  EXPECT_NE(sink_.Messages[1].Text.find("Жесткость элемента 1 равна нулю"), std::string::npos);
  EXPECT_EQ(sink_.Messages[1].Options, mfError | mfOKButton);
  EXPECT_FALSE(std::filesystem::exists(report_));
}

// The reaction matrix of 128 unknowns would exceed the largest array.
TEST_F(TReportTest, WorkArraysTooLargeAreRefused) {
  TTaskTable table{"", "", 128, {5}, {1}, {1}, {1}, {std::vector<double>(128, 1.0)}};
  EXPECT_FALSE(Report(table));
  ASSERT_FALSE(sink_.Messages.empty());
  EXPECT_NE(sink_.Messages[0].Text.find("16380"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(report_));
}

TEST_F(TReportTest, UnwritableResultsFileIsNotAWrittenReport) {
  report_ = temp_ / "no such folder" / "report.txt";
  EXPECT_FALSE(Report(GoldenTable("cantilever")));
  ASSERT_EQ(sink_.Messages.size(), 1u);
  EXPECT_EQ(sink_.Messages[0].Text, "\r\x03Не удалось записать файл результатов\r\x03" +
                                        report_.string() + "\r\x03(нет такого файла или папки)");
}

// A device under the report's name is no results file: it is refused, not replaced.
TEST_F(TReportTest, ADeviceIsNotAWrittenReport) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  report_ = "/dev/full";
  EXPECT_FALSE(Report(GoldenTable("portal_frame")));
  ASSERT_FALSE(sink_.Messages.empty());
  EXPECT_EQ(sink_.Messages.back().Text,
            "\r\x03Не удалось записать файл результатов\r\x03/dev/full\r\x03(это не обычный файл)");
}

// 4*C*phi2 exceeds the largest Real: the reason is shown, the report does not count as written,
// and the lines written so far are not left under the report's name.
TEST_F(TReportTest, OverflowEndsTheRunWithItsMessage) {
  TTaskTable table = GoldenTable("cantilever");
  table.Rigidities[0] = 1e38;
  EXPECT_FALSE(Report(table));
  ASSERT_EQ(sink_.Messages.size(), 1u);
  EXPECT_NE(sink_.Messages[0].Text.find("Переполнение"), std::string::npos);
  EXPECT_EQ(sink_.Messages[0].Options, mfError | mfOKButton);
  EXPECT_FALSE(std::filesystem::exists(report_));
}

// Four fully fixed bars buckle locally just above VCR: the list of them breaks before the 4th.
TEST_F(TReportTest, LocalBucklingListBreaksBeforeTheFourth) {
  TTaskTable table{"",
                   "",
                   1,
                   {1, 2, 2, 2, 2},
                   {1, 0.9994, 0.9994, 0.9994, 0.9994},
                   {1, 1, 1, 1, 1},
                   {1, 1, 1, 1, 1},
                   {{1}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}}};
  ASSERT_TRUE(Report(table));
  const std::string report = Cp866ToUtf8(ReadBytes(report_));
  const std::string expected =
      "    ЛОКАЛЬНАЯ ПОТЕРЯ УСТОЙЧИВОСТИ ЭЛЕМЕНТОВ NN,  2  3  4     \r\n  5 \r\n" +
      std::string(20, ' ') + "ПРИ  VCR= 4.4943\r\n";
  EXPECT_NE(report.find(expected), std::string::npos) << report;
}

TEST_F(TReportTest, NoCompressedElementAndNoSolutionAreWrittenReports) {
  EXPECT_TRUE(Report(GoldenTable("no_compressed_element")));
  EXPECT_TRUE(Report(GoldenTable("hinged_bar_no_solution")));
}

}  // namespace
}  // namespace stability_test
