#include "common/report_writer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "common/errors.h"
#include "common/message_sink.h"
#include "recording_sink.h"
#include "test_files.h"

namespace {

using test_support::ReadBytes;

std::string TempPath(const std::string& name) {
  return (std::filesystem::path(::testing::TempDir()) / name).string();
}

TEST(ReportWriterTest, WritesCp866LinesEndedByCrLf) {
  const std::string path = TempPath("report_writer_bytes.txt");
  {
    std::ofstream old(path, std::ios::binary);
    old << "an older and much longer report that must not survive";
  }
  TReportWriter out;
  ASSERT_TRUE(out.Open(path));
  out.Line("АБВ ║ёЯ");
  out.Write("x=");
  out.Write("1.00");
  out.EndLine();
  out.BlankBreak();
  out.Line();
  EXPECT_TRUE(out.Close());
  EXPECT_FALSE(out.IsOpen());
  EXPECT_EQ(ReadBytes(path), std::string("\x80\x81\x82 \xBA\xF1\x9F\r\nx=1.00\r\n \r\n\r\n"));
}

// A run that ends the application leaves the report as far as it got.
TEST(ReportWriterTest, AnUnclosedReportKeepsItsLines) {
  const std::string path = TempPath("report_writer_unclosed.txt");
  {
    TReportWriter out;
    ASSERT_TRUE(out.Open(path));
    out.Line("..");
    out.Write("*");
  }
  EXPECT_EQ(ReadBytes(path), "..\r\n*");
}

TEST(ReportWriterTest, AFileThatCannotBeCreatedIsNotAWrittenReport) {
  TReportWriter out;
  EXPECT_FALSE(out.Open(TempPath("no_such_folder/report.txt")));
  out.Line("ignored");
  EXPECT_FALSE(out.Close());
}

// A new report replaces the file the name leads to and keeps its mode.
TEST(ReportWriterTest, ANewReportKeepsTheModeAndWritesThroughALink) {
  test_support::TTempDir dir;
  const mode_t oldMask = umask(022);
  test_support::WriteBytes(dir / "old.txt", "old");
  std::filesystem::permissions(
      dir / "old.txt", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  std::filesystem::create_symlink("old.txt", dir / "link.txt");
  TReportWriter out;
  ASSERT_TRUE(out.Open((dir / "link.txt").string()));
  out.Line("..");
  EXPECT_TRUE(out.Close());
  umask(oldMask);
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.txt"));
  EXPECT_EQ(ReadBytes(dir / "old.txt"), "..\r\n");
  EXPECT_EQ(std::filesystem::status(dir / "old.txt").permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// A device under the report's name is neither written through nor replaced by the new file.
TEST(ReportWriterTest, ADeviceIsNoReportFile) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  TReportWriter out;
  EXPECT_FALSE(out.Open("/dev/full"));
  EXPECT_EQ(out.FailureReason(), "это не обычный файл");
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
}

// The program ignores SIGXFSZ, so a file-size limit makes the writes fail instead of killing it.
// The limit is set in a child process so that the test runner keeps its own. The report that
// was there before stays whole, and no temporary file is left beside it.
TEST(ReportWriterTest, AFileSizeLimitFailsTheCloseAndKeepsThePreviousReport) {
  test_support::TTempDir dir;
  const std::string path = (dir / "report.txt").string();
  const std::string previous = "..\r\n  previous report\r\n";
  test_support::WriteBytes(path, previous);
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1000, 1000};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
    TReportWriter out;
    if (!out.Open(path)) _exit(4);
    for (int i = 0; i < 100; ++i) out.Line("  УСИЛИЯ В ЕДИНИЧНЫХ СОСТОЯНИЯХ [L]");
    if (out.Close()) _exit(0);
    _exit(out.FailureReason() == "превышен допустимый размер файла" ? 1 : 5);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(ReadBytes(path), previous);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST(ReportWriterTest, WriteFailedMessageNamesTheFileOnACentredLine) {
  const std::string text =
      FormatStr(kReportWriteFailedMessage, {"ЗАДАЧА.TXT", "нет места на диске"});
  EXPECT_EQ(text,
            "\r\x03Не удалось записать файл результатов\r\x03ЗАДАЧА.TXT\r\x03(нет места на диске)");
}

// The run skeleton: what each way of failing leaves in the report and says.
class RunAndReportTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::remove(path_); }

  TQuietSink sink_;
  // One file a test: the tests run in parallel.
  const std::string path_ = TempPath(
      std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".txt");
};

// A report cut off where the computation stopped is not left under the report's name; the
// report of an earlier run stays as it was.
TEST_F(RunAndReportTest, AComputationErrorLeavesNoPartReportAndSaysWhy) {
  const auto stopped = [](TReportWriter& out) -> bool {
    out.Line("ЭХО");
    throw TComputationError("Переполнение.");
  };
  EXPECT_FALSE(RunAndReport(path_, {}, stopped));
  EXPECT_FALSE(std::filesystem::exists(path_));
  test_support::WriteBytes(path_, "old");
  EXPECT_FALSE(RunAndReport(path_, {}, stopped));
  EXPECT_EQ(ReadBytes(path_), "old");
  ASSERT_EQ(sink_.Messages.size(), 2u);
  EXPECT_EQ(sink_.Messages[0].Text, "\r\x03Переполнение.");
  EXPECT_EQ(sink_.Messages[0].Options, 0x0401);
}

TEST_F(RunAndReportTest, AFailedSolveOpensNoReport) {
  bool wrote = false;
  const auto write = [&wrote](TReportWriter&) { return wrote = true; };
  EXPECT_FALSE(RunAndReport(
      path_, [] { return false; }, write));
  EXPECT_FALSE(RunAndReport(
      path_, []() -> bool { throw TComputationError("Переполнение."); }, write));
  EXPECT_FALSE(wrote);
  EXPECT_FALSE(std::filesystem::exists(path_));
  ASSERT_EQ(sink_.Messages.size(), 1u);
  EXPECT_EQ(sink_.Messages[0].Text, "\r\x03Переполнение.");
}

TEST_F(RunAndReportTest, AStepThatStopsLeavesItsLinesButNoWrittenFlag) {
  EXPECT_FALSE(RunAndReport(
      path_, [] { return true; },
      [](TReportWriter& out) {
        out.Line("..");
        return false;
      }));
  EXPECT_EQ(ReadBytes(path_), "..\r\n");
  EXPECT_TRUE(sink_.Messages.empty());
  EXPECT_TRUE(RunAndReport(path_, {}, [](TReportWriter& out) {
    out.Line("*");
    return true;
  }));
  EXPECT_EQ(ReadBytes(path_), "*\r\n");
}

TEST_F(RunAndReportTest, ARefusedPivotKeepsTheReportAsFarAsItGotAndEndsTheRun) {
  EXPECT_FALSE(RunAndReport(path_, {}, [](TReportWriter& out) -> bool {
    out.Line("..");
    throw TRefusedPivot("\r\x03R(2,2)");
  }));
  EXPECT_EQ(ReadBytes(path_), "..\r\n");
  ASSERT_EQ(sink_.Messages.size(), 1u);
  EXPECT_EQ(sink_.Messages[0].Text, "\r\x03R(2,2)");
  EXPECT_EQ(sink_.Messages[0].Options, 0x0401);
}

TEST_F(RunAndReportTest, AReportThatCannotBeCreatedIsNamedWithItsReason) {
  const std::string path = TempPath("no_such_folder/report.txt");
  EXPECT_FALSE(RunAndReport(path, {}, [](TReportWriter&) { return true; }));
  ASSERT_EQ(sink_.Messages.size(), 1u);
  EXPECT_EQ(sink_.Messages[0].Text, "\r\x03Не удалось записать файл результатов\r\x03" + path +
                                        "\r\x03(нет такого файла или папки)");
}

}  // namespace
