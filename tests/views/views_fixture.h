// The virtual screen with an application on it, and a temporary directory tree, for the tests
// of the ready-made views.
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

class TTempTree {
 public:
  TTempTree() {
    std::string pattern = (std::filesystem::temp_directory_path() / "views_XXXXXX").string();
    Root = mkdtemp(pattern.data());
  }
  ~TTempTree() {
    std::error_code ec;
    std::filesystem::remove_all(Root, ec);
  }
  // A file under the root (folders on the way are made), holding the bytes given.
  std::string File(const std::string& name, const std::string& bytes = "") {
    std::filesystem::path p = std::filesystem::path(Root) / name;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
  }
  std::string Dir(const std::string& name) {
    std::filesystem::path p = std::filesystem::path(Root) / name;
    std::filesystem::create_directories(p);
    return p.string();
  }
  std::string Root;
};

// Keeps the process's current directory and gives it back.
class TKeepDirectory {
 public:
  TKeepDirectory() : saved_(CurrentDirectory()) {}
  ~TKeepDirectory() {
    if (chdir(saved_.c_str()) != 0) std::abort();
  }

 private:
  std::string saved_;
};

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
