// The arch program reached as the student reaches it: from the complex's status line (F4) and
// its menu "~2~ Арка", through the file dialog and the results-file question, the arch dialogs,
// to the report in a window on the desktop.
#include <gtest/gtest.h>

#include <sstream>

#include "arch/arch_program.h"
#include "arch/dialogs/arch_entries.h"
#include "arch_screen_fixture.h"
#include "base/cp866.h"
#include "common/dialogs/diagram_window.h"
#include "shell/complex_app.h"
#include "shell/shell_state.h"
#include "shell/text_file_window.h"
#include "view_lookup.h"

namespace arch_dialogs_test {
namespace {

// The complex with the arch program's entries, its state as at a start.
class TComplexScreen : public test_support::TScreen {
 public:
  TComplexScreen() {
    ArchTask() = TArchTask();
    ArchCollectionsExist = false;
    DataFileName.clear();
    ResultFileName.clear();
    WindowNumber = 1;
    MakeApp<TComplexApp>(false);
  }
  ~TComplexScreen() override {
    Term.WhenIdle = nullptr;
    App.reset();
    ArchTask() = TArchTask();
  }
  // Runs the complex's event loop through the steps, then quits.
  void Run(std::vector<TStep> steps) {
    Then(std::move(steps));
    RunApp();
  }
  static std::vector<TTextFileWindow*> ResultWindows() {
    return ViewsOf<TTextFileWindow>(TProgram::Desktop);
  }
};

TArchScreen::TStep Answer(const std::string& fragment, uint16_t key) {
  return [fragment, key](TVirtualTerminal& t) {
    EXPECT_NE(t.Find(fragment).X, -1) << t.Dump();
    t.PushKey(key);
  };
}

TEST(ArchComplexFlow, F4TypesTheWorkedExampleAndShowsTheReportOnTheDesktop) {
  TComplexScreen c;
  c.Run({
      [](TVirtualTerminal& t) { t.PushKey(kbF4); },
      test_support::TypeInFileDialog("Имя Нового файла", "EXAMPLE"),
      Answer("EXAMPLE.txt ?", kbEnter),
      [](TVirtualTerminal& t) {
        ASSERT_EQ(TArchScreen::TopTitle(), "ВВОД ДАННЫХ");
        t.PushText("СТ-21\tИванов\t\t\t");
        t.PushKey(kbDown);  // symmetric
        t.PushKey(kbTab);
        t.PushKey(kbDown);  // one level
        t.PushKey(kbTab);
        t.PushKey(kbDown);  // vertical support axis
        t.PushText("\t20\t5\t1\r");
      },
      [](TVirtualTerminal& t) {
        // The status line of the dialogs' controls: help and the hint only.
        EXPECT_NE(t.Find("Tab/Shift-Tab").X, -1) << t.Dump();
        t.PushText("1\t0\t0\t0\r");
      },
      [](TVirtualTerminal& t) { t.PushText("10\t5\r"); },
      [&c](TVirtualTerminal& t) {
        const auto windows = TComplexScreen::ResultWindows();
        ASSERT_EQ(windows.size(), 1u) << t.Dump();
        EXPECT_NE(windows[0]->Title.find("EXAMPLE.txt"), std::string::npos) << windows[0]->Title;
        c.App->Redraw();
        EXPECT_NE(t.Find("ИСХОДНЫЕ ДАННЫЕ:").X, -1) << t.Dump();
        EXPECT_NE(t.Find("АРКА ПАРАБОЛИЧЕСКАЯ (IND = 1)").X, -1) << t.Dump();
      },
  });
  EXPECT_TRUE(ArchCollectionsExist);
  EXPECT_EQ(DataFileName, (c.Dir.Path() / "EXAMPLE.dat").string());
  EXPECT_EQ(ReadBytes(c.Dir / "EXAMPLE.dat"), ReadBytes(GoldenDir() / "example.dat"));
  EXPECT_TRUE(SameReport(ReadBytes(GoldenDir() / "example.txt"), ReadBytes(c.Dir / "EXAMPLE.txt")));

  // The instruction text quotes lines of this report (its lines marked "@"): each stands in it.
  const std::string report = Cp866ToUtf8(ReadBytes(c.Dir / "EXAMPLE.txt"));
  std::istringstream instruction(
      ReadBytes(std::filesystem::path(STROYMEH_SOURCE_DIR) / "data" / "Instr.txt"));
  int quoted = 0;
  for (std::string line; std::getline(instruction, line);) {
    if (line.empty() || line[0] != '@') continue;
    ++quoted;
    EXPECT_NE(report.find(line.substr(1)), std::string::npos) << line;
  }
  EXPECT_GT(quoted, 0);
}

TEST(ArchComplexFlow, OldDataFromTheMenuIsCorrectedAndLeavesTheBackup) {
  TComplexScreen c;
  WriteBytes(c.Dir / "EXAMPLE.dat", ReadBytes(GoldenDir() / "example.dat"));
  c.Run({
      [](TVirtualTerminal& t) {
        t.PushKey(kbF10);
        t.PushText("2");  // "~2~ Арка"
        t.PushText("2");  // "~2~ Со старыми данными..."
      },
      test_support::TypeInFileDialog("Имя файла данных", "EXAMPLE"),
      Answer("EXAMPLE.txt ?", kbEnter),
      Answer("ТРЕБУЕТСЯ ИСПРАВЛЯТЬ ДАННЫЕ?", kbEnter),
      [](TVirtualTerminal& t) {
        ASSERT_EQ(TArchScreen::TopTitle(), "ВВОД ДАННЫХ");
        EXPECT_EQ(TArchScreen::Lines()[2]->GetText(), "20");
        t.PushKey(kbEnter);
      },
      [](TVirtualTerminal& t) { t.PushKey(kbEnter); },
      [](TVirtualTerminal& t) { t.PushText("20\r"); },
      [](TVirtualTerminal& t) {
        ASSERT_EQ(TComplexScreen::ResultWindows().size(), 1u) << t.Dump();
      },
  });
  EXPECT_EQ(ReadBytes(c.Dir / "EXAMPLE.bak"), ReadBytes(GoldenDir() / "example.dat"));
  const std::string report = Cp866ToUtf8(ReadBytes(c.Dir / "EXAMPLE.txt"));
  EXPECT_NE(report.find("F( 1)= 20.00"), std::string::npos);
}

// The diagram window in front, or nullptr.
TDiagramWindow* DiagramInFront() {
  return dynamic_cast<TDiagramWindow*>(TProgram::Desktop->Current);
}

TEST(ArchComplexFlow, TheResultsWindowNamesF11AndTheMenuDrawsAnyArchDataFile) {
  TComplexScreen c;
  WriteBytes(c.Dir / "EXAMPLE.dat", ReadBytes(GoldenDir() / "example.dat"));
  c.Run({
      [](TVirtualTerminal& t) {
        t.PushKey(kbF10);
        t.PushText("2");  // "~2~ Арка"
        t.PushText("2");  // "~2~ Со старыми данными..."
      },
      test_support::TypeInFileDialog("Имя файла данных", "EXAMPLE"),
      Answer("EXAMPLE.txt ?", kbEnter),
      Answer("ТРЕБУЕТСЯ ИСПРАВЛЯТЬ ДАННЫЕ?", kbTab),
      [](TVirtualTerminal& t) { t.PushKey(kbEnter); },  // "Нет": the report at once
      [](TVirtualTerminal& t) {
        ASSERT_EQ(TComplexScreen::ResultWindows().size(), 1u) << t.Dump();
        // The status line names the key of the diagrams.
        EXPECT_NE(t.Row(24).find("F11Эпюры"), std::string::npos) << t.Row(24);
        t.PushKey(kbF11);
      },
      [](TVirtualTerminal& t) {
        TDiagramWindow* w = DiagramInFront();
        ASSERT_NE(w, nullptr) << t.Dump();
        EXPECT_NE(w->Title.find("EXAMPLE.txt"), std::string::npos) << w->Title;
        EXPECT_NE(t.Find("C=0.0000").X, -1) << t.Dump();
        EXPECT_NE(t.Find("18.7500").X, -1) << t.Dump();
        EXPECT_EQ(t.Find("F11Эпюры").X, -1) << "not a key of the diagram window";
        t.PushKey(kbF2);  // closed
      },
      [](TVirtualTerminal& t) {
        EXPECT_EQ(DiagramInFront(), nullptr);
        t.PushKey(kbF10);
        t.PushText("2");  // "~2~ Арка"
        t.PushText("7");  // "~7~ Эпюры по файлу данных..."
      },
      test_support::TypeInFileDialog("Имя файла данных", "EXAMPLE"),
      [](TVirtualTerminal& t) {
        TDiagramWindow* w = DiagramInFront();
        ASSERT_NE(w, nullptr) << t.Dump();
        EXPECT_NE(w->Title.find("EXAMPLE.dat"), std::string::npos) << w->Title;
        t.PushText("q");
      },
      [](TVirtualTerminal& t) { EXPECT_NE(t.Find("-4.4721").X, -1) << t.Dump(); },
  });
  // Drawing from the data file only read it and left no report of its own.
  EXPECT_EQ(ReadBytes(c.Dir / "EXAMPLE.dat"), ReadBytes(GoldenDir() / "example.dat"));
  EXPECT_FALSE(std::filesystem::exists(c.Dir / "EXAMPLE.bak"));
}

}  // namespace
}  // namespace arch_dialogs_test
