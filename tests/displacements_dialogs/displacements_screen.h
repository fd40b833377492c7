// The displacement-method program on the virtual screen: the support screen fixture with the
// program's task as a new application would hold it.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/dialogs/matrix_forms.h"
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
#include "screen_fixture.h"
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

using test_support::TScreen;

// The dialog or message box being run.
inline TDialog* Top() { return TScreen::TopDialog(); }
inline std::string TopTitle() { return TScreen::TopTitle(); }
// The help context of the focused control: it names the field the focus is on.
inline uint16_t FocusHelp() {
  return Top() && Top()->Current ? Top()->Current->HelpCtx : uint16_t(0);
}
inline std::vector<TInputLine*> Lines() { return TScreen::Lines(); }
inline std::vector<std::string> LineTexts() { return TScreen::LineTexts(); }
// The index of the focused input line, -1 when the focus is elsewhere.
inline int FocusedLine() { return TScreen::FocusedLine(); }
// The texts of the static views of the top view (labels included), joined by '|'.
inline std::string StaticTexts() {
  std::string all;
  for (TStaticText* text : ViewsOf<TStaticText>(Top())) all += text->Text + "|";
  return all;
}
inline TButton* FindButton(const std::string& title) { return TScreen::FindButton(title); }
inline void Click(TVirtualTerminal& t, const std::string& title) { TScreen::ClickButton(t, title); }
// Types over input line i (clicked into first).
inline void TypeAt(TVirtualTerminal& t, size_t i, const std::string& text) {
  ASSERT_LT(i, Lines().size()) << t.Dump();
  TScreen::TypeInto(t, Lines()[i], text);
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

// The screen around one test: the support screen fixture with a bare application, or the whole
// complex (Complex()).
class DisplacementScreen : public test_support::TScreenTest {
 protected:
  DisplacementScreen() { ResetTask(); }
  ~DisplacementScreen() override {
    App.reset();
    ResetTask();
  }
  static void ResetTask() {
    DisplacementTask().Arrays.DisposeAll();
    DisplacementTask() = TDisplacementTask();
  }
  void Bare() { MakeApp<TApplication>(); }
  // The whole complex, with the program's entries registered and the shell's state of a start.
  void Complex() {
    DataFileName.clear();
    ResultFileName.clear();
    WindowNumber = 1;
    MakeApp<TComplexApp>(false);
  }
  // The complex's event loop through the steps, then Alt-X.
  void RunComplex(std::vector<TStep> steps) {
    Then(std::move(steps));
    RunApp();
  }
  // The report windows on the desktop.
  static std::vector<TTextFileWindow*> ReportWindows() {
    return ViewsOf<TTextFileWindow>(TProgram::Desktop);
  }

  // Runs `body` (which runs the program) through the steps; every step must have run.
  template <class TBody>
  void Run(std::vector<TStep> steps, TBody body) {
    Then(std::move(steps));
    TScreen::Run(body);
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

 private:
};

}  // namespace displacement_dialogs_test
