// The steps of the solution on small tasks whose results are known by hand, and the ways a
// computation stops.
#include "displacements/displacements_solution.h"

#include <gtest/gtest.h>

#include "common/errors.h"
#include "common/message_sink.h"
#include "common/report_writer.h"
#include "displacements/displacements_program.h"
#include "golden.h"
#include "recording_sink.h"
#include "task_builder.h"

namespace displacement_test {
namespace {

// One element and the matrix expected for it, Order rows of Order figures. L and Bn are filled in
// even where the matrix does not depend on them, as in types 3 and 4.
struct TElementCase {
  int Type, Order;
  double I, L, Bn;
  TMatrix K;
};

// All ten elements go into one task and one forming call, so their blocks lie stacked in [K]: the
// orders add up to 29 rows, and the widest block has 6 columns.
TEST(AutomaticStiffness, EveryTypeAndOrderGetsItsMatrix) {
  const TElementCase cases[] = {
      {1, 3, 2, 4, 0, {{8, -3, 4}, {-3, 1.5, -3}, {4, -3, 8}}},
      {1, 4, 2, 4, 0, {{8, -3, 4, -3}, {-3, 1.5, -3, 1.5}, {4, -3, 8, -3}, {-3, 1.5, -3, 1.5}}},
      {1,
       6,
       1,
       2,
       5,
       {{4, -3, 0, 2, -3, 0},
        {-3, 3, 0, -3, 3, 0},
        {0, 0, 5, 0, 0, 5},
        {2, -3, 0, 4, -3, 0},
        {-3, 3, 0, -3, 3, 0},
        {0, 0, 5, 0, 0, 5}}},
      {2, 2, 2, 4, 0, {{6, -1.5}, {-1.5, 0.375}}},
      {2, 3, 2, 4, 0, {{6, -1.5, -1.5}, {-1.5, 0.375, 0.375}, {-1.5, 0.375, 0.375}}},
      {2,
       5,
       1,
       3,
       0.5,
       {{3, -1, 0, -1, 0},
        {-1, 1.0 / 3, 0, 1.0 / 3, 0},
        {0, 0, 0.5, 0, 0.5},
        {-1, 1.0 / 3, 0, 1.0 / 3, 0},
        {0, 0, 0.5, 0, 0.5}}},
      {3, 1, 7, 9, 0, {{7}}},
      {3, 2, 7, 9, 0, {{7, 7}, {7, 7}}},
      {4, 1, 7, 9, 0, {{0}}},
      {4, 2, 7, 9, 0, {{0, 0}, {0, 0}}},
  };
  TTaskData d;
  for (const TElementCase& c : cases) {
    d.Orders.push_back(c.Order);
    d.Types.push_back(c.Type);
    d.Rigidities.push_back(c.I);
    d.Lengths.push_back(c.L);
    d.Bn.push_back(c.Bn);
  }
  TDisplacementTask t = BuildTask(d);
  // Whatever [K] held before, the forming starts from zeros.
  for (int row = 1; row <= t.Ma; ++row) {
    for (int col = 1; col <= t.MaxOrder; ++col) SetElem(row, col, 99, t.Arrays.K);
  }
  FormStiffnessMatrices(t);
  int first = 1;
  for (const TElementCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Type) + "/" + std::to_string(c.Order));
    for (int r = 0; r < c.Order; ++r) {
      for (int col = 0; col < t.MaxOrder; ++col) {
        // Columns past the element's order must read zero instead of the earlier 99: columns 3 to
        // 6 for order 2. The condition also keeps the index inside the expected row.
        const double expected = col < c.Order ? c.K[r][col] : 0.0;
        EXPECT_NEAR(GetElem(first + r, col + 1, t.Arrays.K), expected, 1e-11)
            << r + 1 << "," << col + 1;
      }
    }
    // Rows are numbered through all elements: the first takes rows 1 to 3, so the second starts at
    // row 4.
    first += c.Order;
  }
}

// Forces through [So] typed, nk = 1, a loaded node: every step against figures by hand.
TTaskData OneUnknownTask() {
  TTaskData d;
  d.Nk = 1;
  d.V = 2;
  d.Mu = 1;
  d.ForcesVia = kForcesViaSo;
  d.Orders = {2};
  d.A = {{1}, {2}};
  d.So = {{3}, {1}};
  d.Sf = {{1, 2}, {0, 1}};
  d.NodeDisplacements = {{0.5}};
  d.Fu = {{2, -4}};
  return d;
}

// The steps run in the order of the computation, each reading what the earlier ones left in the
// task. The last two also release inputs, so [R] and the free terms cannot be formed again
// afterwards.
TEST(Solution, OneUnknownStepByStep) {
  TDisplacementTask t = BuildTask(OneUnknownTask());
  ASSERT_TRUE(CreateDisplacementResultArrays(t));
  FormExternalStiffness(t);
  EXPECT_EQ(GetElem(1, 1, t.Arrays.R), 5);  // 1*3 + 2*1
  FormFreeTerms(t);
  // [a]^T [SF] = (1, 4), less [C]^T [Fu] = (1, -2).
  EXPECT_EQ(GetElem(1, 1, t.Arrays.Rf), 0);
  EXPECT_EQ(GetElem(1, 2, t.Arrays.Rf), 6);
  // The working copy must match [Rf] before the solution starts.
  EXPECT_EQ(GetElem(1, 2, t.Arrays.RfWork), 6);
  ASSERT_TRUE(SolveForUnknowns(t).Ok);
  EXPECT_EQ(GetElem(1, 1, t.Arrays.Z), 0);
  EXPECT_NEAR(GetElem(1, 2, t.Arrays.Z), -1.2, 1e-11);  // -RF / R
  ASSERT_TRUE(FormUnknownEndForces(t));
  EXPECT_TRUE(t.Arrays.A.Absent());
  ASSERT_TRUE(FormEndForces(t));
  EXPECT_TRUE(t.Arrays.So.Absent());
  EXPECT_EQ(t.Arrays.S->Delta(), 10);
  // End forces are [SF] + [So] Z. Z is 0 in the first loading, which leaves 1 and 0; in the
  // second, Z = -1.2 gives 2 - 3.6 = -1.6 and 1 - 1.2 = -0.2.
  const double s[2][2] = {{1, 2 - 3 * 1.2}, {0, 1 - 1.2}};
  for (int i = 1; i <= 2; ++i) {
    for (int v = 1; v <= 2; ++v) EXPECT_NEAR(GetElem(i, v, t.Arrays.S), s[i - 1][v - 1], 1e-11);
  }
}

TEST(Solution, TypedBlockEntersTransposed) {
  TTaskData d;
  d.Nk = 2;
  d.AtypicalElements = 1;
  d.StiffnessInput = kStiffnessTyped;
  d.Orders = {2};
  d.K = {{1, 2}, {3, 4}};
  // With a unit [a] the product is the element's block itself, so [So] shows directly which way
  // round the typed block was taken.
  d.A = {{1, 0}, {0, 1}};
  TDisplacementTask t = BuildTask(d);
  FormUnitEndForces(t);
  const double transposed[2][2] = {{1, 3}, {2, 4}};
  for (int i = 1; i <= 2; ++i) {
    for (int c = 1; c <= 2; ++c) EXPECT_EQ(GetElem(i, c, t.Arrays.So), transposed[i - 1][c - 1]);
  }
}

// Each test gets a fresh sink and a fresh directory, so message counts and the existence of the
// report depend on that test alone. The sink is not passed to the computation; its messages are
// read from sink_ afterwards.
class ComputationTest : public ::testing::Test {
 protected:
  std::string Report() const { return (dir_ / "task.txt").string(); }
  std::vector<std::string> ReportText() const { return ReportLines(ReadBytes(Report())); }
  TQuietSink sink_;
  TTempDir dir_;
};

TEST_F(ComputationTest, CombinationStepTakesThePlaceOfTheReleasedArrays) {
  TDisplacementTask t = BuildTask(AutoStiffnessTask());
  ASSERT_TRUE(ComputeDisplacementReport(t, Report()));
  const TDisplacementArrays& a = t.Arrays;
  for (const TArrayHandle* released : {&a.A, &a.So, &a.K, &a.Sf, &a.Rigidities}) {
    EXPECT_TRUE(released->Absent());
  }
  const struct {
    const TArrayHandle* Handle;
    int Rows, Cols;
    bool IsInteger;
  } created[] = {{&a.Sc, 29, 4, false},
                 {&a.Design, 29, 2, false},
                 {&a.CombinationWork, 4, 1, false},
                 {&a.MinNumbers, 29, 1, true},
                 {&a.MaxNumbers, 29, 1, true}};
  for (const auto& c : created) {
    // A fatal check, because the lines below dereference the handle.
    ASSERT_FALSE(c.Handle->Absent());
    EXPECT_EQ((*c.Handle)->Rows(), c.Rows);
    EXPECT_EQ((*c.Handle)->Cols(), c.Cols);
    EXPECT_EQ((*c.Handle)->IsInteger(), c.IsInteger);
    EXPECT_EQ((*c.Handle)->Delta(), 10);
  }
  EXPECT_EQ(t.Nc, 4);
}

TEST_F(ComputationTest, ArithmeticThatCannotGoOnLeavesNoReportAndSaysWhy) {
  TTaskData d = SingularTask();
  d.Lengths = {0, 3};  // a zero length: the stiffness of element 1 is infinite
  TDisplacementTask t = BuildTask(d);
  EXPECT_FALSE(ComputeDisplacementReport(t, Report()));
  ASSERT_EQ(sink_.Messages.size(), 1u);
  // rfind with position 0 tests only the start of the text, so the wording after the prefix is
  // left open.
  EXPECT_EQ(sink_.Messages[0].Text.rfind("\r\x03", 0), 0u);
  EXPECT_EQ(sink_.Messages[0].Options, 0x0401);
  // The echo that was written before the results part is no report.
  EXPECT_FALSE(std::filesystem::exists(Report()));
}

TEST_F(ComputationTest, CombinationArraysBeyondTheLimitEndTheReportAfterTheForces) {
  TTaskData d = OneUnknownTask();
  // One loading keeps [CS] itself at 8200 x 1, within the limit of 16380. With two it would need
  // 16400 elements and fail before [SC], whose 2 x 8200 = 16400 is the size under test.
  d.V = 1;
  d.Mu = 0;
  d.CombinationMode = kTypedCombinations;
  d.Sf = {{1}, {0}};
  d.Cs.assign(8200, {1});  // [SC] would need 2 x 8200 elements
  TDisplacementTask t = BuildTask(d);
  EXPECT_FALSE(ComputeDisplacementReport(t, Report()));
  ASSERT_EQ(sink_.Messages.size(), 1u);
  EXPECT_NE(sink_.Messages[0].Text.find("16380"), std::string::npos);
  // A false result does not imply that the report is gone: here it is kept with everything written
  // before the failure.
  const std::vector<std::string> lines = ReportText();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "   " + std::string(61, '-'));  // the echo of [CS] is the last block
}

TEST_F(ComputationTest, ResultArraysThatCannotBeCreatedStopBeforeTheReport) {
  TTaskData d;
  // 130 x 130 = 16900 elements exceed 16380, while [a] and [So], with a single row of 130, still
  // fit.
  d.Nk = 130;  // [R] of 130 x 130
  d.ForcesVia = kForcesViaSo;
  d.Orders = {1};
  TDisplacementTask t = BuildTask(d);
  EXPECT_FALSE(ComputeDisplacementReport(t, Report()));
  EXPECT_FALSE(std::filesystem::exists(Report()));
  ASSERT_EQ(sink_.Messages.size(), 1u);
  EXPECT_NE(sink_.Messages[0].Text.find("16380"), std::string::npos);
}

TEST_F(ComputationTest, ReportThatCannotBeCreatedIsNotWritten) {
  TDisplacementTask t = BuildTask(OneUnknownTask());
  // The parent directory does not exist, so the file cannot be opened for writing.
  const std::string path = (dir_ / "missing" / "task.txt").string();
  EXPECT_FALSE(ComputeDisplacementReport(t, path));
  ASSERT_EQ(sink_.Messages.size(), 1u);
  EXPECT_NE(sink_.Messages[0].Text.find(path), std::string::npos);
}

TEST_F(ComputationTest, RefusedFirstPivotEndsTheRunAfterItsMessage) {
  TTaskData d = OneUnknownTask();
  // [R] becomes 1*0 + 2*0 = 0, so a zero pivot is refused as well, with this same message. The
  // free terms do not depend on [So] and remain 0 and 6, as the last line of the report shows.
  d.So = {{0}, {0}};
  TDisplacementTask t = BuildTask(d);
  EXPECT_FALSE(ComputeDisplacementReport(t, Report()));
  ASSERT_EQ(sink_.Messages.size(), 1u);
  EXPECT_EQ(
      sink_.Messages[0].Text,
      "\r\x03РЕШЕНИЕ ЗАДАЧИ  Н Е В О З М О Ж Н О:\r\x03СОБСТВЕННАЯ РЕАКЦИЯ R(1,1) ОТРИЦАТЕЛЬНАЯ!");
  // The report stays as far as it got: up to the free terms.
  const std::vector<std::string> lines = ReportText();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "      R1F  !    0.0000    6.0000  !");
}

}  // namespace
}  // namespace displacement_test
