// The force-method program on the virtual screen: the complex on an 80x25 terminal (its message
// box answers the program's messages, F1 opens the help of the focused control), a scratch folder
// as the current directory with the help file in it, and a script of steps. A step runs when the
// program waits for input with nothing queued: it looks at the screen and the view on top and
// queues the next keys; a step that queues nothing lets the next one run at the same wait.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/framework.h"
#include "framework/terminal/virtual_terminal.h"
#include "shell/complex_app.h"
#include "test_files.h"

namespace forces_dialogs_test {

using test_support::ReadBytes;
using test_support::SameReport;
using test_support::TTempDir;
using test_support::WriteBytes;

using TStep = std::function<void(TVirtualTerminal&)>;

inline std::filesystem::path TestData() { return STROYMEH_TEST_DATA; }

class TForcesScreen {
 public:
  TForcesScreen();
  ~TForcesScreen();

  // Runs `body` (an entry, or the complex's event loop) while the steps feed it keys; every
  // step must have run when it returns.
  template <typename F>
  auto Run(std::vector<TStep> steps, F body) {
    steps_ = std::move(steps);
    next_ = 0;
    struct TCheck {
      TForcesScreen& s;
      ~TCheck() {
        EXPECT_EQ(s.next_, s.steps_.size()) << "steps left over\n" << s.term.Dump();
        s.term.WhenIdle = nullptr;
      }
    } check{*this};
    term.WhenIdle = [this](TVirtualTerminal& t) {
      while (t.Pending() == 0 && next_ < steps_.size()) steps_[next_++](t);
    };
    return body();
  }
  // The complex's event loop through the steps, then Alt-X.
  void RunComplex(std::vector<TStep> steps);

  std::string Path(const std::string& name) const { return (dir / name).string(); }

  TTempDir dir;
  TVirtualTerminal term{80, 25};
  std::unique_ptr<TComplexApp> app;

 private:
  std::filesystem::path previous_;
  std::vector<TStep> steps_;
  size_t next_ = 0;
};

// The modal dialog on top, its title, its controls in tab order and its input lines.
TDialog* Top();
std::string TopTitle();
std::vector<TView*> Controls();
std::vector<TInputLine*> Lines();
// The number (from 1) of the focused control in tab order; 0 when none.
int FocusedNumber();
TView* Focused();

// The text inside the view on top, its lines joined and its runs of blanks made one.
std::string TopText(const TVirtualTerminal& t);

// Steps: the message box with `fragment` on the screen (its title), closed with `key`.
TStep Message(const std::string& title, const std::string& fragment, uint16_t key = kbEnter);
// A dialog titled `title` is on top; `then` types into it.
TStep In(const std::string& title, std::function<void(TVirtualTerminal&)> then);
// Types each text into the next input line of a matrix page and presses its default button.
TStep Page(std::vector<std::string> entries);
// Presses a button of the page on top by its title.
TStep Press(const std::string& buttonTitle);

}  // namespace forces_dialogs_test
