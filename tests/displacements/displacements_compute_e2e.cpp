// `stroymeh compute` on the golden data files: the golden report and exit status 0; the
// singular task exits 1 with its partial report; a damaged file exits 1 with a message and no
// report; the data file is only read.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "golden.h"

namespace displacement_test {
namespace {

struct TRun {
  int Status;
  std::string Stderr;
};

TRun RunCompute(const TScratchDir& dir, const std::string& data) {
  const std::string command = "cd '" + dir.Path().string() +
                              "' && '" STROYMEH_EXECUTABLE "' compute '" + data + "' 2> stderr.txt";
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadBytes(dir / "stderr.txt")};
}

TEST(DisplacementCompute, GoldenDataFilesGiveTheirGoldenReports) {
  for (const char* name : {"via_so", "auto_k", "typed_k", "singular"}) {
    SCOPED_TRACE(name);
    TScratchDir dir;
    const std::string golden = ReadBytes(GoldenDir() / (std::string(name) + ".dat"));
    WriteBytes(dir / "task.dat", golden);
    const TRun run = RunCompute(dir, "task.dat");
    const bool singular = std::string(name) == "singular";
    EXPECT_EQ(run.Status, singular ? 1 : 0);
    if (singular) {
      EXPECT_NE(
          run.Stderr.find(
              "РЕШЕНИЕ ЗАДАЧИ  Н Е В О З М О Ж Н О: СОБСТВЕННАЯ РЕАКЦИЯ R(2,2) ОТРИЦАТЕЛЬНАЯ!"),
          std::string::npos)
          << run.Stderr;
    } else {
      EXPECT_EQ(run.Stderr, "");
    }
    EXPECT_TRUE(SameReport(ReadBytes(GoldenDir() / (std::string(name) + ".txt")),
                           ReadBytes(dir / "task.txt")));
    EXPECT_EQ(ReadBytes(dir / "task.dat"), golden);
  }
}

TEST(DisplacementCompute, DamagedDataFileExitsOneWithAMessage) {
  TScratchDir dir;
  const std::string golden = ReadBytes(GoldenDir() / "auto_k.dat");
  WriteBytes(dir / "task.dat", golden.substr(0, golden.size() - 7));
  const TRun run = RunCompute(dir, "task.dat");
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Stderr.find("Файл данных повреждён"), std::string::npos) << run.Stderr;
  EXPECT_FALSE(std::filesystem::exists(dir / "task.txt"));
}

}  // namespace
}  // namespace displacement_test
