// The complex on an 80x25 virtual screen, run in a scratch folder of its own (the current
// directory), with a script of steps: each time the program waits for input with nothing queued,
// the next step looks at the screen and queues the next keys.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "arch/dialogs/arch_entries.h"
#include "common/dialogs/program_screen.h"
#include "displacements/dialogs/displacements_entries.h"
#include "forces/dialogs/forces_entries.h"
#include "framework/framework.h"
#include "framework/terminal/virtual_terminal.h"
#include "screen_fixture.h"
#include "shell/complex_app.h"
#include "shell/shell_programs.h"
#include "shell/shell_state.h"
#include "stability/dialogs/stability_entries.h"
#include "test_files.h"
#include "view_lookup.h"

// A calculation program that only records its calls and writes the report it is given.
struct TFakeProgram {
  struct TCall {
    bool NewData;
    std::string DataPath;
    std::string ResultPath;
  };
  std::vector<TCall> Calls;
  bool Written = true;
  bool WritesWhenFailing = false;  // a report begun, then the run fails
  bool OutOfMemory = false;        // an allocation fails in the run
  std::string Report = "..\r\n";

  TTaskEntry Entry(bool newData) {
    return [this, newData](const std::string& data, const std::string& result, bool& arch) {
      Calls.push_back({newData, data, result});
      arch = true;
      if (OutOfMemory) throw std::bad_alloc();
      if (Written || WritesWhenFailing) test_support::WriteBytes(result, Report);
      return Written;
    };
  }
};

class TShellTest : public test_support::TScreenTest {
 protected:
  // The steps of the shell's tests look through the fixture (Term, Top(), ...).
  using TStep = std::function<void()>;

  TShellTest() {
    LeaveTheSinkToTheApplication();
    App.reset();  // each test makes the complex once the entries it needs are registered
    DataFileName.clear();
    ResultFileName.clear();
    WindowNumber = 1;
    HelpInUse = false;
    for (const TProgramScreen* program : ComplexPrograms()) {
      programs_.push_back(*program);
      programs_.back().LastDiagrams = {};
    }
    for (const TProgramScreen& program : programs_) {
      table_.push_back(&program);
      UseFake(program, idle_);
    }
    scope_.emplace(table_);
  }
  ~TShellTest() override { App.reset(); }

  // The complex's programs, each with the entries of a fake: one that writes nothing and that no
  // test looks at, until a test gives its own here. Before MakeApp: the application reads the
  // table when it is made.
  void UseFake(const TProgramScreen& real, TFakeProgram& fake) {
    for (TProgramScreen& program : programs_) {
      if (program.Program != real.Program) continue;
      program.NewDataEntry = fake.Entry(true);
      program.OldDataEntry = fake.Entry(false);
    }
  }

  // The programs' fakes must be given before: the application looks at them when made.
  template <class TApp = TComplexApp>
  TApp& MakeApp(bool startupNotice = false) {
    return TScreen::MakeApp<TApp>(startupNotice);
  }

  void Script(std::vector<TStep> steps) {
    for (TStep& step : steps) Then([step = std::move(step)](TVirtualTerminal&) { step(); });
  }
  bool ScriptDone() const { return StepsLeft() == 0; }
  void ExpectScriptDone() {
    EXPECT_EQ(StepsLeft(), 0u) << "the command ended before every step ran\n" << Term.Dump();
  }

  // Runs one command of the complex as its dispatch does, with the steps.
  void Command(uint16_t command, std::vector<TStep> steps = {}) {
    Script(std::move(steps));
    TScreen::Run([&] {
      TEvent event = TEvent::Command(command);
      App->HandleEvent(event);
    });
  }
  // Runs the event loop: the steps, then Alt-X.
  void Run(std::vector<TStep> steps) {
    Script(std::move(steps));
    RunApp();
  }

  static TView* Top() { return TView::TheTopView; }
  bool OnScreen(const std::string& text) { return Shows(text); }
  // The top modal dialog's title and the text of its first static text (a message box's
  // message as formatted, with its line breaks and centring marks).
  static std::string TopTitle() {
    auto* window = dynamic_cast<TWindow*>(Top());
    return window ? window->Title : "<no window on top>";
  }
  static std::string BoxText() {
    auto* group = dynamic_cast<TGroup*>(Top());
    if (!group) return "<no dialog on top>";
    for (TView* v : group->Subviews())
      if (auto* text = dynamic_cast<TStaticText*>(v)) return text->Text;
    return "<no text>";
  }
  // The answers to a message box question: Enter presses the first button, Tab moves on.
  void Yes() { Term.PushKey(kbEnter); }
  void No() {
    Term.PushKey(kbTab);
    Term.PushKey(kbEnter);
  }
  void Escape() { Term.PushKey(kbEsc); }
  void Type(const std::string& text) { Term.PushText(text + "\r"); }

  // The windows on the desktop, of one type, bottom first.
  template <class T>
  static std::vector<T*> Windows() {
    return ViewsOf<T>(TProgram::Desktop);
  }

  std::string Path(const std::string& name) const { return (Dir.Path() / name).string(); }
  void WriteFile(const std::string& name, const std::string& bytes = "") {
    std::filesystem::create_directories((Dir.Path() / name).parent_path());
    test_support::WriteBytes(Dir.Path() / name, bytes);
  }

 private:
  TFakeProgram idle_ = [] {
    TFakeProgram idle;
    idle.Written = false;
    return idle;
  }();
  std::vector<TProgramScreen> programs_;
  std::vector<const TProgramScreen*> table_;
  std::optional<TShellProgramsScope> scope_;
};
