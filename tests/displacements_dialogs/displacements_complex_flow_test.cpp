// The displacement-method program reached as the student reaches it: the menu
// "~4~ Метод перемещений", the file dialog and the results-file question, the input, the report
// in a window on the desktop; then the same task corrected from the old-data item.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "base/cp866.h"
#include "displacements/displacements_data_file.h"
#include "displacements_screen.h"
#include "program_run.h"

namespace displacement_dialogs_test {
namespace {

class DisplacementComplexFlow : public DisplacementScreen {
 protected:
  DisplacementComplexFlow() { Complex(); }
};

// The menu "~4~ Метод перемещений" and its item 1 (new data) or 2 (old data).
TStep Menu(const char* item) {
  return [item](TVirtualTerminal& t) {
    t.PushKey(kbF10);
    t.PushText("4");
    t.PushText(item);
  };
}

// The worked example of the instruction text, as its "Как это набрать" block types it: a
// two-span beam, one unknown, two variants, combinations formed automatically.
THeaderInput BeamHeader() {
  THeaderInput h;
  h.Group = "ПГС-1";
  h.Surname = "Иванов";
  h.Nk = "1";
  h.V = "2";
  h.M = "2";
  h.Ma = "4";
  h.Combinations = 1;
  return h;
}

std::vector<TStep> BeamInput() {
  return {
      Header(BeamHeader()),
      Page("П(2)", {"2", "2"}, kSave),
      Page("T(2)", {"2", "2"}, kSave),
      Page("L2", {"6", "6"}, kSave),
      Page("С2", {"1", "1"}, kSave),
      Page("[a]", {"1", "0", "1", "0"}, kSave),
      Page("[SF]", {"0", "0", "-36", "-18"}, kNext),
      Page("[SF]", {"36", "18", "0", "0"}, kSave),
  };
}

TEST_F(DisplacementComplexFlow, NewTaskFromTheMenuToTheReportWindow) {
  std::vector<TStep> steps = {
      Menu("1"),
      test_support::TypeInFileDialog("Имя Нового файла", "BEAM"),
      Answer("BEAM.txt ?"),
  };
  for (TStep& step : BeamInput()) steps.push_back(std::move(step));
  steps.push_back([this](TVirtualTerminal& t) {
    const std::vector<TTextFileWindow*> windows = ReportWindows();
    ASSERT_EQ(windows.size(), 1u) << t.Dump();
    EXPECT_NE(windows[0]->Title.find("BEAM.txt"), std::string::npos) << windows[0]->Title;
    App->Redraw();
    EXPECT_NE(t.Find("ДЛЯ КОНТРОЛЯ: ИСХОДНЫЕ ДАННЫЕ ЗАДАЧИ").X, -1) << t.Dump();
  });
  RunComplex(std::move(steps));
  EXPECT_EQ(DataFileName, (Dir.Path() / "BEAM.dat").string());

  // The instruction text quotes lines of this report (its lines marked "@"): each stands in it.
  const std::string report = ReadBytes(Dir / "BEAM.txt");
  const std::string utf8 = Cp866ToUtf8(report);
  std::istringstream instruction(
      ReadBytes(std::filesystem::path(STROYMEH_SOURCE_DIR) / "data" / "Insgav.txt"));
  int quoted = 0;
  for (std::string line; std::getline(instruction, line);) {
    if (line.empty() || line[0] != '@') continue;
    ++quoted;
    EXPECT_NE(utf8.find(line.substr(1)), std::string::npos) << line;
  }
  EXPECT_GT(quoted, 5);

  // The saved task gives the same report through `stroymeh compute`.
  const test_support::TProgramRun run = test_support::RunProgram(
      {"compute", (Dir / "BEAM.dat").string(), (Dir / "AGAIN.txt").string()});
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_TRUE(test_support::SameReport(report, ReadBytes(Dir / "AGAIN.txt")));
}

// Old data corrected: the loaded header and arrays are shown, the data file becomes the backup
// (.bak in the current folder) and the corrected task is written under its name.
TEST_F(DisplacementComplexFlow, OldDataCorrectedLeavesTheBackup) {
  std::vector<TStep> steps = {Menu("1"), test_support::TypeInFileDialog("Имя Нового файла", "BEAM"),
                              Answer("BEAM.txt ?")};
  for (TStep& step : BeamInput()) steps.push_back(std::move(step));
  steps.push_back([](TVirtualTerminal& t) { t.PushKey(kbF2); });  // close the report window
  RunComplex(std::move(steps));
  const std::string original = ReadBytes(Dir / "BEAM.dat");
  ASSERT_FALSE(original.empty());

  RunComplex({
      Menu("2"),
      test_support::TypeInFileDialog("Имя файла данных", "BEAM"),
      Answer("BEAM.txt ?"),
      [](TVirtualTerminal& t) {
        EXPECT_NE(StaticTexts().find("\r\r\x03ТРЕБУЕТСЯ ИСПРАВЛЯТЬ ДАННЫЕ?"), std::string::npos)
            << t.Dump();
        Click(t, "Да");
      },
      [](TVirtualTerminal& t) {
        ASSERT_EQ(TopTitle(), "ВВОД ДАННЫХ") << t.Dump();
        EXPECT_EQ(LineTexts(),
                  std::vector<std::string>({"ПГС-1", "Иванов", "1", "2", "2", "4", "0"}));
        t.PushKey(kbEnter);
      },
      Page("П(2)", {}, kSave),
      Page("T(2)", {}, kSave),
      Page("L2", {"6", "8"}, kSave),  // the second span made longer
      Page("С2", {}, kSave),
      Page("[a]", {}, kSave),
      [](TVirtualTerminal& t) {
        EXPECT_EQ(LineTexts()[2], " -36.000") << t.Dump();
        Click(t, kNext);
      },
      Page("[SF]", {}, kSave),
      [](TVirtualTerminal& t) { ASSERT_EQ(ReportWindows().size(), 1u) << t.Dump(); },
  });
  EXPECT_EQ(ReadBytes(Dir / "BEAM.bak"), original);
  TDisplacementTask corrected;
  ASSERT_TRUE(LoadDisplacementTask((Dir / "BEAM.dat").string(), corrected));
  EXPECT_EQ(GetElem(2, 1, corrected.Arrays.Lengths), 8.0);
  corrected.Arrays.DisposeAll();
}

// Old data not corrected ("Нет"): the arrays the file does not hold ([So] of a task through [K])
// are made, the file becomes the backup and is written again, and the report is the same as
// before. A correction abandoned with Esc, in the input or on the question itself, leaves the
// data file as it was and makes no backup.
TEST_F(DisplacementComplexFlow, OldDataUncorrectedOrAbandoned) {
  std::vector<TStep> steps = {Menu("1"), test_support::TypeInFileDialog("Имя Нового файла", "BEAM"),
                              Answer("BEAM.txt ?")};
  for (TStep& step : BeamInput()) steps.push_back(std::move(step));
  steps.push_back([](TVirtualTerminal& t) { t.PushKey(kbF2); });
  RunComplex(std::move(steps));
  const std::string original = ReadBytes(Dir / "BEAM.dat");
  const std::string report = ReadBytes(Dir / "BEAM.txt");

  RunComplex({
      Menu("2"),
      test_support::TypeInFileDialog("Имя файла данных", "BEAM"),
      Answer("BEAM.txt ?"),
      [](TVirtualTerminal& t) {
        EXPECT_EQ(TopTitle(), "Внимание") << t.Dump();  // a question, not an error
        Click(t, "Нет");
      },
      [](TVirtualTerminal& t) { ASSERT_EQ(ReportWindows().size(), 1u) << t.Dump(); },
      [](TVirtualTerminal& t) { t.PushKey(kbF2); },
  });
  EXPECT_EQ(ReadBytes(Dir / "BEAM.bak"), original);
  EXPECT_EQ(ReadBytes(Dir / "BEAM.dat"), original);
  EXPECT_TRUE(test_support::SameReport(report, ReadBytes(Dir / "BEAM.txt")));

  std::filesystem::remove(Dir / "BEAM.bak");
  std::filesystem::remove(Dir / "BEAM.txt");
  RunComplex({
      Menu("2"),
      test_support::TypeInFileDialog("Имя файла данных", "BEAM"),
      Answer("BEAM.txt ?"),
      [](TVirtualTerminal& t) { Click(t, "Да"); },
      [](TVirtualTerminal& t) {
        ASSERT_EQ(TopTitle(), "ВВОД ДАННЫХ") << t.Dump();
        t.PushKey(kbEsc);
      },
      [](TVirtualTerminal& t) { EXPECT_TRUE(ReportWindows().empty()) << t.Dump(); },
  });
  EXPECT_EQ(ReadBytes(Dir / "BEAM.dat"), original);
  EXPECT_FALSE(std::filesystem::exists(Dir / "BEAM.bak"));
  EXPECT_FALSE(std::filesystem::exists(Dir / "BEAM.txt"));

  RunComplex({
      Menu("2"),
      test_support::TypeInFileDialog("Имя файла данных", "BEAM"),
      Answer("BEAM.txt ?"),
      [](TVirtualTerminal& t) {
        EXPECT_NE(StaticTexts().find("ТРЕБУЕТСЯ ИСПРАВЛЯТЬ ДАННЫЕ?"), std::string::npos)
            << t.Dump();
        t.PushKey(kbEsc);
      },
      [](TVirtualTerminal& t) { EXPECT_TRUE(ReportWindows().empty()) << t.Dump(); },
  });
  EXPECT_EQ(ReadBytes(Dir / "BEAM.dat"), original);
  EXPECT_FALSE(std::filesystem::exists(Dir / "BEAM.bak"));
  EXPECT_FALSE(std::filesystem::exists(Dir / "BEAM.txt"));
}

}  // namespace
}  // namespace displacement_dialogs_test
