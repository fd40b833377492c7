// The force-method entries on the virtual screen: the orders question, "На начало ввода" keeping
// the header and the arrays, Esc at any window leaving no file behind, and the correction of a
// stored task whose sizes change.
#include "forces/dialogs/forces_entries.h"

#include <gtest/gtest.h>

#include "forces/forces_data_file.h"
#include "forces/forces_solution.h"
#include "forces_screen.h"

namespace forces_dialogs_test {
namespace {

// The worked example's header up to the given step: N 1, M 3, NDEF 1, V 1, force actions only,
// characteristic sections, no combinations, NB 1, flexibility formed automatically.
void TypeExampleHeader(TVirtualTerminal& t, const std::string& m = "3", const std::string& nb = "1",
                       bool formed = true) {
  t.PushText("СТ-21\tСтудентов\t1\t" + m + "\t1\t1\t");
  t.PushKey(kbDown);
  t.PushText(" ");  // temperature off
  t.PushKey(kbDown);
  t.PushText(" ");  // settlements off
  t.PushText("\t\t\t" + nb + "\t");
  if (formed) t.PushKey(kbDown);
  t.PushKey(kbEnter);
}

TStep ExampleHeader(const std::string& m = "3", const std::string& nb = "1", bool formed = true) {
  return In("ВВОД ДАННЫХ", [=](TVirtualTerminal& t) { TypeExampleHeader(t, m, nb, formed); });
}

TStep Escape() {
  return [](TVirtualTerminal& t) { t.PushKey(kbEsc); };
}

// The texts of the input lines of the page on top.
std::vector<std::string> Shown() {
  std::vector<std::string> texts;
  for (TInputLine* line : Lines()) texts.push_back(line->GetText());
  return texts;
}

TStep ExpectPage(std::vector<std::string> texts, uint16_t key = kbEsc) {
  return In("ЗНАЧЕНИЯ ЭЛЕМЕНТОВ МАТРИЦЫ", [=](TVirtualTerminal& t) {
    EXPECT_EQ(Shown(), texts) << t.Dump();
    t.PushKey(key);
  });
}

std::vector<std::string> Files(const TForcesScreen& s) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(s.Dir.Path()))
    if (entry.path().filename() != "zebrhl.hlp") names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

bool NewTask(TForcesScreen& s, std::vector<TStep> steps) {
  return s.Run(std::move(steps),
               [&s] { return ForcesNewDataEntry(s.Path("A.dat"), s.Path("A.txt")); });
}

TEST(ForcesEntries, OrdersThatMissMAreCorrectedOrTheInputEnds) {
  const std::string question =
      "ОШИБКА: порядок матрицы податливости [B] не равен числу строк матрицы [L]. БУДЕТЕ ВНОСИТЬ "
      "ИСПРАВЛЕНИЯ В ПОРЯДКИ МАТРИЦ?";
  {
    SCOPED_TRACE("Да: the orders again as typed");
    TForcesScreen s;
    EXPECT_FALSE(
        NewTask(s, {ExampleHeader("6", "2"), Page({"2", "3"}), Message("Ошибка", question, kbEnter),
                    ExpectPage({"       2", "       3"}, kbEsc)}));
    EXPECT_TRUE(Files(s).empty());
  }
  {
    SCOPED_TRACE("Нет: the input ends");
    TForcesScreen s;
    EXPECT_FALSE(
        NewTask(s, {ExampleHeader("6", "2"), Page({"2", "3"}), Message("Ошибка", question, kbTab),
                    [](TVirtualTerminal& t) { t.PushKey(kbEnter); }}));
    EXPECT_TRUE(Files(s).empty());
  }
}

TEST(ForcesEntries, ToTheStartOfTheInputKeepsTheHeaderAndTheArrays) {
  TForcesScreen s;
  EXPECT_FALSE(NewTask(s, {ExampleHeader(), Page({"3"}), Page({"6", "3", "0"}),
                           In("ЗНАЧЕНИЯ ЭЛЕМЕНТОВ МАТРИЦЫ",
                              [](TVirtualTerminal& t) {
                                EXPECT_NE(t.Find("СТОЛБЕЦ - 1").X, -1) << t.Dump();
                                t.PushText("-180\t");
                              }),
                           Press("На начало ввода"),
                           In("ВВОД ДАННЫХ",
                              [](TVirtualTerminal& t) {
                                // The header as typed, not the defaults of a new task.
                                EXPECT_EQ(Lines()[1]->GetText(), "Студентов");
                                EXPECT_EQ(Lines()[2]->GetText(), "1");
                                EXPECT_EQ(Lines()[3]->GetText(), "3");
                                EXPECT_NE(t.Find("[ ] Изменение температур").X, -1) << t.Dump();
                                EXPECT_NE(t.Find("(•) Формировать автоматически").X, -1)
                                    << t.Dump();
                                t.PushKey(kbEnter);
                              }),
                           ExpectPage({"       3"}, kbEnter),
                           ExpectPage({"   6.000", "   3.000", "   0.000"}, kbEnter),
                           // The page that was left by "На начало ввода" was stored as it stood.
                           ExpectPage({"-180.000", "   0.000", "   0.000"}, kbEsc)}));
  EXPECT_TRUE(Files(s).empty());
}

TEST(ForcesEntries, EscAtAnyWindowLeavesNoFile) {
  // The steps before the window where Esc is pressed; ready-made flexibility matrices, so that
  // the block page comes too.
  const std::vector<std::vector<TStep>> runs = {
      {},
      {ExampleHeader("3", "1", false)},
      {ExampleHeader("3", "1", false), Page({"3"})},
      {ExampleHeader("3", "1", false), Page({"3"}), Page({"6", "3", "0"})},
      {ExampleHeader("3", "1", false), Page({"3"}), Page({"6", "3", "0"}),
       Page({"-180", "-45", "0"}), Page({"1", "1", "1"})},
  };
  for (size_t k = 0; k < runs.size(); ++k) {
    SCOPED_TRACE(k);
    TForcesScreen s;
    std::vector<TStep> steps = runs[k];
    steps.push_back(Escape());
    EXPECT_FALSE(NewTask(s, steps));
    EXPECT_TRUE(Files(s).empty());
  }
  {
    SCOPED_TRACE("the second dialog");
    TForcesScreen s;
    EXPECT_FALSE(NewTask(s, {In("ВВОД ДАННЫХ",
                                [](TVirtualTerminal& t) {
                                  t.PushText("\t\t1\t3\t0\t1\t\t\t\t1\r");  // every kind of action
                                }),
                             In("ВВОД ДАННЫХ", [](TVirtualTerminal& t) {
                               EXPECT_EQ(Lines().size(), 2u);
                               t.PushKey(kbEsc);
                             })}));
    EXPECT_TRUE(Files(s).empty());
  }
}

// A stored task with N = 3: M = 3, one variant, one segment of order 3 formed from its length 6
// and rigidity 1, [L] the unit matrix.
void WriteThreeUnknowns(const std::string& path) {
  TForcesTask task;
  THeaderRecord& h = task.Header;
  h.SetNewTaskDefaults();
  h.SetNText("3");
  h.SetMText("3");
  h.SetVText("1");
  h.SetKinds(kKindForces);
  h.SetNBText("1");
  h.SetFlexMode(1);
  std::string reason;
  ASSERT_TRUE(DeriveCounts(task.Header, task.Second, task.Counts, reason)) << reason;
  task.Counts.MaxOrder = 3;
  for (TInputArray which : kInputArrays) {
    const TInputArrayLayout a = InputArrayLayout(which, task.Counts);
    if (a.Needed) NewArray(task.Array(which), a.Rows, a.Cols, a.IsInteger, a.Delta);
  }
  SetIntElem(1, 1, 3, task.Orders);
  for (int i = 1; i <= 3; ++i) SetElem(i, i, 1, task.L);
  SetElem(1, 1, -180, task.LS);
  SetElem(1, 1, 6, task.Lengths);
  SetElem(1, 1, 1, task.Rigidities);
  FormFlexibilityBlocks(task);
  ASSERT_TRUE(SaveForcesTask(path, task));
}

TEST(ForcesEntries, ACorrectionToMoreUnknownsKeepsTheColumnsAndShowsTheNewOneAsZeros) {
  TForcesScreen s;
  WriteThreeUnknowns(s.Path("T.dat"));
  const std::string stored = ReadBytes(s.Dir / "T.dat");
  EXPECT_FALSE(s.Run(
      {Message("Внимание", "ТРЕБУЕТСЯ ИСПРАВЛЯТЬ ДАННЫЕ?", kbEnter),
       In("ВВОД ДАННЫХ",
          [](TVirtualTerminal& t) {
            EXPECT_EQ(Lines()[2]->GetText(), "3");
            t.PushText("\t\t4\r");
          }),
       ExpectPage({"       3"}, kbEnter), ExpectPage({"   1.000", "   0.000", "   0.000"}, kbEnter),
       ExpectPage({"   0.000", "   1.000", "   0.000"}, kbEnter),
       ExpectPage({"   0.000", "   0.000", "   1.000"}, kbEnter),
       In("ЗНАЧЕНИЯ ЭЛЕМЕНТОВ МАТРИЦЫ",
          [](TVirtualTerminal& t) {
            EXPECT_NE(t.Find("СТОЛБЕЦ - 4").X, -1) << t.Dump();
            EXPECT_NE(t.Find("РАЗМЕРНОСТЬЮ 3x4").X, -1) << t.Dump();
            EXPECT_EQ(Shown(), (std::vector<std::string>{"   0.000", "   0.000", "   0.000"}));
            EXPECT_NE(t.Find("Сохранить").X, -1);
            t.PushKey(kbEsc);
          })},
      [&s] { return ForcesOldDataEntry(s.Path("T.dat"), s.Path("T.txt")); }));
  // Abandoned: the stored task is as it was, with no backup and no report.
  EXPECT_EQ(Files(s), std::vector<std::string>{"T.dat"});
  EXPECT_EQ(ReadBytes(s.Dir / "T.dat"), stored);
}

TEST(ForcesEntries, OldDataWithoutCorrectionIsSavedAgainAfterTheBackup) {
  TForcesScreen s;
  WriteThreeUnknowns(s.Path("T.dat"));
  const std::string stored = ReadBytes(s.Dir / "T.dat");
  EXPECT_TRUE(s.Run({Message("Внимание", "ТРЕБУЕТСЯ ИСПРАВЛЯТЬ ДАННЫЕ?", kbTab),
                     [](TVirtualTerminal& t) { t.PushKey(kbEnter); }},  // "Нет"
                    [&s] { return ForcesOldDataEntry(s.Path("T.dat"), s.Path("T.txt")); }));
  EXPECT_EQ(Files(s), (std::vector<std::string>{"T.bak", "T.dat", "T.txt"}));
  EXPECT_EQ(ReadBytes(s.Dir / "T.bak"), stored);
  EXPECT_EQ(ReadBytes(s.Dir / "T.dat"), stored);
}

// Esc on the correction question abandons the task, as in every other window: the data file
// stays as it was, with no backup and no report.
TEST(ForcesEntries, EscOnTheCorrectionQuestionAbandonsTheTask) {
  TForcesScreen s;
  WriteThreeUnknowns(s.Path("T.dat"));
  const std::string stored = ReadBytes(s.Dir / "T.dat");
  EXPECT_FALSE(s.Run({Message("Внимание", "ТРЕБУЕТСЯ ИСПРАВЛЯТЬ ДАННЫЕ?", kbEsc)},
                     [&s] { return ForcesOldDataEntry(s.Path("T.dat"), s.Path("T.txt")); }));
  EXPECT_EQ(Files(s), std::vector<std::string>{"T.dat"});
  EXPECT_EQ(ReadBytes(s.Dir / "T.dat"), stored);
}

}  // namespace
}  // namespace forces_dialogs_test
