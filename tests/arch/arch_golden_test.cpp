// The golden tasks: each typed in as the dialogs take it must save the golden data file byte for
// byte, and the golden data file must compute to the golden report.
// STROYMEH_UPDATE_GOLDEN=1 rewrites the goldens (read every line against the layout before
// committing them).
#include <gtest/gtest.h>

#include "arch/arch_data_file.h"
#include "arch/arch_program.h"
#include "arch_test_tasks.h"
#include "common/message_sink.h"
#include "recording_sink.h"

namespace arch_test {
namespace {

class ArchGolden : public ::testing::TestWithParam<std::string> {};

TEST_P(ArchGolden, TypedTaskSavesAsTheGoldenDataFile) {
  const TTaskSpec& sample = GoldenTask(GetParam());
  TQuietSink sink;
  TTempDir dir;
  TArchTask task;
  ASSERT_TRUE(EnterTask(sample, task));
  ASSERT_TRUE(SaveArchTask((dir / "task.dat").string(), task));
  EXPECT_TRUE(sink.Messages.empty());
  const std::filesystem::path dat = DataDir() / (sample.Name + ".dat");
  if (test_support::UpdatingGoldens()) WriteBytes(dat, ReadBytes(dir / "task.dat"));
  EXPECT_EQ(ReadBytes(dir / "task.dat"), ReadBytes(dat)) << "data file of " << sample.Name;
}

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const TTaskSpec& sample : GoldenTasks()) names.push_back(sample.Name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(Tasks, ArchGolden, ::testing::ValuesIn(Names()),
                         [](const auto& paramInfo) { return paramInfo.param; });

class ArchGoldenReport : public ::testing::TestWithParam<test_support::TGoldenReport> {};

TEST_P(ArchGoldenReport, InProcess) {
  test_support::ExpectGoldenInProcess(GetParam(), ComputeArchFile);
}

INSTANTIATE_TEST_SUITE_P(Arch, ArchGoldenReport, ::testing::ValuesIn(GoldenReports()),
                         test_support::GoldenCaseName);

}  // namespace
}  // namespace arch_test
