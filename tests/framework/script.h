// The framework's tests on the support screen fixture: an application on the virtual screen, and
// a dialog on its desktop made before it runs.
#pragma once
#include <memory>
#include <string>

#include "base/cp866.h"
#include "framework/framework.h"
#include "screen_fixture.h"
#include "view_lookup.h"

using test_support::TScript;

// An application on a virtual screen (80x25 unless told).
using TAppFixture = test_support::TScreen;

// A dialog on the desktop of an application on the virtual screen. The dialog is inserted at
// once, so that its views' screen positions are known before it runs.
struct TDialogFixture : test_support::TScreen {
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
  ~TDialogFixture() override {
    if (dialog && dialog->Owner) dialog->Owner->Remove(dialog.get());
  }
};
