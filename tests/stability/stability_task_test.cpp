// The task model as the input fills it: the header texts, the counts, and the arrays created for
// new data or enlarged, keeping their values, for a correction of loaded data.
#include "stability/stability_task.h"

#include <gtest/gtest.h>

#include "common/message_sink.h"
#include "golden.h"
#include "recording_sink.h"
#include "stability/stability_checks.h"
#include "stability/stability_data_file.h"
#include "task_builder.h"

namespace stability_test {
namespace {

class TTaskTest : public ::testing::Test {
 protected:
  TQuietSink sink_;
  TStabilityTask task_;
};

TEST_F(TTaskTest, HeaderTextsAndCounts) {
  TStabilityHeader& h = task_.Header;
  EXPECT_TRUE(h.SetGroup("ПГС-21"));  // cut at 5 characters
  EXPECT_TRUE(h.SetSurname("Иванов"));
  EXPECT_FALSE(h.SetSurname("Ωmega"));  // no CP866 form
  EXPECT_EQ(h.Group(), "ПГС-2");
  EXPECT_EQ(h.Image().Bytes()[0], 5);
  int value = 0;
  for (const char* bad : {"", "0", "-2", "x", "1.5", "2 "}) {
    EXPECT_FALSE(ParseStabilityCount(bad, value)) << bad;
  }
  EXPECT_TRUE(ParseStabilityCount(" 12", value));
  EXPECT_EQ(value, 12);
  h.Clear();
  EXPECT_EQ(h.Surname(), "");
}

TEST_F(TTaskTest, EndDisplacementCountFromTheTypes) {
  task_.Elements = 4;
  task_.Unknowns = 2;
  ASSERT_TRUE(PrepareElementTypes(task_, true));
  const int16_t types[] = {1, 2, 4, 0};  // a type outside 1..5 counts 1
  for (int j = 1; j <= 4; ++j) SetIntElem(1, j, types[j - 1], task_.ElementTypes);
  ASSERT_TRUE(PrepareElementArrays(task_, true));
  EXPECT_EQ(task_.EndDisplacementCount, 7);
  EXPECT_EQ(task_.EndDisplacementMatrix->Rows(), 7);
  EXPECT_EQ(task_.EndDisplacementMatrix->Cols(), 2);
  EXPECT_EQ(task_.EndDisplacementMatrix->Delta(), 10);
  EXPECT_EQ(task_.ElementTypes->Delta(), 10);
  EXPECT_FALSE(task_.Work.ReactionMatrix.Absent());
  EXPECT_TRUE(sink_.Messages.empty());
}

// New data: a second pass (the input restarted) creates every array afresh, without a message.
TEST_F(TTaskTest, NewDataStartsFromZeros) {
  BuildTask(GoldenTable("portal_frame"), task_);
  ASSERT_TRUE(PrepareElementTypes(task_, true));
  ASSERT_TRUE(PrepareElementArrays(task_, true));
  for (int j = 1; j <= 3; ++j) EXPECT_EQ(GetElem(1, j, task_.ElementLengths), 0.0);
  EXPECT_EQ(task_.EndDisplacementCount, 3);  // all types 0 now
  EXPECT_TRUE(sink_.Messages.empty());
}

// Correcting loaded data: M from 3 to 5 keeps the three values and adds zeros; nk from 2 to 3
// gives [A] a zero third column with the loaded values in their rows and columns.
TEST_F(TTaskTest, CorrectionKeepsLoadedValues) {
  ASSERT_TRUE(LoadStabilityTask((GoldenDir() / "tension_bracing.dat").string(), task_));
  task_.Elements = 5;
  task_.Unknowns = 3;
  ASSERT_TRUE(PrepareElementTypes(task_, false));
  EXPECT_EQ(GetIntElem(1, 3, task_.ElementTypes), kHingedHinged);
  EXPECT_EQ(GetIntElem(1, 5, task_.ElementTypes), 0);
  ASSERT_TRUE(PrepareElementArrays(task_, false));
  EXPECT_EQ(GetElem(1, 3, task_.ForceCoefficients), -0.5);
  EXPECT_EQ(GetElem(1, 4, task_.ForceCoefficients), 0.0);
  EXPECT_EQ(task_.EndDisplacementCount, 8);
  const TArrayHandle& a = task_.EndDisplacementMatrix;
  EXPECT_EQ(a->Cols(), 3);
  EXPECT_EQ(GetElem(2, 2, a), 1.0);
  EXPECT_EQ(GetElem(6, 2, a), 1.0);
  EXPECT_EQ(GetElem(6, 3, a), 0.0);
  EXPECT_EQ(GetElem(8, 1, a), 0.0);
}

// A smaller M drops the values of the elements beyond it, so that an element added later starts
// from zeros; [A] keeps its rows here (the input moves them with their elements), and the task
// saves and computes with its leading part.
TEST_F(TTaskTest, SmallerCountsDropTheRemovedElements) {
  ASSERT_TRUE(LoadStabilityTask((GoldenDir() / "tension_bracing.dat").string(), task_));
  task_.Elements = 1;
  ASSERT_TRUE(task_.Header.SetElementsText("1"));
  ASSERT_TRUE(PrepareElementTypes(task_, false));
  ASSERT_TRUE(PrepareElementArrays(task_, false));
  EXPECT_EQ(task_.ElementTypes->Cols(), 1);
  EXPECT_EQ(task_.ElementLengths->Cols(), 1);
  EXPECT_EQ(task_.EndDisplacementCount, 2);
  EXPECT_EQ(task_.EndDisplacementMatrix->Rows(), 6);
  TTempDir temp;
  ASSERT_TRUE(SaveStabilityTask((temp / "t.dat").string(), task_));
  TStabilityTask loaded;
  ASSERT_TRUE(LoadStabilityTask((temp / "t.dat").string(), loaded));
  EXPECT_EQ(loaded.Elements, 1);
  EXPECT_EQ(loaded.EndDisplacementCount, 2);
}

TEST_F(TTaskTest, ShortOfMemoryAbandonsTheInput) {
  task_.Elements = 2;
  task_.Unknowns = 1;
  SetLowMemoryForTest(true);
  const bool prepared = PrepareElementTypes(task_, true);
  SetLowMemoryForTest(false);
  EXPECT_FALSE(prepared);
  EXPECT_TRUE(task_.ElementTypes.Absent());
  ASSERT_EQ(sink_.Messages.size(), 1u);
  EXPECT_NE(sink_.Messages[0].Text.find("Для решения задачи не хватает памяти!"),
            std::string::npos);
}

}  // namespace
}  // namespace stability_test
