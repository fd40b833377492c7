// The force-method program reached as the student reaches it: F3 and the menu "3 Метод сил",
// the file dialog and the results-file question, the input dialogs, and the report in a window on
// the desktop; the data file it saved gives the same report through `stroymeh compute`.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "base/cp866.h"
#include "forces_screen.h"
#include "program_run.h"
#include "shell/shell_state.h"
#include "shell/text_file_window.h"

namespace forces_dialogs_test {
namespace {

std::vector<TTextFileWindow*> ResultWindows() {
  std::vector<TTextFileWindow*> out;
  for (TView* v : TProgram::Desktop->Subviews())
    if (auto* w = dynamic_cast<TTextFileWindow*>(v)) out.push_back(w);
  return out;
}

TStep ReportWindow(const std::string& fragment) {
  return [fragment](TVirtualTerminal& t) {
    const auto windows = ResultWindows();
    ASSERT_EQ(windows.size(), 1u) << t.Dump();
    EXPECT_NE(windows[0]->Title.find("EXAMPLE.txt"), std::string::npos) << windows[0]->Title;
    TProgram::Application->Redraw();
    EXPECT_NE(t.Find(fragment).X, -1) << t.Dump();
  };
}

// `stroymeh compute` of the data file into a report of its own.
std::string ComputedReport(const TForcesScreen& s, const std::string& data) {
  const std::string out = s.Path("computed.txt");
  const test_support::TProgramRun run = test_support::RunProgram({"compute", s.Path(data), out});
  EXPECT_EQ(run.Status, 0) << run.Err;
  return ReadBytes(out);
}

std::filesystem::path ExampleData() { return TestData() / "examples" / "forces.dat"; }

// The worked example of the instruction, keyed in as its "Как это набрать" block says.
std::vector<TStep> TypeTheExample() {
  return {
      In("ВВОД ДАННЫХ",
         [](TVirtualTerminal& t) {
           EXPECT_EQ(FocusedNumber(), 1);
           t.PushText("СТ-21\tСтудентов\t1\t3\t1\t1\t");
           t.PushKey(kbDown);
           t.PushText(" ");
           t.PushKey(kbDown);
           t.PushText(" ");
           t.PushText("\t\t\t1\t");
           t.PushKey(kbDown);
           t.PushKey(kbEnter);
         }),
      Page({"3"}),
      Page({"6", "3", "0"}),
      Page({"-180", "-45", "0"}),
      Page({"1", "1", "1"}),
      Page({"6"}),
      Page({"1"}),
  };
}

TEST(ForcesComplexFlow, F3TypesTheWorkedExampleAndComputeGivesTheSameReport) {
  TForcesScreen s;
  std::vector<TStep> steps = {
      [](TVirtualTerminal& t) { t.PushKey(kbF3); },
      test_support::TypeInFileDialog("Имя Нового файла", "EXAMPLE"),
      Message("Внимание", "EXAMPLE.txt ?"),
  };
  for (TStep& step : TypeTheExample()) steps.push_back(std::move(step));
  steps.push_back(ReportWindow("ДЛЯ КОНТРОЛЯ: ИСХОДНЫЕ ДАННЫЕ ЗАДАЧИ"));
  s.RunComplex(steps);

  EXPECT_EQ(DataFileName, s.Path("EXAMPLE.dat"));
  // Typed in, the example is the very data file the instruction's example is checked against.
  EXPECT_EQ(ReadBytes(s.Dir / "EXAMPLE.dat"), ReadBytes(ExampleData()));
  const std::string report = ReadBytes(s.Dir / "EXAMPLE.txt");
  EXPECT_TRUE(SameReport(ComputedReport(s, "EXAMPLE.dat"), report));

  // The report lines the instruction quotes (its lines marked "@") stand in it.
  const std::string text = Cp866ToUtf8(report);
  std::istringstream instruction(
      ReadBytes(std::filesystem::path(STROYMEH_SOURCE_DIR) / "data" / "InstKvin.txt"));
  int quoted = 0;
  for (std::string line; std::getline(instruction, line);) {
    if (line.empty() || line[0] != '@') continue;
    ++quoted;
    EXPECT_NE(text.find(line.substr(1)), std::string::npos) << line;
  }
  EXPECT_GT(quoted, 0);
}

TEST(ForcesComplexFlow, OldDataFromTheMenuIsCorrectedAndLeavesTheBackup) {
  TForcesScreen s;
  WriteBytes(s.Dir / "EXAMPLE.dat", ReadBytes(ExampleData()));
  s.RunComplex({
      [](TVirtualTerminal& t) {
        t.PushKey(kbF10);
        t.PushText("3");  // "~3~ Метод сил"
        t.PushText("2");  // "~2~ Со старыми данными"
      },
      test_support::TypeInFileDialog("Имя файла данных", "EXAMPLE"),
      Message("Внимание", "EXAMPLE.txt ?"),
      Message("Внимание", "ТРЕБУЕТСЯ ИСПРАВЛЯТЬ ДАННЫЕ?"),
      In("ВВОД ДАННЫХ",
         [](TVirtualTerminal& t) {
           EXPECT_EQ(Lines()[1]->GetText(), "Студентов");
           t.PushKey(kbEnter);
         }),
      Page({"3"}),
      Page({"6", "3", "0"}),
      Page({"-360", "-90", "0"}),  // the load doubled
      Page({"1", "1", "1"}),
      Page({"6"}),
      Page({"1"}),
      ReportWindow("ДЛЯ КОНТРОЛЯ: ИСХОДНЫЕ ДАННЫЕ ЗАДАЧИ"),
  });
  EXPECT_EQ(ReadBytes(s.Dir / "EXAMPLE.bak"), ReadBytes(ExampleData()));
  const std::string report = ReadBytes(s.Dir / "EXAMPLE.txt");
  EXPECT_NE(Cp866ToUtf8(report).find("X1   !   45.0000  !"), std::string::npos);
  EXPECT_TRUE(SameReport(ComputedReport(s, "EXAMPLE.dat"), report));
}

// A refused pivot ends the run, not the complex: after its message the report as far as it got
// is shown in its window, the data file is saved, and the next command works.
TEST(ForcesComplexFlow, ARefusedPivotEndsTheRunAndTheComplexGoesOn) {
  TForcesScreen s;
  WriteBytes(s.Dir / "PIVOT.dat", ReadBytes(TestData() / "forces" / "refused_pivot.dat"));
  s.RunComplex({
      [](TVirtualTerminal& t) {
        t.PushKey(kbF10);
        t.PushText("3");  // "~3~ Метод сил"
        t.PushText("2");  // "~2~ Со старыми данными"
      },
      test_support::TypeInFileDialog("Имя файла данных", "PIVOT"),
      Message("Внимание", "PIVOT.txt ?"),
      Message("Внимание", "ТРЕБУЕТСЯ ИСПРАВЛЯТЬ ДАННЫЕ?", kbTab),
      [](TVirtualTerminal& t) { t.PushKey(kbEnter); },  // "Нет"
      Message("Ошибка", "НЕПОЛОЖИТЕЛЬНОСТИ КОЭФФИЦИЕНТА D( 2, 2)"),
      [](TVirtualTerminal& t) {
        EXPECT_EQ(ResultWindows().size(), 1u);
        EXPECT_NE(t.Find("ДЛЯ КОНТРОЛЯ").X, -1) << t.Dump();
        EXPECT_NE(t.Find("1 Сервис").X, -1) << t.Dump();
        t.PushKey(kbF7);  // the rules: the complex answers (no instruction files here)
      },
      Message("Ошибка", "Prawila.doc не существует"),
  });
  EXPECT_TRUE(std::filesystem::exists(s.Dir / "PIVOT.bak"));
  EXPECT_NE(Cp866ToUtf8(ReadBytes(s.Dir / "PIVOT.txt")).find("ДЛЯ КОНТРОЛЯ"), std::string::npos);
}

}  // namespace
}  // namespace forces_dialogs_test
