// The golden tasks: each table task saves to its golden data file byte for byte, and the golden
// data file computes to its golden report byte for byte.
#include <gtest/gtest.h>

#include "common/message_sink.h"
#include "golden.h"
#include "recording_sink.h"
#include "stability/stability_data_file.h"
#include "stability/stability_report.h"
#include "task_builder.h"

namespace stability_test {
namespace {

class TGoldenTest : public ::testing::TestWithParam<std::string> {};

TEST_P(TGoldenTest, DataFileAndReport) {
  const std::string name = GetParam();
  const auto dataPath = GoldenDir() / (name + ".dat");
  const auto reportPath = GoldenDir() / (name + ".txt");
  TRecordingSink sink;
  TScopedSink scoped(&sink);
  TTempDir temp;

  TStabilityTask built;
  BuildTask(GoldenTable(name), built);
  const auto savedPath = temp / "task.dat";
  ASSERT_TRUE(SaveStabilityTask(savedPath.string(), built));
  if (UpdatingGoldens()) WriteBytes(dataPath, ReadBytes(savedPath));
  EXPECT_EQ(ReadBytes(dataPath), ReadBytes(savedPath)) << "data file of " << name;

  TStabilityTask loaded;
  ASSERT_TRUE(LoadStabilityTask(dataPath.string(), loaded));
  const auto writtenPath = temp / "report.txt";
  EXPECT_TRUE(ComputeStabilityReport(loaded, writtenPath.string()));
  if (UpdatingGoldens()) WriteBytes(reportPath, ReadBytes(writtenPath));
  EXPECT_TRUE(SameReport(ReadBytes(reportPath), ReadBytes(writtenPath))) << "report of " << name;
}

INSTANTIATE_TEST_SUITE_P(Stability, TGoldenTest, ::testing::ValuesIn(GoldenNames()),
                         [](const auto& paramInfo) { return paramInfo.param; });

}  // namespace
}  // namespace stability_test
