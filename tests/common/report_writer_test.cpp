#include "common/report_writer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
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

TEST(ReportWriterTest, AFullDiskFailsTheClose) {
  TReportWriter out;
  ASSERT_TRUE(out.Open("/dev/full"));
  out.Line("РЕЗУЛЬТАТЫ РАСЧЕТА");
  EXPECT_FALSE(out.Close());
}

// The program ignores SIGXFSZ, so a file-size limit makes the writes fail instead of killing it.
// The limit is set in a child process so that the test runner keeps its own.
TEST(ReportWriterTest, AFileSizeLimitFailsTheClose) {
  const std::string path = TempPath("report_writer_limit.txt");
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{1000, 1000};
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
    TReportWriter out;
    if (!out.Open(path)) _exit(4);
    for (int i = 0; i < 100; ++i) out.Line("  УСИЛИЯ В ЕДИНИЧНЫХ СОСТОЯНИЯХ [L]");
    _exit(out.Close() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(std::filesystem::file_size(path), 1000u);
}

TEST(ReportWriterTest, WriteFailedMessageNamesTheFileOnACentredLine) {
  const std::string text = FormatStr(kReportWriteFailedMessage, {"ЗАДАЧА.TXT"});
  EXPECT_EQ(text.rfind("\r\x03", 0), 0u);
  EXPECT_NE(text.find("\r\x03ЗАДАЧА.TXT"), std::string::npos);
}

}  // namespace
