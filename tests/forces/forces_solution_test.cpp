#include "forces/forces_solution.h"

#include <gtest/gtest.h>

#include "forces/forces_data_file.h"
#include "golden.h"

namespace {

// A task over segments of the given orders with all arrays created (zero) for the counts.
TForcesTask MakeTask(int n, std::vector<int> orders, int v, int nDef = 0) {
  TForcesTask task;
  TForcesCounts& c = task.Counts;
  c.N = n;
  c.V = v;
  c.NDef = nDef;
  c.VS = v + nDef;
  c.NB = static_cast<int>(orders.size());
  NewArray(task.Orders, c.NB, 1, true, 10);
  for (int i = 1; i <= c.NB; ++i) {
    SetIntElem(i, 1, static_cast<int16_t>(orders[i - 1]), task.Orders);
    c.M += orders[i - 1];
    c.MaxOrder = std::max(c.MaxOrder, orders[i - 1]);
  }
  return task;
}

TEST(ForcesFlexibility, BlocksFormedFromLengthsAndRigidities) {
  TForcesTask task = MakeTask(1, {1, 2, 3, 4}, 1);
  task.Counts.FlexMode = 1;
  ASSERT_TRUE(CreateForcesInputArrays(task));
  const double lengths[] = {3, 6, 6, 12}, rigidities[] = {1, 2, 1, 1};
  for (int i = 1; i <= 4; ++i) {
    SetElem(i, 1, lengths[i - 1], task.Lengths);
    SetElem(i, 1, rigidities[i - 1], task.Rigidities);
  }
  for (int r = 1; r <= 10; ++r)
    for (int col = 1; col <= 4; ++col) SetElem(r, col, 0.75, task.B);
  FormFlexibilityBlocks(task);
  // Order 1: 6d = L/G.
  EXPECT_EQ(GetElem(1, 1, task.B), 3.0);
  // Order 2: 2d, d / d, 2d.
  EXPECT_EQ(GetElem(2, 1, task.B), 1.0);
  EXPECT_EQ(GetElem(2, 2, task.B), 0.5);
  EXPECT_EQ(GetElem(3, 1, task.B), 0.5);
  EXPECT_EQ(GetElem(3, 2, task.B), 1.0);
  // Order 3: the diagonal d, 4d, d; the rest as it was.
  EXPECT_EQ(GetElem(4, 1, task.B), 1.0);
  EXPECT_EQ(GetElem(5, 2, task.B), 4.0);
  EXPECT_EQ(GetElem(6, 3, task.B), 1.0);
  EXPECT_EQ(GetElem(4, 2, task.B), 0.75);
  EXPECT_EQ(GetElem(5, 3, task.B), 0.75);
  // Order 4: the same three rows; the fourth keeps its values.
  EXPECT_EQ(GetElem(7, 1, task.B), 2.0);
  EXPECT_EQ(GetElem(8, 2, task.B), 8.0);
  EXPECT_EQ(GetElem(9, 3, task.B), 2.0);
  EXPECT_EQ(GetElem(10, 4, task.B), 0.75);
  EXPECT_EQ(GetElem(2, 3, task.B), 0.75);  // columns beyond the order of a block untouched
}

TEST(ForcesSolution, OneUnknownOverOneSegment) {
  TForcesTask task = MakeTask(1, {1}, 1);
  task.Counts.FlexMode = 1;
  ASSERT_TRUE(CreateForcesInputArrays(task));
  SetElem(1, 1, 3.0, task.Lengths);
  SetElem(1, 1, 1.0, task.Rigidities);
  SetElem(1, 1, 1.0, task.L);
  SetElem(1, 1, 6.0, task.LS);
  FormFlexibilityBlocks(task);
  TForcesResults res;
  ASSERT_TRUE(CreateForcesResultArrays(task, res));
  FormCanonicalEquations(task, res);
  EXPECT_EQ(GetElem(1, 1, task.B), 3.0);
  EXPECT_EQ(GetElem(1, 1, res.D), 3.0);
  EXPECT_EQ(GetElem(1, 1, res.DF), 18.0);
  ASSERT_TRUE(SolveForUnknowns(task, res).Ok);
  EXPECT_EQ(GetElem(1, 1, res.X), -6.0);
  EXPECT_EQ(GetElem(1, 1, res.D), 3.0);  // the solver worked on a copy
  EXPECT_EQ(GetElem(1, 1, res.DF), 18.0);
  FormForces(task, res);
  EXPECT_EQ(GetElem(1, 1, task.LS), 0.0);  // 6 + 1 * (-6)
}

TEST(ForcesSolution, RefusedPivotIsReportedWithItsIndex) {
  TForcesTask task = MakeTask(2, {2}, 1);
  ASSERT_TRUE(CreateForcesInputArrays(task));
  SetElem(1, 1, 1.0, task.L);  // the second unknown has no forces
  SetElem(1, 1, 1.0, task.B);
  SetElem(2, 2, 1.0, task.B);
  TForcesResults res;
  ASSERT_TRUE(CreateForcesResultArrays(task, res));
  FormCanonicalEquations(task, res);
  const TSolveResult r = SolveForUnknowns(task, res);
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.RefusedPivot, 2);
}

// The rows of [LS] after the computation, by block: the temperature rows hold [BT]·[T]; the
// unit columns of the temperature and settlement rows got the forces of the unknowns once.
TEST(ForcesSolution, TemperatureAndSettlementRowsAfterTheComputation) {
  TForcesTask task;
  ASSERT_TRUE(LoadForcesTask((forces_test::GoldenDir() / "displacements.dat").string(), task));
  const TForcesTask typed = [] {
    TForcesTask t;
    EXPECT_TRUE(LoadForcesTask((forces_test::GoldenDir() / "displacements.dat").string(), t));
    return t;
  }();
  TForcesResults res;
  ASSERT_TRUE(CreateForcesResultArrays(task, res));
  FormCanonicalEquations(task, res);
  ASSERT_TRUE(SolveForUnknowns(task, res).Ok);
  FormForces(task, res);
  // Temperature block rows 5..6 of [B] is 0.5 I: [BT]·[T] = 0.5 [T] in the variant columns.
  for (int r = 5; r <= 6; ++r)
    for (int v = 1; v <= 2; ++v)
      EXPECT_DOUBLE_EQ(GetElem(r, v, task.LS), 0.5 * GetElem(r, v, typed.LS)) << r << v;
  // Settlement row 7, variant columns: the given settlements stay.
  EXPECT_EQ(GetElem(7, 2, task.LS), GetElem(7, 2, typed.LS));
  // Unit columns 3..4 of rows 5..7: typed value + [L](q, .) [X](., V + k).
  for (int q = 5; q <= 7; ++q) {
    for (int col = 3; col <= 4; ++col) {
      const double expected = GetElem(q, col, typed.LS) +
                              GetElem(q, 1, typed.L) * GetElem(1, col, res.X) +
                              GetElem(q, 2, typed.L) * GetElem(2, col, res.X);
      EXPECT_NEAR(GetElem(q, col, task.LS), expected, 1e-9) << q << col;
    }
  }
}

TEST(ForcesSolution, GivenSectionsWithoutDisplacementsLeaveTheSegmentRows) {
  TForcesTask task;
  ASSERT_TRUE(LoadForcesTask((forces_test::GoldenDir() / "sections.dat").string(), task));
  const double before = GetElem(1, 1, task.LS);
  TForcesResults res;
  ASSERT_TRUE(CreateForcesResultArrays(task, res));
  FormCanonicalEquations(task, res);
  ASSERT_TRUE(SolveForUnknowns(task, res).Ok);
  FormForces(task, res);
  EXPECT_EQ(GetElem(1, 1, task.LS), before);
  FormSectionForces(task, res);
  // [SO] = [LFO] + [LO]·[X]: row 3 of [LO] is 1, 1.
  EXPECT_NEAR(GetElem(3, 1, task.LFO), 4.0 + GetElem(1, 1, res.X) + GetElem(2, 1, res.X), 1e-9);
}

TEST(ForcesSolution, DesignForcesKeepTheEarlierCombinationOnEqualValues) {
  TForcesTask task;
  ASSERT_TRUE(LoadForcesTask((forces_test::GoldenDir() / "auto_combinations.dat").string(), task));
  TForcesResults res;
  ASSERT_TRUE(CreateForcesResultArrays(task, res));
  // Forces given directly: row 1 equal in every combination, row 2 the sum of the variants.
  for (int v = 1; v <= 3; ++v) {
    SetElem(1, v, v == 1 ? 5.0 : 0.0, task.LS);
    SetElem(2, v, static_cast<double>(v), task.LS);
  }
  ASSERT_TRUE(FormCombinations(task, res));
  EXPECT_EQ(task.Counts.NC, 4);
  ASSERT_EQ(res.Design.size(), 4u);
  EXPECT_EQ(res.Design[0].MaxCombination, 1);
  EXPECT_EQ(res.Design[0].MinCombination, 1);
  EXPECT_EQ(res.Design[1].Max, 6.0);  // 1 + 2 + 3
  EXPECT_EQ(res.Design[1].MaxCombination, 1);
  EXPECT_EQ(res.Design[1].Min, 1.0);  // variant 1 alone
  EXPECT_EQ(res.Design[1].MinCombination, 4);
}

}  // namespace
