// The command line of the built program: --help, --version and `compute` with its refusals.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "program_run.h"
#include "test_files.h"

namespace fs = std::filesystem;

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

using test_support::TProgramRun;

// Gives each test its own temporary folder and runs the program inside it, so the relative names
// in the arguments and in the expected messages refer to files the test made there.
class ComputeCliTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = scratch_.Path(); }

  static std::string Slurp(const fs::path& p) { return test_support::ReadBytes(p); }
  void WriteFile(const fs::path& p, const std::string& bytes) const {
    test_support::WriteBytes(p, bytes);
  }
  // Runs the program in the test folder.
  TProgramRun Run(const std::vector<std::string>& args) const {
    return test_support::RunProgram(args, dir_);
  }
  // Counts the top level only; files inside subfolders are not included.
  size_t Entries() const { return std::distance(fs::directory_iterator(dir_), {}); }

  test_support::TTempDir scratch_;
  fs::path dir_;
};

TEST_F(ComputeCliTest, HelpAndVersionAnswerOnStandardOutput) {
  const TProgramRun help = Run({"--help"});
  EXPECT_EQ(help.Status, 0);
  EXPECT_THAT(help.Out, HasSubstr("stroymeh compute"));
  EXPECT_THAT(help.Out, HasSubstr("--summary"));
  EXPECT_THAT(help.Err, IsEmpty());

  const TProgramRun version = Run({"--version"});
  EXPECT_EQ(version.Status, 0);
  EXPECT_THAT(version.Out, StartsWith("stroymeh "));
  // One newline in an output that starts with the program name means that the version is a single
  // line.
  EXPECT_EQ(std::count(version.Out.begin(), version.Out.end(), '\n'), 1);
  EXPECT_THAT(version.Err, IsEmpty());
}

TEST_F(ComputeCliTest, WithoutArgumentsSaysTheInteractiveComplexIsNotBuilt) {
  const TProgramRun run = Run({});
  // Running without arguments is a failure with status 1, not a usage error, which would give 2.
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(std::count(run.Out.begin(), run.Out.end(), '\n'), 1);
}

TEST_F(ComputeCliTest, UsageErrorsExitWithTwo) {
  // The file exists so that the usages naming it are refused for their arguments and not for a
  // missing file.
  WriteFile(dir_ / "task.dat", "\x04XXXX");
  fs::create_directory(dir_ / "empty");
  // Covers a missing or unknown command, unknown options, extra or empty arguments, and options
  // left without their value. An empty argument is refused wherever it stands, even between two
  // file names.
  const std::vector<std::vector<std::string>> usages = {{"compute"},
                                                        {"calculate", "task.dat"},
                                                        {"--versio"},
                                                        {"--help", "extra"},
                                                        {"--version", "extra"},
                                                        {"compute", "-h", "task.dat"},
                                                        {"compute", ""},
                                                        {"compute", "task.dat", ""},
                                                        {"compute", "--frobnicate", "task.dat"},
                                                        {"compute", "task.dat", "--out"},
                                                        {"compute", "--summary=", "task.dat"},
                                                        {"compute", "task.dat", "", "other.dat"}};
  for (const std::vector<std::string>& args : usages) {
    const TProgramRun run = Run(args);
    EXPECT_EQ(run.Status, 2) << ::testing::PrintToString(args);
    // One line that names what is wrong and where the help is, not the whole usage.
    EXPECT_THAT(run.Err, StartsWith("stroymeh: ")) << ::testing::PrintToString(args);
    // The ending is common to both forms of the hint, so it matches whether the line points to the
    // general help or to that of compute.
    EXPECT_THAT(run.Err, HasSubstr("--help — справка\n")) << ::testing::PrintToString(args);
    EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
    EXPECT_THAT(run.Out, IsEmpty());
  }
  // A batch that finds no data file is refused in one line too.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"compute", "empty"}, {"compute", "--utf8", "empty"}}) {
    // The arguments are well formed here, so only the status and the single line are checked, not
    // the hint about the help.
    const TProgramRun run = Run(args);
    EXPECT_EQ(run.Status, 2) << ::testing::PrintToString(args);
    EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
  }
  // The hint depends on how far parsing got: an unknown first word points to the general help, an
  // unknown option after compute to the help of compute.
  EXPECT_EQ(Run({"--versio"}).Err,
            "stroymeh: неизвестный параметр «--versio»; stroymeh --help — справка\n");
  EXPECT_EQ(Run({"compute", "--frobnicate", "task.dat"}).Err,
            "stroymeh: неизвестный параметр «--frobnicate»; stroymeh compute --help — справка\n");
}

TEST_F(ComputeCliTest, TheHelpOfComputeAndTheShortHelp) {
  const TProgramRun compute = Run({"compute", "--help"});
  EXPECT_EQ(compute.Status, 0);
  EXPECT_THAT(compute.Out, HasSubstr("stroymeh compute ЗАДАЧА.dat"));
  EXPECT_THAT(compute.Out, HasSubstr("--verbose"));
  // The general help must not be printed in place of the command's own.
  EXPECT_THAT(compute.Out, Not(HasSubstr("stroymeh --version")));
  EXPECT_THAT(compute.Err, IsEmpty());
  EXPECT_EQ(Run({"-h"}).Out, Run({"--help"}).Out);
}

TEST_F(ComputeCliTest, FilesThatAreNoDataFilesWriteNoReport) {
  // The size is given apart from the contents because the unknown signature case contains zero
  // bytes, at which a plain C string would end.
  struct Case {
    const char* what;
    const char* contents;  // nullptr: no file
    size_t size;
    const char* message;
  };
  const Case cases[] = {
      {"missing", nullptr, 0,
       "Не удалось открыть файл данных task.dat (нет такого файла или папки)"},
      {"empty", "", 0, "Файл не является файлом данных комплекса: task.dat"},
      {"unknown signature", "\x04XYZW\x32\x00\x02\x00", 9,
       "Файл не является файлом данных комплекса: task.dat"},
      {"text file", "Hello, world\n", 13, "Файл не является файлом данных комплекса: task.dat"},
  };
  for (const Case& c : cases) {
    // Removes what the previous case wrote; for the first case there is nothing to remove, which
    // is not an error.
    fs::remove(dir_ / "task.dat");
    if (c.contents) WriteFile(dir_ / "task.dat", std::string(c.contents, c.size));
    // The empty string means that no report argument is passed at all. Passing it on would be a
    // usage error with status 2 instead of the status 1 expected here.
    for (const char* report : {"", "report.txt"}) {
      const std::string args = std::string("compute task.dat ") + report;
      const TProgramRun run = Run(*report ? std::vector<std::string>{"compute", "task.dat", report}
                                          : std::vector<std::string>{"compute", "task.dat"});
      EXPECT_EQ(run.Status, 1) << c.what << ": " << args;
      EXPECT_EQ(run.Err, std::string(c.message) + "\n") << c.what << ": " << args;
      // Without a report argument the report would go to task.txt, with one to report.txt; neither
      // may appear in either run.
      EXPECT_FALSE(fs::exists(dir_ / "task.txt")) << c.what;
      EXPECT_FALSE(fs::exists(dir_ / "report.txt")) << c.what;
    }
  }
}

// A FIFO or a device as the data file: refused at once with the reason, no report. The run is
// bounded in time, so that a program waiting on the FIFO fails the test instead of hanging.
TEST_F(ComputeCliTest, AFifoOrADeviceIsNoDataFile) {
  // Nothing ever opens the FIFO for writing, so a plain blocking open for reading would wait
  // forever.
  ASSERT_EQ(mkfifo((dir_ / "fifo.dat").c_str(), 0600), 0);
  // The device is the opposite trap: it opens at once but supplies zero bytes without end, so
  // reading it to its end would never finish.
  for (const std::string data : {"fifo.dat", "/dev/zero"}) {
    const TProgramRun run =
        test_support::RunProgram({"compute", data, "report.txt"}, dir_, /*limitSeconds=*/10);
    EXPECT_EQ(run.Status, 1) << data << " (-1: it waited until it was stopped)";
    EXPECT_EQ(run.Err, "Не удалось открыть файл данных " + data + " (это не обычный файл)\n");
    EXPECT_FALSE(fs::exists(dir_ / "report.txt")) << data;
  }
}

// The report must be recognised as the data file by the identity of the file, not by comparing
// path texts, since the same file is reached here under several names. The refusal counts as a
// usage error, and the data has to survive it.
TEST_F(ComputeCliTest, ReportPathNamingTheDataFileIsRefused) {
  const std::string data = "\x04KVIN\x32\x00";
  WriteFile(dir_ / "task.dat", data);
  WriteFile(dir_ / "task.txt", data);
  fs::create_directory(dir_ / "sub");
  // A hard link is a second name of equal standing: resolving the path does not lead back to
  // task.dat, so only a comparison of the files themselves finds the match.
  fs::create_hard_link(dir_ / "task.dat", dir_ / "sub" / "alias.dat");
  // The link has the usual ending of a report, but writing through it would overwrite task.dat.
  fs::create_symlink(dir_ / "task.dat", dir_ / "link.txt");
  struct Case {
    std::vector<std::string> args;
    const char* data;
  };
  // The second path passes through sub, so that folder has to exist for it to resolve.
  const Case cases[] = {
      {{"compute", "task.dat", "task.dat"}, "task.dat"},
      {{"compute", "task.dat", "./sub/../task.dat"}, "task.dat"},
      {{"compute", "task.dat", "sub/alias.dat"}, "task.dat"},
      {{"compute", "task.dat", "link.txt"}, "task.dat"},
      {{"compute", "task.txt"}, "task.txt"},  // the default report would be the data file itself
  };
  for (const Case& c : cases) {
    const std::string args = ::testing::PrintToString(c.args);
    const TProgramRun run = Run(c.args);
    EXPECT_EQ(run.Status, 2) << args;
    EXPECT_THAT(run.Err, HasSubstr("Отчёт нельзя записать на место файла данных")) << args;
    // Read back after each run, so a program that truncated the file before refusing would fail
    // here.
    EXPECT_EQ(Slurp(dir_ / c.data), data) << args;
  }
  // The hard link lies inside sub and is not counted; a report or temporary file left beside the
  // data would raise the number.
  EXPECT_EQ(Entries(), 4u);  // task.dat, task.txt, sub, link.txt: nothing new
}

}  // namespace
