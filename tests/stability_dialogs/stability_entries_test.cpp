// The stability program's dialogs as the two entries show them on the virtual screen: the header
// and its checks, the element pages with their checks, prefill and continuation, [A] with its
// size line, the way back to the header, Esc in the last dialog, and a correction of loaded data
// with larger counts.
#include "stability/dialogs/stability_entries.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "common/message_sink.h"
#include "recording_sink.h"
#include "stability/stability_data_file.h"
#include "stability_steps.h"
#include "task_builder.h"

namespace stability_dialogs_test {
namespace {

using test_support::ReadBytes;
using ::testing::ElementsAre;

// Collects the subviews of the page on top in the order Subviews() gives them. The typeid
// comparison takes exact matches, so a view of a class derived from T is left out, which
// dynamic_cast would let in; it also makes the static_cast valid.
template <class T>
std::vector<T*> TopViews() {
  std::vector<T*> out;
  for (TView* v : Top()->Subviews())
    if (typeid(*v) == typeid(T)) out.push_back(static_cast<T*>(v));
  return out;
}

// The static text of the page on top that reads `text`, or nullptr.
TStaticText* TextOnTop(const std::string& text) {
  // The whole text has to match, so the leading space of " продолжение" counts. A nullptr result
  // is itself used as a check that the first page has no such text.
  for (TStaticText* s : TopViews<TStaticText>())
    if (s->Text == text) return s;
  return nullptr;
}

// Builds a step for the header dialog after a refused Enter: the dialog is on top again, the focus
// is on the field at fault and its text is as typed. Lines count from 0 in tab order: group,
// surname, nk, M, so nk is 2 and M is 3.
TStep ExpectHeaderFocus(int line, const std::string& text) {
  // Captured by value, because the step runs after this function has returned and its arguments
  // are gone.
  return [=](TVirtualTerminal& t) {
    ASSERT_EQ(TopTitle(), "ВВОД ДАННЫХ") << t.Dump();
    EXPECT_EQ(FocusedLine(), line) << t.Dump();
    EXPECT_EQ(Lines()[size_t(line)]->GetText(), text);
  };
}

// A single run of the entry is refused for nk = 0, -2 and a letter, then for an empty M, and at
// last gets through to the types page. Each refused Enter needs its own Answer step before the
// next header step, so the order of the steps has to follow the dialogs exactly.
TEST(StabilityHeader, LayoutAndTheChecksOfNkAndM) {
  TScreen s;
  const std::string nk = "\x03Степень кинематической неопределимости должна быть больше 0.";
  // Starts as true so that the EXPECT_FALSE at the end proves that the entry ran and returned
  // false.
  bool written = true;
  RunScript(
      s,
      {[](TVirtualTerminal& t) {
         ASSERT_EQ(TopTitle(), "ВВОД ДАННЫХ");
         EXPECT_EQ(Top()->GetBounds(), TRect(2, 1, 76, 12));
         ASSERT_EQ(Lines().size(), 4u);
         EXPECT_EQ(FocusedLine(), 0);
         // The layout test of this dialog holds the same bounds and help numbers, so moving a
         // field means changing both tests.
         const TRect fields[] = {{22, 2, 27, 3}, {43, 2, 60, 3}, {68, 4, 72, 5}, {68, 6, 72, 7}};
         const uint16_t helps[] = {1221, 1222, 1274, 1275};
         for (size_t i = 0; i < 4; ++i) {
           EXPECT_EQ(Lines()[i]->GetBounds(), fields[i]);
           EXPECT_EQ(Lines()[i]->HelpCtx, helps[i]);
         }
         EXPECT_EQ(Lines()[0]->MaxLen, 5);
         EXPECT_EQ(Lines()[1]->MaxLen, 15);
         EXPECT_EQ(Lines()[2]->MaxLen, 3);
         EXPECT_NE(t.Find("СТЕПЕНЬ КИНЕМАТИЧЕСКОЙ НЕОПРЕДЕЛИМОСТИ (ЧИСЛО НЕИЗВЕСТНЫХ Z) nk").X, -1);
         EXPECT_NE(t.Find("КОЛИЧЕСТВО ЭЛЕМЕНТОВ (стержней) М ....").X, -1);
         // Tabs move from field to field and \r presses the default button. M is already a valid 3
         // here, so the refusal can come from nk alone.
         t.PushText("ПГС-1\tИванов\t0\t3\r");
       },
       Answer("Ошибка", "Степень кинематической неопределимости должна быть больше 0.", kbEnter),
       ExpectHeaderFocus(2, "0"),
       [](TVirtualTerminal& t) {
         EXPECT_EQ(Lines()[1]->GetText(), "Иванов");  // nothing typed is lost
         // No Tab is needed since the focus is already on nk, and typing replaces the old text:
         // the next check reads "-2", not "0-2".
         t.PushText("-2\r");
       },
       Answer("Ошибка", "Степень кинематической неопределимости", kbEnter),
       ExpectHeaderFocus(2, "-2"), [](TVirtualTerminal& t) { t.PushText("ж\r"); },
       Answer("Ошибка", "Степень кинематической неопределимости", kbEnter),
       ExpectHeaderFocus(2, "ж"),
       [](TVirtualTerminal& t) {
         // M emptied: the M message, the focus on M.
         t.PushText("2\t");
         // M still holds the 3 typed at the start, so a single Backspace leaves it empty.
         t.PushKey(kbBack);
         t.PushKey(kbEnter);
       },
       Answer("Ошибка", "Количество элементов стержней не должно быть меньше 1", kbEnter),
       ExpectHeaderFocus(3, ""), [](TVirtualTerminal& t) { t.PushText("3\r"); },
       [](TVirtualTerminal& t) {
         // The count in the prompt is M, so this page shows both that the header was accepted and
         // that the retyped 3 was taken.
         EXPECT_NE(t.Find("НОМЕРА ТИПОВ ЭЛЕМЕНТОВ - 3 целых чисел").X, -1) << t.Dump();
         t.PushKey(kbEsc);
       }},
      [&] { written = StabilityNewDataEntry(Path(s, "t.dat"), Path(s, "t.txt")); });
  EXPECT_FALSE(written);
  // Esc on an element page abandons the whole task: neither the data file nor the report may be
  // left in the folder.
  EXPECT_TRUE(std::filesystem::is_empty(s.Dir.Path()));
}

// Types 1, 2, 4 give [A] six rows; the element pages refuse a type, accept a negative rigidity
// answered "Да", refuse a zero one; the task is saved as typed.
TEST(StabilityElements, ChecksPrefillAndTheSizeOfA) {
  TScreen s;
  bool written = false;
  RunScript(
      s,
      {TypeHeader("1", "3"),
       [](TVirtualTerminal& t) {
         // Prefilled integers are padded on the left to eight characters, while typed ones stay as
         // typed, which is why the same lines read "1", "7", "4" after the refusal.
         EXPECT_THAT(LineTexts(), ElementsAre("       0", "       0", "       0"));
         EXPECT_EQ(Lines()[0]->HelpCtx, 1276);
         t.PushText("1\t7\t4\r");
       },
       Answer("Ошибка",
              "\r\x03Задан недопустимый тип элементов. \r\x03Тип элемента может быть числом от 1 "
              "до 5. ",
              kbEnter),
       [](TVirtualTerminal& t) {
         EXPECT_EQ(FocusedLine(), 1);
         EXPECT_THAT(LineTexts(), ElementsAre("1", "7", "4"));
         t.PushText("2\r");
       },
       [](TVirtualTerminal& t) {
         // Reals are shown with two decimals.
         EXPECT_THAT(LineTexts(), ElementsAre("    0.00", "    0.00", "    0.00"));
         EXPECT_EQ(Lines()[0]->HelpCtx, 1277);
         // Leaves all three coefficients at 0. This page lets them pass; the consequence is the
         // message about no compressed elements after the last page of [A].
         t.PushKey(kbEnter);  // no element compressed
       },
       [](TVirtualTerminal& t) {
         EXPECT_EQ(Lines()[0]->HelpCtx, 1278);
         // The page holds a negative and a zero rigidity, so two messages follow one another: the
         // question about non-positive values, which Enter answers with "Да", then the refusal of
         // the zero.
         t.PushText("1\t-1\t0\r");
       },
       Answer("Ошибка", "Введены неположительные жесткости 3элементов ", kbEnter),  // "Да"
       Answer("Ошибка", "Введенa жесткость равная нулю. Решение будет невозможно!", kbEnter),
       [](TVirtualTerminal& t) {
         // Nor does "На начало ввода" leave the page with a zero.
         EXPECT_EQ(FocusedLine(), 2);
         // From the last of the three lines, the first Tab goes to the continue button and the
         // second to "На начало ввода". The same two messages must come from there.
         t.PushText("\t\t");
         t.PushKey(kbEnter);
       },
       Answer("Ошибка", "Введены неположительные жесткости 3элементов ", kbEnter),
       Answer("Ошибка", "Введенa жесткость равная нулю. Решение будет невозможно!", kbEnter),
       [](TVirtualTerminal& t) {
         // The focus goes to the zero at index 2 and not to the -1 at index 1, because the
         // negative value has been accepted and the zero is what blocks the page.
         EXPECT_EQ(FocusedLine(), 2);
         EXPECT_THAT(LineTexts(), ElementsAre("1", "-1", "0"));
         // With the zero replaced, -1 is still there, so the question comes once more, but no
         // refusal follows and the lengths page opens.
         t.PushText("2\r");
       },
       Answer("Ошибка", "Это действительно требуется по условиям Вашей задачи?", kbEnter),
       [](TVirtualTerminal& t) {
         EXPECT_EQ(Lines()[0]->HelpCtx, 1279);
         // Unlike a negative rigidity, a zero length is refused without a question, and the focus
         // returns to its line.
         t.PushText("4\t0\t4\r");
       },
       Answer("Ошибка", "Длины элементов заданы неверно (неположительные). ", kbEnter),
       [](TVirtualTerminal& t) {
         EXPECT_EQ(FocusedLine(), 1);
         t.PushText("5\r");
       },
       [](TVirtualTerminal& t) {
         // Type 1 takes three rows of [A], type 2 two and type 4 one: 3 + 2 + 1 = 6 rows, by nk =
         // 1 column.
         EXPECT_NE(t.Find("(размер 6*1)").X, -1) << t.Dump();
         EXPECT_NE(t.Find("СТОЛБЕЦ - 1").X, -1) << t.Dump();
         ASSERT_EQ(Lines().size(), 6u);
         EXPECT_EQ(Lines()[0]->GetText(), "   0.000");
         EXPECT_EQ(Lines()[0]->HelpCtx, 1280);
         // The other five rows keep their zeros. With nk = 1 this column is the last page, so
         // Enter ends the input and the solution starts.
         t.PushText("1\r");
       },
       Answer("Ошибка", "В СИСТЕМЕ HЕТ СЖАТЫХ ЭЛЕМЕHТОВ.", kbEnter)},
      [&] { written = StabilityNewDataEntry(Path(s, "t.dat"), Path(s, "t.txt")); });
  EXPECT_TRUE(written);  // the report holds the input echo
  TQuietSink quiet;
  TStabilityTask task;
  ASSERT_TRUE(LoadStabilityTask(Path(s, "t.dat"), task));
  // The accessors count from 1. The file must hold the corrected values, type 2 for the refused 7,
  // rigidity 2 and length 5 for the zeros, and also the -1 that was confirmed.
  EXPECT_EQ(GetIntElem(1, 2, task.ElementTypes), 2);
  EXPECT_EQ(GetElem(1, 2, task.RelativeRigidities), -1);
  EXPECT_EQ(GetElem(1, 3, task.RelativeRigidities), 2);
  EXPECT_EQ(GetElem(1, 2, task.ElementLengths), 5);
  EXPECT_EQ(task.EndDisplacementCount, 6);
  EXPECT_EQ(GetElem(1, 1, task.EndDisplacementMatrix), 1);
}

TEST(StabilityElements, EscInTheMatrixDialogWritesNothing) {
  TScreen s;
  bool written = true;
  RunScript(
      s,
      {TypeHeader("1", "1"), TypePage({"2"}), TypePage({"1"}), TypePage({"1"}), TypePage({"1"}),
       [](TVirtualTerminal& t) {
         // A single element of type 2 gives two rows. Every earlier page is complete by now, so
         // this is the latest point at which Esc can still leave nothing behind.
         EXPECT_NE(t.Find("(размер 2*1)").X, -1) << t.Dump();
         t.PushText("1");
         t.PushKey(kbEsc);
       }},
      [&] { written = StabilityNewDataEntry(Path(s, "t.dat"), Path(s, "t.txt")); });
  EXPECT_FALSE(written);
  EXPECT_TRUE(std::filesystem::is_empty(s.Dir.Path()));
}

TEST(StabilityElements, RestartFromTheLengthsShowsTheHeaderThenZeros) {
  TScreen s;
  RunScript(s,
            {TypeHeader("1", "2"), TypePage({"2", "4"}), TypePage({"1", "1"}), TypePage({"1", "1"}),
             [](TVirtualTerminal& t) {
               t.PushText("3\t3\t\t");  // past "Сохранить" to "На начало ввода"
               t.PushKey(kbEnter);
             },
             [](TVirtualTerminal& t) {
               ASSERT_EQ(TopTitle(), "ВВОД ДАННЫХ") << t.Dump();
               EXPECT_THAT(LineTexts(), ElementsAre("ПГС-1", "Иванов", "1", "2"));
               EXPECT_EQ(FocusedLine(), 0);
               t.PushKey(kbEnter);
             },
             [](TVirtualTerminal& t) {
               EXPECT_NE(t.Find("НОМЕРА ТИПОВ ЭЛЕМЕНТОВ - 2 целых чисел").X, -1) << t.Dump();
               // The header keeps its texts, but the types 2 and 4 typed before the restart are
               // gone: the element pages begin again from zeros.
               EXPECT_THAT(LineTexts(), ElementsAre("       0", "       0"));
               t.PushKey(kbEsc);
             }},
            [&] { StabilityNewDataEntry(Path(s, "t.dat"), Path(s, "t.txt")); });
}

// Past 48 elements the pages go on: " продолжение" below the prompt, further right in the
// coefficients' page, whose prompt takes three rows.
TEST(StabilityElements, SecondPagesCarryTheContinuation) {
  TScreen s;
  // A page holds 48 lines, so 49 elements are the smallest count that needs a second page, with
  // one line on it.
  std::vector<std::string> ones(48, "1");
  RunScript(s,
            {TypeHeader("1", "49"),
             [](TVirtualTerminal& t) {
               EXPECT_EQ(TextOnTop(" продолжение"), nullptr);
               EXPECT_NE(t.Find("Продолжить").X, -1);
             },
             TypePage(ones),
             [](TVirtualTerminal& t) {
               TStaticText* more = TextOnTop(" продолжение");
               ASSERT_NE(more, nullptr) << t.Dump();
               EXPECT_EQ(more->GetBounds(), TRect(31, 3, 73, 4));
               // The button reads "Сохранить" on the last page of an array, and "Продолжить" on a
               // page with more to follow.
               EXPECT_NE(t.Find("Сохранить").X, -1);
             },
             TypePage({"1"}), TypePage({}),
             [](TVirtualTerminal& t) {
               // The empty TypePage before this step passed the first page of the coefficients
               // with its zeros, so this is their second page. The text keeps row 3 and the right
               // edge 73 but starts at 60 instead of 31.
               TStaticText* more = TextOnTop(" продолжение");
               ASSERT_NE(more, nullptr) << t.Dump();
               EXPECT_EQ(more->GetBounds(), TRect(60, 3, 73, 4));
               t.PushKey(kbEsc);
             }},
            [&] { StabilityNewDataEntry(Path(s, "t.dat"), Path(s, "t.txt")); });
}

// A loaded task with M raised from 3 to 5 and nk from 2 to 3: the loaded values in their places,
// zeros for the new elements and the new column. Esc at the end leaves the file as it was.
TEST(StabilityOldData, RaisedCountsKeepTheLoadedValuesInPlace) {
  TScreen s;
  TStabilityTask task;
  // Each value of [A] is ten times its row plus its column, so 42 belongs to row 4, column 2, and
  // a misplaced one shows at once. Types 1, 2, 4 require exactly six rows, otherwise BuildTask
  // throws.
  stability_test::BuildTask({"ПГС-1",
                             "Иванов",
                             2,
                             {1, 2, 4},
                             {1, 0.5, 0},
                             {1, 2, 3},
                             {4, 5, 6},
                             {{11, 12}, {21, 22}, {31, 32}, {41, 42}, {51, 52}, {61, 62}}},
                            task);
  ASSERT_TRUE(SaveStabilityTask(Path(s, "old.dat"), task));
  const std::string before = ReadBytes(s.Dir / "old.dat");
  // Makes a step that compares a whole column of [A] and goes on with Enter, changing nothing.
  auto column = [](std::vector<std::string> expected) {
    return [=](TVirtualTerminal& t) {
      EXPECT_EQ(LineTexts(), expected) << t.Dump();
      t.PushKey(kbEnter);
    };
  };
  const std::string z = "   0.000";
  RunScript(s,
            {Answer("Внимание", "ТРЕБУЕТСЯ ИСПРАВЛЯТЬ ДАННЫЕ?", kbEnter),
             [](TVirtualTerminal& t) {
               EXPECT_THAT(LineTexts(), ElementsAre("ПГС-1", "Иванов", "2", "3"));
               t.PushText("\t\t3\t5\r");
             },
             [](TVirtualTerminal& t) {
               EXPECT_THAT(LineTexts(),
                           ElementsAre("       1", "       2", "       4", "       0", "       0"));
               // Three Tabs pass the loaded types. Type 4 for both new elements adds one row each,
               // so [A] grows from 6 to 8 rows.
               t.PushText("\t\t\t4\t4\r");
             },
             [](TVirtualTerminal& t) {
               EXPECT_THAT(LineTexts(),
                           ElementsAre("    1.00", "    0.50", "    0.00", "    0.00", "    0.00"));
               t.PushKey(kbEnter);
             },
             [](TVirtualTerminal& t) {
               EXPECT_THAT(LineTexts(),
                           ElementsAre("    1.00", "    2.00", "    3.00", "    0.00", "    0.00"));
               // The new rigidities have to be filled in, since a zero would be refused here; the
               // same holds for the new lengths on the next page.
               t.PushText("\t\t\t1\t1\r");
             },
             [](TVirtualTerminal& t) {
               EXPECT_THAT(LineTexts(),
                           ElementsAre("    4.00", "    5.00", "    6.00", "    0.00", "    0.00"));
               t.PushText("\t\t\t1\t1\r");
             },
             [](TVirtualTerminal& t) {
               // No key is pressed in this step, so the first column is still on top when the
               // column step after it reads the lines.
               EXPECT_NE(t.Find("(размер 8*3)").X, -1) << t.Dump();
               EXPECT_NE(t.Find("СТОЛБЕЦ - 1").X, -1) << t.Dump();
             },
             column({"  11.000", "  21.000", "  31.000", "  41.000", "  51.000", "  61.000", z, z}),
             column({"  12.000", "  22.000", "  32.000", "  42.000", "  52.000", "  62.000", z, z}),
             [=](TVirtualTerminal& t) {
               EXPECT_EQ(LineTexts(), std::vector<std::string>(8, z)) << t.Dump();
               t.PushKey(kbEsc);
             }},
            [&] { EXPECT_FALSE(StabilityOldDataEntry(Path(s, "old.dat"), Path(s, "old.txt"))); });
  // Esc on the last column comes before any saving, so the old file is unchanged byte for byte and
  // has no backup.
  EXPECT_EQ(ReadBytes(s.Dir / "old.dat"), before);
  EXPECT_FALSE(std::filesystem::exists(s.Dir / "old.bak"));
  EXPECT_FALSE(std::filesystem::exists(s.Dir / "old.txt"));
}

// Esc on the correction question abandons the task as Esc does in every window: the data file
// is neither moved to the backup nor written, and no report is made.
TEST(StabilityOldData, EscOnTheCorrectionQuestionAbandonsTheTask) {
  TScreen s;
  TStabilityTask task;
  stability_test::BuildTask({"ПГС-1", "Иванов", 1, {1}, {1}, {1}, {4}, {{1}, {0}, {0}}}, task);
  ASSERT_TRUE(SaveStabilityTask(Path(s, "old.dat"), task));
  const std::string before = ReadBytes(s.Dir / "old.dat");
  // Esc differs from "Нет" here: after "Нет" the task is still solved, and its data file is backed
  // up and written again.
  RunScript(s, {Answer("Внимание", "ТРЕБУЕТСЯ ИСПРАВЛЯТЬ ДАННЫЕ?", kbEsc)},
            [&] { EXPECT_FALSE(StabilityOldDataEntry(Path(s, "old.dat"), Path(s, "old.txt"))); });
  EXPECT_EQ(ReadBytes(s.Dir / "old.dat"), before);
  EXPECT_FALSE(std::filesystem::exists(s.Dir / "old.bak"));
  EXPECT_FALSE(std::filesystem::exists(s.Dir / "old.txt"));
}

}  // namespace
}  // namespace stability_dialogs_test
