// The arch program's dialogs on the virtual screen: an application on an 80x25 terminal with
// the complex's message box as the message sink, a scratch folder as the current directory, a
// fresh arch task, and a script of steps, each run when the program waits for input with
// nothing queued (look at the screen and the dialog on top, queue the next keys).
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "arch/arch_task.h"
#include "common/dialogs/wide_message_sink.h"
#include "framework/framework.h"
#include "framework/terminal/virtual_terminal.h"
#include "test_files.h"

namespace arch_dialogs_test {

using test_support::ReadBytes;
using test_support::SameReport;
using test_support::TTempDir;
using test_support::WriteBytes;

inline std::filesystem::path GoldenDir() {
  return std::filesystem::path(STROYMEH_TEST_DATA) / "arch";
}

struct TArchScreen {
  using TStep = std::function<void(TVirtualTerminal&)>;

  TArchScreen() : app(std::make_unique<TApplication>(&term)), sink_(&wide_) {
    ArchTask() = TArchTask();
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    term.WhenIdle = [this](TVirtualTerminal& t) {
      if (next_ < steps_.size()) steps_[next_++](t);
    };
  }
  ~TArchScreen() {
    term.WhenIdle = nullptr;
    std::filesystem::current_path(previous_);
    ArchTask() = TArchTask();
  }

  // Each step runs at the next wait for input; it should end the wait with the keys it queues.
  TArchScreen& Then(TStep step) {
    steps_.push_back(std::move(step));
    return *this;
  }
  size_t StepsDone() const { return next_; }
  size_t StepsLeft() const { return steps_.size() - next_; }

  // The modal view on top: the dialog or message box being run.
  static TDialog* Top() { return dynamic_cast<TDialog*>(TView::TheTopView); }
  static std::string TopTitle() { return Top() ? Top()->Title : std::string("<no dialog>"); }
  // The focused control of the dialog on top and its number in tab order (from 1).
  static TView* Focused() { return Top() ? Top()->Current : nullptr; }
  static int FocusedNumber() {
    int n = 0;
    for (TView* v : Top()->Subviews()) {
      if (!(v->Options & ofSelectable)) continue;
      ++n;
      if (v == Top()->Current) return n;
    }
    return 0;
  }
  // The text of the focused input line ("" when the focus is elsewhere).
  static std::string FocusedText() {
    auto* line = dynamic_cast<TInputLine*>(Focused());
    return line ? line->GetText() : std::string();
  }
  // The input lines of the dialog on top, in tab order.
  static std::vector<TInputLine*> Lines() {
    std::vector<TInputLine*> out;
    for (TView* v : Top()->Subviews())
      if (auto* line = dynamic_cast<TInputLine*>(v)) out.push_back(line);
    return out;
  }
  // The whole screen as text.
  std::string Screen() const { return term.Dump(); }

  TTempDir dir;
  TVirtualTerminal term{80, 25};
  std::unique_ptr<TApplication> app;
  bool collectionsExist = false;

 private:
  TWideMessageSink wide_;
  TScopedSink sink_;
  std::filesystem::path previous_;
  std::vector<TStep> steps_;
  size_t next_ = 0;
};

// Keys for a radio button cluster: from the first item down to item `index`.
inline void PickItem(TVirtualTerminal& t, int index) {
  for (int i = 0; i < index; ++i) t.PushKey(kbDown);
}

}  // namespace arch_dialogs_test
