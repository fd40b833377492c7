// Both task-run flows with a fake program entry: every question, every repeat and every cancel,
// the results file beside the data file, and the results window after a written report.
#include "framework/file_dialog.h"
#include "shell/shell_commands.h"
#include "shell/text_file_window.h"
#include "shell_fixture.h"

namespace {

// One screen of a flow: a file dialog with its label, or a message box with its title and
// text, and the answer given to it.
struct TScreenStep {
  // Steps() looks for What among the text on screen for a File and compares it with the top
  // window's title for a Box; Text is compared for a Box alone.
  enum { File, Box } Kind;
  std::string What;  // the file dialog's label, or the box's title
  std::string Text;  // the box's message as formatted ("{dir}" stands for the scratch folder)
  enum { Type, Yes, No, Esc, Ok } Reply;
  // Read when Reply is Type; the default lets the other initializers stop at Reply.
  std::string Typed = {};
};

// Text stays empty because a file dialog has no message to compare; the typed name may lack an
// extension or be a full path, and the flow completes it.
TScreenStep FileStep(const std::string& label, const std::string& typed) {
  return {TScreenStep::File, label, "", TScreenStep::Type, typed};
}
TScreenStep FileCancel(const std::string& label) {
  return {TScreenStep::File, label, "", TScreenStep::Esc};
}
// The enum has no name, so decltype on the member is how its type is spelled here.
TScreenStep Question(const std::string& text, decltype(TScreenStep::Reply) reply) {
  return {TScreenStep::Box, "Внимание", text, reply};
}

const std::string kNewDataLabel = "Имя Нового файла";
const std::string kOldDataLabel = "Имя файла данных";
const std::string kResultLabel = "Имя файла результатов счета";
const auto kYes = TScreenStep::Yes;
const auto kNo = TScreenStep::No;
const auto kEsc = TScreenStep::Esc;

// Takes the bare file name, such as "task.txt", where the builders below take a full path starting
// with "{dir}". The box text is compared whole, so the control characters and the spaces around
// the name are part of the expectation.
std::string ResultQuestion(const std::string& name) {
  return std::string("\r\003") + " Результат счета сохранить под именем" + "\r\003" +
         FormatStr(" %s ?", {name});
}
// Starts with \003 alone, while ResultExists starts with \r\003. The two must stay different,
// since Steps() compares the text character by character.
std::string DataExists(const std::string& path) {
  return "\003" + FormatStr("Файл данных с таким именем %s уже существует!", {path}) + "\r\003" +
         "Сохранить под старым именем?";
}
std::string ResultExists(const std::string& path) {
  return "\r\003" + FormatStr("Файл с таким именем %s уже существует!", {path}) + "\r\003" +
         "Сохранить под таким же именем?";
}
// An error box with no choice to make: after Ok the flow asks for the data file again, so a row
// that uses this step follows it with another FileStep or a FileCancel.
TScreenStep DataMissing(const std::string& path) {
  return {TScreenStep::Box, "Ошибка",
          "\003" + FormatStr("Файл данных с таким именем %s не существует", {path}),
          TScreenStep::Ok};
}

// Comes up when the results name equals the data file's path, whether the name was typed or
// derived. Data file notes.txt would give notes.txt as its default results name, so this box takes
// the place of the results question and the results dialog follows it.
TScreenStep ResultIsData(const std::string& path) {
  return {TScreenStep::Box, "Ошибка",
          "\r\003Отчет нельзя записать в файл данных\r\003" + path +
              "\r\003Выберите другое имя файла результатов.",
          TScreenStep::Ok};
}

// One row of the table: the command that starts the flow, the screens in the order they must
// appear, and the outcome.
struct TFlowCase {
  const char* Name;
  uint16_t Command;
  std::vector<TScreenStep> Steps;
  bool Called;  // the program's entry was called with these names
  // Data and Result may hold "{dir}" and are expanded before the comparison. Rows with Called
  // false leave them empty, and the test loop moves on before reading them.
  std::string Data = {};
  std::string Result = {};
};

class TaskFlowTest : public TShellTest {
 protected:
  // The files decide which questions the flows ask: old.dat exists for both the "already exists"
  // and the "open an old task" paths, old.txt and other.txt stand for earlier reports, and there
  // is no task.dat, so "task" counts as a new name.
  TaskFlowTest() {
    WriteFile("old.dat", "data");
    WriteFile("old.txt", "old report");
    WriteFile("other.txt", "other report");
    UseFake(kForcesScreen, Force);
    UseFake(kArchScreen, Arch);
    MakeApp();
  }
  // Puts the scratch folder, with a closing slash, in place of each "{dir}", so tables can be
  // written before the folder's path is known: "{dir}old.dat" becomes the folder followed by
  // "/old.dat". Text without the mark comes back unchanged.
  std::string Expand(std::string text) const {
    const std::string dir = Dir.Path().string() + "/";
    // The search restarts from the beginning after each replacement, so the loop ends only because
    // the folder's own path does not contain "{dir}". The 5 is the length of that mark.
    for (size_t at; (at = text.find("{dir}")) != std::string::npos;) text.replace(at, 5, dir);
    return text;
  }
  // Turns the screens into script steps that check each one and answer it.
  std::vector<TStep> Steps(const std::vector<TScreenStep>& screens, const std::string& name) {
    std::vector<TStep> steps;
    for (size_t i = 0; i < screens.size(); ++i) {
      // The lambda runs later, inside Command, when the loop index is gone, so the screen and its
      // label are captured by value. Screens are numbered from one in failure messages: "beam,
      // screen 1".
      steps.push_back([this, s = screens[i], where = name + ", screen " + std::to_string(i + 1)] {
        if (s.Kind == TScreenStep::File) {
          auto* dialog = dynamic_cast<TFileDialog*>(Top());
          // ASSERT returns from this lambda alone: the dialog is not dereferenced and no answer is
          // given, but the test body itself is not stopped here.
          ASSERT_NE(dialog, nullptr) << where << "\n" << Term.Dump();
          EXPECT_EQ(dialog->HelpCtx, hcFileDialog) << where;
          EXPECT_TRUE(OnScreen(s.What)) << where << "\n" << Term.Dump();
        } else {
          // Both box checks are EXPECTs, so a box with the wrong title or text is reported and
          // still gets its answer.
          EXPECT_EQ(TopTitle(), s.What) << where;
          EXPECT_EQ(BoxText(), Expand(s.Text)) << where;
        }
        switch (s.Reply) {
          case TScreenStep::Type:
            Type(s.Typed);
            break;
          case TScreenStep::Yes:
          // An Ok box is answered through the same helper as Yes.
          case TScreenStep::Ok:
            Yes();
            break;
          case TScreenStep::No:
            No();
            break;
          case TScreenStep::Esc:
            Escape();
            break;
        }
      });
    }
    return steps;
  }
  TFakeProgram Force;
  TFakeProgram Arch;
};

// Runs the rows one after another in a single application and scratch folder, so they are not
// independent: a report written by one row is still there for the next. A row that expects a typed
// results name to be new, such as "mine" or "report", needs a name no earlier row has written.
TEST_F(TaskFlowTest, EveryPathOfBothFlows) {
  // The rows also fix how names are completed: "task" becomes {dir}task.dat with task.txt offered
  // for the results, while "fresh.dat" keeps its extension. The offered results name is accepted
  // without an existence question, even for old.txt, which is there from the start; a name typed
  // into the results dialog is checked, and refusing it brings that dialog back.
  const TFlowCase cases[] = {
      {"new: cancel the data file", cmForceNew, {FileCancel(kNewDataLabel)}, false},
      {"new: a new name without extension, results beside it",
       cmForceNew,
       {FileStep(kNewDataLabel, "task"), Question(ResultQuestion("task.txt"), kYes)},
       true,
       "{dir}task.dat",
       "{dir}task.txt"},
      {"new: cancel the results question",
       cmForceNew,
       {FileStep(kNewDataLabel, "task"), Question(ResultQuestion("task.txt"), kEsc)},
       false},
      {"new: an existing data file kept under its name",
       cmForceNew,
       {FileStep(kNewDataLabel, "old"), Question(DataExists("{dir}old.dat"), kYes),
        Question(ResultQuestion("old.txt"), kYes)},
       true,
       "{dir}old.dat",
       "{dir}old.txt"},
      {"new: an existing data file refused, then another name",
       cmForceNew,
       {FileStep(kNewDataLabel, "old"), Question(DataExists("{dir}old.dat"), kNo),
        FileStep(kNewDataLabel, "fresh.dat"), Question(ResultQuestion("fresh.txt"), kYes)},
       true,
       "{dir}fresh.dat",
       "{dir}fresh.txt"},
      {"new: the existing-file question cancelled",
       cmForceNew,
       {FileStep(kNewDataLabel, "old"), Question(DataExists("{dir}old.dat"), kEsc)},
       false},
      {"new: another results file, then cancelled",
       cmForceNew,
       {FileStep(kNewDataLabel, "task"), Question(ResultQuestion("task.txt"), kNo),
        FileCancel(kResultLabel)},
       false},
      {"new: another results file that does not exist",
       cmForceNew,
       {FileStep(kNewDataLabel, "task"), Question(ResultQuestion("task.txt"), kNo),
        FileStep(kResultLabel, "mine")},
       true,
       "{dir}task.dat",
       "{dir}mine.txt"},
      {"new: existing results files refused, then one kept",
       cmForceNew,
       {FileStep(kNewDataLabel, "task"), Question(ResultQuestion("task.txt"), kNo),
        FileStep(kResultLabel, "old"), Question(ResultExists("{dir}old.txt"), kNo),
        FileStep(kResultLabel, "other"), Question(ResultExists("{dir}other.txt"), kYes)},
       true,
       "{dir}task.dat",
       "{dir}other.txt"},
      {"new: the existing-results question cancelled",
       cmForceNew,
       {FileStep(kNewDataLabel, "task"), Question(ResultQuestion("task.txt"), kNo),
        FileStep(kResultLabel, "old"), Question(ResultExists("{dir}old.txt"), kEsc)},
       false},
      {"new: a data file named .txt is not offered as its own results file",
       cmForceNew,
       {FileStep(kNewDataLabel, "notes.txt"), ResultIsData("{dir}notes.txt"),
        FileStep(kResultLabel, "notes.txt"), ResultIsData("{dir}notes.txt"),
        FileStep(kResultLabel, "report")},
       true,
       "{dir}notes.txt",
       "{dir}report.txt"},
      {"old: cancel the data file", cmForceOld, {FileCancel(kOldDataLabel)}, false},
      {"old: a missing data file is reported until one exists",
       cmForceOld,
       {FileStep(kOldDataLabel, "none"), DataMissing("{dir}none.dat"),
        FileStep(kOldDataLabel, "gone.dat"), DataMissing("{dir}gone.dat"),
        FileStep(kOldDataLabel, "old"), Question(ResultQuestion("old.txt"), kYes)},
       true,
       "{dir}old.dat",
       "{dir}old.txt"},
      {"old: a missing data file, then cancelled",
       cmForceOld,
       {FileStep(kOldDataLabel, "none"), DataMissing("{dir}none.dat"), FileCancel(kOldDataLabel)},
       false},
      {"old: the results question cancelled",
       cmForceOld,
       {FileStep(kOldDataLabel, "old"), Question(ResultQuestion("old.txt"), kEsc)},
       false},
      {"old: existing results refused, a new one chosen",
       cmForceOld,
       {FileStep(kOldDataLabel, "old"), Question(ResultQuestion("old.txt"), kNo),
        FileStep(kResultLabel, "old"), Question(ResultExists("{dir}old.txt"), kNo),
        FileStep(kResultLabel, "new")},
       true,
       "{dir}old.dat",
       "{dir}new.txt"},
      {"old: the data file itself refused as the results file, then cancelled",
       cmForceOld,
       {FileStep(kOldDataLabel, "old"), Question(ResultQuestion("old.txt"), kNo),
        FileStep(kResultLabel, "old.dat"), ResultIsData("{dir}old.dat"), FileCancel(kResultLabel)},
       false},
      {"arch: the same flows under its own commands",
       cmArchOld,
       {FileStep(kOldDataLabel, "old"), Question(ResultQuestion("old.txt"), kYes)},
       true,
       "{dir}old.dat",
       "{dir}old.txt"},
  };
  for (const TFlowCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The fakes outlive the row, so without clearing them the count below would include earlier
    // runs.
    Force.Calls.clear();
    Arch.Calls.clear();
    Command(c.Command, Steps(c.Steps, c.Name));
    // Picks the fake by the one arch command in the table; a row with another arch command would
    // need this choice extended.
    TFakeProgram& program = c.Command == cmArchOld ? Arch : Force;
    // The test stops here on a wrong count, because Calls[0] is read below for the rows that
    // expect a call.
    ASSERT_EQ(program.Calls.size(), c.Called ? 1u : 0u);
    // For a row of the Force program this demands that Arch was left alone.
    EXPECT_TRUE(Arch.Calls.empty() || &program == &Arch);
    const auto windows = Windows<TTextFileWindow>();
    if (!c.Called) {
      // Holds after a completed row only because that row removes its report window at the end of
      // the loop body.
      EXPECT_TRUE(windows.empty());
      continue;
    }
    const TFakeProgram::TCall& call = program.Calls[0];
    EXPECT_EQ(call.NewData, c.Command == cmForceNew);
    EXPECT_EQ(call.DataPath, Expand(c.Data));
    EXPECT_EQ(call.ResultPath, Expand(c.Result));
    // The shell's own record of the chosen names must agree with what the program was given, full
    // path included.
    EXPECT_EQ(DataFileName, call.DataPath);
    EXPECT_EQ(ResultFileName, call.ResultPath);
    // The report written is shown in a window over the whole desktop.
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->Title, call.ResultPath);
    EXPECT_EQ(windows[0]->GetBounds(), TProgram::Desktop->GetExtent());
    // In Turbo Vision this option is what makes the desktop include a window when it tiles or
    // cascades.
    EXPECT_TRUE(windows[0]->Options & ofTileable);
    // Leaves the desktop without text windows for the next row, which expects either none or
    // exactly one.
    TProgram::Desktop->Delete(windows[0]);
  }
  // The arch entry got the shell's flag by reference.
  EXPECT_TRUE(ArchCollectionsExist);
}

// Adds fakes for the two remaining programs and builds the application again, so that all four
// entries are watched and a command wired to the wrong one shows up as a call in another fake.
TEST_F(TaskFlowTest, EachTaskRunCommandReachesItsOwnProgram) {
  TFakeProgram displacement;
  TFakeProgram stability;
  UseFake(kDisplacementScreen, displacement);
  UseFake(kStabilityScreen, stability);
  MakeApp();
  const struct {
    uint16_t Command;
    TFakeProgram* Program;
    bool NewData;
  } cases[] = {
      {cmArchNew, &Arch, true},           {cmArchOld, &Arch, false},
      {cmForceNew, &Force, true},         {cmForceOld, &Force, false},
      {cmDisplNew, &displacement, true},  {cmDisplOld, &displacement, false},
      {cmStabilityNew, &stability, true}, {cmStabilityOld, &stability, false},
  };
  for (const auto& c : cases) {
    const std::string name = "command " + std::to_string(c.Command);
    SCOPED_TRACE(name);
    // All four are cleared, not just the expected one, since the loop after the command checks
    // that the other three stayed at zero.
    for (TFakeProgram* program : {&Arch, &Force, &displacement, &stability}) program->Calls.clear();
    // A new task in a file not there yet, an old one in the file that is.
    const std::string file = c.NewData ? "task" : "old";
    // "task" can be used again by each new-task row: the runs leave no task.dat behind, and a
    // task.txt left by an earlier row is the offered name, which is taken without an existence
    // question.
    Command(c.Command, Steps({FileStep(c.NewData ? kNewDataLabel : kOldDataLabel, file),
                              Question(ResultQuestion(file + ".txt"), kYes)},
                             name));
    for (TFakeProgram* program : {&Arch, &Force, &displacement, &stability})
      EXPECT_EQ(program->Calls.size(), program == c.Program ? 1u : 0u);
    // The loop above reports a wrong count without stopping, so this check guards the reads of
    // Calls[0].
    ASSERT_EQ(c.Program->Calls.size(), 1u);
    EXPECT_EQ(c.Program->Calls[0].NewData, c.NewData);
    EXPECT_EQ(c.Program->Calls[0].DataPath, Path(file + ".dat"));
    // Clears the desktop so that report windows do not pile up from row to row.
    for (TTextFileWindow* window : Windows<TTextFileWindow>()) TProgram::Desktop->Delete(window);
  }
}

// Answering No to the offered task.txt and then cancelling the results dialog runs nothing, yet
// both shared names keep their values, the refused default among them.
TEST_F(TaskFlowTest, TheNamesChosenSoFarStayAfterACancel) {
  Command(cmForceNew, Steps({FileStep(kNewDataLabel, "task"),
                             Question(ResultQuestion("task.txt"), kNo), FileCancel(kResultLabel)},
                            "cancel"));
  EXPECT_EQ(DataFileName, Path("task.dat"));
  EXPECT_EQ(ResultFileName, Path("task.txt"));
  EXPECT_TRUE(Force.Calls.empty());
}

// The data file is given by full path in a subfolder. The results name keeps the stem's case and
// replaces the extension, so BEAM.DAT gives BEAM.txt in tasks/, and no question is asked about the
// report already there.
TEST_F(TaskFlowTest, ResultsGoBesideTheDataFileAndReplaceAnOldReportThere) {
  WriteFile("tasks/BEAM.DAT", "data");
  WriteFile("tasks/BEAM.txt", "an older report");
  Force.Report = "..\r\nnew report\r\n";
  Command(cmForceOld, Steps({FileStep(kOldDataLabel, Path("tasks/BEAM.DAT")),
                             Question(ResultQuestion("BEAM.txt"), kYes)},
                            "beam"));
  ASSERT_EQ(Force.Calls.size(), 1u);
  EXPECT_EQ(Force.Calls[0].DataPath, Path("tasks/BEAM.DAT"));
  EXPECT_EQ(Force.Calls[0].ResultPath, Path("tasks/BEAM.txt"));
  // Comparing all the bytes shows that the older report was replaced and not appended to.
  EXPECT_EQ(test_support::ReadBytes(Path("tasks/BEAM.txt")), Force.Report);
}

// Three runs on the same task, told apart by what the fake does with the report: writes nothing,
// writes it whole, or begins it and fails. The window on other.txt is there to show that windows
// on other files are left alone.
TEST_F(TaskFlowTest, AReportWrittenAnewClosesTheWindowsOnItsOldText) {
  WriteFile("tasks/BEAM.DAT", "data");
  WriteFile("tasks/BEAM.txt", "..\r\nold figures\r\n");
  OpenTextFileWindow(Path("tasks/BEAM.txt"));
  OpenTextFileWindow(Path("other.txt"));
  ASSERT_EQ(Windows<TTextFileWindow>().size(), 2u);
  // A run that writes nothing leaves the old window, its file unchanged.
  Force.Written = false;
  Command(cmForceOld, Steps({FileStep(kOldDataLabel, Path("tasks/BEAM.DAT")),
                             Question(ResultQuestion("BEAM.txt"), kYes)},
                            "not written"));
  EXPECT_EQ(Windows<TTextFileWindow>().size(), 2u);
  // The corrected task is computed again: one window on BEAM.txt, with the new figures.
  Force.Written = true;
  Force.Report = "..\r\nnew figures\r\n";
  Command(cmForceOld, Steps({FileStep(kOldDataLabel, Path("tasks/BEAM.DAT")),
                             Question(ResultQuestion("BEAM.txt"), kYes)},
                            "corrected"));
  const auto windows = Windows<TTextFileWindow>();
  // Still two, because the old BEAM.txt window was closed and a new one opened. Its place after
  // other.txt, although it was opened first at the start, shows that it is a new window.
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_EQ(windows[0]->FileName, Path("other.txt"));
  EXPECT_EQ(windows[1]->FileName, Path("tasks/BEAM.txt"));
  EXPECT_TRUE(OnScreen("new figures"));
  EXPECT_FALSE(OnScreen("old figures"));
  // A run that fails after it began the report leaves no window on the old text either.
  Force.Written = false;
  // With Written false as well, the fake leaves part of a report behind and still counts as
  // failed.
  Force.WritesWhenFailing = true;
  Force.Report = "..\r\nhalf";
  Command(cmForceOld, Steps({FileStep(kOldDataLabel, Path("tasks/BEAM.DAT")),
                             Question(ResultQuestion("BEAM.txt"), kYes)},
                            "failed"));
  // The one left is other.txt: the window on the previous figures is closed and none is opened on
  // the unfinished report.
  EXPECT_EQ(Windows<TTextFileWindow>().size(), 1u);
}

// Two folder names of 60 letters with a slash between them make 121 characters, and "/task.txt"
// brings that to 130. The scratch folder in front takes the full path past 130, which the last
// check confirms, so a name cut short on the way would not match.
TEST_F(TaskFlowTest, NamesLongerThanAStringOfTheOldSystemReachTheProgramWhole) {
  const std::string folder = std::string(60, 'a') + "/" + std::string(60, 'b');
  WriteFile(folder + "/task.dat", "data");
  Command(cmForceOld, Steps({FileStep(kOldDataLabel, Path(folder + "/task.dat")),
                             Question(ResultQuestion("task.txt"), kYes)},
                            "long"));
  ASSERT_EQ(Force.Calls.size(), 1u);
  EXPECT_EQ(Force.Calls[0].DataPath, Path(folder + "/task.dat"));
  EXPECT_EQ(Force.Calls[0].ResultPath, Path(folder + "/task.txt"));
  EXPECT_GT(Force.Calls[0].ResultPath.size(), 130u);
}

TEST_F(TaskFlowTest, AReportNotWrittenLeavesTheDesktopAsItWas) {
  Force.Written = false;
  // Counts all the desktop's subviews, not just text windows, so a leftover view of another kind
  // would be noticed too.
  const size_t before = TProgram::Desktop->Subviews().size();
  Command(cmForceNew,
          Steps({FileStep(kNewDataLabel, "task"), Question(ResultQuestion("task.txt"), kYes)},
                "not written"));
  // The program was entered, so the unchanged desktop is due to the missing report and not to a
  // flow that ended early.
  EXPECT_EQ(Force.Calls.size(), 1u);
  EXPECT_EQ(TProgram::Desktop->Subviews().size(), before);
  // No window number was used up by the run either.
  EXPECT_EQ(WindowNumber, 1);
}

// A failed allocation anywhere in a run, as far as the flow: its message, and the complex goes
// on — the next run is made as ever.
TEST_F(TaskFlowTest, AFailedAllocationEndsTheRunAndTheComplexGoesOn) {
  Force.OutOfMemory = true;
  // The error box is written out as a braced step and comes after the results question, because
  // the shortage arises in the run itself, once both names are chosen.
  Command(cmForceNew, Steps({FileStep(kNewDataLabel, "task"),
                             Question(ResultQuestion("task.txt"), kYes),
                             {TScreenStep::Box, "Ошибка",
                              "\r\003Для решения задачи не хватает памяти!", TScreenStep::Ok}},
                            "out of memory"));
  EXPECT_EQ(Windows<TTextFileWindow>().size(), 0u);
  Force.OutOfMemory = false;
  Command(cmForceOld,
          Steps({FileStep(kOldDataLabel, "old"), Question(ResultQuestion("old.txt"), kYes)},
                "the next run"));
  // Calls is not cleared between the runs, so 2 counts the failed run as well as the good one.
  ASSERT_EQ(Force.Calls.size(), 2u);
  EXPECT_EQ(Windows<TTextFileWindow>().size(), 1u);
}

// Uses a hand-written step instead of Steps(), because it examines the status line while the
// dialog is open.
TEST_F(TaskFlowTest, TheFileDialogOffersOnlyHelpWithTheHint) {
  Command(cmForceNew, {[&] {
            // Idle lets the status line switch to the dialog's help context, and Redraw puts the
            // result on the terminal before the row is read.
            App->Idle();
            App->Redraw();
            const std::string row = Term.Row(24);
            // rfind with position 0 can match only at the start of the row, so this is a "starts
            // with" test. StripTildes removes the hot-key marks, which are not drawn.
            EXPECT_EQ(row.rfind(std::string(" ") + StripTildes("~F1~ Помощь") + " ", 0), 0u) << row;
            EXPECT_NE(row.find("Tab/Shift-Tab - перемещение вниз/вверх "), std::string::npos)
                << row;
            EXPECT_EQ(row.find(StripTildes("~F10~Меню")), std::string::npos) << row;
            // Closes the dialog, which cancels the flow and lets Command finish.
            Escape();
          }});
}

}  // namespace
