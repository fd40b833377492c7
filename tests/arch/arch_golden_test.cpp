// The golden tasks: each typed in as the dialogs take it must save the golden data file byte for
// byte and write the golden report; the golden data file loaded back must write the same report.
// STROYMEH_UPDATE_GOLDEN=1 rewrites the goldens (read every line against the layout before
// committing them).
#include <gtest/gtest.h>

#include <cstdlib>

#include "arch/arch_data_file.h"
#include "arch/arch_program.h"
#include "arch_test_tasks.h"
#include "common/message_sink.h"
#include "recording_sink.h"

namespace arch_test {
namespace {

bool Updating() { return std::getenv("STROYMEH_UPDATE_GOLDEN") != nullptr; }

class ArchGolden : public ::testing::TestWithParam<std::string> {};

TEST_P(ArchGolden, TypedTaskSavesAndReportsAsTheGoldens) {
  const TTaskSpec& sample = GoldenTask(GetParam());
  TRecordingSink sink;
  TScopedSink scoped(&sink);
  TTempDir dir;
  TArchTask task;
  ASSERT_TRUE(EnterTask(sample, task));
  ASSERT_TRUE(SaveArchTask((dir / "task.dat").string(), task));
  ASSERT_TRUE(ComputeArchReport((dir / "task.txt").string(), task));
  EXPECT_TRUE(sink.Messages.empty());
  const std::filesystem::path dat = DataDir() / (sample.Name + ".dat");
  const std::filesystem::path txt = DataDir() / (sample.Name + ".txt");
  if (Updating()) {
    WriteBytes(dat, ReadBytes(dir / "task.dat"));
    WriteBytes(txt, ReadBytes(dir / "task.txt"));
  }
  EXPECT_EQ(ReadBytes(dir / "task.dat"), ReadBytes(dat)) << "data file of " << sample.Name;
  EXPECT_TRUE(SameReport(ReadBytes(txt), ReadBytes(dir / "task.txt")));
}

TEST_P(ArchGolden, GoldenDataFileReportsAsTheGolden) {
  const TTaskSpec& sample = GoldenTask(GetParam());
  TRecordingSink sink;
  TScopedSink scoped(&sink);
  TTempDir dir;
  TArchTask task;
  bool exist = false;
  ASSERT_TRUE(LoadArchTask((DataDir() / (sample.Name + ".dat")).string(), task, exist));
  EXPECT_TRUE(exist);
  ASSERT_TRUE(ComputeArchReport((dir / "task.txt").string(), task));
  EXPECT_TRUE(
      SameReport(ReadBytes(DataDir() / (sample.Name + ".txt")), ReadBytes(dir / "task.txt")));
}

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const TTaskSpec& sample : GoldenTasks()) names.push_back(sample.Name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(Tasks, ArchGolden, ::testing::ValuesIn(Names()),
                         [](const auto& paramInfo) { return paramInfo.param; });

}  // namespace
}  // namespace arch_test
