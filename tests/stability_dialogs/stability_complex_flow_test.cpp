// The stability program reached as the student reaches it: from the complex's menu
// "~5~ Устойчивость", through the file dialog and the results-file question, the input dialogs
// and the progress messages of the solution, to the report in a window on the desktop; the data
// file it saved gives the same report through `stroymeh compute`, and a correction of it leaves
// the backup.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "base/cp866.h"
#include "common/dialogs/diagram_window.h"
#include "shell/complex_app.h"
#include "shell/shell_state.h"
#include "shell/text_file_window.h"
#include "stability/dialogs/stability_entries.h"
#include "stability/stability_data_file.h"
#include "stability_steps.h"
#include "task_builder.h"

namespace stability_dialogs_test {
namespace {

using test_support::ReadBytes;
using test_support::SameReport;
using test_support::WriteBytes;

std::filesystem::path GoldenDir() {
  return std::filesystem::path(STROYMEH_TEST_DATA) / "stability";
}

// The complex with the stability entries, on the shared screen fixture.
class TComplexScreen : public TScreen {
 public:
  TComplexScreen() {
    DataFileName.clear();
    ResultFileName.clear();
    WindowNumber = 1;
    MakeApp<TComplexApp>(false);
  }
  ~TComplexScreen() override { App.reset(); }
  // The complex's event loop through the steps, then Alt+X.
  void Run(std::vector<TStep> steps) {
    Then(std::move(steps));
    RunApp();
  }
  static std::vector<TTextFileWindow*> ResultWindows() {
    std::vector<TTextFileWindow*> out;
    for (TView* v : TProgram::Desktop->Subviews())
      if (auto* w = dynamic_cast<TTextFileWindow*>(v)) out.push_back(w);
    return out;
  }
};

TStep Menu(const std::string& item) {
  return [item](TVirtualTerminal& t) {
    t.PushKey(kbF10);
    t.PushText("5");  // "~5~ Устойчивость"
    t.PushText(item);
  };
}

TStep Press(uint16_t key) {
  return [key](TVirtualTerminal& t) { t.PushKey(key); };
}

TStep ResultWindowOn(const std::string& name) {
  return [name](TVirtualTerminal& t) {
    const auto windows = TComplexScreen::ResultWindows();
    ASSERT_EQ(windows.size(), 1u) << t.Dump();
    EXPECT_NE(windows[0]->Title.find(name), std::string::npos) << windows[0]->Title;
    EXPECT_NE(t.Find("ДЛЯ КОНТРОЛЯ: ИСХОДНЫЕ ДАННЫЕ ЗАДАЧИ").X, -1) << t.Dump();
  };
}

std::string Number(double value) {
  char text[16];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

// The steps that type a task table from the header to the last column of [A].
std::vector<TStep> TypeTask(const stability_test::TTaskTable& task) {
  std::vector<TStep> steps;
  steps.push_back([task](TVirtualTerminal& t) {
    ASSERT_EQ(TopTitle(), "ВВОД ДАННЫХ") << t.Dump();
    t.PushText(task.Group + "\t" + task.Surname + "\t" + std::to_string(task.Unknowns) + "\t" +
               std::to_string(task.Types.size()) + "\r");
  });
  std::vector<std::string> types;
  for (int type : task.Types) types.push_back(std::to_string(type));
  steps.push_back(TypePage(types));
  for (const std::vector<double>* values : {&task.Forces, &task.Rigidities, &task.Lengths}) {
    std::vector<std::string> texts;
    for (double v : *values) texts.push_back(Number(v));
    steps.push_back(TypePage(texts));
  }
  for (int c = 0; c < task.Unknowns; ++c) {
    std::vector<std::string> column;
    for (const std::vector<double>& row : task.A) column.push_back(Number(row[size_t(c)]));
    steps.push_back(TypePage(column));
  }
  return steps;
}

struct TComputed {
  int Status;
  std::string Report;
  std::string Errors;
};

TComputed Compute(const std::filesystem::path& data, const std::filesystem::path& folder) {
  const auto report = folder / "computed.txt";
  const auto errors = folder / "computed.err";
  const std::string command = std::string("'") + STROYMEH_EXECUTABLE + "' compute '" +
                              data.string() + "' '" + report.string() + "' 2>'" + errors.string() +
                              "'";
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadBytes(report), ReadBytes(errors)};
}

TEST(StabilityComplexFlow, NewTaskFromTheMenuToTheReportWindow) {
  TComplexScreen c;
  const stability_test::TTaskTable portal = stability_test::GoldenTable("portal_frame");
  c.Run(Join({{Menu("1"), test_support::TypeInFileDialog("Имя Нового файла", "PORTAL"),
               Answer("Внимание", "PORTAL.txt ?", kbEnter)},
              TypeTask(portal),
              {ProgressMessage(1), ProgressMessage(2), ProgressMessage(3),
               ResultWindowOn("PORTAL.txt")}}));
  EXPECT_EQ(DataFileName, (c.Dir.Path() / "PORTAL.dat").string());
  // What was typed is the golden task, byte for byte, and so is its report.
  EXPECT_EQ(ReadBytes(c.Dir / "PORTAL.dat"), ReadBytes(GoldenDir() / "portal_frame.dat"));
  const std::string report = ReadBytes(c.Dir / "PORTAL.txt");
  EXPECT_TRUE(SameReport(ReadBytes(GoldenDir() / "portal_frame.txt"), report));

  test_support::TTempDir elsewhere;
  const TComputed computed = Compute(c.Dir / "PORTAL.dat", elsewhere.Path());
  EXPECT_EQ(computed.Status, 0) << computed.Errors;
  EXPECT_TRUE(SameReport(report, computed.Report));
  // compute keeps the progress notes for --verbose: a run that needs no answer says nothing.
  EXPECT_EQ(computed.Errors, "");
}

// The report's value of VCR ("VCR= 3.3506"), the number as the report prints it.
std::string ReportVcr(const std::string& report) {
  const std::string text = Cp866ToUtf8(report);
  const std::string mark = "КРИТИЧЕСКОЕ ЗНАЧЕНИЕ ПАРАМЕТРА V: VCR=";
  const size_t at = text.find(mark);
  if (at == std::string::npos) return "<no VCR in the report>";
  std::istringstream in(text.substr(at + mark.size()));
  std::string value;
  in >> value;
  return value;
}

// F11 in the report window of the run just made draws det R(V) of that run, VCR marked on it.
TEST(StabilityComplexFlow, F11InTheReportWindowDrawsTheRunsDiagram) {
  TComplexScreen c;
  const stability_test::TTaskTable portal = stability_test::GoldenTable("portal_frame");
  c.Run(Join(
      {{Menu("1"), test_support::TypeInFileDialog("Имя Нового файла", "PORTAL"),
        Answer("Внимание", "PORTAL.txt ?", kbEnter)},
       TypeTask(portal),
       {ProgressMessage(1), ProgressMessage(2), ProgressMessage(3), ResultWindowOn("PORTAL.txt"),
        [](TVirtualTerminal& t) {
          EXPECT_NE(t.Find("F11").X, -1) << t.Dump();
          t.PushKey(kbF11);
        },
        [&c](TVirtualTerminal& t) {
          const std::string vcr = ReportVcr(ReadBytes(c.Dir / "PORTAL.txt"));
          ASSERT_EQ(vcr, "3.3506");
          ASSERT_NE(dynamic_cast<TDiagramWindow*>(c.Desktop()->Current), nullptr) << t.Dump();
          EXPECT_TRUE(c.Shows("VCR=")) << t.Dump();
          EXPECT_TRUE(c.Shows(vcr)) << t.Dump();
          EXPECT_EQ(t.Find("Эпюры по этому отчету не построены").X, -1) << t.Dump();
        }}}));
}

TEST(StabilityComplexFlow, OldTaskCorrectedFromTheMenuLeavesTheBackup) {
  TComplexScreen c;
  const std::string golden = ReadBytes(GoldenDir() / "portal_frame.dat");
  WriteBytes(c.Dir / "PORTAL.dat", golden);
  c.Run({Menu("2"), test_support::TypeInFileDialog("Имя файла данных", "PORTAL"),
         Answer("Внимание", "PORTAL.txt ?", kbEnter),
         Answer("Внимание", "\r\r\x03ТРЕБУЕТСЯ ИСПРАВЛЯТЬ ДАННЫЕ?", kbEnter),
         [](TVirtualTerminal& t) {
           EXPECT_EQ(Lines()[1]->GetText(), "Кузнецов") << t.Dump();
           t.PushKey(kbEnter);
         },
         Press(kbEnter),                                      // types
         [](TVirtualTerminal& t) { t.PushText("\t1.5\r"); },  // coefficients: n(2) = 1.5
         Press(kbEnter), Press(kbEnter),                      // rigidities, lengths
         Press(kbEnter), Press(kbEnter), Press(kbEnter),      // [A]
         ProgressMessage(1), ProgressMessage(2), ProgressMessage(3), ResultWindowOn("PORTAL.txt")});
  EXPECT_EQ(ReadBytes(c.Dir / "PORTAL.bak"), golden);
  TStabilityTask task;
  ASSERT_TRUE(LoadStabilityTask((c.Dir / "PORTAL.dat").string(), task));
  EXPECT_EQ(GetElem(1, 2, task.ForceCoefficients), 1.5);
  EXPECT_NE(ReadBytes(c.Dir / "PORTAL.txt"), ReadBytes(GoldenDir() / "portal_frame.txt"));
}

// "Нет": no editing, but the data file still becomes the backup and is written again.
TEST(StabilityComplexFlow, OldTaskNotCorrectedIsStillBackedUpAndSaved) {
  TComplexScreen c;
  const std::string golden = ReadBytes(GoldenDir() / "portal_frame.dat");
  WriteBytes(c.Dir / "PORTAL.dat", golden);
  c.Run({Menu("2"), test_support::TypeInFileDialog("Имя файла данных", "PORTAL"),
         Answer("Внимание", "PORTAL.txt ?", kbEnter),
         [](TVirtualTerminal& t) {
           t.PushKey(kbTab);  // "Нет"
           t.PushKey(kbEnter);
         },
         ProgressMessage(1), ProgressMessage(2), ProgressMessage(3), ResultWindowOn("PORTAL.txt")});
  EXPECT_EQ(ReadBytes(c.Dir / "PORTAL.bak"), golden);
  EXPECT_EQ(ReadBytes(c.Dir / "PORTAL.dat"), golden);
  EXPECT_TRUE(
      SameReport(ReadBytes(GoldenDir() / "portal_frame.txt"), ReadBytes(c.Dir / "PORTAL.txt")));
}

// The keys of the worked example's "Как это набрать" block of the instruction text: one line a
// dialog page, the values and the keys between them from the value before the first "Tab" to
// "Enter".
std::vector<std::vector<std::string>> InstructionKeyLines() {
  std::istringstream doc(
      ReadBytes(std::filesystem::path(STROYMEH_SOURCE_DIR) / "data" / "Inbrusk.txt"));
  std::vector<std::vector<std::string>> lines;
  bool inBlock = false;
  for (std::string line; std::getline(doc, line);) {
    if (line.find("Как это набрать.") != std::string::npos) inBlock = true;
    if (!inBlock) continue;
    if (line.find("Три сообщения о ходе решения") != std::string::npos) break;
    std::istringstream in(line);
    std::vector<std::string> tokens;
    for (std::string token; in >> token;) tokens.push_back(token);
    const auto tab = std::find(tokens.begin(), tokens.end(), "Tab");
    const auto enter = std::find(tokens.begin(), tokens.end(), "Enter");
    if (tab == tokens.begin() || tab > enter || enter == tokens.end()) continue;
    // Values and keys in turn: value Tab value ... value Enter.
    std::vector<std::string> keys(tab - 1, enter + 1);
    bool alternate = keys.size() % 2 == 0;
    for (size_t i = 0; i < keys.size() && alternate; ++i) {
      const bool key = keys[i] == "Tab" || keys[i] == "Enter";
      alternate = key == (i % 2 == 1);
    }
    if (alternate) lines.push_back(keys);
  }
  return lines;
}

// A student who follows the instruction text alone types the example's data file.
TEST(StabilityComplexFlow, TheInstructionsExampleTypedAsItsTextSays) {
  TComplexScreen c;
  std::vector<TStep> pages;
  for (const std::vector<std::string>& keys : InstructionKeyLines()) {
    pages.push_back([keys](TVirtualTerminal& t) {
      for (const std::string& key : keys) {
        if (key == "Tab") {
          t.PushKey(kbTab);
        } else if (key == "Enter") {
          t.PushKey(kbEnter);
        } else {
          t.PushText(key);
        }
      }
    });
  }
  ASSERT_EQ(pages.size(), 7u);  // the header, four element pages, two columns of [A]
  c.Run(Join({{Menu("1"), test_support::TypeInFileDialog("Имя Нового файла", "STOIKA"),
               Answer("Внимание", "STOIKA.txt ?", kbEnter)},
              pages,
              {ProgressMessage(1), ProgressMessage(2), ProgressMessage(3),
               ResultWindowOn("STOIKA.txt")}}));
  EXPECT_EQ(ReadBytes(c.Dir / "STOIKA.dat"),
            ReadBytes(std::filesystem::path(STROYMEH_TEST_DATA) / "examples" / "stability.dat"));
}

}  // namespace
}  // namespace stability_dialogs_test
