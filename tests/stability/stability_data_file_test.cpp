// The stability data file: the round trip byte for byte, and the refusals of files of another
// program, truncated or damaged files and arrays that do not hold what the counts require.
#include "stability/stability_data_file.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/message_options.h"
#include "common/message_sink.h"
#include "golden.h"
#include "recording_sink.h"
#include "task_builder.h"

namespace stability_test {
namespace {

// Gives each test a fresh temporary folder and a list of the messages raised, so a refusal can be
// checked by its text as well as by the returned false.
class TDataFileTest : public ::testing::Test {
 protected:
  // Reports a failed save itself and returns the path, so that a call can stand directly as the
  // argument of a load. Calls with the default name overwrite the same file.
  std::string Save(const TStabilityTask& task, const std::string& name = "task.dat") {
    const std::string path = (temp_ / name).string();
    EXPECT_TRUE(SaveStabilityTask(path, task));
    return path;
  }
  // Writes raw bytes, for files that the save function would not produce.
  std::string Write(const std::string& bytes, const std::string& name = "task.dat") {
    WriteBytes(temp_ / name, bytes);
    return (temp_ / name).string();
  }

  TQuietSink sink_;
  TTempDir temp_;
};

TEST_F(TDataFileTest, RoundTripKeepsEveryByte) {
  TStabilityTask task;
  BuildTask(GoldenTable("portal_frame"), task);
  // Bytes after the used length of a string (left by a longer text typed earlier) survive.
  task.Header.SetSurname("Кузнецова-Ильина");
  task.Header.SetSurname("Кузнецов");
  // The leading space must survive in the stored text and still be read as the number 3.
  task.Header.SetUnknownsText(" 3");
  const std::string first = Save(task, "first.dat");
  TStabilityTask loaded;
  ASSERT_TRUE(LoadStabilityTask(first, loaded));
  EXPECT_EQ(loaded.Header.Image().Bytes(), task.Header.Image().Bytes());
  EXPECT_EQ(loaded.Header.Surname(), "Кузнецов");
  EXPECT_EQ(loaded.Unknowns, 3);
  EXPECT_EQ(loaded.Elements, 3);
  EXPECT_EQ(loaded.EndDisplacementCount, 9);
  EXPECT_EQ(GetElem(1, 2, loaded.ElementLengths), 4.0);
  // Saving what was loaded gives the same file again, which covers the arrays as well as the
  // header.
  EXPECT_EQ(ReadBytes(Save(loaded, "second.dat")), ReadBytes(first));
  EXPECT_TRUE(sink_.Messages.empty());
}

// Loads two files into the same task: the count must follow the second file, 12 and then 6, and
// not stay from the first.
TEST_F(TDataFileTest, EndDisplacementCountComesFromTheLoadedTypes) {
  TStabilityTask task;
  ASSERT_TRUE(LoadStabilityTask((GoldenDir() / "nine_unknowns.dat").string(), task));
  EXPECT_EQ(task.EndDisplacementCount, 12);
  // Creates the work arrays so that the second load has something to discard.
  ASSERT_TRUE(CreateStabilityResultArrays(task));
  ASSERT_TRUE(LoadStabilityTask((GoldenDir() / "tension_bracing.dat").string(), task));
  EXPECT_EQ(task.EndDisplacementCount, 6);
  EXPECT_TRUE(task.Work.ReactionMatrix.Absent());  // the earlier task's work arrays are gone
}

TEST_F(TDataFileTest, FileOfAnotherProgramIsRefused) {
  std::string bytes = ReadBytes(GoldenDir() / "cantilever.dat");
  // Overwrites four bytes with four, so the file keeps its length and only the program's mark is
  // wrong.
  bytes.replace(1, 4, "KVIN");
  TStabilityTask task;
  EXPECT_FALSE(LoadStabilityTask(Write(bytes), task));
  ASSERT_EQ(sink_.Messages.size(), 1u);
  EXPECT_EQ(sink_.Messages[0].Text, "\r\x03Файл данных не для программы \"Brusk\"!!!");
  EXPECT_EQ(sink_.Messages[0].Options, mfError | mfOKButton);
}

// Every truncation fails with one message and leaves the task as it was.
TEST_F(TDataFileTest, EveryTruncationIsRefusedWithoutPartialData) {
  const std::string bytes = ReadBytes(GoldenDir() / "tension_bracing.dat");
  TStabilityTask task;
  // Fills the task with a different problem than the file holds, so that any part taken over from
  // the cut file would show.
  BuildTask(GoldenTable("cantilever"), task);
  const std::string before = ReadBytes(Save(task, "before.dat"));
  // Runs from an empty file up to one byte short of the whole.
  for (size_t size = 0; size < bytes.size(); ++size) {
    // Without this the count would grow with each size instead of staying at 1.
    sink_.Messages.clear();
    ASSERT_FALSE(LoadStabilityTask(Write(bytes.substr(0, size)), task)) << size;
    EXPECT_EQ(sink_.Messages.size(), 1u) << size;
  }
  // The counts are those of the cantilever loaded before the loop; the byte comparison after them
  // covers the header and the arrays.
  EXPECT_EQ(task.Unknowns, 2);
  EXPECT_EQ(task.EndDisplacementCount, 3);
  EXPECT_EQ(ReadBytes(Save(task, "after.dat")), before);
}

// Files whose arrays do not hold what the header counts and the types require.
TEST_F(TDataFileTest, InconsistentTasksAreRefused) {
  struct TCase {
    const char* Name;
    std::function<void(TStabilityTask&)> Damage;
  };
  // Each row spoils one thing in a valid three-element task. The text "4" asks for one more than
  // the arrays hold, and the last row overwrites an item of the array itself, so that its stated
  // dimensions no longer fit its size.
  const TCase cases[] = {
      {"nk text not a number", [](TStabilityTask& t) { t.Header.SetUnknownsText("x"); }},
      {"nk of 0", [](TStabilityTask& t) { t.Header.SetUnknownsText("0"); }},
      {"M empty", [](TStabilityTask& t) { t.Header.SetElementsText(""); }},
      {"M above the arrays", [](TStabilityTask& t) { t.Header.SetElementsText("4"); }},
      {"nk above the columns of [A]", [](TStabilityTask& t) { t.Header.SetUnknownsText("4"); }},
      {"types needing more rows of [A]",
       [](TStabilityTask& t) { SetIntElem(1, 1, kClampedClamped, t.ElementTypes); }},
      {"lengths too short",
       [](TStabilityTask& t) {
         DisposeArray(t.ElementLengths);
         // One row of two lengths, where the task has three elements.
         NewArray(t.ElementLengths, 1, 2, false, 1);
       }},
      {"element array of the wrong kind",
       [](TStabilityTask& t) {
         DisposeArray(t.ForceCoefficients);
         // The size stays right at 1 by 3; only the flag for the kind of item differs from a
         // proper array.
         NewArray(t.ForceCoefficients, 1, 3, true, 1);
       }},
      {"array missing", [](TStabilityTask& t) { DisposeArray(t.EndDisplacementMatrix); }},
      {"dimensions disagree with the item count",
       [](TStabilityTask& t) { t.EndDisplacementMatrix->SetRealItem(0, 4.0); }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TStabilityTask task;
    BuildTask(GoldenTable("tension_bracing"), task);
    c.Damage(task);
    const std::string path = Save(task);
    // Drops anything raised while building and saving, so the single message counted below comes
    // from the load.
    sink_.Messages.clear();
    TStabilityTask loaded;
    EXPECT_FALSE(LoadStabilityTask(path, loaded));
    // A refused file must leave a fresh task without arrays, not with the ones read before the
    // fault was found.
    EXPECT_TRUE(loaded.ElementTypes.Absent());
    ASSERT_EQ(sink_.Messages.size(), 1u);
    EXPECT_NE(sink_.Messages[0].Text.find("Файл данных повреждён"), std::string::npos);
  }
}

// Arrays larger than the counts (an edit that made M or nk smaller): the task uses their leading
// part.
TEST_F(TDataFileTest, LargerArraysAreAccepted) {
  TStabilityTask task;
  BuildTask(GoldenTable("portal_frame"), task);
  // Changes the counts in the header alone; the arrays are saved at their full size for three
  // elements.
  task.Header.SetElementsText("2");
  task.Header.SetUnknownsText("2");
  TStabilityTask loaded;
  ASSERT_TRUE(LoadStabilityTask(Save(task), loaded));
  EXPECT_EQ(loaded.Elements, 2);
  EXPECT_EQ(loaded.Unknowns, 2);
  // Counted from the types of the first two elements; all three together give 9, as in the round
  // trip.
  EXPECT_EQ(loaded.EndDisplacementCount, 6);
}

TEST_F(TDataFileTest, ShortOfMemoryWhileReading) {
  const std::string path = (GoldenDir() / "cantilever.dat").string();
  TStabilityTask task;
  // Makes memory run short partway through the load instead of at its start, so some data has
  // already been read when it fails.
  SetLowMemoryAfterForTest(2);
  const bool loaded = LoadStabilityTask(path, task);
  // Reset before the checks, with the result kept in a variable, because a failing ASSERT would
  // leave the function and let the shortage carry over into later tests.
  SetLowMemoryForTest(false);
  EXPECT_FALSE(loaded);
  ASSERT_EQ(sink_.Messages.size(), 1u);
  EXPECT_EQ(sink_.Messages[0].Text, "\r\x03Для решения задачи не хватает памяти!");
  EXPECT_TRUE(task.ElementTypes.Absent());
}

}  // namespace
}  // namespace stability_test
