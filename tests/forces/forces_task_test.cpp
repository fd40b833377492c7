/*
 * Checks how a task gets its sizes and its arrays before anything is computed. Count texts and
 * options go into the two file records, DeriveCounts turns them into a TForcesCounts or a reason
 * for refusal, and CreateForcesInputArrays sizes the arrays from those counts. SumOrders is
 * checked separately, as the step that adds up the block orders. The array tests fill the counts
 * by hand, so there the derived fields such as VS, SumT and MaxOrder have to be set to agree with
 * the rest.
 */
#include "forces/forces_task.h"

#include <gtest/gtest.h>

#include "common/message_sink.h"
#include "forces/forces_data_file.h"
#include "recording_sink.h"

namespace {

// A header with the given count texts and options; the other fields stay at the defaults.
struct THeaderCase {
  const char* Name;
  const char* N;
  const char* M;
  const char* NDef;
  const char* V;
  // Bits: 2 asks for temperature and so for NBT, 4 for settlements and so for MC. A value of 3
  // needs NBT, 5 needs MC, 7 needs both.
  uint16_t Kinds;
  uint16_t Sections;
  // 0 is no combinations, 1 automatic (accepted up to six variants), 2 manual with NC given; 3 is
  // refused as unknown.
  uint16_t Combinations;
  const char* NB;
  // Texts for the second record, placed from slot 0 upwards. Which count a slot means depends on
  // the options above, so changing Kinds, Sections or Combinations in a case can shift the meaning
  // of its texts.
  std::vector<const char*> Slots;
  bool Accepted;
  const char* Reason = "";  // the loader's reason when refused
};

// Passes the case through real records, so the texts are parsed just as those of a task would be.
// The outcome comes back in ok and reason; the returned counts are of use only when ok is true.
TForcesCounts Derive(const THeaderCase& c, bool& ok, std::string& reason) {
  THeaderRecord header;
  // Has to come first: it sets NDEF to "0" and Kinds to 7, among others, and would overwrite the
  // values of the case if called later.
  header.SetNewTaskDefaults();
  header.SetNText(c.N);
  header.SetMText(c.M);
  header.SetNDefText(c.NDef);
  header.SetVText(c.V);
  header.SetKinds(c.Kinds);
  header.SetSections(c.Sections);
  header.SetCombinations(c.Combinations);
  header.SetNBText(c.NB);
  TSecondRecord second;
  for (size_t i = 0; i < c.Slots.size(); ++i) second.SetSlot(static_cast<int>(i), c.Slots[i]);
  TForcesCounts counts;
  ok = DeriveCounts(header, second, counts, reason);
  return counts;
}

TEST(ForcesHeaderRecord, FieldsLieAtTheirOffsetsAndNewTaskDefaults) {
  THeaderRecord h;
  h.SetNewTaskDefaults();
  EXPECT_EQ(h.Size(), 50u);
  EXPECT_EQ(h.NDefText(), "0");
  EXPECT_EQ(h.Kinds(), 7);
  EXPECT_EQ(h.Sections(), 0);
  EXPECT_EQ(h.Combinations(), 0);
  EXPECT_EQ(h.FlexMode(), 0);
  EXPECT_EQ(h.NText(), "");

  h.SetGroup("С-31");
  h.SetSurname("Иванов");
  h.SetNBText("12");
  h.SetFlexMode(1);
  // Texts are stored as a length byte followed by CP866 characters, so the length differs from
  // that of the UTF-8 literal: "С-31" is 5 bytes in the source but 4 here.
  const std::vector<uint8_t>& b = h.Bytes();
  EXPECT_EQ(b[0], 4);     // Group: length byte
  EXPECT_EQ(b[1], 0x91);  // "С" in CP866
  EXPECT_EQ(b[6], 6);     // Surname after the 6 bytes of Group
  EXPECT_EQ(b[30], 1);    // NDefText "0"
  EXPECT_EQ(b[31], '0');
  EXPECT_EQ(b[38], 7);  // Kinds, little-endian
  EXPECT_EQ(b[44], 2);  // NBText
  EXPECT_EQ(b[45], '1');
  // The word takes bytes 48 and 49, which ends the record at its 50 bytes.
  EXPECT_EQ(b[48], 1);  // FlexMode, the last word
}

TEST(ForcesCounts, DerivedFromTheRecordsOrRefused) {
  // clang-format off
  const THeaderCase cases[] = {
      {"plain", "2", "4", "0", "1", 1, 0, 0, "2", {}, true},
      {"second record packs NBT MC MS NC",
       "2",
       "4",
       "1",
       "3",
       7,
       1,
       2,
       "2",
       {"2", "3", "4", "5"},
       true},
      {"V plus NDEF of 30 accepted", "1", "1", "5", "25", 1, 0, 0, "1", {}, true},
      {"NC above 20 from a file", "1", "1", "0", "2", 1, 0, 2, "1", {"21"}, true},
      {"automatic combinations for six variants", "1", "1", "0", "6", 1, 0, 1, "1", {}, true},
      // A file is held to the least values only: the dialog's upper limits and its demand for
      // some kind of action do not refuse it.
      {"NDEF above 20 from a file", "1", "1", "21", "2", 1, 0, 0, "1", {}, true},
      {"NB above 100 from a file", "1", "1", "0", "2", 1, 0, 0, "150", {}, true},
      {"MS above 200 from a file", "1", "1", "0", "2", 1, 1, 0, "1", {"250"}, true},
      {"no kind of action from a file", "1", "1", "0", "2", 0, 0, 0, "1", {}, true},
      {"N below 1", "0", "4", "0", "1", 1, 0, 0, "2", {}, false,
       "неверно число основных неизвестных N"},
      {"negative N", "-2", "4", "0", "1", 1, 0, 0, "2", {}, false,
       "неверно число основных неизвестных N"},
      {"M below 1", "2", "0", "0", "1", 1, 0, 0, "2", {}, false,
       "неверно число строк M"},
      {"unreadable V", "2", "4", "0", "x", 1, 0, 0, "2", {}, false,
       "неверно число вариантов V"},
      {"empty NDEF", "2", "4", "", "1", 1, 0, 0, "2", {}, false,
       "неверно число искомых перемещений NDEF"},
      {"negative NDEF", "2", "4", "-1", "3", 1, 0, 0, "2", {}, false,
       "неверно число искомых перемещений NDEF"},
      {"V plus NDEF above 30", "1", "1", "6", "25", 1, 0, 0, "1", {}, false,
       "сумма V+NDEF больше 30"},
      {"NB below 1", "2", "4", "0", "1", 1, 0, 0, "0", {}, false,
       "неверно число матриц податливости NB"},
      {"automatic combinations beyond six variants", "1", "1", "0", "7", 1, 0, 1, "1", {}, false,
       "неверен способ определения сочетаний"},
      {"unknown combination mode", "1", "1", "0", "2", 1, 0, 3, "1", {}, false,
       "неверен способ определения сочетаний"},
      {"temperature without NBT", "2", "4", "0", "1", 3, 0, 0, "2", {"0"}, false,
       "неверно число матриц температурной податливости NBT"},
      {"settlements with unreadable MC", "2", "4", "0", "1", 5, 0, 0, "2", {"a"}, false,
       "неверно число строк матрицы смещений связей MC"},
      {"sections without MS", "2", "4", "0", "1", 1, 1, 0, "2", {}, false,
       "неверно число усилий MS"},
      {"manual combinations without NC", "2", "4", "0", "1", 1, 0, 2, "2", {"0"}, false,
       "неверно число сочетаний NC"},
  };
  // clang-format on
  for (const THeaderCase& c : cases) {
    bool ok = false;
    std::string reason;
    Derive(c, ok, reason);
    EXPECT_EQ(ok, c.Accepted) << c.Name;
    if (!ok) {
      // If a case meant to be accepted is refused, its Reason is empty, so this comparison fails
      // too and prints why the loader refused it.
      EXPECT_EQ(reason, c.Reason) << c.Name;
    }
  }

  bool ok = false;
  std::string reason;
  // Cases are picked by position here and for cases[4] below, so a new case inserted near the top
  // of the table would change what these checks look at.
  const TForcesCounts packed = Derive(cases[1], ok, reason);
  // V + NDEF = 3 + 1.
  EXPECT_EQ(packed.VS, 4);
  EXPECT_EQ(packed.NBT, 2);
  EXPECT_EQ(packed.MC, 3);
  EXPECT_EQ(packed.MS, 4);
  EXPECT_EQ(packed.NC, 5);
  EXPECT_TRUE(packed.ManualCombinations());

  // Only the shown fields use slots: without temperature the first slot is MC.
  const TForcesCounts settlementsOnly =
      Derive({"", "2", "4", "0", "1", 5, 0, 2, "2", {"3", "4"}, true}, ok, reason);
  EXPECT_EQ(settlementsOnly.NBT, 0);
  EXPECT_EQ(settlementsOnly.MC, 3);
  // Sections is 0, so MS takes no slot either and the second text, "4", goes to NC.
  EXPECT_EQ(settlementsOnly.NC, 4);

  const TForcesCounts six = Derive(cases[4], ok, reason);
  EXPECT_TRUE(six.AutoCombinations);
  EXPECT_FALSE(six.ManualCombinations());
}

TEST(ForcesTask, SumOrdersKeepsTheMaximumAcrossCalls) {
  TArrayHandle p, pt;
  NewArray(p, 2, 1, true, 10);
  NewArray(pt, 1, 1, true, 10);
  SetIntElem(1, 1, 2, p);
  SetIntElem(2, 1, 3, p);
  SetIntElem(1, 1, 5, pt);
  bool ok = false;
  int sum = 0, max = 0;
  // The orders add up to 2 + 3 = 5, not the expected 6, so ok becomes false; sum and max are still
  // filled in.
  SumOrders(p, 6, 2, true, ok, sum, max);
  EXPECT_FALSE(ok);
  EXPECT_EQ(sum, 5);
  EXPECT_EQ(max, 3);
  // With false the sum is not held to the expected value: ok is true although 5 differs from 0.
  // The sum starts afresh, 5 and not 5 + 5 = 10, while max rises from 3 to 5.
  SumOrders(pt, 0, 1, false, ok, sum, max);
  EXPECT_TRUE(ok);
  EXPECT_EQ(sum, 5);
  EXPECT_EQ(max, 5);
}

TEST(ForcesTask, CreateInputArraysMakesOnlyTheAbsentNeededOnes) {
  TForcesTask task;
  TForcesCounts& c = task.Counts;
  c.N = 2;
  c.M = 4;
  c.V = 3;
  c.NDef = 1;
  c.VS = 4;
  c.NB = 2;
  // The temperature and settlement rows follow the M segment rows, so [L], [LS] and [B] have M +
  // SumT + MC = 4 + 2 + 1 = 7 rows.
  c.SumT = 2;
  c.NBT = 1;
  c.MC = 1;
  c.MaxOrder = 2;
  c.FlexMode = 1;
  c.Sections = 0;
  c.Combinations = 2;
  c.NC = 5;
  NewArray(task.LS, 7, 4, false, 100);
  // A marker value: a newly created array holds zeros, so 9.5 survives only if this array is not
  // replaced.
  SetElem(1, 1, 9.5, task.LS);

  ASSERT_TRUE(CreateForcesInputArrays(task));
  EXPECT_EQ(GetElem(1, 1, task.LS), 9.5);  // a present array is kept
  struct TExpected {
    TInputArray Which;
    int Rows, Cols, Delta;
  };
  // Columns come from different counts: N = 2 for [L], MaxOrder = 2 for [B], V = 3 for [CS].
  // Lengths and rigidities have one row for each of the NB = 2 blocks and are needed because
  // FlexMode is 1; [CS] has NC = 5 rows because the combinations are manual.
  for (const TExpected& e :
       {TExpected{TInputArray::L, 7, 2, 100}, TExpected{TInputArray::B, 7, 2, 100},
        TExpected{TInputArray::Lengths, 2, 1, 10}, TExpected{TInputArray::Rigidities, 2, 1, 10},
        TExpected{TInputArray::CS, 5, 3, 50}}) {
    const TArrayHandle& h = task.Array(e.Which);
    // Stops the test before an absent array is dereferenced below.
    ASSERT_FALSE(h.Absent());
    EXPECT_EQ(h->Rows(), e.Rows);
    EXPECT_EQ(h->Cols(), e.Cols);
    EXPECT_EQ(h->Delta(), e.Delta);
    EXPECT_FALSE(h->IsInteger());
  }
  EXPECT_TRUE(task.LO.Absent());  // characteristic sections
  EXPECT_TRUE(task.LFO.Absent());
  EXPECT_TRUE(task.Orders.Absent());  // the orders are typed, never made here
}

TEST(ForcesTask, CreateInputArraysStopsAtTheFirstFailure) {
  TQuietSink sink;
  TForcesTask task;
  task.Counts.N = 200;
  // 100 x 200 = 20000 items.
  task.Counts.M = 100;  // [L] of 100 x 200 is beyond 16380 items
  task.Counts.V = task.Counts.VS = 1;
  task.Counts.NB = 1;
  task.Counts.MaxOrder = 1;
  EXPECT_FALSE(CreateForcesInputArrays(task));
  EXPECT_TRUE(task.L.Absent());
  // [LS] would need only 100 x 1 items and fit, so its absence shows that creation ended at [L]
  // instead of going on to the next array.
  EXPECT_TRUE(task.LS.Absent());
  ASSERT_EQ(sink.Messages.size(), 1u);
  EXPECT_NE(sink.Messages[0].Text.find("16380"), std::string::npos);
}

}  // namespace
