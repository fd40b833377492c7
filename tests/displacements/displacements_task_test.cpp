// The task model: the header's byte image, the element rules and the allocation step.
#include "displacements/displacements_task.h"

#include <gtest/gtest.h>

#include "common/message_sink.h"
#include "displacements/displacements_checks.h"
#include "recording_sink.h"
#include "task_builder.h"

namespace displacement_test {
namespace {

// Compares the whole image, so a shifted field or a stray byte fails even if the getters still
// agree with the setters. Texts are a length byte, one byte per character and zeros up to the
// field's full size; the clusters are two bytes each, low byte first.
TEST(DisplacementHeader, FieldsLieAtTheirOffsetsOfTheFiftyByteRecord) {
  TDisplacementHeader h;
  ASSERT_EQ(h.Image().Size(), 50u);
  h.SetGroup("АБ-1");
  h.SetSurname("Ян");
  h.SetNkText("12");
  h.SetVText("3");
  h.SetMText("4");
  h.SetMaText("567");
  h.SetMuText("0");
  h.SetForcesVia(1);
  h.SetCombinationMode(2);
  h.SetAtypicalElements(1);
  h.SetStiffnessInput(1);
  const std::vector<uint8_t> expected = {
      4, 0x80, 0x81, '-', '1', 0,                                          // group, string[5]
      2, 0x9F, 0xAD, 0,   0,   0,   0, 0, 0, 0,   0, 0, 0, 0,   0,   0,    // surname, string[15]
      2, '1',  '2',  0,   1,   '3', 0, 0, 1, '4', 0, 0, 3, '5', '6', '7',  // nk, V, m, ma
      1, '0',  0,    0,                                                    // mu
      1, 0,    2,    0,   1,   0,   1, 0};                                 // the four clusters
  EXPECT_EQ(h.Image().Bytes(), expected);
  // The getters must turn the stored single-byte letters back into the text that was set.
  EXPECT_EQ(h.Group(), "АБ-1");
  EXPECT_EQ(h.MaText(), "567");
  EXPECT_EQ(h.CombinationMode(), 2);
}

// Mu is the one text that does not become empty: a cleared header reads as having "0" there. The
// options return to 0.
TEST(DisplacementHeader, ClearEmptiesTheTextsAndSetsMuToZero) {
  TDisplacementHeader h;
  h.SetSurname("Петров");
  h.SetNkText("3");
  h.SetForcesVia(1);
  h.SetStiffnessInput(1);
  h.Clear();
  EXPECT_EQ(h.Surname(), "");
  EXPECT_EQ(h.NkText(), "");
  EXPECT_EQ(h.MuText(), "0");
  EXPECT_EQ(h.ForcesVia(), 0);
  EXPECT_EQ(h.StiffnessInput(), 0);
}

TEST(ElementRules, OrdersAllowedByEachType) {
  // Indexed by type, with an empty entry for type 0. There is no entry for type 5, so the range
  // test on type must come before the lookup.
  const std::vector<int> allowed[] = {{}, {3, 4, 6}, {2, 3, 5}, {1, 2}, {1, 2}};
  // The ranges reach past the valid types and orders on both sides, so that refusals are checked
  // too.
  for (int type = 0; type <= 5; ++type) {
    for (int order = 0; order <= 13; ++order) {
      const bool expected = type >= 1 && type <= 4 &&
                            std::count(allowed[type].begin(), allowed[type].end(), order) == 1;
      EXPECT_EQ(TypeAllowsOrder(type, order), expected) << type << "/" << order;
      EXPECT_EQ(NeedsTensionRigidity(type, order),
                (type == 1 && order == 6) || (type == 2 && order == 5))
          << type << "/" << order;
    }
  }
}

// A flag is the running number of the element among those with axial components, or 0 for the
// others. Types and orders 1/6 and 2/5 count, so the elements get 1, 2 and 0.
TEST(ElementRules, TensionFlagsNameTheElementsWithAxialComponentsAndClearBn) {
  TTaskData d;
  d.Nk = 1;
  d.Orders = {6, 5, 4};
  d.Types = {1, 2, 1};
  d.Bn = {3, 4, 5};
  TDisplacementTask t = BuildTask(d);
  EXPECT_EQ(t.TensionCount, 2);
  EXPECT_EQ(GetIntElem(1, 1, t.Arrays.TensionFlags), 1);
  EXPECT_EQ(GetIntElem(2, 1, t.Arrays.TensionFlags), 2);
  EXPECT_EQ(GetIntElem(3, 1, t.Arrays.TensionFlags), 0);
  // The typed value is still there after building; only the pass below clears it.
  EXPECT_EQ(GetElem(2, 1, t.Arrays.Bn), 4);
  // Another pass through the types: the flags follow, and every BN is cleared again.
  SetIntElem(1, 1, 2, t.Arrays.Types);
  // Type 2 does not go with order 6, so element 1 loses its flag and the count falls to 1. Element
  // 2 still needs its BN, yet that is cleared too, so BN values have to be entered after this
  // call.
  RecomputeTensionFlags(t);
  EXPECT_EQ(t.TensionCount, 1);
  EXPECT_EQ(GetIntElem(1, 1, t.Arrays.TensionFlags), 0);
  EXPECT_EQ(GetElem(2, 1, t.Arrays.Bn), 0);
  // Orders 6 and 5 fill rows 1 to 11, so the third element begins at row 12.
  EXPECT_EQ(t.FirstRow(3), 12);
}

// A set of options with the outcome expected of it. Nc is the number of combinations after
// building: 0 without them, the count of typed rows, or 4 for the automatic ones.
struct TAllocationCase {
  const char* Name;
  uint16_t ForcesVia, Combinations, Atypical, Stiffness;
  int Mu;
  int Nc;
  // Expected presence, in the order П Т flags BN L C [K] [a] [So] [SF] [C] [Fu] [CS].
  const char* Present;
};

TEST(AllocationStep, CreatesTheInputArraysTheOptionsCallForWithTheirSizesAndSteps) {
  const TAllocationCase cases[] = {
      {"through So", kForcesViaSo, kNoCombinations, 0, kStiffnessAuto, 0, 0, "1000001111000"},
      {"automatic K", kForcesViaK, kAutoCombinations, 0, kStiffnessAuto, 2, 4, "1111111111111"},
      {"typed K, typical", kForcesViaK, kTypedCombinations, 0, kStiffnessTyped, 0, 2,
       "1111001111001"},
      {"typed K, atypical", kForcesViaK, kNoCombinations, 1, kStiffnessTyped, 1, 0,
       "1000001111110"},
  };
  for (const TAllocationCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TTaskData d;
    d.Nk = 2;
    d.V = 3;
    d.Mu = c.Mu;
    d.ForcesVia = c.ForcesVia;
    d.CombinationMode = c.Combinations;
    d.AtypicalElements = c.Atypical;
    d.StiffnessInput = c.Stiffness;
    d.Orders = {3, 2};
    d.Types = {1, 3};
    d.Bn = {0, 0};
    if (c.Combinations == kTypedCombinations) d.Cs = {{1, 1, 1}, {1, 0, 1}};
    const TDisplacementTask t = BuildTask(d);
    const TDisplacementArrays& a = t.Arrays;
    // Listed in the order of the Present string, since both are read with the same index. Orders 3
    // and 2 give 5 rows in all and a [K] 3 columns wide; the other sizes come from Nk = 2, V = 3,
    // Mu and Nc.
    const struct {
      const TArrayHandle* Handle;
      int Rows, Cols, Delta;
      bool IsInteger;
    } arrays[] = {
        {&a.Orders, 2, 1, 10, true},
        {&a.Types, 2, 1, 10, true},
        {&a.TensionFlags, 2, 1, 10, true},
        {&a.Bn, 2, 1, 10, false},
        {&a.Lengths, 2, 1, 10, false},
        {&a.Rigidities, 2, 1, 10, false},
        {&a.K, 5, 3, 100, false},
        {&a.A, 5, 2, 100, false},
        {&a.So, 5, 2, 100, false},
        {&a.Sf, 5, 3, 100, false},
        {&a.NodeDisplacements, c.Mu, 2, 100, false},
        {&a.Fu, c.Mu, 3, 100, false},
        {&a.Cs, t.Nc, 3, 10, false},
    };
    for (size_t k = 0; k < std::size(arrays); ++k) {
      SCOPED_TRACE(k);
      const TArrayHandle& h = *arrays[k].Handle;
      // Presence is settled first, and fatally, because the size checks dereference the handle.
      // For an absent array the sizes in the table, such as 0 rows when Mu is 0, are not looked
      // at.
      ASSERT_EQ(!h.Absent(), c.Present[k] == '1');
      if (h.Absent()) continue;
      EXPECT_EQ(h->Rows(), arrays[k].Rows);
      EXPECT_EQ(h->Cols(), arrays[k].Cols);
      EXPECT_EQ(h->Delta(), arrays[k].Delta);
      EXPECT_EQ(h->IsInteger(), arrays[k].IsInteger);
    }
    EXPECT_EQ(t.Nc, c.Nc);
  }
}

TEST(AllocationStep, FailsWhenAnArrayCannotBeCreated) {
  TQuietSink sink;
  TDisplacementTask t;
  t.Header.Clear();
  t.Header.SetNkText("200"), t.Header.SetVText("1"), t.Header.SetMText("1");
  t.Header.SetMaText("100"), t.Header.SetForcesVia(kForcesViaSo);
  // False means the header was accepted, so the refusal below comes from the allocation and not
  // from the header rules.
  ASSERT_FALSE(CheckDisplacementHeader(t));
  // [a] would hold 100 x 200 elements, beyond the largest collection.
  EXPECT_FALSE(AllocateDisplacementInputs(t));
  EXPECT_TRUE(t.Arrays.A.Absent());
  // Only the last message is examined, so earlier ones would not fail the test; the emptiness
  // check guards the call to back().
  ASSERT_FALSE(sink.Messages.empty());
  EXPECT_NE(sink.Messages.back().Text.find("16380"), std::string::npos);
}

}  // namespace
}  // namespace displacement_test
