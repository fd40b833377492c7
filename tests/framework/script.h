// Test support: an application on the virtual screen and a script of steps that run each time
// the program waits for input with nothing queued (look at the screen, queue the next keys).
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "base/cp866.h"
#include "framework/framework.h"
#include "framework/terminal/virtual_terminal.h"
#include "view_lookup.h"

class TScript {
 public:
  using TStep = std::function<void(TVirtualTerminal&)>;
  explicit TScript(TVirtualTerminal& term) : term_(term) {
    term_.WhenIdle = [this](TVirtualTerminal& t) {
      if (next_ < steps_.size()) steps_[next_++](t);
    };
  }
  ~TScript() { term_.WhenIdle = nullptr; }
  TScript& Then(TStep step) {
    steps_.push_back(std::move(step));
    return *this;
  }
  size_t Done() const { return next_; }

 private:
  TVirtualTerminal& term_;
  std::vector<TStep> steps_;
  size_t next_ = 0;
};

// An application on an 80x25 virtual screen.
struct TAppFixture {
  explicit TAppFixture(int width = 80, int height = 25, int colorMode = apColor)
      : term(width, height, colorMode), app(std::make_unique<TApplication>(&term)) {}
  TVirtualTerminal term;
  std::unique_ptr<TApplication> app;
  TDesktop* Desktop() const { return TProgram::Desktop; }
};

// A dialog on the desktop of an application on the virtual screen. The dialog is inserted at
// once, so that its views' screen positions are known before it runs.
struct TDialogFixture : TAppFixture {
  std::unique_ptr<TDialog> dialog;
  TDialog* Make(const TRect& bounds, const std::string& title = "ДИАЛОГ") {
    dialog = std::make_unique<TDialog>(bounds, title);
    TProgram::Desktop->Insert(dialog.get());
    return dialog.get();
  }
  template <class T>
  T* Add(T* view) {
    dialog->Insert(view);
    return view;
  }
  uint16_t Run() { return TProgram::Desktop->ExecView(dialog.get()); }
  // The screen cell of a point of a view.
  static TPoint At(const TView* view, int x = 0, int y = 0) { return view->MakeGlobal({x, y}); }
  ~TDialogFixture() {
    if (dialog && dialog->Owner) dialog->Owner->Remove(dialog.get());
  }
};
