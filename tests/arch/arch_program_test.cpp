// The computation with its report as the entries and `compute` run it: the written flag and the
// one message of each way it can fail.
#include "arch/arch_program.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "arch_test_tasks.h"
#include "common/message_sink.h"
#include "common/registry.h"
#include "common/report_writer.h"
#include "recording_sink.h"

namespace arch_test {
namespace {

using ::testing::HasSubstr;

class ArchProgram : public ::testing::Test {
 protected:
  TTempDir dir_;
  TQuietSink sink_;
};

TEST_F(ArchProgram, ReportFileThatCannotBeWrittenGivesItsMessageAndNoFlag) {
  TArchTask task;
  ASSERT_TRUE(EnterTask(GoldenTask("example"), task));
  const std::pair<std::string, std::string> cases[] = {
      {(dir_ / "no" / "such" / "dir.txt").string(), "нет такого файла или папки"},
      {"/dev/full", "это не обычный файл"}};
  for (const auto& [path, reason] : cases) {
    sink_.Messages.clear();
    EXPECT_FALSE(ComputeArchReport(path, task)) << path;
    ASSERT_EQ(sink_.Messages.size(), 1u) << path;
    EXPECT_EQ(sink_.Messages[0].Text,
              "\r\x03Не удалось записать файл результатов\r\x03" + path + "\r\x03(" + reason + ")");
    EXPECT_EQ(sink_.Messages[0].Options, 0x0401);
  }
}

TEST_F(ArchProgram, RefusedTaskShowsItsMessageAndWritesNothing) {
  TTaskSpec sample = GoldenTask("example");
  sample.Tie = 1;
  sample.Symmetry = 0;
  sample.Slots = {"4", "1", "3"};  // the tie starts right of the key hinge
  TArchTask task;
  ASSERT_TRUE(EnterTask(sample, task));
  const std::filesystem::path report = dir_ / "r.txt";
  EXPECT_FALSE(ComputeArchReport(report.string(), task));
  ASSERT_EQ(sink_.Messages.size(), 1u);
  EXPECT_EQ(sink_.Messages[0].Text, "\r\x03Не выполняется соотношение XD<XC и XK>XC !!!");
  EXPECT_EQ(sink_.Messages[0].Options, 0x0401);
  EXPECT_FALSE(std::filesystem::exists(report));
}

TEST_F(ArchProgram, OverflowOfTheArithmeticStopsTheComputation) {
  TTaskSpec sample = GoldenTask("example");
  sample.Forces = {{1e38, 5}};  // a Real, but its moments are not
  TArchTask task;
  ASSERT_TRUE(EnterTask(sample, task));
  const std::filesystem::path report = dir_ / "r.txt";
  EXPECT_FALSE(ComputeArchReport(report.string(), task));
  ASSERT_EQ(sink_.Messages.size(), 1u);
  EXPECT_THAT(sink_.Messages[0].Text, HasSubstr("Переполнение"));
  EXPECT_FALSE(std::filesystem::exists(report));
}

TEST_F(ArchProgram, ComputeReadsTheFileAndWritesTheReport) {
  RegisterProgram(kArchProgram);
  const TProgramDescriptor* entry = FindProgram("ZEBA");
  ASSERT_EQ(entry, &kArchProgram);
  // The entry is the file's computation that the golden reports are checked by.
  const std::filesystem::path report = dir_ / "r.txt";
  const std::filesystem::path direct = dir_ / "direct.txt";
  TKeyResults results;
  EXPECT_TRUE(entry->Compute((DataDir() / "circle_levels.dat").string(), report.string(), results));
  EXPECT_TRUE(ComputeArchFile((DataDir() / "circle_levels.dat").string(), direct.string()));
  EXPECT_FALSE(ReadBytes(report).empty());
  EXPECT_EQ(ReadBytes(report), ReadBytes(direct));
  EXPECT_TRUE(sink_.Messages.empty());

  const std::filesystem::path cut = dir_ / "cut.dat";
  WriteBytes(cut, ReadBytes(DataDir() / "circle_levels.dat").substr(0, 100));
  TKeyResults cutResults;
  EXPECT_FALSE(entry->Compute(cut.string(), (dir_ / "cut.txt").string(), cutResults));
  EXPECT_FALSE(cutResults.Loaded);
  EXPECT_EQ(sink_.Messages.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "cut.txt"));
}

TEST(ArchNewData, DefaultsOfTheInput) {
  TArchTask task;
  task.Values.Counts = {0, 5, 0, 2};
  task.Values.YB = task.Values.YD = task.Values.YK = task.Values.XC = task.Values.W = 3;
  ResetArchInput(task);
  EXPECT_THAT(task.Values.Counts, ::testing::ElementsAre(1, 1, 1, 1));
  EXPECT_EQ(task.Values.YB + task.Values.YD + task.Values.YK + task.Values.XC + task.Values.W, 0);
  task.Geometry.SetSurname("Иванов");
  task.Geometry.SetShape(kCatenary);
  task.Geometry.Clear();
  EXPECT_EQ(task.Geometry.Image.Bytes(), std::vector<uint8_t>(59, 0));
}

}  // namespace
}  // namespace arch_test
