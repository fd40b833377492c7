// The files `compute` writes besides the report — the SVG diagrams, the summary CSV, the UTF-8
// copies — in a folder students can write to, as a teacher runs it there: as root and as an
// ordinary user. A name planted beside an output never redirects it, a link is written through
// to its file, a FIFO or a device is refused and left as it is, and every refusal names the file
// and its real reason.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "program_run.h"
#include "test_files.h"

namespace fs = std::filesystem;

using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

enum class TRunner { Root, OrdinaryUser };

std::string RunnerName(const ::testing::TestParamInfo<TRunner>& info) {
  return info.param == TRunner::Root ? "AsRoot" : "AsOrdinaryUser";
}

bool IsFifo(const fs::path& p) {
  struct stat st;
  return lstat(p.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}
bool IsCharDevice(const fs::path& p) {
  struct stat st;
  return lstat(p.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
}
mode_t ModeOf(const fs::path& p) {
  struct stat st;
  return lstat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

class OutputFiles : public ::testing::TestWithParam<TRunner> {
 protected:
  void SetUp() override {
    const bool root = geteuid() == 0;
    if (GetParam() == TRunner::Root && !root) GTEST_SKIP() << "needs to run as root";
    if (GetParam() == TRunner::OrdinaryUser && root &&
        !test_support::OrdinaryUser(options_.User, options_.Group))
      GTEST_SKIP() << "no user \"nobody\" to run the program as";
    // Anybody may write here and nothing is sticky: what one user plants, another follows.
    fs::permissions(dir_, fs::perms::all);
    Put("task.dat", test_support::ReadBytes(fs::path(STROYMEH_TEST_DATA) / "arch/example.dat"));
    // A device of the folder's own: a regression here must never replace the system's.
    if (root && mknod((dir_ / "device").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0)
      device_ = dir_ / "device";
  }

  // A file of the runner's, as the runner would have made it.
  void Put(const std::string& name, const std::string& bytes) const {
    test_support::WriteBytes(dir_ / name, bytes);
    Own(dir_ / name);
  }
  void Own(const fs::path& p) const {
    if (options_.User >= 0 && lchown(p.c_str(), uid_t(options_.User), gid_t(options_.Group)) != 0)
      ADD_FAILURE() << "cannot give " << p << " to the runner";
  }
  test_support::TProgramRun Compute(std::vector<std::string> args) const {
    args.insert(args.begin(), "compute");
    test_support::TRunOptions options = options_;
    options.LimitSeconds = 20;  // a program that waits on a FIFO fails instead of hanging
    return test_support::RunProgram(args, dir_, options);
  }
  bool ActsAsRoot() const { return geteuid() == 0 && options_.User < 0; }

  test_support::TTempDir scratch_;
  fs::path dir_ = scratch_.Path();
  fs::path device_ = "/dev/null";  // when no device of our own can be made
  test_support::TRunOptions options_;
};

TEST_P(OutputFiles, APlantedTemporaryNameIsNeverFollowed) {
  fs::create_directory(dir_ / "other");
  Put("other/victim.txt", "victim\n");
  // The fixed temporary name an SVG was once written through.
  fs::create_symlink("other/victim.txt", dir_ / "x.svg.tmp");
  const test_support::TProgramRun run = Compute({"task.dat", "task.txt", "--svg", "x.svg"});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(test_support::ReadBytes(dir_ / "other/victim.txt"), "victim\n");
  EXPECT_TRUE(fs::is_symlink(dir_ / "x.svg.tmp"));
  EXPECT_FALSE(fs::is_symlink(dir_ / "x.svg"));
  EXPECT_THAT(test_support::ReadBytes(dir_ / "x.svg"), HasSubstr("<svg"));
}

TEST_P(OutputFiles, ALinkIsWrittenThroughToItsFileWhoseModeStays) {
  Put("real.svg", "old");
  fs::permissions(dir_ / "real.svg",
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink("real.svg", dir_ / "x.svg");
  Own(dir_ / "x.svg");
  const test_support::TProgramRun run = Compute({"task.dat", "task.txt", "--svg", "x.svg"});
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_TRUE(fs::is_symlink(dir_ / "x.svg"));
  EXPECT_THAT(test_support::ReadBytes(dir_ / "real.svg"), HasSubstr("<svg"));
  EXPECT_EQ(ModeOf(dir_ / "real.svg"), 0640u);
}

// A FIFO, a device and a link to a device under an output's name: refused with the reason, left
// as they are, and no report of the run claims success for what was refused.
TEST_P(OutputFiles, AFifoOrADeviceUnderAnOutputsNameIsRefusedAndLeftAsItIs) {
  ASSERT_EQ(mkfifo((dir_ / "fifo").c_str(), 0666), 0);
  Own(dir_ / "fifo");
  fs::create_symlink(device_, dir_ / "link");
  Own(dir_ / "link");
  const std::string device = device_.string();
  struct TCase {
    std::vector<std::string> Args;
    std::string Message;
  };
  const TCase cases[] = {
      {{"task.dat", "task.txt", "--svg", "fifo"},
       "Не удалось записать файл эпюр fifo (это не обычный файл)\n"},
      {{"task.dat", "task.txt", "--svg", device},
       "Не удалось записать файл эпюр " + device + " (это не обычный файл)\n"},
      {{"task.dat", "task.txt", "--svg", "link"},
       "Не удалось записать файл эпюр link (это не обычный файл)\n"},
      {{"--summary", "fifo", "task.dat"},
       "stroymeh: не удалось записать сводку fifo (это не обычный файл)\n"},
      {{"--summary", "link", "task.dat"},
       "stroymeh: не удалось записать сводку link (это не обычный файл)\n"},
  };
  for (const TCase& c : cases) {
    const std::string args = ::testing::PrintToString(c.Args);
    const test_support::TProgramRun run = Compute(c.Args);
    EXPECT_EQ(run.Status, 1) << args;
    EXPECT_EQ(run.Err, c.Message) << args;
    EXPECT_TRUE(IsFifo(dir_ / "fifo")) << args;
    EXPECT_TRUE(fs::is_symlink(dir_ / "link")) << args;
    EXPECT_TRUE(IsCharDevice(device_)) << args;
  }
  fs::remove(dir_ / "task.txt");
  fs::create_symlink("fifo", dir_ / "task.utf8.txt");
  const test_support::TProgramRun run = Compute({"--utf8", "task.dat"});
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err,
            "task.dat: Не удалось записать отчёт в UTF-8: task.utf8.txt (это не обычный файл)\n");
  EXPECT_TRUE(IsFifo(dir_ / "fifo"));
  EXPECT_TRUE(fs::exists(dir_ / "task.txt"));
}

// The reason is the real one: the folder's when the file itself could be written but nothing
// new can be made beside it, and what stands in the way of a folder of reports.
TEST_P(OutputFiles, EveryRefusalNamesItsFileAndItsRealReason) {
  Put("taken", "");
  struct TCase {
    std::vector<std::string> Args;
    std::string Message;
  };
  std::vector<TCase> cases = {
      {{"task.dat", "/proc/version"},
       "Не удалось записать файл результатов /proc/version (в папке файла нельзя создавать "
       "файлы)\n"},
      {{"task.dat", "task.txt", "--svg", "/proc/version"},
       "Не удалось записать файл эпюр /proc/version (в папке файла нельзя создавать файлы)\n"},
      {{"--summary", "/proc/summary.csv", "task.dat"},
       "stroymeh: не удалось записать сводку /proc/summary.csv (в папке файла нельзя создавать "
       "файлы)\n"},
      {{"--out", "taken", "task.dat"},
       "stroymeh: не удалось создать папку отчётов taken (под этим именем уже есть файл)\n"},
      {{"--out", "taken/reports", "task.dat"},
       "stroymeh: не удалось создать папку отчётов taken/reports (часть пути не является "
       "папкой)\n"},
  };
  if (!ActsAsRoot()) {
    fs::create_directory(dir_ / "closed");
    Own(dir_ / "closed");
    Put("closed/x.svg", "old");
    fs::permissions(dir_ / "closed", fs::perms::owner_read | fs::perms::owner_exec);
    cases.push_back({{"task.dat", "task.txt", "--svg", "closed/x.svg"},
                     "Не удалось записать файл эпюр closed/x.svg (нет прав на запись в папку "
                     "файла)\n"});
    fs::create_directory(dir_ / "unreadable");
    Own(dir_ / "unreadable");
    fs::permissions(dir_ / "unreadable", fs::perms::owner_write | fs::perms::owner_exec);
    cases.push_back(
        {{"unreadable"}, "stroymeh: не удалось прочитать папку unreadable (нет прав доступа)\n"});
  }
  for (const TCase& c : cases) {
    const std::string args = ::testing::PrintToString(c.Args);
    const test_support::TProgramRun run = Compute(c.Args);
    EXPECT_NE(run.Status, 0) << args;
    EXPECT_THAT(run.Err, StartsWith(c.Message)) << args;
  }
  if (!ActsAsRoot()) {
    EXPECT_EQ(test_support::ReadBytes(dir_ / "closed/x.svg"), "old");
    fs::permissions(dir_ / "closed", fs::perms::owner_all);  // for the folder's removal
  }
}

INSTANTIATE_TEST_SUITE_P(Runners, OutputFiles,
                         ::testing::Values(TRunner::Root, TRunner::OrdinaryUser), RunnerName);

}  // namespace
