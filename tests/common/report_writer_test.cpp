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

#include "common/message_sink.h"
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
  EXPECT_EQ(text.rfind("\r\x03", 0), 0u);
  EXPECT_NE(text.find("\r\x03ЗАДАЧА.TXT\r\x03(нет места на диске)"), std::string::npos);
}

}  // namespace
