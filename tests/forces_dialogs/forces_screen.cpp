#include "forces_screen.h"

#include "common/dialogs/program_entries.h"
#include "forces/dialogs/forces_entries.h"
#include "shell/shell_state.h"

namespace forces_dialogs_test {

TForcesScreen::TForcesScreen() : previous_(std::filesystem::current_path()) {
  std::filesystem::current_path(dir.Path());
  std::filesystem::copy_file(std::filesystem::path(STROYMEH_DATA_DIR) / "zebrhl.hlp",
                             dir / "zebrhl.hlp");
  DataFileName.clear();
  ResultFileName.clear();
  WindowNumber = 1;
  HelpInUse = false;
  RegisterForcesEntries();
  app = std::make_unique<TComplexApp>(&term, false);
}

TForcesScreen::~TForcesScreen() {
  term.WhenIdle = nullptr;
  app.reset();
  RegisterProgramEntries(kForceKey, {});
  std::filesystem::current_path(previous_);
}

void TForcesScreen::RunComplex(std::vector<TStep> steps) {
  steps.push_back([](TVirtualTerminal& t) { t.PushKey(kbAltX); });
  Run(std::move(steps), [this] {
    try {
      app->Run();
    } catch (const TScriptExhausted&) {
      ADD_FAILURE() << "the program waited for more input\n" << term.Dump();
    }
  });
}

TDialog* Top() { return dynamic_cast<TDialog*>(TView::TheTopView); }

std::string TopTitle() { return Top() ? Top()->Title : std::string("<no dialog>"); }

std::vector<TView*> Controls() {
  std::vector<TView*> out;
  if (!Top()) return out;
  for (TView* v : Top()->Subviews())
    if ((v->Options & ofSelectable) && (v->State & sfVisible)) out.push_back(v);
  return out;
}

std::vector<TInputLine*> Lines() {
  std::vector<TInputLine*> out;
  for (TView* v : Controls())
    if (auto* line = dynamic_cast<TInputLine*>(v)) out.push_back(line);
  return out;
}

TView* Focused() { return Top() ? Top()->Current : nullptr; }

int FocusedNumber() {
  const std::vector<TView*> controls = Controls();
  for (size_t i = 0; i < controls.size(); ++i)
    if (controls[i] == Focused()) return static_cast<int>(i) + 1;
  return 0;
}

namespace {

// Runs of blanks as one blank, none at the ends.
std::string Collapsed(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace

std::string TopText(const TVirtualTerminal& t) {
  std::string text;
  if (!Top()) return text;
  const TRect r = Top()->GetBounds();
  // The desktop starts below the menu bar.
  for (int y = r.A.Y + 2; y < r.B.Y; ++y) text += t.Text(r.A.X + 1, y, r.B.X - r.A.X - 2) + " ";
  return Collapsed(text);
}

TStep Message(const std::string& title, const std::string& fragment, uint16_t key) {
  return [=](TVirtualTerminal& t) {
    EXPECT_EQ(TopTitle(), title) << t.Dump();
    EXPECT_NE(TopText(t).find(Collapsed(fragment)), std::string::npos) << fragment << "\n"
                                                                       << t.Dump();
    t.PushKey(key);
  };
}

TStep In(const std::string& title, std::function<void(TVirtualTerminal&)> then) {
  return [=](TVirtualTerminal& t) {
    ASSERT_EQ(TopTitle(), title) << t.Dump();
    then(t);
  };
}

TStep Page(std::vector<std::string> entries) {
  return [=](TVirtualTerminal& t) {
    ASSERT_EQ(TopTitle(), "ЗНАЧЕНИЯ ЭЛЕМЕНТОВ МАТРИЦЫ") << t.Dump();
    ASSERT_EQ(Lines().size(), entries.size()) << t.Dump();
    for (const std::string& e : entries) t.PushText(e + "\t");
    t.PushKey(kbEnter);
  };
}

TStep Press(const std::string& buttonTitle) {
  return [=](TVirtualTerminal& t) {
    for (TView* v : Controls()) {
      if (auto* b = dynamic_cast<TButton*>(v); b && b->Title == buttonTitle) {
        b->Select();
        t.PushKey(kbEnter);
        return;
      }
    }
    ADD_FAILURE() << "no button " << buttonTitle << "\n" << t.Dump();
  };
}

}  // namespace forces_dialogs_test
