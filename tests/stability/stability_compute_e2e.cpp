// `stroymeh compute` on stability data files: the golden reports with their messages on standard
// error, and the files that end at once with exit status 1 and no report.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/message_sink.h"
#include "golden.h"
#include "program_run.h"
#include "recording_sink.h"
#include "stability/stability_data_file.h"
#include "task_builder.h"

namespace stability_test {
namespace {

using test_support::RunProgram;
using test_support::TProgramRun;

// Adds nothing to the base class; it gives the suite its name and its parameter type.
class StabilityGoldenReport : public ::testing::TestWithParam<test_support::TGoldenReport> {};

TEST_P(StabilityGoldenReport, ThroughCompute) {
  test_support::ExpectGoldenThroughCompute(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Stability, StabilityGoldenReport, ::testing::ValuesIn(GoldenReports()),
                         test_support::GoldenCaseName);

// Drops the last three bytes of a good file, so the damage appears only at the very end of
// reading. The program runs in the temporary folder, where the relative name is found and where a
// report would have appeared.
TEST(StabilityCompute, DamagedFileExitsOneWithAMessage) {
  TTempDir temp;
  const std::string bytes = ReadBytes(GoldenDir() / "portal_frame.dat");
  WriteBytes(temp / "short.dat", bytes.substr(0, bytes.size() - 3));
  const TProgramRun run = RunProgram({"compute", "short.dat"}, temp.Path());
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find("Файл данных повреждён"), std::string::npos) << run.Err;
  EXPECT_FALSE(std::filesystem::exists(temp / "short.txt"));
}

// The file is well formed, since it is written by the regular save function; only the value is
// unusable. Rigidities counts from zero and the message from one, so index 2 is reported as
// element 3.
TEST(StabilityCompute, ZeroRigidityExitsOneWithoutAReport) {
  TTempDir temp;
  TQuietSink sink;
  TTaskTable table = GoldenTable("portal_frame");
  table.Rigidities[2] = 0;
  TStabilityTask task;
  BuildTask(table, task);
  ASSERT_TRUE(SaveStabilityTask((temp / "zero.dat").string(), task));
  // The refusal must come before the report is created: the checks ask for exit status 1, the
  // element's number on standard error and no zero.txt.
  const TProgramRun run = RunProgram({"compute", "zero.dat"}, temp.Path());
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find("Жесткость элемента 3 равна нулю"), std::string::npos) << run.Err;
  EXPECT_FALSE(std::filesystem::exists(temp / "zero.txt"));
}

}  // namespace
}  // namespace stability_test
