// The displacement-method program on the virtual screen: a scratch folder as the current
// directory, an 80x25 virtual terminal with the complex's message box as the message sink, the
// program's task as a new application would hold it, and a script of steps. A step runs when the
// program waits for input with nothing queued; one that only looks lets the next one run at the
// same wait.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/dialogs/matrix_forms.h"
#include "common/dialogs/program_entries.h"
#include "common/dialogs/wide_message_sink.h"
#include "displacements/dialogs/displacements_entries.h"
#include "displacements/dialogs/displacements_screen_views.h"
#include "framework/button.h"
#include "framework/desktop.h"
#include "framework/dialog.h"
#include "framework/input_line.h"
#include "framework/keys.h"
#include "framework/program.h"
#include "framework/radio_buttons.h"
#include "framework/static_text.h"
#include "framework/terminal/virtual_terminal.h"
#include "shell/complex_app.h"
#include "shell/shell_state.h"
#include "shell/text_file_window.h"
#include "test_files.h"
#include "view_lookup.h"

namespace displacement_dialogs_test {

using TStep = std::function<void(TVirtualTerminal&)>;
using test_support::ReadBytes;
using test_support::TTempDir;
using test_support::WriteBytes;

// The dialog or message box being run.
inline TDialog* Top() { return dynamic_cast<TDialog*>(TView::TheTopView); }
inline std::string TopTitle() { return Top() ? Top()->Title : std::string("<none>"); }
// The help context of the focused control: it names the field the focus is on.
inline uint16_t FocusHelp() {
  return Top() && Top()->Current ? Top()->Current->HelpCtx : uint16_t(0);
}
inline std::vector<TInputLine*> Lines() { return ViewsOf<TInputLine>(Top()); }
inline std::vector<std::string> LineTexts() {
  std::vector<std::string> texts;
  for (TInputLine* line : Lines()) texts.push_back(line->GetText());
  return texts;
}
// The index of the focused input line, -1 when the focus is elsewhere.
inline int FocusedLine() {
  const std::vector<TInputLine*> lines = Lines();
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == Top()->Current) return static_cast<int>(i);
  return -1;
}
// The texts of the static views of the top view (labels included), joined by '|'.
inline std::string StaticTexts() {
  std::string all;
  for (TStaticText* text : ViewsOf<TStaticText>(Top())) all += text->Text + "|";
  return all;
}
inline TButton* FindButton(const std::string& title) {
  for (TButton* b : ViewsOf<TButton>(Top()))
    if (b->Title == title) return b;
  return nullptr;
}
inline void Click(TVirtualTerminal& t, const std::string& title) {
  TButton* button = FindButton(title);
  ASSERT_NE(button, nullptr) << title << "\n" << t.Dump();
  t.PushClick(button->MakeGlobal({2, 0}));
}
// Types over input line i (clicked into first).
inline void TypeAt(TVirtualTerminal& t, size_t i, const std::string& text) {
  ASSERT_LT(i, Lines().size()) << t.Dump();
  t.PushClick(Lines()[i]->MakeGlobal({1, 0}));
  t.PushKey(kbCtrlY);
  t.PushText(text);
}
// Types the values over the input lines from the first one on.
inline void TypeAll(TVirtualTerminal& t, const std::vector<std::string>& values) {
  for (size_t i = 0; i < values.size(); ++i) TypeAt(t, i, values[i]);
}
// A message box is up with this text among its lines; it is answered with `key`.
inline TStep Answer(const std::string& fragment, uint16_t key = kbEnter) {
  return [fragment, key](TVirtualTerminal& t) {
    EXPECT_NE(StaticTexts().find(fragment), std::string::npos) << t.Dump();
    t.PushKey(key);
  };
}

// The header dialog, filled in: the texts and the four choices (item numbers from 0).
struct THeaderInput {
  std::string Group = "ПГС-1", Surname = "Петров";
  std::string Nk = "1", V = "1", M = "1", Ma = "3", Mu = "0";
  int ForcesVia = 0, Combinations = 0, Atypical = 0, Stiffness = 0;
};
inline TStep Header(THeaderInput h) {
  return [h](TVirtualTerminal& t) {
    ASSERT_EQ(TopTitle(), "ВВОД ДАННЫХ") << t.Dump();
    TypeAll(t, {h.Group, h.Surname, h.Nk, h.V, h.M, h.Ma, h.Mu});
    // From the mu line, Tab leads through the four clusters in turn; the arrows move the
    // choice round from the one shown.
    const std::vector<TRadioButtons*> clusters = ViewsOf<TRadioButtons>(Top());
    ASSERT_EQ(clusters.size(), 4u);
    const int choices[] = {h.ForcesVia, h.Combinations, h.Atypical, h.Stiffness};
    for (size_t k = 0; k < clusters.size(); ++k) {
      t.PushKey(kbTab);
      const int n = static_cast<int>(clusters[k]->Strings.size());
      for (int i = 0; i < (choices[k] - clusters[k]->Value + n) % n; ++i) t.PushKey(kbDown);
    }
    t.PushKey(kbEnter);
  };
}
// A vector or matrix page: the values typed from the first entry, then the button pressed.
inline TStep Page(const std::string& promptPart, std::vector<std::string> values,
                  const std::string& button) {
  return [promptPart, values, button](TVirtualTerminal& t) {
    ASSERT_EQ(TopTitle(), "ВВОД  ДАННЫХ") << t.Dump();
    EXPECT_NE(StaticTexts().find(promptPart), std::string::npos) << t.Dump();
    TypeAll(t, values);
    Click(t, button);
  };
}
inline const std::string kSave = "~1~ Сохранить ";
inline const std::string kNext = "~1~ Продолжить";
inline const std::string kBack = "~2~ Вернуться";
inline const std::string kRestart = "На начало ввода";
inline const std::string kBlockSave = "~2~ Сохранить";
inline const std::string kBlockBack = "~1~ Вернуться";

// The screen around one test: a bare application, or the whole complex (Complex()).
class DisplacementScreen : public ::testing::Test {
 protected:
  DisplacementScreen() : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir.Path());
    ResetTask();
  }
  ~DisplacementScreen() override {
    term.WhenIdle = nullptr;
    app.reset();
    if (complex_) RegisterProgramEntries(kDisplacementKey, {});
    ResetTask();
    std::filesystem::current_path(previous_);
  }
  static void ResetTask() {
    DisplacementTask().Arrays.DisposeAll();
    DisplacementTask() = TDisplacementTask();
  }
  void Bare() { app = std::make_unique<TApplication>(&term); }
  // The whole complex, with the program's entries registered and the shell's state of a start.
  void Complex() {
    DataFileName.clear();
    ResultFileName.clear();
    WindowNumber = 1;
    RegisterDisplacementEntries();
    complex_ = true;
    app = std::make_unique<TComplexApp>(&term, false);
  }
  // The complex's event loop through the steps, then Alt-X.
  void RunComplex(std::vector<TStep> steps) {
    steps.push_back([](TVirtualTerminal& t) { t.PushKey(kbAltX); });
    Run(std::move(steps), [this] { app->Run(); });
  }
  // The report windows on the desktop.
  static std::vector<TTextFileWindow*> ReportWindows() {
    return ViewsOf<TTextFileWindow>(TProgram::Desktop);
  }

  // Runs `body` (which runs the program) through the steps; every step must have run.
  template <class TBody>
  void Run(std::vector<TStep> steps, TBody body) {
    steps_ = std::move(steps);
    next_ = 0;
    term.WhenIdle = [this](TVirtualTerminal& t) {
      while (t.Pending() == 0 && next_ < steps_.size()) steps_[next_++](t);
    };
    try {
      body();
    } catch (const TScriptExhausted&) {
      ADD_FAILURE() << "the program waited after step " << next_ << "\n" << term.Dump();
    }
    term.WhenIdle = nullptr;
    EXPECT_EQ(next_, steps_.size()) << "steps left unrun\n" << term.Dump();
  }
  // The input of a new task on the screen views and the screen forms; its result.
  bool RunNewInput(std::vector<TStep> steps) {
    bool completed = false;
    Run(std::move(steps), [&completed] {
      TDisplacementScreenViews views;
      completed = EnterDisplacementTask(views, ScreenMatrixForms(), DisplacementTask(), true);
    });
    return completed;
  }

  TTempDir dir;
  TVirtualTerminal term{80, 25};
  std::unique_ptr<TApplication> app;

 private:
  TWideMessageSink wide_;
  TScopedSink sink_{&wide_};
  std::filesystem::path previous_;
  std::vector<TStep> steps_;
  size_t next_ = 0;
  bool complex_ = false;
};

}  // namespace displacement_dialogs_test
