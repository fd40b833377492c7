// The force-method header dialogs on the virtual screen, run through the new-data entry: their
// controls where they stand, in tab order with their help, the checks that send the student back
// to the field at fault, the question on automatic combinations and the way back from the second
// dialog.
#include <gtest/gtest.h>

#include "forces/dialogs/forces_entries.h"
#include "forces_screen.h"
#include "framework/help_window.h"

namespace forces_dialogs_test {
namespace {

// The first header dialog as the student fills it from its first field on. Every kind of action
// starts checked: the unwanted ones are unchecked with the space bar.
struct THeaderKeys {
  // Strings, since they are typed as they stand: a test can give text the header must refuse, such
  // as N = "-2", and later compare the input line with it.
  std::string N = "1", M = "3", NDef = "1", V = "1";
  // False means the space bar is pressed on that box, because a new task starts with it checked.
  // The force box has no flag: TypeHeader steps over it, so it stays checked.
  bool Temperature = false, Settlements = false;
  // Positions from 0 within a radio group, handed to PickItem; Combinations = 1 is "Автоматическое
  // формирование".
  int Sections = 0, Combinations = 0;
  std::string NB = "1";
  // Item 1, not the item "Вводить заранее вычисленные" that a new task starts on.
  int FlexMode = 1;
};

using test_support::TScreen;

// Works by keys alone, so it depends on the tab order checked below and must start with the focus
// on the first field. Text typed into a field replaces what stood there. The closing Enter presses
// the default button, which brings either the next window or a message.
void TypeHeader(TVirtualTerminal& t, const THeaderKeys& k) {
  t.PushText("СТ-21\tСтудентов\t" + k.N + "\t" + k.M + "\t" + k.NDef + "\t" + k.V + "\t");
  // Tab has landed on the force box; Down moves to temperature and then to settlements, and the
  // space bar toggles the box under the cursor.
  t.PushKey(kbDown);
  if (!k.Temperature) t.PushText(" ");
  t.PushKey(kbDown);
  if (!k.Settlements) t.PushText(" ");
  t.PushKey(kbTab);
  TScreen::PickItem(t, k.Sections);
  t.PushKey(kbTab);
  TScreen::PickItem(t, k.Combinations);
  // The leading Tab leaves the combinations, the trailing one leaves NB for the flexibility
  // choice.
  t.PushText("\t" + k.NB + "\t");
  TScreen::PickItem(t, k.FlexMode);
  t.PushKey(kbEnter);
}

// The keys are copied into the step, because it runs after this function has returned; a reference
// to the parameter would dangle by then.
TStep Header(THeaderKeys k) {
  return In("ВВОД ДАННЫХ", [k](TVirtualTerminal& t) { TypeHeader(t, k); });
}

// Checks no title: Esc goes to whatever window is on top when its turn comes.
TStep Escape() {
  return [](TVirtualTerminal& t) { t.PushKey(kbEsc); };
}

// The new-data entry into A.dat and A.txt under the steps; neither file may be written when the
// entry is left with Esc.
bool NewTask(TForcesScreen& s, std::vector<TStep> steps) {
  // The entry's own result comes back; the tests expect false when the input is left before its
  // end.
  return s.Run(std::move(steps),
               [&s] { return ForcesNewDataEntry(s.Path("A.dat"), s.Path("A.txt")); });
}

// Looks only at the two names NewTask hands to the entry, so the help file copied into the same
// folder does not matter.
void ExpectNothingWritten(const TForcesScreen& s) {
  EXPECT_FALSE(std::filesystem::exists(s.Dir / "A.dat"));
  EXPECT_FALSE(std::filesystem::exists(s.Dir / "A.txt"));
}

// One vector lets a single EXPECT_EQ check the number, order and place of the controls. The bounds
// are relative to the dialog, not to the screen.
std::vector<TRect> BoundsOf(const std::vector<TView*>& views) {
  std::vector<TRect> out;
  for (TView* v : views) out.push_back(v->GetBounds());
  return out;
}

// Same order as BoundsOf, so the nth context belongs to the nth rectangle: in the first header
// 1235 goes with M, the fourth control.
std::vector<uint16_t> HelpOf(const std::vector<TView*>& views) {
  std::vector<uint16_t> out;
  for (TView* v : views) out.push_back(v->HelpCtx);
  return out;
}

// The controls are six input lines, the kinds of action, sections, combinations, NB, flexibility
// and two buttons. Lines() holds input lines alone, so its index and the control number part after
// V: V is Lines()[5] and control 6, but NB is Lines()[6] and control 10.
TEST(ForcesHeaderDialog, ControlsInTabOrderWithTheirPlacesHelpAndNewTaskDefaults) {
  TForcesScreen s;
  EXPECT_FALSE(
      NewTask(s, {In("ВВОД ДАННЫХ",
                     [](TVirtualTerminal& t) {
                       EXPECT_EQ(Top()->GetBounds(), TRect(2, 0, 76, 22));
                       EXPECT_EQ(Top()->DataSize(), 50u);
                       EXPECT_EQ(BoundsOf(Controls()), (std::vector<TRect>{{22, 1, 27, 2},
                                                                           {43, 1, 60, 2},
                                                                           {68, 2, 72, 3},
                                                                           {68, 3, 72, 4},
                                                                           {68, 4, 72, 5},
                                                                           {68, 5, 72, 6},
                                                                           {2, 8, 40, 11},
                                                                           {43, 8, 71, 10},
                                                                           {25, 12, 67, 15},
                                                                           {68, 15, 72, 16},
                                                                           {24, 16, 65, 18},
                                                                           {12, 19, 29, 21},
                                                                           {44, 19, 55, 21}}));
                       EXPECT_EQ(HelpOf(Controls()),
                                 (std::vector<uint16_t>{1221, 1222, 1232, 1235, 1223, 1234, 1227,
                                                        1230, 1224, 1233, 1236, 1258, 1259}));
                       EXPECT_EQ(FocusedNumber(), 1);
                       EXPECT_EQ(Lines()[4]->GetText(), "0");  // NDEF
                       EXPECT_NE(t.Find("[X] Силовое (нагрузки)").X, -1) << t.Dump();
                       EXPECT_NE(t.Find("[X] Кинематические (смещения связей)").X, -1);
                       EXPECT_NE(t.Find("(•) В характерных сечениях").X, -1);
                       EXPECT_NE(t.Find("( ) Назначение сочетаний \"вручную\"").X, -1);
                       EXPECT_NE(t.Find("(•) Вводить заранее вычисленные").X, -1);
                       EXPECT_NE(t.Find("ЧИСЛО МАТРИЦ УПРУГОЙ ПОДАТЛИВОСТИ УЧАСТКОВ NB....").X, -1);
                       // F1 on M tells what M is.
                       t.PushText("\t\t\t");
                       // Three Tabs have taken the focus from control 1 to control 4.
                       t.PushKey(kbF1);
                     }),
                  [](TVirtualTerminal& t) {
                    // The help window is told by its type. ASSERT ends the step here on failure,
                    // before Esc could reach the dialog instead.
                    ASSERT_NE(dynamic_cast<THelpWindow*>(TView::TheTopView), nullptr) << t.Dump();
                    EXPECT_NE(t.Find("Число строк M").X, -1) << t.Dump();
                    EXPECT_NE(t.Find("сумме порядков").X, -1) << t.Dump();
                    t.PushKey(kbEsc);
                  },
                  In("ВВОД ДАННЫХ", [](TVirtualTerminal& t) {
                    // Closing the help must give the focus back to M; the next Esc leaves the
                    // dialog itself and ends the entry.
                    EXPECT_EQ(FocusedNumber(), 4);
                    t.PushKey(kbEsc);
                  })}));
  ExpectNothingWritten(s);
}

// Each case breaks one rule and leaves the other fields valid, so only one check can answer. The
// message is closed with Enter and the header must come up again.
TEST(ForcesHeaderDialog, ACheckSendsTheFocusToItsFieldWithWhatWasTypedKept) {
  struct TCase {
    THeaderKeys Keys;
    std::string Message;
    // Control number in tab order, counted from 1, not an index into Lines().
    int Focus;
  };
  // 6 + 25 = 31 is one over the accepted sum, as 5 + 25 = 30 passes in the next test, and the
  // focus goes to V, not to NDEF. NB is refused at 0 and at 101, while 100 passes there.
  const TCase cases[] = {
      {{.N = "-2"}, "Число основных неизвестных должно быть больше 0.", 3},
      {{.NDef = "6", .V = "25"}, "ОШИБКА: ДОЛЖНО БЫТЬ 1< V+NDEF< 30", 6},
      {{.NB = "0"}, "больше 0 и меньше 100", 10},
      {{.NB = "101"}, "больше 0 и меньше 100", 10},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Message);
    TForcesScreen s;
    EXPECT_FALSE(NewTask(s, {Header(c.Keys), Message("Ошибка", c.Message),
                             In("ВВОД ДАННЫХ", [&c](TVirtualTerminal& t) {
                               EXPECT_EQ(FocusedNumber(), c.Focus);
                               EXPECT_EQ(Lines()[1]->GetText(), "Студентов");
                               // The refused value itself must still be in its field, so the
                               // student corrects it instead of starting afresh.
                               EXPECT_EQ(Lines()[2]->GetText(), c.Keys.N);
                               EXPECT_EQ(Lines()[5]->GetText(), c.Keys.V);
                               EXPECT_EQ(Lines()[6]->GetText(), c.Keys.NB);
                               t.PushKey(kbEsc);
                             })}));
    ExpectNothingWritten(s);
  }
}

// The counterpart of the refusals above: values right on the limit must pass without a message.
TEST(ForcesHeaderDialog, LimitsThatAreAcceptedLeadToTheNextWindow) {
  struct TCase {
    THeaderKeys Keys;
    const char* Next;  // the title on top once the header has passed
  };
  const TCase cases[] = {
      // V + NDEF = 30: the second dialog comes, for V > 5.
      {{.NDef = "5", .V = "25"}, "ВВОД ДАННЫХ"},
      {{.NB = "100"}, "ЗНАЧЕНИЯ ЭЛЕМЕНТОВ МАТРИЦЫ"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Keys.NB);
    TForcesScreen s;
    // A refused header would put the message box on top, so the title check alone would fail then;
    // the search inside covers the screen beyond the top window.
    EXPECT_FALSE(NewTask(s, {Header(c.Keys), In(c.Next, [](TVirtualTerminal& t) {
                               EXPECT_EQ(t.Find("Ошибка").X, -1) << t.Dump();
                               t.PushKey(kbEsc);
                             })}));
  }
}

// With automatic combinations chosen, the number of variants decides whether the question comes,
// and both answers are followed to the window they lead to.
TEST(ForcesHeaderDialog, SixVariantsCombineAutomaticallySevenAskNamingFive) {
  // The fragment can be one string although the box wraps it, because Message compares texts with
  // runs of blanks made one. The blank in "( 5)" still counts.
  const std::string question =
      "Количество вариантов заданных воздействий в Вашей задаче превышает предельно возможное "
      "( 5) для автоматического формирования сочетаний! Составите \"вручную\" матрицу "
      "сочетаний?";
  {
    SCOPED_TRACE("V = 6: no question; the second dialog has only its buttons");
    TForcesScreen s;
    EXPECT_FALSE(NewTask(
        s, {Header({.NDef = "0", .V = "6", .Combinations = 1}),
            In("ВВОД ДАННЫХ",
               [](TVirtualTerminal& t) {
                 EXPECT_EQ(Top()->GetBounds(), TRect(7, 1, 75, 7));
                 EXPECT_TRUE(Lines().empty());
                 EXPECT_EQ(BoundsOf(Controls()),
                           (std::vector<TRect>{{6, 3, 23, 5}, {27, 3, 43, 5}, {47, 3, 58, 5}}));
                 EXPECT_EQ(HelpOf(Controls()), (std::vector<uint16_t>{1260, 1261, 1262}));
                 t.PushKey(kbEnter);
               }),
            Page({"3"}), Escape()}));
  }
  {
    SCOPED_TRACE("V = 7, Да: combinations by hand, NC asked in the second dialog");
    TForcesScreen s;
    EXPECT_FALSE(NewTask(
        // "Да" is the first button.
        s, {Header({.NDef = "0", .V = "7", .Combinations = 1}), Message("Ошибка", question),
            In("ВВОД ДАННЫХ", [](TVirtualTerminal& t) {
              // ASSERT, because the lines below index into the result.
              ASSERT_EQ(Lines().size(), 1u);
              EXPECT_EQ(Lines()[0]->GetText(), " 1");
              // The same context as the fourth field of the full dialog, so the lone field here is
              // NC and not the first of the four.
              EXPECT_EQ(Lines()[0]->HelpCtx, 1241);
              EXPECT_NE(t.Find("(NC)....").X, -1);
              t.PushKey(kbEsc);
            })}));
  }
  {
    SCOPED_TRACE("V = 7, Нет: back to the header on the combinations");
    TForcesScreen s;
    // Tab only moves from "Да" to "Нет" in the message; a step of its own then presses the button.
    EXPECT_FALSE(NewTask(
        s, {Header({.NDef = "0", .V = "7", .Combinations = 1}), Message("Ошибка", question, kbTab),
            [](TVirtualTerminal& t) { t.PushKey(kbEnter); },  // "Нет"
            In("ВВОД ДАННЫХ", [](TVirtualTerminal& t) {
              // Control 9 is the combinations group, and the choice that raised the question stays
              // marked in it.
              EXPECT_EQ(FocusedNumber(), 9);
              EXPECT_NE(t.Find("(•) Автоматическое формирование").X, -1);
              t.PushKey(kbEsc);
            })}));
    ExpectNothingWritten(s);
  }
}

// Passes through both dialogs twice: a refused value, its correction, back to the first header and
// forward again. The values of the second dialog must outlive that return.
TEST(ForcesHeaderDialog, SecondDialogItsFieldsChecksAndTheWayBack) {
  TForcesScreen s;
  EXPECT_FALSE(NewTask(
      s, {Header({.NDef = "0",
                  .V = "2",
                  .Temperature = true,
                  .Settlements = true,
                  .Sections = 1,
                  .Combinations = 2}),
          In("ВВОД ДАННЫХ",
             [](TVirtualTerminal& t) {
               // H = 9: four fields on lines 2, 4, 6, 8, the buttons on line 11.
               EXPECT_EQ(Top()->GetBounds(), TRect(7, 1, 75, 15));
               EXPECT_EQ(BoundsOf(Controls()), (std::vector<TRect>{{62, 2, 66, 3},
                                                                   {62, 4, 66, 5},
                                                                   {62, 6, 66, 7},
                                                                   {62, 8, 66, 9},
                                                                   {6, 11, 23, 13},
                                                                   {27, 11, 43, 13},
                                                                   {47, 11, 58, 13}}));
               EXPECT_EQ(HelpOf(Controls()),
                         (std::vector<uint16_t>{1238, 1239, 1240, 1241, 1260, 1261, 1262}));
               EXPECT_NE(t.Find("КОЛИЧЕСТВО МАТРИЦ ТЕМПЕРАТУРНОЙ ПОДАТЛИВОСТИ УЧАСТКОВ(NBT)").X,
                         -1);
               EXPECT_NE(t.Find("ЧИСЛО СТРОК МАТРИЦЫ СМЕЩЕНИЙ СВЯЗЕЙ (МС)").X, -1);
               for (TInputLine* line : Lines()) EXPECT_EQ(line->GetText(), " 1");
               // 201 is one over the limit the message names, and the other three values are in
               // range. The final \r is Enter on the default button.
               t.PushText("2\t1\t201\t3\r");
             }),
          Message("Ошибка", "не должен быть меньше 0 и больше 200"),
          In("ВВОД ДАННЫХ",
             [](TVirtualTerminal& t) {
               EXPECT_EQ(FocusedNumber(), 3);
               EXPECT_EQ(Lines()[2]->GetText(), "201");
               // Replaces the whole 201 rather than adding a digit to it, as the " 5" found later
               // shows.
               t.PushText("5");
               t.PushAlt(U'2');  // " ~2~ Вернуться": nothing checked
             }),
          In("ВВОД ДАННЫХ",
             [](TVirtualTerminal& t) {
               // The first header again, as typed, the focus on its first field.
               EXPECT_EQ(Top()->GetBounds(), TRect(2, 0, 76, 22));
               // Unlike the return after a failed check, this one does not go to a particular
               // field.
               EXPECT_EQ(FocusedNumber(), 1);
               EXPECT_EQ(Lines()[5]->GetText(), "2");
               // Nothing is retyped: the kept choices alone must bring the same four fields again.
               t.PushKey(kbEnter);
             }),
          In("ВВОД ДАННЫХ",
             [](TVirtualTerminal& t) {
               ASSERT_EQ(Lines().size(), 4u);
               // Typed as 2, 5 and 3, the values come back right-aligned in two places, as the
               // defaults were.
               EXPECT_EQ(Lines()[0]->GetText(), " 2");
               EXPECT_EQ(Lines()[2]->GetText(), " 5");
               EXPECT_EQ(Lines()[3]->GetText(), " 3");
               t.PushKey(kbEnter);
             }),
          In("ЗНАЧЕНИЯ ЭЛЕМЕНТОВ МАТРИЦЫ", [](TVirtualTerminal& t) {
            EXPECT_NE(t.Find("П(1),П(2),...,П(1)").X, -1) << t.Dump();
            t.PushKey(kbEsc);
          })}));
  ExpectNothingWritten(s);
}

}  // namespace
}  // namespace forces_dialogs_test
