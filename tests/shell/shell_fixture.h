// The complex on an 80x25 virtual screen, run in a scratch folder of its own (the current
// directory), with a script of steps: each time the program waits for input with nothing queued,
// the next step looks at the screen and queues the next keys.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/dialogs/program_entries.h"
#include "framework/framework.h"
#include "framework/terminal/virtual_terminal.h"
#include "shell/complex_app.h"
#include "shell/shell_state.h"
#include "test_files.h"
#include "view_lookup.h"

using TStep = std::function<void()>;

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
  std::string Report = "..\r\n";

  TProgramEntries Entries() {
    auto run = [this](bool newData) {
      return [this, newData](const std::string& data, const std::string& result, bool& arch) {
        Calls.push_back({newData, data, result});
        arch = true;
        if (Written || WritesWhenFailing) test_support::WriteBytes(result, Report);
        return Written;
      };
    };
    return {run(true), run(false)};
  }
};

class TShellTest : public ::testing::Test {
 protected:
  TShellTest() : saved_(std::filesystem::current_path()) {
    std::filesystem::current_path(Dir.Path());
    DataFileName.clear();
    ResultFileName.clear();
    WindowNumber = 1;
    HelpInUse = false;
    for (const char* key : {kArchKey, kForceKey, kDisplacementKey, kStabilityKey})
      RegisterProgramEntries(key, {});
  }
  ~TShellTest() override {
    Term.WhenIdle = nullptr;
    App.reset();
    for (const char* key : {kArchKey, kForceKey, kDisplacementKey, kStabilityKey})
      RegisterProgramEntries(key, {});
    std::filesystem::current_path(saved_);
  }

  // The programs' entries must be registered before: the application looks at them when made.
  template <class TApp = TComplexApp>
  TApp& MakeApp(bool startupNotice = false) {
    App.reset();  // one application at a time: it owns the framework's globals
    auto app = std::make_unique<TApp>(&Term, startupNotice);
    TApp& ref = *app;
    App = std::move(app);
    return ref;
  }

  void Script(std::vector<TStep> steps) {
    steps_ = std::move(steps);
    next_ = 0;
    Term.WhenIdle = [this](TVirtualTerminal&) {
      if (next_ < steps_.size()) steps_[next_++]();
    };
  }
  bool ScriptDone() const { return next_ == steps_.size(); }
  void ExpectScriptDone() {
    EXPECT_EQ(next_, steps_.size()) << "the command ended before every step ran\n" << Term.Dump();
    Term.WhenIdle = nullptr;
  }

  // Runs one command of the complex as its dispatch does, with the steps.
  void Command(uint16_t command, std::vector<TStep> steps = {}) {
    Script(std::move(steps));
    TEvent event = TEvent::Command(command);
    App->HandleEvent(event);
    ExpectScriptDone();
  }
  // Runs the event loop: the steps, then Alt-X.
  void Run(std::vector<TStep> steps) {
    steps.push_back([this] { Term.PushKey(kbAltX); });
    Script(std::move(steps));
    App->Run();
    ExpectScriptDone();
  }

  static TView* Top() { return TView::TheTopView; }
  bool OnScreen(const std::string& text) {
    App->Redraw();
    return Term.Find(text).X >= 0;
  }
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

  test_support::TTempDir Dir;
  TVirtualTerminal Term{80, 25};
  std::unique_ptr<TComplexApp> App;

 private:
  std::filesystem::path saved_;
  std::vector<TStep> steps_;
  size_t next_ = 0;
};
