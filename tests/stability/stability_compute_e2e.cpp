// `stroymeh compute` on stability data files: the golden reports, the exit status and the
// messages on standard error.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/message_sink.h"
#include "golden.h"
#include "recording_sink.h"
#include "stability/stability_data_file.h"
#include "stability/stability_texts.h"
#include "task_builder.h"

namespace stability_test {
namespace {

struct TRun {
  int Status;
  std::string Errors;  // standard error, UTF-8
};

TRun Compute(const std::filesystem::path& data, const std::filesystem::path& report,
             const std::filesystem::path& errors) {
  const std::string command = std::string("'") + STROYMEH_EXECUTABLE + "' compute '" +
                              data.string() + "' '" + report.string() + "' 2>'" + errors.string() +
                              "'";
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadBytes(errors)};
}

class TComputeGoldenTest : public ::testing::TestWithParam<std::string> {};

TEST_P(TComputeGoldenTest, WritesTheGoldenReport) {
  TTempDir temp;
  const auto data = GoldenDir() / (GetParam() + ".dat");
  const std::string before = ReadBytes(data);
  const TRun run = Compute(data, temp / "report.txt", temp / "errors.txt");
  EXPECT_EQ(run.Status, 0) << run.Errors;
  EXPECT_TRUE(
      SameReport(ReadBytes(GoldenDir() / (GetParam() + ".txt")), ReadBytes(temp / "report.txt")));
  EXPECT_EQ(ReadBytes(data), before) << "the data file is only read";
}

INSTANTIATE_TEST_SUITE_P(Stability, TComputeGoldenTest, ::testing::ValuesIn(GoldenNames()),
                         [](const auto& paramInfo) { return paramInfo.param; });

TEST(StabilityCompute, ProgressAndEndingsGoToStandardError) {
  TTempDir temp;
  const TRun cantilever =
      Compute(GoldenDir() / "cantilever.dat", temp / "a.txt", temp / "errors.txt");
  using namespace stability_texts;
  const std::string root = std::string(kProgressTitle) + " " + kProgressRoot;
  const std::string vector = root + " " + kProgressVector;
  EXPECT_EQ(cantilever.Errors, root + "\n" + vector + "\n" + vector + " " + kProgressHidden + "\n");
  const TRun none =
      Compute(GoldenDir() / "no_compressed_element.dat", temp / "b.txt", temp / "errors.txt");
  EXPECT_EQ(none.Status, 0);
  EXPECT_EQ(none.Errors, std::string(kNoCompressedLine1) + " " + kNoCompressedLine2 + "\n");
}

TEST(StabilityCompute, DamagedFileExitsOneWithAMessage) {
  TTempDir temp;
  const std::string bytes = ReadBytes(GoldenDir() / "portal_frame.dat");
  WriteBytes(temp / "short.dat", bytes.substr(0, bytes.size() - 3));
  const TRun run = Compute(temp / "short.dat", temp / "short.txt", temp / "errors.txt");
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Errors.find("Файл данных повреждён"), std::string::npos) << run.Errors;
  EXPECT_FALSE(std::filesystem::exists(temp / "short.txt"));
}

TEST(StabilityCompute, ZeroRigidityExitsOneWithoutAReport) {
  TTempDir temp;
  TRecordingSink sink;
  TScopedSink scoped(&sink);
  TTaskTable table = GoldenTable("portal_frame");
  table.Rigidities[2] = 0;
  TStabilityTask task;
  BuildTask(table, task);
  ASSERT_TRUE(SaveStabilityTask((temp / "zero.dat").string(), task));
  const TRun run = Compute(temp / "zero.dat", temp / "zero.txt", temp / "errors.txt");
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Errors.find("Жесткость элемента 3 равна нулю"), std::string::npos) << run.Errors;
  EXPECT_FALSE(std::filesystem::exists(temp / "zero.txt"));
}

}  // namespace
}  // namespace stability_test
