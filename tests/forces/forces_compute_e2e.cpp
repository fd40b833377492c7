// `stroymeh compute` on the force-method data files: the report it writes, its exit status and
// what it says on standard error.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

#include "golden.h"

namespace {

using forces_test::GoldenDir;
using forces_test::GoldenTasks;
using forces_test::ReadBytes;
using forces_test::SameReport;
using forces_test::TTempDir;

struct TRun {
  int Status;
  std::string Stderr;
};

// Runs the executable with the arguments (quoted for the shell) and collects standard error.
TRun Compute(const std::vector<std::string>& args, const TTempDir& dir) {
  std::string command = std::string("'") + STROYMEH_EXECUTABLE + "' compute";
  for (const std::string& a : args) command += " '" + a + "'";
  const std::string errPath = (dir / "stderr.txt").string();
  command += " 2>'" + errPath + "' >/dev/null";
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadBytes(errPath)};
}

TEST(ForcesCompute, EveryGoldenDataFileGivesItsGoldenReport) {
  TTempDir dir;
  for (const std::string& name : GoldenTasks()) {
    const std::string data = (dir / (name + ".dat")).string();
    std::filesystem::copy_file(GoldenDir() / (name + ".dat"), data);
    const std::string report = (dir / (name + ".txt")).string();
    const TRun run = Compute({data, report}, dir);
    const bool refused = name == "refused_pivot";
    EXPECT_EQ(run.Status, refused ? 1 : 0) << name << ": " << run.Stderr;
    EXPECT_TRUE(SameReport(ReadBytes(GoldenDir() / (name + ".txt")), ReadBytes(report))) << name;
    EXPECT_EQ(ReadBytes(data), ReadBytes(GoldenDir() / (name + ".dat"))) << "data file rewritten";
    if (refused) {
      EXPECT_NE(run.Stderr.find("D( 2, 2)"), std::string::npos) << run.Stderr;
    }
  }
}

TEST(ForcesCompute, ReportGoesBesideTheDataFileByDefault) {
  TTempDir dir;
  const std::string data = (dir / "beam.dat").string();
  std::filesystem::copy_file(GoldenDir() / "one_variant.dat", data);
  EXPECT_EQ(Compute({data}, dir).Status, 0);
  EXPECT_TRUE(SameReport(ReadBytes(GoldenDir() / "one_variant.txt"), ReadBytes(dir / "beam.txt")));
}

TEST(ForcesCompute, DamagedFileExitsWithAMessage) {
  TTempDir dir;
  const std::string file = ReadBytes(GoldenDir() / "displacements.dat");
  const std::string data = (dir / "cut.dat").string();
  forces_test::WriteBytes(data, file.substr(0, file.size() - 7));
  const TRun run = Compute({data, (dir / "cut.txt").string()}, dir);
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Stderr.find("повреждён"), std::string::npos) << run.Stderr;
  EXPECT_FALSE(std::filesystem::exists(dir / "cut.txt"));
}

}  // namespace
