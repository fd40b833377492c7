// Each golden task: typed data saved as its golden data file, the golden data file computed to
// its golden report, and a load followed by a save giving the same bytes.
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

class GoldenTaskTest : public ::testing::TestWithParam<TGoldenTask> {
 protected:
  std::filesystem::path Golden(const std::string& ext) const {
    return GoldenDir() / (std::string(GetParam().Name) + ext);
  }
  TRecordingSink sink_;
  TScopedSink scoped_{&sink_};
  TScratchDir dir_;
};

TEST_P(GoldenTaskTest, TypedTaskIsSavedAsTheGoldenDataFile) {
  const TDisplacementTask task = BuildTask(GetParam().Make());
  ASSERT_TRUE(SaveDisplacementTask((dir_ / "task.dat").string(), task));
  if (UpdatingGoldens()) WriteBytes(Golden(".dat"), ReadBytes(dir_ / "task.dat"));
  EXPECT_EQ(ReadBytes(dir_ / "task.dat"), ReadBytes(Golden(".dat")));
}

TEST_P(GoldenTaskTest, LoadingThenSavingReproducesTheDataFile) {
  TDisplacementTask task;
  ASSERT_TRUE(LoadDisplacementTask(Golden(".dat").string(), task));
  ASSERT_TRUE(SaveDisplacementTask((dir_ / "again.dat").string(), task));
  EXPECT_EQ(ReadBytes(dir_ / "again.dat"), ReadBytes(Golden(".dat")));
  EXPECT_TRUE(sink_.Messages.empty());
}

TEST_P(GoldenTaskTest, GoldenDataFileComputesToTheGoldenReport) {
  TDisplacementTask task;
  ASSERT_TRUE(LoadDisplacementTask(Golden(".dat").string(), task));
  ASSERT_TRUE(AllocateDisplacementInputs(task));
  const std::string report = (dir_ / "task.txt").string();
  if (GetParam().Singular) {
    EXPECT_THROW(ComputeDisplacementReport(task, report), TApplicationEnd);
    ASSERT_EQ(sink_.Messages.size(), 1u);
    EXPECT_EQ(sink_.Messages[0].Text, RefusedPivotMessage(2));
    EXPECT_EQ(sink_.Messages[0].Options, 0x0401);
  } else {
    EXPECT_TRUE(ComputeDisplacementReport(task, report));
    EXPECT_TRUE(sink_.Messages.empty());
  }
  if (UpdatingGoldens()) WriteBytes(Golden(".txt"), ReadBytes(report));
  EXPECT_TRUE(SameReport(ReadBytes(Golden(".txt")), ReadBytes(report)));
}

INSTANTIATE_TEST_SUITE_P(Goldens, GoldenTaskTest, ::testing::ValuesIn(GoldenTasks()),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.Name); });

}  // namespace
}  // namespace displacement_test
