// Each golden task: typed data saved as its golden data file, a load followed by a save giving
// the same bytes, and the golden data file computed to its golden report.
#include <gtest/gtest.h>

#include "common/errors.h"
#include "common/message_sink.h"
#include "displacements/displacements_data_file.h"
#include "displacements/displacements_program.h"
#include "golden.h"
#include "recording_sink.h"
#include "task_builder.h"

namespace displacement_test {
namespace {

// Ties each golden task to its files: the task's name picks the file and its Make function gives
// the typed data. The tests save the built task, load and save the stored file again, and compare
// bytes both times. A second suite computes the reports within this process, and a last test
// covers the task whose solution fails.
class GoldenTaskTest : public ::testing::TestWithParam<TGoldenTask> {
 protected:
  std::filesystem::path Golden(const std::string& ext) const {
    return GoldenDir() / (std::string(GetParam().Name) + ext);
  }
  TQuietSink sink_;
  TTempDir dir_;
};

TEST_P(GoldenTaskTest, TypedTaskIsSavedAsTheGoldenDataFile) {
  const TDisplacementTask task = BuildTask(GetParam().Make());
  ASSERT_TRUE(SaveDisplacementTask((dir_ / "task.dat").string(), task));
  // In update mode the golden file is rewritten just before the comparison, which then passes
  // whatever was saved, so look over the changed files before keeping them.
  if (UpdatingGoldens()) WriteBytes(Golden(".dat"), ReadBytes(dir_ / "task.dat"));
  EXPECT_EQ(ReadBytes(dir_ / "task.dat"), ReadBytes(Golden(".dat")));
}

TEST_P(GoldenTaskTest, LoadingThenSavingReproducesTheDataFile) {
  TDisplacementTask task;
  // Loads into an empty task, so the saved bytes can come only from what the load restored.
  ASSERT_TRUE(LoadDisplacementTask(Golden(".dat").string(), task));
  ASSERT_TRUE(SaveDisplacementTask((dir_ / "again.dat").string(), task));
  EXPECT_EQ(ReadBytes(dir_ / "again.dat"), ReadBytes(Golden(".dat")));
  EXPECT_TRUE(sink_.Messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Goldens, GoldenTaskTest, ::testing::ValuesIn(GoldenTasks()),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.Name); });

class DisplacementGoldenReport : public ::testing::TestWithParam<test_support::TGoldenReport> {};

TEST_P(DisplacementGoldenReport, InProcess) {
  test_support::ExpectGoldenInProcess(GetParam(), ComputeDisplacementFile);
}

INSTANTIATE_TEST_SUITE_P(Displacements, DisplacementGoldenReport,
                         ::testing::ValuesIn(GoldenReports()), test_support::GoldenCaseName);

// The parameterized tests are registered under the Displacements/ prefix, so this plain test can
// share their suite name.
TEST(DisplacementGoldenReport, TheSingularTaskEndsWithAnErrorBox) {
  TQuietSink sink;
  TTempDir dir;
  EXPECT_FALSE(ComputeDisplacementFile((GoldenDir() / "singular.dat").string(),
                                       (dir / "task.txt").string()));
  ASSERT_EQ(sink.Messages.size(), 1u);
  // The expected text comes from RefusedPivotMessage itself, so this pins the number 2 and not the
  // wording.
  EXPECT_EQ(sink.Messages[0].Text, RefusedPivotMessage(2));
  EXPECT_EQ(sink.Messages[0].Options, 0x0401);
}

}  // namespace
}  // namespace displacement_test
