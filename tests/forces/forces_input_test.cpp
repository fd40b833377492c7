// The force-method input over scripted header views and scripted matrix forms: the checks and
// where they put the focus, the questions, which dialogs and forms come in which order with
// which parameters, and what the task holds afterwards.
#include "forces/forces_input.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "base/message_options.h"
#include "common/message_sink.h"
#include "forces/forces_data_file.h"
#include "golden.h"
#include "recording_sink.h"
#include "scripted_forms.h"

namespace {

using forces_test::TTempDir;
using test_support::Press;
using test_support::TakeStep;
using test_support::TFormPage;
using test_support::TFormShown;
using test_support::TScriptedForms;
using test_support::Type;

// The header fields a script types; an empty text leaves the field as shown.
struct THeaderTyping {
  std::string N, M, NDef, V, NB;
  // -1 stands for "leave as shown", because 0 is a real choice for these options; Kinds = 0, for
  // instance, is a value the header check refuses.
  int Kinds = -1, Sections = -1, Combinations = -1, FlexMode = -1;
  uint16_t Command = cmOK;
};

// The two header dialogs over the shared scripted forms: each call takes the next scripted step,
// and the dialogs add their letters to the forms' sequence ('H' header, 'S' second dialog).
class TScript : public TForcesInputViews, public TScriptedForms {
 public:
  // One entry per dialog call, header or second, in call order. The header call leaves Fields and
  // Slots empty, and the second dialog leaves Header default-constructed, so a test must know
  // which dialog an index belongs to.
  struct TDialogShown {
    int Focus = 0;
    THeaderRecord Header;              // header: the record as shown
    std::vector<TSecondField> Fields;  // second dialog: its fields
    std::vector<std::string> Slots;    // and their slots as shown
  };
  using THeaderStep = std::function<uint16_t(THeaderRecord&)>;
  using TSecondStep = std::function<uint16_t(TSecondRecord&)>;

  // The steps are consumed from the front, one per display of the header. A header that is
  // refused, restarted or returned to therefore needs another step here.
  std::deque<THeaderStep> Headers;
  std::deque<TSecondStep> Seconds;
  std::vector<TDialogShown> Dialogs;

  uint16_t HeaderDialog(THeaderRecord& record, int focus) override {
    // The record is copied before the step runs, so Dialogs holds what the dialog showed and not
    // what the script then typed into it.
    Dialogs.push_back({focus, record, {}, {}});
    Sequence += 'H';
    // The second argument is the step handed over for the case where the script has none left; it
    // answers cmCancel, which ends the input instead of repeating the dialog.
    return TakeStep(Headers, THeaderStep([](THeaderRecord&) { return cmCancel; }),
                    "header dialog")(record);
  }
  uint16_t SecondDialog(const std::vector<TSecondField>& fields, TSecondRecord& record,
                        int focus) override {
    TDialogShown shown{focus, {}, fields, {}};
    // Slot k belongs to fields[k], so the same slot number can mean a different count when the
    // options change. Only the slots in use are copied, again before the step types.
    for (size_t k = 0; k < fields.size(); ++k) shown.Slots.push_back(record.Slot(int(k)));
    Dialogs.push_back(shown);
    Sequence += 'S';
    return TakeStep(Seconds, TSecondStep([](TSecondRecord&) { return cmCancel; }),
                    "second dialog")(record);
  }
};

// The typing is captured by value, so the step stays valid after the caller's THeaderTyping has
// gone or changed. Group and surname are typed on each run, which lets later displays be
// recognised as "what was typed" by the surname.
TScript::THeaderStep TypeHeader(THeaderTyping t) {
  return [t](THeaderRecord& h) {
    h.SetGroup("С-31");
    h.SetSurname("Петров");
    if (!t.N.empty()) h.SetNText(t.N);
    if (!t.M.empty()) h.SetMText(t.M);
    if (!t.NDef.empty()) h.SetNDefText(t.NDef);
    if (!t.V.empty()) h.SetVText(t.V);
    if (!t.NB.empty()) h.SetNBText(t.NB);
    // The test for >= 0 has to come before the cast: -1 converted to uint16_t would be typed as
    // 65535.
    if (t.Kinds >= 0) h.SetKinds(uint16_t(t.Kinds));
    if (t.Sections >= 0) h.SetSections(uint16_t(t.Sections));
    if (t.Combinations >= 0) h.SetCombinations(uint16_t(t.Combinations));
    if (t.FlexMode >= 0) h.SetFlexMode(uint16_t(t.FlexMode));
    return t.Command;
  };
}

// Fills slots by position, not by field name. A list shorter than the fields leaves the remaining
// slots as shown, and an empty list accepts or leaves the dialog without typing.
TScript::TSecondStep Slots(std::vector<std::string> slots, uint16_t command = cmOK) {
  return [=](TSecondRecord& r) {
    for (size_t k = 0; k < slots.size(); ++k) r.SetSlot(int(k), slots[k]);
    return command;
  };
}

// A plain task: N = 1, M = 2, one variant, one segment of order 2, force actions only.
THeaderTyping Plain() {
  THeaderTyping t;
  t.N = "1";
  t.M = "2";
  t.V = "1";
  t.NB = "1";
  // Sections, Combinations and FlexMode stay at -1, so the plain task takes them from the record
  // as shown.
  t.Kinds = kKindForces;
  return t;
}

class ForcesInput : public ::testing::Test {
 protected:
  // The one script object serves both as the header views and as the matrix forms, so its Sequence
  // puts dialogs and forms into one string in the order they came.
  bool Enter(bool isNew = true) { return EnterForcesTask(script_, script_, task_, isNew); }
  const std::vector<TRecordingSink::TEntry>& Messages() const { return sink_.Messages; }

  TForcesTask task_;
  TScript script_;
  // The input functions get no sink as an argument, yet their messages arrive here. A test that
  // runs several cases has to clear Messages between them, or the counts add up.
  TQuietSink sink_;
};

TEST_F(ForcesInput, EveryFormOfAFullTaskInItsOrderWithItsRowsAndHelp) {
  THeaderTyping t;
  t.N = "2";
  t.M = "3";
  t.NDef = "1";
  t.V = "2";
  t.NB = "2";
  t.Kinds = kKindForces | kKindTemperature | kKindSettlements;
  t.Sections = 1;
  t.Combinations = 2;
  script_.Headers = {TypeHeader(t)};
  // With these options the slots are NBT, MC, MS and NC in that order: one temperature block, one
  // settlement row, two section forces and three combinations.
  script_.Seconds = {Slots({"1", "1", "2", "3"})};
  // The sizes have to agree with the header: the orders 1 + 2 give M = 3, and [LS] has V + NDEF =
  // 2 + 1 = 3 columns. Entries run down the columns, so the last three of [LS] are its third
  // column.
  script_.Steps = {Type({1, 2}),                          // П
                   Type({2}),                             // ПТ
                   Type({1, 2, 3, 4, 5, 6}),              // [L]
                   Type({7, 8, 9, 10, 11, 12, 1, 1, 1}),  // [LS]
                   Type({4}),                             // B(1)
                   Type({2, 1, 1, 2}),                    // B(2)
                   Type({1, 0, 0, 1}),                    // BT(1)
                   Type({5, 6, 7, 8}),                    // [LT]
                   Type({10, 20, 30, 40, 50, 60}),        // [T]
                   Type({0.5, 0.25}),                     // [RC]
                   Type({0.01, 0.02, 0}),                 // [DC]
                   Type({1, 2, 3, 4}),                    // [LO]
                   Type({5, 6, 7, 8}),                    // [LFO]
                   Type({1, 1, 1, 0, 0.5, 1})};           // [CS]
  ASSERT_TRUE(Enter()) << script_.Sequence;
  EXPECT_TRUE(Messages().empty());
  // Header, second dialog, the two order vectors, [L] and [LS], the blocks B(1), B(2) and BT(1),
  // then the seven column forms from [LT] to [CS].
  EXPECT_EQ(script_.Sequence, "HSVVCCBBBCCCCCCC");

  // Kind, help, rows, columns and first row of every form after the orders.
  struct TExpected {
    char What;
    uint16_t Help;
    int Rows, Cols, FirstRow;
  };
  // Zeros are placeholders where the loop compares nothing: vectors have only Rows compared, and
  // blocks only FirstRow. The temperature rows start at M + 1 = 4, and the settlement row at 3 + 2
  // + 1 = 6, since BT(1) has order 2.
  const TExpected expected[] = {{'V', 1242, 2, 0, 0}, {'V', 1243, 1, 0, 0}, {'C', 1244, 3, 2, 1},
                                {'C', 1245, 3, 3, 1}, {'B', 1256, 0, 0, 1}, {'B', 1256, 0, 0, 2},
                                {'B', 1255, 0, 0, 4}, {'C', 1248, 2, 2, 4}, {'C', 1249, 2, 3, 4},
                                {'C', 1250, 1, 2, 6}, {'C', 1251, 1, 3, 6}, {'C', 1252, 2, 2, 1},
                                {'C', 1253, 2, 2, 1}, {'C', 1254, 3, 2, 1}};
  // This has to be an ASSERT: the loop below indexes Shown by the length of the table and would
  // run past the end if a form were lacking.
  ASSERT_EQ(script_.Shown.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const TFormShown& s = script_.Shown[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(s.Kind, expected[i].What);
    EXPECT_EQ(s.EntryHelp, expected[i].Help);
    if (s.Kind == 'V') {
      EXPECT_EQ(s.Vector.Count, expected[i].Rows);
    } else if (s.Kind == 'C') {
      EXPECT_EQ(s.Columns.Rows, expected[i].Rows);
      EXPECT_EQ(s.Columns.Cols, expected[i].Cols);
      EXPECT_EQ(s.Columns.FirstRow, expected[i].FirstRow);
    } else {
      EXPECT_EQ(s.Block.FirstRow, expected[i].FirstRow);
    }
  }
  // Of('B') picks the blocks out of all forms in their order, so index 0 is B(1), 1 is B(2) and 2
  // is BT(1).
  const std::vector<TFormShown> blocks = script_.Of('B');
  EXPECT_EQ(blocks[0].Block.Order, 1);
  EXPECT_FALSE(blocks[0].Block.HasBack);
  EXPECT_EQ(blocks[1].Block.Order, 2);
  EXPECT_TRUE(blocks[1].Block.HasBack);
  EXPECT_TRUE(blocks[1].Block.CheckFlexibility);   // the flexibility questions on [B]
  EXPECT_FALSE(blocks[2].Block.HasBack);           // the first temperature block
  EXPECT_FALSE(blocks[2].Block.CheckFlexibility);  // and none on the temperature blocks

  // Prompts name the sizes; with NDEF > 0 [LS] and [T] name the unit actions.
  EXPECT_EQ(script_.Shown[0].Prompt,
            "ПОРЯДКИ МАТРИЦ УПРУГОЙ ПОДАТЛИВОСТИ УЧАСТКОВ:\r\x03П(1),П(2),...,П(2)");
  EXPECT_EQ(script_.Shown[3].Prompt,
            "ПО СТОЛБЦАМ МАТРИЦУ УСИЛИЙ ОТ ЗАДАННЫХ ВОЗДЕЙСТВИЙ  И ЕДИНИЧНЫХ ВОЗДЕЙСТВИЙ ПО "
            "НАПРАВЛЕНИЮ ИСКОМЫХ ПЕРЕМЕЩЕНИЙ [LS]\r\x03РАЗМЕРНОСТЬЮ 3x3");
  EXPECT_EQ(blocks[1].Prompt, "ПО СТОЛБЦАМ МАТРИЦУ ПОДАТЛИВОСТИ УЧАСТКА\r\x03В(2)  РАЗМЕРЫ  2x2");
  EXPECT_TRUE(script_.Shown[13].Prompt.ends_with(").РАЗМЕРЫ3x2")) << script_.Shown[13].Prompt;

  // The counts and the arrays at the sizes of the task.
  const TForcesCounts& c = task_.Counts;
  EXPECT_EQ(c.SumT, 2);
  EXPECT_EQ(c.MaxOrder, 2);
  // M + SumT + MC = 3 + 2 + 1: [L] and [LS] each hold the force, temperature and settlement rows
  // one below the other.
  EXPECT_EQ(c.AllRows(), 6);
  EXPECT_EQ(task_.L->Rows(), 6);
  EXPECT_EQ(task_.LS->Cols(), 3);
  // The blocks lie one under another in B, whose width here equals the largest order; B(1), of
  // order 1, fills only the first column of its row.
  EXPECT_EQ(task_.B->Cols(), 2);
  EXPECT_EQ(GetElem(6, 2, task_.L), 0.25);  // [RC] below [LT]
  EXPECT_EQ(GetElem(5, 3, task_.LS), 60);   // [T] in the rows after M
  EXPECT_EQ(GetElem(3, 2, task_.B), 2);     // B(2) from row 2
  // [CS] was typed by columns as 1, 1, 1 and 0, 0.5, 1, so row 2 of column 2 is the fifth entry.
  EXPECT_EQ(GetElem(2, 2, task_.CS), 0.5);
  EXPECT_EQ(task_.Second.Slot(3), "3");
}

TEST_F(ForcesInput, HeaderChecksInTheirOrderWithTheirFocus) {
  struct TCase {
    const char *N, *M, *NDef, *V, *NB;
    uint16_t Kinds;
    const char* Message;  // nullptr: accepted
    int Focus;
  };
  // Neighbouring rows mark the limits: NDEF 20 passes and 21 fails, V + NDEF = 25 + 5 = 30 passes
  // and 31 fails, NB 100 passes and 101 fails. Text that is no number, such as "x" or an empty V,
  // gets the same message as a value that is too small.
  const TCase cases[] = {
      {"-2", "2", "0", "1", "1", 1, "Число основных неизвестных должно быть больше 0.", 3},
      {"x", "2", "0", "1", "1", 1, "Число основных неизвестных должно быть больше 0.", 3},
      {"1", "0", "0", "1", "1", 1, "Число строк не должно быть меньше 1", 4},
      {"1", "2", "21", "1", "1", 1, "Число перемещений  должно быть от 0 до 20", 5},
      {"1", "2", "20", "1", "1", 1, nullptr, 0},
      {"1", "2", "0", "", "1", 1,
       "Количество вариантов заданных воздействий не должен быть меньше 1 ", 6},
      {"1", "2", "5", "25", "1", 1, nullptr, 0},
      {"1", "2", "6", "25", "1", 1, "ОШИБКА: ДОЛЖНО БЫТЬ 1< V+NDEF< 30", 6},
      {"1", "2", "0", "1", "1", 0, "В системе должно быть хотя бы одно из указанных воздействий!",
       7},
      {"1", "2", "0", "1", "0", 1,
       "Количество матриц упругой податливости расчетных участков основной системы должно быть "
       "больше 0 и меньше 100",
       10},
      {"1", "2", "0", "1", "100", 1, nullptr, 0},
      {"1", "2", "0", "1", "101", 1,
       "Количество матриц упругой податливости расчетных участков основной системы должно быть "
       "больше 0 и меньше 100",
       10},
      // The first failing check speaks, the later ones are not reached.
      {"0", "0", "0", "0", "0", 0, "Число основных неизвестных должно быть больше 0.", 3},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(std::string(k.N) + "/" + k.M + "/" + k.NDef + "/" + k.V + "/" + k.NB);
    sink_.Messages.clear();
    TForcesTask task;
    // The defaults go in first and the case's texts over them; in the other order they would
    // overwrite what the case sets. They also supply the fields the table does not list.
    task.Header.SetNewTaskDefaults();
    task.Header.SetNText(k.N);
    task.Header.SetMText(k.M);
    task.Header.SetNDefText(k.NDef);
    task.Header.SetVText(k.V);
    task.Header.SetNBText(k.NB);
    task.Header.SetKinds(k.Kinds);
    // CheckHeader returns 0 for an accepted header, otherwise the number of the field that is to
    // receive the focus.
    EXPECT_EQ(CheckHeader(task), k.Focus);
    if (k.Message == nullptr) {
      EXPECT_TRUE(Messages().empty());
      continue;
    }
    ASSERT_EQ(Messages().size(), 1u);
    // The two leading characters are common to all the texts, so the table leaves them out and
    // they are added here.
    EXPECT_EQ(Messages()[0].Text, std::string("\r\x03") + k.Message);
    EXPECT_EQ(Messages()[0].Options, 0x0401);
  }
}

TEST_F(ForcesInput, AutomaticCombinationsUpToSixVariantsThenTheQuestionNamingFive) {
  const std::string question =
      "\r\x03Количество вариантов заданных воздействий в Вашей задаче превышает предельно "
      "возможное ( 5) для автоматического формирования сочетаний!\r\x03Составите \"вручную\" "
      "матрицу сочетаний?";
  struct TCase {
    const char* V;
    std::vector<uint16_t> Answers;
    int Focus;
    uint16_t Combinations;
    bool Auto;
    int NC;
    size_t Questions;
  };
  // Six variants pass without a question, seven ask. Yes turns the header's choice from 1 to 2 and
  // starts NC at 1; No and Cancel both leave the choice at 1 and send the focus to field 9.
  const TCase cases[] = {{"6", {}, 0, 1, true, 0, 0},
                         {"7", {cmYes}, 0, 2, false, 1, 1},
                         {"7", {cmNo}, 9, 1, false, 0, 1},
                         {"7", {cmCancel}, 9, 1, false, 0, 1}};
  for (const TCase& k : cases) {
    SCOPED_TRACE(std::string(k.V) + " answered " +
                 std::to_string(k.Answers.empty() ? 0 : k.Answers[0]));
    sink_.Messages.clear();
    // The answers must be in place before CheckHeader runs, because the question is put and
    // answered within that call.
    sink_.Answers = k.Answers;
    TForcesTask task;
    task.Header.SetNewTaskDefaults();
    task.Header.SetNText("1");
    task.Header.SetMText("1");
    task.Header.SetVText(k.V);
    task.Header.SetNBText("1");
    task.Header.SetCombinations(1);
    EXPECT_EQ(CheckHeader(task), k.Focus);
    ASSERT_EQ(Messages().size(), k.Questions);
    if (k.Questions > 0) {
      EXPECT_EQ(Messages()[0].Text, question);
      EXPECT_EQ(Messages()[0].Options, 0x0301);
    }
    EXPECT_EQ(task.Header.Combinations(), k.Combinations);
    // This is compared for refused headers too: after No or Cancel the record still holds choice
    // 1, while AutoCombinations is false.
    EXPECT_EQ(task.Counts.AutoCombinations, k.Auto);
    if (k.Focus == 0) {
      EXPECT_EQ(task.Counts.NC, k.NC);
      EXPECT_EQ(task.Counts.ManualCombinations(), !k.Auto);
    }
  }
}

// The header dialog repeats until the check accepts it, and the field number the check returns
// becomes the focus of the next display. The refused text is neither cleared nor replaced by a
// default.
TEST_F(ForcesInput, HeaderComesBackAsTypedWithTheFocusOnTheFieldAtFault) {
  THeaderTyping wrong = Plain();
  // 101 is the first value above the accepted range, so this header is refused on field 10 alone.
  wrong.NB = "101";
  script_.Headers = {TypeHeader(wrong), [](THeaderRecord& h) {
                       EXPECT_EQ(h.NBText(), "101");
                       EXPECT_EQ(h.Surname(), "Петров");
                       h.SetNBText("1");
                       return cmOK;
                     }};
  ASSERT_TRUE(RunHeaderDialog(script_, task_, true));
  ASSERT_EQ(script_.Dialogs.size(), 2u);
  EXPECT_EQ(script_.Dialogs[0].Focus, 1);
  EXPECT_EQ(script_.Dialogs[0].Header.NDefText(), "0");  // a new task shows the defaults
  // The kinds are looked at in the first display, before the script replaces them with
  // kKindForces.
  EXPECT_EQ(script_.Dialogs[0].Header.Kinds(), 7);
  EXPECT_EQ(script_.Dialogs[1].Focus, 10);
}

TEST_F(ForcesInput, SecondDialogShowsTheFieldsTheOptionsNeed) {
  struct TCase {
    const char* Name;
    const char* V;
    uint16_t Kinds, Sections, Combinations;
    bool Shown;
    std::vector<TSecondField> Fields;
  };
  using F = TSecondField;
  // Whether the dialog appears and which fields it has are separate matters: six variants alone
  // bring it up with no fields at all, while five variants with automatic combinations do not.
  const TCase cases[] = {
      {"forces only", "5", kKindForces, 0, 0, false, {}},
      {"automatic combinations", "5", kKindForces, 0, 1, false, {}},
      {"six variants alone", "6", kKindForces, 0, 0, true, {}},
      {"settlements", "1", kKindSettlements, 0, 0, true, {F::MC}},
      {"sections and manual", "1", kKindForces, 1, 2, true, {F::MS, F::NC}},
      {"everything", "1", 7, 1, 2, true, {F::NBT, F::MC, F::MS, F::NC}},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(k.Name);
    // A script and a task of its own for each case, so that Sequence and the Dialogs indices start
    // afresh and no counts carry over from the case before.
    TScript script;
    TForcesTask task;
    THeaderTyping t = Plain();
    t.V = k.V;
    t.Kinds = k.Kinds;
    t.Sections = k.Sections;
    t.Combinations = k.Combinations;
    script.Headers = {TypeHeader(t)};
    if (k.Shown) script.Seconds = {Slots({})};
    ASSERT_TRUE(RunHeaderDialog(script, task, true));
    // The answer is taken from the counts, so it is meaningful only after RunHeaderDialog has
    // filled them from the accepted header.
    EXPECT_EQ(SecondDialogShown(task.Counts), k.Shown);
    // It succeeds as well when there is nothing to show; the caller need not ask SecondDialogShown
    // first.
    ASSERT_TRUE(RunSecondDialog(script, task));
    EXPECT_EQ(script.Sequence, k.Shown ? "HS" : "H");
    if (!k.Shown) continue;
    EXPECT_EQ(script.Dialogs[1].Fields, k.Fields);
    // A new task's counts start at 1 in two digits.
    for (const std::string& slot : script.Dialogs[1].Slots) EXPECT_EQ(slot, " 1");
  }
}

// The second dialog is refused and shown again in the same way as the header, with one message for
// the first field at fault. The last case has all four counts at zero and still gets only the
// message for NBT.
TEST_F(ForcesInput, SecondDialogChecksInFieldOrder) {
  struct TCase {
    std::vector<std::string> Slots;  // NBT MC MS NC
    const char* Message;
    int Focus;
  };
  // The fourth case also shows that MS = 200 passes, since the check moves on to NC; 201 in the
  // case before it is refused. "z" is treated like a count that is not positive.
  const TCase cases[] = {
      {{"0", "1", "1", "1"},
       "Число матриц температурной податливости участков должно быть больше 0 ",
       1},
      {{"1", "z", "1", "1"}, "Число строк матрицы смещений связи должно быть больше 0", 2},
      {{"1", "1", "201", "1"},
       "Количество усилий, которые требуется определить, не должен быть меньше 0 и больше 200",
       3},
      {{"1", "1", "200", "21"},
       "Число сочетаний заданных воздействий должно быть больше 0 и меньше 20",
       4},
      {{"0", "0", "0", "0"},
       "Число матриц температурной податливости участков должно быть больше 0 ",
       1},
  };
  for (const TCase& k : cases) {
    SCOPED_TRACE(k.Focus);
    sink_.Messages.clear();
    TScript script;
    TForcesTask task;
    THeaderTyping t = Plain();
    // These three settings bring up all four fields. Only then does the slot order match the
    // table, with the focus number being the slot index plus one.
    t.Kinds = 7;
    t.Sections = 1;
    t.Combinations = 2;
    script.Headers = {TypeHeader(t)};
    script.Seconds = {Slots(k.Slots), [](TSecondRecord& r) {
                        // 20 satisfies each of the four checks, so the second display is accepted
                        // whichever field was at fault in the first.
                        for (int s = 0; s < 4; ++s) r.SetSlot(s, "20");
                        return cmOK;
                      }};
    ASSERT_TRUE(RunHeaderDialog(script, task, true));
    ASSERT_TRUE(RunSecondDialog(script, task));
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Text, std::string("\r\x03") + k.Message);
    // Header, refused second dialog, corrected second dialog: index 2 is the display after the
    // refusal.
    ASSERT_EQ(script.Dialogs.size(), 3u);
    EXPECT_EQ(script.Dialogs[2].Focus, k.Focus);
    EXPECT_EQ(script.Dialogs[2].Slots, k.Slots);  // shown again as typed
    EXPECT_EQ(task.Counts.MS, 20);
    EXPECT_EQ(task.Counts.NC, 20);
  }
}

TEST_F(ForcesInput, BackFromTheSecondDialogRunsTheHeaderAgainThenTheSecondAnew) {
  THeaderTyping t = Plain();
  t.Kinds = kKindForces | kKindTemperature;
  t.Sections = 1;
  script_.Headers = {TypeHeader(t), [](THeaderRecord& h) {
                       // Shown as a correction, not from the defaults.
                       EXPECT_EQ(h.Surname(), "Петров");
                       EXPECT_EQ(h.Sections(), 1);
                       // Dropping temperature removes the NBT field, so MS moves from slot 1 to
                       // slot 0 and NC takes slot 1. Counts carried over by slot position would
                       // end up in the wrong field.
                       h.SetKinds(kKindForces);  // temperature dropped
                       h.SetCombinations(2);     // combinations added
                       return cmOK;
                     }};
  // cmYes is the command that goes back to the header. At that moment slot 0 is NBT and slot 1 is
  // MS, so "ab" is typed for MS.
  script_.Seconds = {Slots({"3", "ab"}, cmYes), Slots({"4", "2"})};
  ASSERT_TRUE(RunHeaderDialog(script_, task_, true));
  ASSERT_TRUE(RunSecondDialog(script_, task_));
  EXPECT_EQ(script_.Sequence, "HSHS");
  EXPECT_TRUE(Messages().empty());  // "Вернуться" checks nothing
  // Going back shows the header with the focus on field 1, as on a first display, since no field
  // was found at fault.
  EXPECT_EQ(script_.Dialogs[2].Focus, 1);
  // The second display: MS as typed before, NC new; the unreadable text became 1.
  const TScript::TDialogShown& again = script_.Dialogs[3];
  EXPECT_EQ(again.Fields, (std::vector<TSecondField>{TSecondField::MS, TSecondField::NC}));
  EXPECT_EQ(again.Slots, (std::vector<std::string>{" 1", " 1"}));
  // A count whose option was dropped does not linger: NBT was typed as 3 and is 0 once temperature
  // is off.
  EXPECT_EQ(task_.Counts.NBT, 0);
  EXPECT_EQ(task_.Counts.MS, 4);
  EXPECT_EQ(task_.Counts.NC, 2);
  EXPECT_EQ(task_.Second.Slot(0), "4");
  EXPECT_EQ(task_.Second.Slot(1), "2");
}

// A readable count survives the way back. The second header step types no counts and the last step
// types no slots, so what the dialog shows can only come from the first visit; it returns as " 3",
// padded to two digits, and not as the typed "3".
TEST_F(ForcesInput, BackFromTheSecondDialogKeepsItsCountsThroughTheHeader) {
  THeaderTyping t = Plain();
  t.Kinds = kKindForces | kKindSettlements;
  script_.Headers = {TypeHeader(t), TypeHeader({})};
  script_.Seconds = {Slots({"3"}, cmYes), Slots({})};
  ASSERT_TRUE(RunHeaderDialog(script_, task_, true));
  ASSERT_TRUE(RunSecondDialog(script_, task_));
  EXPECT_EQ(script_.Dialogs[3].Slots, (std::vector<std::string>{" 3"}));
}

// The orders of the blocks must add up to M, because each block covers its own rows of [L]. Here 2
// + 3 = 5 misses M = 6, and the correction to 2 + 4 meets it.
TEST_F(ForcesInput, OrdersThatMissMAskWhetherToCorrectThem) {
  THeaderTyping t = Plain();
  t.M = "6";
  t.NB = "2";
  const std::string question =
      "\r\x03ОШИБКА: порядок матрицы податливости [B] не равен числу  строк матрицы [L]. "
      "\r\x03БУДЕТЕ ВНОСИТЬ ИСПРАВЛЕНИЯ В ПОРЯДКИ МАТРИЦ?";
  {
    SCOPED_TRACE("No abandons the input");
    script_.Headers = {TypeHeader(t)};
    script_.Steps = {Type({2, 3})};
    sink_.Answers = {cmNo};
    // No ends the whole input, with no further form after the orders.
    EXPECT_FALSE(Enter());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].Text, question);
    EXPECT_EQ(Messages()[0].Options, 0x0301);
    EXPECT_EQ(script_.Sequence, "HV");
  }
  {
    SCOPED_TRACE("Yes shows the orders again as typed");
    TScript script;
    TForcesTask task;
    // Both halves of the test share the fixture's sink, so the question from the first half has to
    // go before this half counts its own.
    sink_.Messages.clear();
    sink_.Answers = {cmYes};
    script.Headers = {TypeHeader(t)};
    script.Steps = {Type({2, 3}),
                    [](TFormPage& orders) {
                      EXPECT_EQ(orders.Entries[1], 3);
                      // Only the second order is changed; the first stays 2 from the earlier
                      // typing, which makes the sum 6.
                      orders.Entries[1] = 4;
                      return TMatrixExit::Saved;
                    },
                    Press(TMatrixExit::Cancelled)};
    // False comes from the scripted cancel on [L] and not from the orders. Reaching [L] at all,
    // the final C in the sequence, shows that the corrected orders were accepted.
    EXPECT_FALSE(EnterForcesTask(script, script, task, true));
    EXPECT_EQ(script.Sequence, "HVVC");
    EXPECT_EQ(task.Counts.MaxOrder, 4);
    EXPECT_EQ(Messages().size(), 1u);
  }
}

// A restart from a block form leads back to the header and through the same forms again. Forms
// accepted without typing in the second round must show the first round's values, or the data
// entered before the restart would be lost.
TEST_F(ForcesInput, RestartKeepsTheHeaderAsTypedAndEveryArray) {
  script_.Headers = {TypeHeader(Plain()), [](THeaderRecord& h) {
                       EXPECT_EQ(h.NText(), "1");
                       EXPECT_EQ(h.Surname(), "Петров");
                       return cmOK;
                     }};
  script_.Steps = {Type({2}),
                   Type({1.5, 2.5}),
                   Type({3, 4}),
                   Press(TMatrixExit::Restart),  // on B(1)
                   Press(TMatrixExit::Saved),    // П as kept
                   [](TFormPage& l) {
                     EXPECT_EQ(l.Entries, (std::vector<double>{1.5, 2.5}));
                     return TMatrixExit::Saved;
                   },
                   Press(TMatrixExit::Saved),
                   Type({1, 0, 0, 1})};
  ASSERT_TRUE(Enter());
  EXPECT_EQ(script_.Sequence, "HVCCBHVCCB");
  EXPECT_EQ(GetIntElem(1, 1, task_.Orders), 2);
  // The second round only accepted [LS], so this 4 is the one typed before the restart.
  EXPECT_EQ(GetElem(2, 1, task_.LS), 4);
}

// Back steps over one block only, and the input then moves forward again: B(1), B(2), B(1), B(2)
// give the four B of the sequence.
TEST_F(ForcesInput, BackFromABlockGoesToTheBlockBefore) {
  THeaderTyping t = Plain();
  t.M = "3";
  t.NB = "2";
  script_.Headers = {TypeHeader(t)};
  script_.Steps = {Type({1, 2}),
                   Press(TMatrixExit::Saved),
                   Press(TMatrixExit::Saved),
                   Type({5}),  // B(1)
                   Press(TMatrixExit::Back),
                   [](TFormPage& b) {
                     // FirstRow 1 identifies B(1); the value 5 was saved before Back was pressed
                     // on B(2) and has to be there still.
                     EXPECT_EQ(b.Shown.Block.FirstRow, 1);
                     EXPECT_EQ(b.Entries, (std::vector<double>{5}));
                     return TMatrixExit::Saved;
                   },
                   Type({1, 0, 0, 1})};
  ASSERT_TRUE(Enter());
  EXPECT_EQ(script_.Sequence, "HVCCBBBB");
  // Shown lists forms only, not dialogs, so index 4 is the first display of B(2). It begins at row
  // 2 because B(1) has order 1.
  EXPECT_EQ(script_.Shown[4].Block.FirstRow, 2);
}

// Cancels at one place after another, so each stage of the input has to pass the cancel on and not
// go to the next form.
TEST_F(ForcesInput, CancelAnywhereAbandonsTheInput) {
  THeaderTyping t = Plain();
  t.Kinds = kKindForces | kKindSettlements;
  for (size_t at = 0; at < 7; ++at) {
    SCOPED_TRACE(at);
    TScript script;
    TForcesTask task;
    // Header, second dialog, П, [L], [LS], B(1), [RC]: the step `at` cancels.
    script.Headers = {TypeHeader(t)};
    script.Seconds = {Slots({"1"})};
    script.Steps = {Type({2}), Type({1, 1}), Type({1, 1}), Type({1, 0, 0, 1}), Type({1})};
    THeaderTyping cancel;
    cancel.Command = cmCancel;
    if (at == 0) script.Headers = {TypeHeader(cancel)};
    if (at == 1) script.Seconds = {Slots({}, cmCancel)};
    // Steps 0 and 1 of the count are the dialogs, so form number `at` sits at index at - 2: at = 4
    // replaces index 2, which is [LS].
    if (at >= 2) script.Steps[at - 2] = Press(TMatrixExit::Cancelled);
    // Cuts the script off right after the cancelling form, or empties it when a dialog cancels, so
    // no typed step is left for a form that should not appear.
    script.Steps.resize(std::min<size_t>(script.Steps.size(), at >= 2 ? at - 1 : 0));
    EXPECT_FALSE(EnterForcesTask(script, script, task, true));
    // One letter for each dialog or form up to and including the cancelled one: at = 4 gives
    // "HSVCC", five letters.
    EXPECT_EQ(script.Sequence.size(), at + 1);
  }
}

TEST_F(ForcesInput, ArraysFollowACorrectedHeader) {
  // A saved task with N = 3, corrected to N = 4: [L] keeps columns 1..3 and shows column 4 as
  // zeros.
  THeaderTyping t = Plain();
  t.N = "3";
  script_.Headers = {TypeHeader(t)};
  script_.Steps = {Type({2}), Type({1, 2, 3, 4, 5, 6}), Type({7, 8}), Type({1, 0, 0, 1})};
  ASSERT_TRUE(Enter());
  TTempDir dir;
  const std::string path = (dir / "n3.dat").string();
  // The task goes through a file so that the header and arrays come from loading, in a separate
  // task object, and not from what the first input left in memory.
  ASSERT_TRUE(SaveForcesTask(path, task_));
  TForcesTask loaded;
  ASSERT_TRUE(LoadForcesTask(path, loaded));

  TScript script;
  script.Headers = {[](THeaderRecord& h) {
    EXPECT_EQ(h.NText(), "3");  // the loaded header
    h.SetNText("4");
    return cmOK;
  }};
  script.Steps = {Press(TMatrixExit::Saved),
                  [](TFormPage& l) {
                    EXPECT_EQ(l.Shown.Columns.Cols, 4);
                    EXPECT_EQ(l.Array->Cols(), 4);
                    // The entries run down columns of M = 2 rows, so the old values fill columns 1
                    // to 3 unchanged and the new fourth column adds the two zeros at the end.
                    EXPECT_EQ(l.Entries, (std::vector<double>{1, 2, 3, 4, 5, 6, 0, 0}));
                    return TMatrixExit::Saved;
                  },
                  Press(TMatrixExit::Saved), Press(TMatrixExit::Saved)};
  // With isNew false the header opens on the loaded values; the check on NText() above would
  // otherwise meet the defaults of a new task.
  ASSERT_TRUE(EnterForcesTask(script, script, loaded, false));
  EXPECT_EQ(script.Sequence, "HVCCB");
  EXPECT_EQ(loaded.Counts.N, 4);
}

// In this mode two column forms, lengths and rigidities, take the place of the block forms for
// [B], and the block is computed from them. That is why the sequence holds no B.
TEST_F(ForcesInput, FlexibilityFormedFromLengthsAndRigidities) {
  THeaderTyping t = Plain();
  t.FlexMode = 1;
  script_.Headers = {TypeHeader(t)};
  script_.Steps = {Type({2}), Type({1, 1}), Type({1, 1}), Type({6}), Type({1})};
  ASSERT_TRUE(Enter());
  EXPECT_EQ(script_.Sequence, "HVCCCC");
  // Of('C') also returns [L] and [LS], which come first, so the lengths are at index 2 and the
  // rigidities at index 3.
  const std::vector<TFormShown> vectors = script_.Of('C');
  EXPECT_FALSE(vectors[2].Columns.ShowColumn);
  EXPECT_EQ(vectors[2].Columns.PositiveWord, "длины ");
  EXPECT_EQ(vectors[2].EntryHelp, 1246);
  EXPECT_EQ(vectors[3].Columns.PositiveWord, "жесткости");
  // The prompt has a fixed pattern that ends with the number of segments, so a single segment
  // reads G(1),G(2),...,G(1).
  EXPECT_EQ(vectors[3].Prompt,
            "КОЭФФИЦИЕНТЫ G(J)=C(J)/CO, ВЫРАЖАЮЩИЕ ЖЕСТКОСТИ СЕЧЕНИЙ УЧАСТКОВ C(J) ЧЕРЕЗ  ПАРАМЕТР "
            "СО, ПРИНЯТЫЙ В КАЧЕСТВЕ ВЕДУЩЕГО:\r\x03G(1),G(2),...,G(1)");
  // Order 2, d = L/(6G) = 1: the block 2d, d / d, 2d.
  EXPECT_EQ(GetElem(1, 1, task_.B), 2);
  EXPECT_EQ(GetElem(1, 2, task_.B), 1);
  EXPECT_EQ(GetElem(2, 2, task_.B), 2);
}

TEST_F(ForcesInput, FlexibilityThatOverflowsEndsTheInputWithItsMessage) {
  THeaderTyping t = Plain();
  t.FlexMode = 1;
  script_.Headers = {TypeHeader(t)};
  // Each typed value fits a single-precision number, but d = L/(6G) = 1e38 / 6e-6 is about 1.7e43,
  // which does not.
  script_.Steps = {Type({2}), Type({1, 1}), Type({1, 1}), Type({1e38}), Type({1e-6})};
  EXPECT_FALSE(Enter());
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].Text.substr(0, 2), "\r\x03");
  // Only the lead-in and the word for overflow are compared, so the rest of the message may change
  // without breaking the test.
  EXPECT_NE(Messages()[0].Text.find("Переполнение"), std::string::npos);
  EXPECT_EQ(Messages()[0].Options, 0x0401);
}

}  // namespace
