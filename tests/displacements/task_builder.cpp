// The tasks behind the golden files and the other tests of the program, built as the input
// driver builds them: the header as typed, П, the types and BN, the allocation step, then the
// arrays filled in.
#include "task_builder.h"

#include <gtest/gtest.h>

#include <numeric>

#include "displacements/displacements_checks.h"

namespace displacement_test {

namespace {

// Indices shift from 0 to 1 here: values[0][0] lands in element (1, 1). Only the entries present
// in values are written, so short rows leave the rest of the array as it was allocated, and an
// empty matrix never touches the handle.
void Fill(const TArrayHandle& handle, const TMatrix& values) {
  for (size_t i = 0; i < values.size(); ++i) {
    for (size_t j = 0; j < values[i].size(); ++j) {
      SetElem(static_cast<int>(i) + 1, static_cast<int>(j) + 1, values[i][j], handle);
    }
  }
}

// Turns a plain list into an n x 1 matrix so that Fill can write it down a single column.
TMatrix Column(const std::vector<double>& values) {
  TMatrix m;
  for (double v : values) m.push_back({v});
  return m;
}

}  // namespace

// The order of steps matters: header texts and their check, then the orders, then the types, which
// decide which BN values are needed, then the input arrays, and only then their contents. The
// checks are EXPECT, not ASSERT, because a function that returns a value cannot use ASSERT; after
// a failure the building therefore goes on with whatever was made.
TDisplacementTask BuildTask(const TTaskData& d) {
  TDisplacementTask t;
  TDisplacementHeader& h = t.Header;
  h.Clear();
  h.SetGroup(d.Group);
  h.SetSurname(d.Surname);
  // m and ma are derived, so a task cannot contradict its own orders: {3, 3, 3, 3} gives m = 4 and
  // ma = 12.
  const int m = static_cast<int>(d.Orders.size());
  const int ma = std::accumulate(d.Orders.begin(), d.Orders.end(), 0);
  h.SetNkText(std::to_string(d.Nk));
  h.SetVText(std::to_string(d.V));
  h.SetMText(std::to_string(m));
  h.SetMaText(std::to_string(ma));
  h.SetMuText(std::to_string(d.Mu));
  h.SetForcesVia(d.ForcesVia);
  h.SetCombinationMode(d.CombinationMode);
  h.SetAtypicalElements(d.AtypicalElements);
  h.SetStiffnessInput(d.StiffnessInput);
  // Set before the header check and FitCombinationCount, both of which receive the whole task. It
  // is 0 when no combinations are typed.
  t.Nc = static_cast<int>(d.Cs.size());
  EXPECT_FALSE(CheckDisplacementHeader(t));
  FitCombinationCount(t);
  // Replaces the row count of Cs, which is 0 in automatic mode. t.V is never assigned directly in
  // this function, so this has to follow the header calls above.
  if (d.CombinationMode == kAutoCombinations) t.Nc = AutoCombinationCount(t.V);

  // The fourth argument goes with the accessor used: true for the arrays reached through
  // SetIntElem and GetIntElem, false for Bn, which is written with SetElem.
  EXPECT_TRUE(EnsureArray(t.Arrays.Orders, m, 1, true, kElementVectorDelta));
  for (int j = 1; j <= m; ++j)
    SetIntElem(j, 1, static_cast<int16_t>(d.Orders[j - 1]), t.Arrays.Orders);
  // The result must equal the sum of the orders, so this catches an order that was stored wrongly.
  EXPECT_EQ(t.UpdateMaxOrder(), ma);
  // Inside this branch d.Types needs m entries, and d.Bn one for each flagged element, since they
  // are indexed without a bounds check. Tasks that leave Types empty rely on HasTypes() being
  // false.
  if (t.HasTypes()) {
    EXPECT_TRUE(EnsureArray(t.Arrays.Types, m, 1, true, kElementVectorDelta));
    EXPECT_TRUE(EnsureArray(t.Arrays.TensionFlags, m, 1, true, kElementVectorDelta));
    EXPECT_TRUE(EnsureArray(t.Arrays.Bn, m, 1, false, kElementVectorDelta));
    for (int j = 1; j <= m; ++j)
      SetIntElem(j, 1, static_cast<int16_t>(d.Types[j - 1]), t.Arrays.Types);
    // Must run after the types are stored and before the loop below, which reads the flags.
    RecomputeTensionFlags(t);
    for (int j = 1; j <= m; ++j) {
      // A BN value given for an element whose flag is 0 is ignored.
      if (GetIntElem(j, 1, t.Arrays.TensionFlags) != 0) SetElem(j, 1, d.Bn[j - 1], t.Arrays.Bn);
    }
  }
  // Has to come before the Fill calls, which write through the handles.
  EXPECT_TRUE(AllocateDisplacementInputs(t));
  const TDisplacementArrays& a = t.Arrays;
  if (t.AutoStiffness()) {
    Fill(a.Lengths, Column(d.Lengths));
    Fill(a.Rigidities, Column(d.Rigidities));
  }
  // K and So need no condition: a task that does not give them holds empty matrices, and Fill then
  // writes nothing.
  Fill(a.K, d.K);
  Fill(a.A, d.A);
  Fill(a.So, d.So);
  Fill(a.Sf, d.Sf);
  if (t.Mu > 0) {
    Fill(a.NodeDisplacements, d.NodeDisplacements);
    Fill(a.Fu, d.Fu);
  }
  // In automatic mode only the count Nc is set here; no coefficients are written.
  if (t.TypedCombinations()) Fill(a.Cs, d.Cs);
  return t;
}

// Forces through [So] typed in: [a] of 12 x 3 (printed transposed), two variants, three
// combinations typed by hand, one coefficient (0.0005) too small to make its variant a member.
TTaskData ViaSoTask() {
  TTaskData t;
  t.Group = "ПГС-1";
  t.Surname = "Петров";
  t.Nk = 3;
  t.V = 2;
  t.ForcesVia = kForcesViaSo;
  t.CombinationMode = kTypedCombinations;
  // Four elements of order 3 take 12 rows, so A, So and Sf each need 12 rows, three per element.
  t.Orders = {3, 3, 3, 3};
  t.A = {
      {0, -1.8, 0}, {1, 0, 1.7}, {0, 0.5, 1},  {0, 0, -1.9},   {0, 0, 0},  {0.6, -1, -1},
      {1, 0, -0.6}, {0, 1, 0},   {-1.9, 1, 0}, {-1, 1.5, 0.5}, {1, 0, -1}, {1, 0.5, 0},
  };
  // Each row is the matching row of [a] times one positive factor: row 1 is 3.9 * (0, -1.8, 0) and
  // row 2 is 1.6 * (1, 0, 1.7). This keeps the product of transposed [a] and [So] symmetric with a
  // non-negative diagonal; changing one matrix alone breaks that.
  t.So = {
      {0, -7.02, 0},   {1.6, 0, 2.72},     {0, 0.85, 1.7},  {0, 0, -0.95},
      {0, 0, 0},       {1.32, -2.2, -2.2}, {2.3, 0, -1.38}, {0, 1.2, 0},
      {-4.37, 2.3, 0}, {-0.5, 0.75, 0.25}, {1.4, 0, -1.4},  {0.8, 0.4, 0},
  };
  t.Sf = {
      {-7.3, -3.1}, {1.4, 4}, {0, 0},     {0, -2.8}, {0, 3.6}, {0, 5.4},
      {0, 0},       {0, 0},   {0.4, 5.4}, {0, 0},    {6.3, 0}, {0, -7.5},
  };
  // A row is a combination and a column a variant: the third row takes 0.9 of variant 1 and -1.2
  // of variant 2.
  t.Cs = {{1, 1}, {1, 0.0005}, {0.9, -1.2}};
  return t;
}

// [K] formed automatically for every type and order (types 1/6 and 2/5 need BN), ten elements
// (L and C wrap after nine values), loads at two node displacements, three variants with the
// combinations formed automatically.
TTaskData AutoStiffnessTask() {
  TTaskData t;
  t.Group = "ПГС-2";
  t.Surname = "Сидорова";
  t.Nk = 4;
  t.V = 3;
  t.Mu = 2;
  t.CombinationMode = kAutoCombinations;
  // The sum is 29, the row count of A and Sf. Rows go element by element: the first two orders
  // take rows 1 to 7, so element 3, of order 6, owns rows 8 to 13.
  t.Orders = {3, 4, 6, 2, 3, 5, 1, 2, 1, 2};
  t.Types = {1, 1, 1, 2, 2, 2, 3, 3, 4, 4};
  t.Lengths = {3.9, 2.9, 5.9, 2.4, 5.2, 4.2, 2.3, 5, 2.2, 4.6};
  t.Rigidities = {0.7, 0.7, 1.6, 2.6, 0.8, 1.1, 2.1, 2.9, 1.9, 1.5};
  // Non-zero only for element 3 (type 1, order 6) and element 6 (type 2, order 5).
  t.Bn = {0, 0, 19.6, 0, 0, 5.7, 0, 0, 0, 0};
  t.A = {
      {0, -1, 0, 0.5},    {-1, 0, -1, -1},  {0, -1, 0, 1},     {0, 0.5, 0, -1},   {0, 0, 0, 1},
      {0, 1, 0.5, -1},    {0.3, 0.5, 1, 1}, {0, 1, 0, 0.5},    {-1, 2, 0.5, 0.5}, {1, -1, 0, 0},
      {0, -0.4, 0, -1},   {0, 1.3, 0.5, 0}, {1, 0, 0, 0},      {-2, 0, 0, 0},     {0, 0.5, -1, 0.5},
      {-1.8, 1.1, -1, 1}, {1, 0, 0, 0},     {0, -1, 0, -1},    {-1.9, 1, 0, -1},  {0, 1, 1, 0},
      {0, 0.5, -0.9, -1}, {-1, 0.5, 0, 0},  {1.9, -1.6, 0, 0}, {-1, -1, 0, 0.5},  {1.9, 0, 0.5, 0},
      {0, 0, 1, 0.5},     {0, 0.5, 0, 0},   {0, 1, -1, 1},     {0, 0, 0, 1.6},
  };
  t.Sf = {
      {0, 4.7, 1.6}, {5.4, 0, 2.9},    {-4.1, 0, 1.1},  {1.9, 0, -0.3},  {0, 0.6, 3.6},
      {0, 3, 5.8},   {4.5, -3.4, 3.2}, {0.5, 0, 2.9},   {0, 0, 0},       {3.9, 0, -4.2},
      {4.5, 0, 0},   {0, -4.3, 0},     {-5.3, 0, -0.2}, {0, 0, -3.7},    {-4.8, -5.7, 0},
      {-2.1, 0, 0},  {-2.7, 3.7, -3},  {4.5, 0, 0},     {0, -0.6, -1.3}, {2.1, -3.4, -4.5},
      {0, 0, 0},     {-3, -0.4, 0},    {4.6, 2, 2.5},   {0, -0.9, -4.9}, {-1.9, 2.4, 0.2},
      {5.5, 5, 4.5}, {-2.7, 0, 3.1},   {0, 0, 0},       {0, 0.4, -0.1},
  };
  // Mu rows by Nk columns, while Fu below is Mu rows by V columns. Row 1 says that the first
  // loaded component moves by -Z1 - Z3.
  t.NodeDisplacements = {
      {-1, 0, -1, 0},
      {1, 0.5, 0, -1},
  };
  t.Fu = {
      {0, 6, 7.1},
      {7.3, -3.2, 8.5},
  };
  return t;
}

// [K] typed in for atypical elements: an unsymmetric block of order 8, one of order 2 and one of
// order 11 (its rows wrap after nine entries); seven unknowns, so [R] takes two blocks.
TTaskData TypedStiffnessTask() {
  TTaskData t;
  t.Group = "С-31";
  t.Surname = "Кузнецов";
  t.Nk = 7;
  t.V = 1;
  t.AtypicalElements = 1;
  t.StiffnessInput = kStiffnessTyped;
  t.Orders = {8, 2, 11};
  // The blocks stand one under another, each starting at column 1 and padded with zeros to 11
  // columns, the largest order: rows 1 to 8, 9 to 10 and 11 to 21. The first is unsymmetric, for
  // example (1, 2) = -0.6 but (2, 1) = 0.
  t.K = {
      {4.7, -0.6, -0.8, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 8.2, 0.3, 0.3, 0, 0, 0, 0, 0, 0, 0},
      {-0.8, -0.1, 7.1, 0.9, 0, 0, 0, 0, 0, 0, 0},
      {0, 0.3, -0.1, 4, 0.6, 0.5, 0, 0, 0, 0, 0},
      {0, 0, 0, 0.6, 6.5, 0, 0.3, 0, 0, 0, 0},
      {0, 0, 0, 0.5, 0.2, 4.3, 0.5, -0.5, 0, 0, 0},
      {0, 0, 0, 0, 0.3, 0.5, 4.4, -0.3, 0, 0, 0},
      {0, 0, 0, 0, 0, -0.5, -0.7, 7.6, 0, 0, 0},
      {3, -1.5, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {-1.5, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {7.8, 0.2, 0.3, 0, 0, 0, 0, 0, 0, 0, 0},
      {0.2, 4.4, -0.7, -0.5, 0, 0, 0, 0, 0, 0, 0},
      {0.3, -0.7, 7.7, -0.4, 0.1, 0, 0, 0, 0, 0, 0},
      {0, -0.5, -0.4, 4.1, -0.9, -0.5, 0, 0, 0, 0, 0},
      {0, 0, 0.1, -0.9, 7.4, 0.4, 0.4, 0, 0, 0, 0},
      {0, 0, 0, -0.5, 0.4, 5.5, 0, -0.1, 0, 0, 0},
      {0, 0, 0, 0, 0.4, 0, 6.3, -0.8, 0.8, 0, 0},
      {0, 0, 0, 0, 0, -0.1, -0.8, 5, 1, 0.9, 0},
      {0, 0, 0, 0, 0, 0, 0.8, 1, 4.1, -0.1, 0.6},
      {0, 0, 0, 0, 0, 0, 0, 0.9, -0.1, 8.8, -0.1},
      {0, 0, 0, 0, 0, 0, 0, 0, 0.6, -0.1, 5.3},
  };
  t.A = {
      {0, 0, 0.5, 1, -1.1, 0, 0},        {-1, 0, -1, -1, 0, -1, 1},
      {1, 0, 0, 0.6, 1, -1, 0.5},        {-1, 0, 0, 1, 0, 1, 1},
      {1, -1, 1.2, 0.5, 0.1, -1.3, 0.5}, {0.8, -1, 0.5, -1, 1, -0.6, 0.7},
      {-0.7, -1, -1, -1.1, 0, -1, -1},   {-1, 0.5, 0, 0.5, 0, 0.5, 0},
      {-1, -0.4, -1, 0, 0.5, 0, 0.5},    {0, 0, -0.3, 1, 0, -1, -1},
      {-1, -1, 0.5, -1, 0, 0, 0.1},      {-1.2, -1, 0, 0, 0, 1, 1.4},
      {-0.7, 0, 1, 0.5, 1, 0.5, 0.5},    {-1, 1, 0, 0, 0, 1.4, 0},
      {-1, 1.2, 1, -1, 0, 0, -1},        {-1, 1, 0.5, -1, 1, 0, 0},
      {1, 0.5, 0, -1, -0.2, 0.5, -1},    {0, 0, -0.3, -1, -0.2, 1.2, 0},
      {1, -0.9, 1.3, 1, -1, 1, 0},       {1, -1, 0, 0, 1, -1, -1.2},
      {1, -1, 1, -1, -1, -0.8, 0},
  };
  t.Sf = {
      {-0.4}, {0},   {-3.1}, {1.1}, {-1.7}, {0}, {2.5}, {4.2}, {2.2}, {3.1},  {0},
      {3.3},  {2.2}, {2.8},  {0},   {0},    {0}, {0},   {4.3}, {1.9}, {-2.6},
  };
  return t;
}

// A mechanism: the second unknown moves only an element without rigidity, so R(2,2) = 0.
TTaskData SingularTask() {
  TTaskData t;
  t.Group = "С-32";
  t.Surname = "Орлов";
  t.Nk = 2;
  t.V = 1;
  t.Orders = {3, 2};
  t.Types = {1, 4};
  t.Lengths = {4, 3};
  t.Rigidities = {2, 1};
  t.Bn = {0, 0};
  // Column 2 is zero in rows 1 to 3, so only element 2 (rows 4 and 5) can contribute to R(2,2).
  // Its rigidity is typed as 1, so the zero pivot rests on its type and these rows, not on a zero
  // entered above.
  t.A = {{1, 0}, {0.5, 0}, {0, 0}, {0, 1}, {0, -1}};
  t.Sf = {{-3}, {2}, {1.5}, {0}, {4}};
  return t;
}

// The list is built once, on the first call, and the reference stays valid afterwards. It stores
// builder functions rather than tasks, so each call of Make returns fresh data that a test may
// alter.
const std::vector<TGoldenTask>& GoldenTasks() {
  static const std::vector<TGoldenTask> tasks = {
      {"via_so", ViaSoTask, false},
      {"auto_k", AutoStiffnessTask, false},
      {"typed_k", TypedStiffnessTask, false},
      {"singular", SingularTask, true},
  };
  return tasks;
}

}  // namespace displacement_test
