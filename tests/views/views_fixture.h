// The virtual screen with an application on it, in a scratch folder of its own, for the tests of
// the ready-made views.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/framework.h"
#include "framework/terminal/virtual_terminal.h"
#include "framework/views_files.h"
#include "screen_fixture.h"

// The support screen fixture with the ways the ready-made views are run: modally with steps, or
// on the desktop through the application's loop.
class TViewsTest : public test_support::TScreenTest {
 protected:
  // Draws the screen as it stands now.
  void Redraw() { App->Redraw(); }
  // Runs the view modally on the desktop with the script queued so far. Each time the script
  // runs out (the screen then shows what the keys so far made of it) the next step is called;
  // it checks the screen and queues more.
  uint16_t Exec(TView* view, std::vector<std::function<void()>> steps = {}) {
    for (std::function<void()>& step : steps)
      Then([step = std::move(step)](TVirtualTerminal&) { step(); });
    return TScreen::Exec(view);
  }
  // Runs the application's loop over the script queued so far, as it runs for the views that
  // live on the desktop (not modal), then draws the screen (unless told not to).
  void Pump(bool draw = true) {
    try {
      for (;;) {
        TEvent event;
        App->GetEvent(event);
        App->HandleEvent(event);
      }
    } catch (const TScriptExhausted&) {
    }
    if (draw) Redraw();
  }
  bool OnScreen(const std::string& text) const { return Term.Find(text).X >= 0; }
};
