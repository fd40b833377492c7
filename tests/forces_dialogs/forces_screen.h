// The force-method program on the virtual screen: the support screen fixture running the complex
// (its message box answers the program's messages, F1 opens the help of the focused control),
// with the help file in its scratch folder.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/framework.h"
#include "screen_fixture.h"
#include "shell/complex_app.h"
#include "test_files.h"

namespace forces_dialogs_test {

using test_support::ReadBytes;
using test_support::SameReport;
using test_support::TTempDir;
using test_support::WriteBytes;

using TStep = test_support::TScreen::TStep;

inline std::filesystem::path TestData() { return STROYMEH_TEST_DATA; }

class TForcesScreen : public test_support::TScreen {
 public:
  TForcesScreen();
  ~TForcesScreen() override;

  // Runs `body` (an entry, or the complex's event loop) while the steps feed it keys; every
  // step must have run when it returns. Returns what the body returns.
  template <typename F>
  auto Run(std::vector<TStep> steps, F body) {
    Then(std::move(steps));
    if constexpr (std::is_void_v<decltype(body())>) {
      TScreen::Run(body);
    } else {
      decltype(body()) result{};
      TScreen::Run([&] { result = body(); });
      return result;
    }
  }
  // The complex's event loop through the steps, then Alt-X.
  void RunComplex(std::vector<TStep> steps);

  std::string Path(const std::string& name) const { return (Dir / name).string(); }
};

// The modal dialog on top, its title, its controls in tab order and its input lines.
inline TDialog* Top() { return test_support::TScreen::TopDialog(); }
inline std::string TopTitle() { return test_support::TScreen::TopTitle(); }
inline std::vector<TView*> Controls() { return test_support::TScreen::Controls(); }
inline std::vector<TInputLine*> Lines() { return test_support::TScreen::Lines(); }
// The number (from 1) of the focused control in tab order; 0 when none.
inline int FocusedNumber() { return test_support::TScreen::FocusedNumber(); }
inline TView* Focused() { return test_support::TScreen::Focused(); }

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
