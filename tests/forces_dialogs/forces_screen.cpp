/*
 * Starts the complex on the virtual screen and builds the steps that tests queue against it. A
 * step is a closure run later, when the program waits for input, so it captures its arguments by
 * value. Steps look at the dialog on top and push keys; a mismatch is reported with a dump of the
 * screen.
 */
#include "forces_screen.h"

#include "shell/shell_state.h"

namespace forces_dialogs_test {

TForcesScreen::TForcesScreen() {
  std::filesystem::copy_file(std::filesystem::path(STROYMEH_DATA_DIR) / "zebrhl.hlp",
                             Dir / "zebrhl.hlp");
  // Reset before the application is made, so that it starts from a known state.
  DataFileName.clear();
  ResultFileName.clear();
  WindowNumber = 1;
  HelpInUse = false;
  MakeApp<TComplexApp>(false);
}

// The application goes first, while the scratch folder and the rest of the base fixture still
// exist.
TForcesScreen::~TForcesScreen() { App.reset(); }

void TForcesScreen::RunComplex(std::vector<TStep> steps) {
  Then(std::move(steps));
  RunApp();
}

namespace {

// Runs of blanks as one blank, none at the ends.
std::string Collapsed(const std::string& text) {
  std::string out;
  for (char c : text) {
    // "  a  b " leaves this loop as "a b "; the next one drops the last blank.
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
  // Bounds count from the desktop, one row below the screen's top. With A.Y 3 and B.Y 9 the frame
  // is on screen rows 4 and 9, and rows 5 to 8 are read.
  const TRect r = Top()->GetBounds();
  // The desktop starts below the menu bar.
  for (int y = r.A.Y + 2; y < r.B.Y; ++y) text += t.Text(r.A.X + 1, y, r.B.X - r.A.X - 2) + " ";
  return Collapsed(text);
}

// A mismatch does not stop the step: the key is still pushed, so the script can go on. The
// fragment is collapsed like the screen text and may span wrapped lines.
TStep Message(const std::string& title, const std::string& fragment, uint16_t key) {
  return [=](TVirtualTerminal& t) {
    EXPECT_EQ(TopTitle(), title) << t.Dump();
    EXPECT_NE(TopText(t).find(Collapsed(fragment)), std::string::npos) << fragment << "\n"
                                                                       << t.Dump();
    t.PushKey(key);
  };
}

// A wrong title ends the step before `then` can type into another dialog.
TStep In(const std::string& title, std::function<void(TVirtualTerminal&)> then) {
  return [=](TVirtualTerminal& t) {
    ASSERT_EQ(TopTitle(), title) << t.Dump();
    then(t);
  };
}

// Typing goes to the focused control, so the first input line must have the focus when the step
// starts.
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
