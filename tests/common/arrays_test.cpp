/*
 * Checks the array handle API from creation through growth to disposal, including what each
 * operation reports when it refuses. Items 0 and 1 of an array hold its row and column counts and
 * the elements follow row by row, so most expectations compare the raw item list, dimensions
 * first. Numbered builds arrays whose values show where an element came from, Items reads them
 * back, and Texts returns the messages that sink_ collected. The low-memory switch is state
 * outside the fixture, so the destructor turns it off after every test.
 */
#include "common/arrays.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "common/errors.h"
#include "common/message_sink.h"
#include "recording_sink.h"

namespace {

using ::testing::ElementsAre;

// The four expected messages are compared as whole strings, so the two leading control bytes must
// match as well as the wording.
const std::string kAlreadyCreated =
    std::string("\r\x03") + "Что-то не верно в программе! Коллекция уже инициализирована!";
const std::string kShortOfMemory = std::string("\r\x03") + "Для решения задачи не хватает памяти!";
const std::string kTooManyItems =
    std::string("\r\x03") + "Количество элементов массива превышает допустимые нормы - 16380";
const std::string kOutOfArray = std::string("\r\x03") + "Выход за пределы массива!!!";

class ArraysTest : public ::testing::Test {
 protected:
  // The switch would outlive the fixture: a test that leaves it on would make array creation fail
  // in the tests that run after it.
  ~ArraysTest() override { SetLowMemoryForTest(false); }

  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& m : sink_.Messages) texts.push_back(m.Text);
    return texts;
  }
  // Starts at item 0, so the result holds the dimensions before the elements: a zeroed 1 x 1 array
  // reads as 1, 1, 0.
  static std::vector<Real> Items(const TArrayHandle& h) {
    std::vector<Real> items;
    for (int i = 0; i < h->Count(); ++i) items.push_back(h->RealItem(i));
    return items;
  }
  // A real array whose element (i, j) holds 10 * i + j.
  static TArrayHandle Numbered(int rows, int cols, int delta) {
    TArrayHandle h;
    NewArray(h, rows, cols, false, delta);
    for (int i = 1; i <= rows; ++i) {
      for (int j = 1; j <= cols; ++j) SetElem(i, j, 10 * i + j, h);
    }
    return h;
  }

  // A new fixture is built for each test, so the messages start empty and a test can check their
  // exact number.
  TQuietSink sink_;
};

TEST_F(ArraysTest, NewArrayLaysOutDimensionsThenZeroElements) {
  TArrayHandle real;
  NewArray(real, 1, 1, false, 10);
  ASSERT_FALSE(real.Absent());
  EXPECT_THAT(Items(real), ElementsAre(1.0, 1.0, 0.0));
  // A new array reserves exactly rows * cols + 2 items; the delta plays no part until the array
  // has to grow.
  EXPECT_EQ(real->Limit(), 3);
  EXPECT_EQ(real->Delta(), 10);

  TArrayHandle ints;
  NewArray(ints, 3, 2, true, 1);
  ASSERT_FALSE(ints.Absent());
  EXPECT_TRUE(ints->IsInteger());
  EXPECT_EQ(ints->Count(), 8);
  EXPECT_EQ(ints->Rows(), 3);
  EXPECT_EQ(ints->Cols(), 2);
  // With 2 columns, element (3, 2) lies at item 2 + (3 - 1) * 2 + (2 - 1) = 7, the last of the
  // eight.
  SetIntElem(3, 2, -7, ints);
  EXPECT_EQ(ints->IntItem(7), -7);
  EXPECT_EQ(GetIntElem(3, 2, ints), -7);
  EXPECT_TRUE(sink_.Messages.empty());
}

TEST_F(ArraysTest, ItemLimitIsSixteenThreeEighty) {
  TArrayHandle tooLarge;
  NewArray(tooLarge, 127, 129, false, 1);  // 16383 + 2 items
  EXPECT_TRUE(tooLarge.Absent());
  EXPECT_THAT(Texts(), ElementsAre(kTooManyItems));
  EXPECT_EQ(sink_.Messages[0].Options, 0x0401);

  TArrayHandle largest;
  NewArray(largest, 16378, 1, false, 1);
  ASSERT_FALSE(largest.Absent());
  EXPECT_EQ(largest->Count(), kMaxArrayItems);
  EXPECT_EQ(largest->Limit(), kMaxArrayItems);
  EXPECT_EQ(sink_.Messages.size(), 1u);

  // A product beyond 32 bits is no way round the limit.
  TArrayHandle huge;
  // 65536 * 65536 is 2^32, which wraps to 0 in 32-bit arithmetic; a size computed that way would
  // look like an array of two items and pass.
  NewArray(huge, 65536, 65536, true, 1);
  EXPECT_TRUE(huge.Absent());
  EXPECT_EQ(Texts().back(), kTooManyItems);
}

TEST_F(ArraysTest, SecondNewArrayOnPresentHandleIsReportedAndReplaces) {
  TArrayHandle h = Numbered(2, 2, 1);
  NewArray(h, 1, 3, false, 1);
  EXPECT_THAT(Texts(), ElementsAre(kAlreadyCreated));
  // The old elements are gone: the handle holds a zeroed 1 x 3 array although the call was
  // reported.
  EXPECT_THAT(Items(h), ElementsAre(1.0, 3.0, 0.0, 0.0, 0.0));
}

TEST_F(ArraysTest, GrowingColumnsKeepsEachRowAndPadsIt) {
  TArrayHandle h = Numbered(2, 2, 1);
  ASSERT_TRUE(ResizeArray(h, 2, 3));
  EXPECT_THAT(Items(h), ElementsAre(2.0, 3.0, 11.0, 12.0, 0.0, 21.0, 22.0, 0.0));
  EXPECT_EQ(h->Limit(), 8);  // 6 + two steps of 1
  EXPECT_TRUE(sink_.Messages.empty());
}

TEST_F(ArraysTest, GrowingToFewerRowsDropsTheLastRows) {
  TArrayHandle h = Numbered(3, 2, 10);
  ASSERT_TRUE(ResizeArray(h, 2, 4));
  // Elements 31 and 32 of the third row are lost, and rows 1 and 2 move apart to make room for two
  // zeros each.
  EXPECT_THAT(Items(h), ElementsAre(2.0, 4.0, 11.0, 12.0, 0.0, 0.0, 21.0, 22.0, 0.0, 0.0));
  EXPECT_EQ(h->Limit(), 18);  // 8 + one step of 10
}

TEST_F(ArraysTest, CapacityAfterGrowthIsTheFirstDeltaStepThatHoldsTheItems) {
  struct Case {
    int rows0, cols0, rows, cols, delta, limit;
  };
  // The starting limit is rows0 * cols0 + 2, and whole deltas are added until the new items fit.
  // In the last case 16302 + 100 would give 16402, so the limit stops at 16380.
  const Case cases[] = {
      {2, 2, 3, 2, 1, 8},                // 6 -> 8 items in steps of 1
      {2, 2, 3, 2, 50, 56},              // one step
      {2, 2, 10, 10, 50, 106},           // 102 items: two steps of 50 from 6
      {2, 2, 10, 10, 100, 106},          // 102 items: one step of 100
      {1, 1, 1, 2, 1, 4},                // exact fit
      {1, 16300, 1, 16378, 100, 16380},  // the collection never reserves past its largest size
  };
  for (const Case& c : cases) {
    TArrayHandle h;
    NewArray(h, c.rows0, c.cols0, false, c.delta);
    ASSERT_TRUE(ResizeArray(h, c.rows, c.cols));
    EXPECT_EQ(h->Count(), c.rows * c.cols + 2);
    EXPECT_EQ(h->Limit(), c.limit) << c.rows << "x" << c.cols << " delta " << c.delta;
    EXPECT_EQ(h->Delta(), c.delta);
  }
}

TEST_F(ArraysTest, AppendGrowsAFullCollectionByDelta) {
  // Room for three items and a step of 5: the fourth append raises the limit to 3 + 5 = 8.
  TArray arr(false, 3, 5);
  for (int i = 0; i < 4; ++i) arr.AppendReal(i);
  EXPECT_EQ(arr.Limit(), 8);
  arr.Truncate(2);
  EXPECT_EQ(arr.Limit(), 8);  // the capacity never falls
}

TEST_F(ArraysTest, ResizeRefusesBeyondTheLimitAndKeepsTheArray) {
  TArrayHandle h = Numbered(2, 2, 1);
  EXPECT_FALSE(ResizeArray(h, 127, 129));
  EXPECT_THAT(Texts(), ElementsAre(kTooManyItems));
  EXPECT_THAT(Items(h), ElementsAre(2.0, 2.0, 11.0, 12.0, 21.0, 22.0));
}

TEST_F(ArraysTest, EnsureArrayKeepsGrowsOrReplaces) {
  TArrayHandle h = Numbered(2, 2, 1);
  ASSERT_TRUE(EnsureArray(h, 2, 2, false, 1));  // same size: unchanged
  EXPECT_THAT(Items(h), ElementsAre(2.0, 2.0, 11.0, 12.0, 21.0, 22.0));

  // Same item count, other shape: the dimensions follow, elements within both shapes stay.
  ASSERT_TRUE(EnsureArray(h, 1, 4, false, 1));
  // The old second row is not reread as columns 3 and 4: 21 and 22 lie outside the new shape, so
  // zeros take their places.
  EXPECT_THAT(Items(h), ElementsAre(1.0, 4.0, 11.0, 12.0, 0.0, 0.0));
  EXPECT_EQ(GetElem(1, 2, h), 12.0);

  ASSERT_TRUE(EnsureArray(h, 3, 2, false, 1));  // grown, values kept
  EXPECT_THAT(Items(h), ElementsAre(3.0, 2.0, 11.0, 12.0, 0.0, 0.0, 0.0, 0.0));

  ASSERT_TRUE(EnsureArray(h, 1, 2, false, 7));  // shrunk: a fresh zero array
  EXPECT_THAT(Items(h), ElementsAre(1.0, 2.0, 0.0, 0.0));
  EXPECT_EQ(h->Limit(), 4);
  EXPECT_EQ(h->Delta(), 7);

  TArrayHandle absent;
  ASSERT_TRUE(EnsureArray(absent, 2, 1, true, 1));
  EXPECT_TRUE(absent->IsInteger());
  EXPECT_EQ(absent->Count(), 4);

  EXPECT_FALSE(EnsureArray(absent, 127, 129, true, 1));
  // A count of one also shows that the earlier calls were silent, even the one that replaced a
  // present array.
  EXPECT_TRUE(sink_.Messages.size() == 1 && sink_.Messages[0].Text == kTooManyItems);
}

TEST_F(ArraysTest, MemoryTestsComeFirstAndLeaveTheHandleAbsent) {
  SetLowMemoryForTest(true);
  TArrayHandle h;
  NewArray(h, 127, 129, false, 1);  // the memory test precedes the limit test
  EXPECT_TRUE(h.Absent());
  TArrayHandle small = [] {
    // The small array has to exist before memory is reported low again, so the switch is off only
    // while it is created.
    SetLowMemoryForTest(false);
    TArrayHandle s;
    NewArray(s, 2, 2, false, 1);
    return s;
  }();
  SetLowMemoryForTest(true);
  EXPECT_FALSE(ResizeArray(small, 3, 3));
  // A refused resize leaves the array as it was: 2 * 2 elements and the two dimensions.
  EXPECT_EQ(small->Count(), 6);
  EXPECT_FALSE(EnsureArray(small, 3, 3, false, 1));
  EXPECT_THAT(Texts(), ElementsAre(kShortOfMemory, kShortOfMemory, kShortOfMemory));
  EXPECT_EQ(sink_.Messages[0].Options, 0x0401);
}

TEST_F(ArraysTest, MemoryRunningOutBetweenElementsDropsThePartArray) {
  SetLowMemoryAfterForTest(4);  // the test before creation and three element items pass
  TArrayHandle h;
  NewArray(h, 2, 3, false, 1);
  // The shortage is met at the fourth of six elements; the handle must not keep an array with
  // fewer elements than its dimensions claim.
  EXPECT_TRUE(h.Absent());
  EXPECT_THAT(Texts(), ElementsAre(kShortOfMemory));
}

TEST_F(ArraysTest, ElementAddressingChecksTheLinearPositionOnly) {
  TArrayHandle h = Numbered(2, 3, 1);
  EXPECT_EQ(GetElem(1, 4, h), 21.0);  // (1, C + 1) is element (2, 1)
  EXPECT_EQ(GetElem(2, 0, h), 13.0);  // (2, 0) is element (1, C)
  SetElem(1, 1, 0.1, h);
  // Elements are stored as Real, which has less precision than double, so 0.1 comes back as the
  // nearest Real.
  EXPECT_EQ(GetElem(1, 1, h), 0.10000000000002274);
  EXPECT_TRUE(sink_.Messages.empty());
}

TEST_F(ArraysTest, ValueBeyondRealStopsTheComputationAndKeepsTheElement) {
  TArrayHandle h = Numbered(1, 2, 1);
  for (double v : {1e300, -1e300, std::numeric_limits<double>::infinity(),
                   std::numeric_limits<double>::quiet_NaN()}) {
    // The range check has to come before the store, because element (1, 2) must still read 12
    // after the throw.
    EXPECT_THROW(SetElem(1, 2, v, h), TComputationError) << v;
    EXPECT_EQ(GetElem(1, 2, h), 12.0);
  }
}

TEST_F(ArraysTest, PositionOutsideTheArrayEndsTheApplication) {
  TArrayHandle h = Numbered(2, 3, 1);
  // The valid linear positions of a 2 x 3 array are 1 to 6. (2, 4) and (3, 1) give 7, (1, 0) and
  // (0, 3) give 0, and the last two pairs probe a far negative position and one at the edge of
  // int.
  const std::pair<int, int> outside[] = {{2, 4}, {1, 0},       {0, 3},
                                         {3, 1}, {-100000, 1}, {1, 2147483647}};
  for (const auto& [i, j] : outside) {
    // Cleared at the start of each pass, so each pair accounts for exactly two messages and those
    // of the last pair remain for the check after the loop.
    sink_.Messages.clear();
    EXPECT_THROW(GetElem(i, j, h), TApplicationEnd) << i << "," << j;
    EXPECT_THROW(SetElem(i, j, 1.0, h), TApplicationEnd) << i << "," << j;
    EXPECT_THAT(Texts(), ElementsAre(kOutOfArray, kOutOfArray));
  }
  EXPECT_EQ(sink_.Messages[0].Options, 0x0401);
  TArrayHandle absent;
  EXPECT_THROW(GetIntElem(1, 1, absent), TApplicationEnd);
}

TEST_F(ArraysTest, NoAccessReadsPastTheItemCount) {
  // An array read from a damaged file may claim more elements than it holds.
  TArrayHandle h;
  h.Arr = std::make_unique<TArray>(false, 4, 1);
  for (double v : {2.0, 2.0, 5.0, 6.0}) h->AppendReal(v);
  EXPECT_EQ(GetElem(1, 2, h), 6.0);
  // Position (2, 1) is within the claimed 2 x 2 shape but would be item 4, and only items 0 to 3
  // exist.
  EXPECT_THROW(GetElem(2, 1, h), TApplicationEnd);
  EXPECT_THAT(Texts(), ElementsAre(kOutOfArray));
  // Growing it keeps what exists and fills the rest with zeros.
  ASSERT_TRUE(ResizeArray(h, 2, 3));
  EXPECT_THAT(Items(h), ElementsAre(2.0, 3.0, 5.0, 6.0, 0.0, 0.0, 0.0, 0.0));
}

// The dimensions an element access reads follow every change of items 0 and 1, whichever way
// it is made; a dimension that is not a whole number is rounded, one far outside int saturated.
TEST_F(ArraysTest, DimensionsFollowEveryChangeOfTheirItems) {
  TArrayHandle h = Numbered(2, 3, 1);
  h->SetRealItem(1, 2.0);  // now 2 x 2 over the same items: (2, 1) is the third element
  EXPECT_EQ(GetElem(2, 1, h), 13.0);
  h->SetIntItem(0, 3);
  // With 3 rows of 2 columns, (3, 2) is the sixth element, which was (2, 3) in the original shape.
  EXPECT_EQ(GetElem(3, 2, h), 23.0);
  h->SetRealItem(0, 1.6);
  EXPECT_EQ(h->Rows(), 2);
  h->SetRealItem(0, 1.0e30);
  EXPECT_EQ(h->Rows(), std::numeric_limits<int>::max());
  h->InsertZero(0);  // items 0 and 1 now hold 0 and the old row count
  EXPECT_EQ(h->Rows(), 0);
  EXPECT_EQ(h->Cols(), std::numeric_limits<int>::max());
  // Zero rows leave no valid position, although the element items are still present.
  EXPECT_THROW(GetElem(1, 1, h), TApplicationEnd);
  h->Truncate(1);
  // A dimension whose item no longer exists reads as 0.
  EXPECT_EQ(h->Cols(), 0);
  h->Truncate(0);
  EXPECT_EQ(h->Rows(), 0);
  h->AppendInt(4);
  h->AppendReal(5.0);
  EXPECT_EQ(h->Rows(), 4);
  EXPECT_EQ(h->Cols(), 5);
  // The array claims 4 x 5 but has no elements, so the resize has nothing to carry over and fills
  // both with zeros.
  ASSERT_TRUE(ResizeArray(h, 1, 2));
  SetElem(1, 2, 7.0, h);
  EXPECT_THAT(Items(h), ElementsAre(1.0, 2.0, 0.0, 7.0));
}

TEST_F(ArraysTest, DisposeSetsTheAbsentFlag) {
  TArrayHandle h = Numbered(1, 1, 1);
  DisposeArray(h);
  EXPECT_TRUE(h.Absent());
  // Disposing of an absent handle is allowed and changes nothing.
  DisposeArray(h);
  EXPECT_TRUE(h.Absent());
}

}  // namespace
