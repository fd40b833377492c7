// The golden tasks: each table task saves to its golden data file byte for byte, and the golden
// data file computes to its golden report byte for byte.
#include <gtest/gtest.h>

#include "common/message_sink.h"
#include "golden.h"
#include "recording_sink.h"
#include "stability/stability_data_file.h"
#include "stability/stability_program.h"
#include "task_builder.h"

namespace stability_test {
namespace {

class TGoldenTest : public ::testing::TestWithParam<std::string> {};

TEST_P(TGoldenTest, TableTaskSavesAsTheGoldenDataFile) {
  const std::string name = GetParam();
  const auto dataPath = GoldenDir() / (name + ".dat");
  TQuietSink sink;
  TTempDir temp;
  TStabilityTask built;
  BuildTask(GoldenTable(name), built);
  const auto savedPath = temp / "task.dat";
  ASSERT_TRUE(SaveStabilityTask(savedPath.string(), built));
  if (UpdatingGoldens()) WriteBytes(dataPath, ReadBytes(savedPath));
  EXPECT_EQ(ReadBytes(dataPath), ReadBytes(savedPath)) << "data file of " << name;
  EXPECT_TRUE(sink.Messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Stability, TGoldenTest, ::testing::ValuesIn(GoldenNames()),
                         [](const auto& paramInfo) { return paramInfo.param; });

class StabilityGoldenReport : public ::testing::TestWithParam<test_support::TGoldenReport> {};

TEST_P(StabilityGoldenReport, InProcess) {
  test_support::ExpectGoldenInProcess(GetParam(), ComputeStabilityFile);
}

INSTANTIATE_TEST_SUITE_P(Stability, StabilityGoldenReport, ::testing::ValuesIn(GoldenReports()),
                         test_support::GoldenCaseName);

}  // namespace
}  // namespace stability_test
