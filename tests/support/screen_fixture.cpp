/*
 * Drives dialogs on a virtual terminal from a script of steps and reads back what they show. The
 * terminal calls the script when it is idle; a step checks the screen and queues keys, and the
 * code under test goes on with them until the next wait. The queries start from the view on top at
 * the moment of the call, so they belong inside a step, while the dialog is open. The screen also
 * changes the current directory and the message sink for its lifetime and puts both back at its
 * end.
 */
#include "screen_fixture.h"

#include "common/dialogs/entry_hint_line.h"
#include "common/dialogs/wide_message_sink.h"
#include "common/message_sink.h"
#include "framework/file_dialog.h"

namespace test_support {

TScript::TScript(TVirtualTerminal& term) : term_(term) {
  // A step that queues nothing lets the next one run at the same wait.
  term_.WhenIdle = [this](TVirtualTerminal& t) {
    while (t.Pending() == 0 && next_ < steps_.size()) steps_[next_++](t);
  };
}

// The handler holds this script's address, so it must not outlive the script.
TScript::~TScript() { term_.WhenIdle = nullptr; }

TScript& TScript::Then(TStep step) {
  steps_.push_back(std::move(step));
  return *this;
}

TScript& TScript::Then(std::vector<TStep> steps) {
  for (TStep& step : steps) steps_.push_back(std::move(step));
  return *this;
}

TScreen::TScreen(int width, int height, int colorMode)
    : Term(width, height, colorMode),
      App(std::make_unique<TApplication>(&Term)),
      previous_(std::filesystem::current_path()),
      sink_(std::make_unique<TWideMessageSink>()),
      scoped_(std::make_unique<TScopedSink>(sink_.get())) {
  // Done in the body, after previous_ has taken the folder to return to.
  std::filesystem::current_path(Dir.Path());
}

TScreen::~TScreen() {
  // The application goes while its terminal still exists, and the scoped sink before the sink it
  // points to. The current directory leaves the scratch folder before Dir is destroyed, as members
  // go after this body.
  App.reset();
  scoped_.reset();
  std::filesystem::current_path(previous_);
}

void TScreen::LeaveTheSinkToTheApplication() { scoped_.reset(); }

TScreen& TScreen::Then(TStep step) {
  script_.Then(std::move(step));
  return *this;
}

TScreen& TScreen::Then(std::vector<TStep> steps) {
  script_.Then(std::move(steps));
  return *this;
}

void TScreen::Run(const std::function<void()>& body) {
  try {
    // Both ends are checked: a body that waits for more input than the script gives lands in the
    // catch, and one that returns early leaves steps over.
    body();
  } catch (const TScriptExhausted&) {
    ADD_FAILURE() << "the program still waits for input after step " << script_.Done() << " of "
                  << script_.Done() + script_.Left() << ":\n"
                  << Term.Dump();
  }
  EXPECT_EQ(script_.Left(), 0u) << "the program ended before every step ran:\n" << Term.Dump();
}

uint16_t TScreen::Exec(TView* view) {
  // This value stays when the script runs out, because the exception skips the assignment.
  uint16_t result = cmCancel;
  Run([&] { result = TProgram::Desktop->ExecView(view); });
  return result;
}

void TScreen::RunApp() {
  // Becomes the last step, so the test's own steps must be added before RunApp is called.
  Then([](TVirtualTerminal& t) { t.PushKey(kbAltX); });
  Run([&] { App->Run(); });
}

TGroup* TScreen::Top() { return dynamic_cast<TGroup*>(TView::TheTopView); }

TDialog* TScreen::TopDialog() { return dynamic_cast<TDialog*>(TView::TheTopView); }

std::string TScreen::TopTitle() {
  auto* window = dynamic_cast<TWindow*>(TView::TheTopView);
  return window ? window->Title : std::string("<no window on top>");
}

std::string TScreen::BoxText() {
  // Labels are static texts too and are passed over; the first text that is no label is returned.
  for (TStaticText* text : OnTop<TStaticText>())
    if (!dynamic_cast<TLabel*>(text)) return text->Text;
  return "<no text on top>";
}

std::vector<TView*> TScreen::Controls() {
  // Hidden and unselectable views are left out, so they do not count in the numbers and indexes
  // built on this list.
  std::vector<TView*> out;
  if (TGroup* top = Top())
    for (TView* v : top->Subviews())
      if ((v->Options & ofSelectable) && (v->State & sfVisible)) out.push_back(v);
  return out;
}

std::vector<TInputLine*> TScreen::Lines() {
  std::vector<TInputLine*> out;
  for (TView* v : Controls())
    if (auto* line = dynamic_cast<TInputLine*>(v)) out.push_back(line);
  return out;
}

std::vector<std::string> TScreen::ButtonTitles() {
  std::vector<std::string> titles;
  for (TButton* b : Buttons()) titles.push_back(b->Title);
  return titles;
}

std::vector<std::string> TScreen::LineTexts() {
  std::vector<std::string> texts;
  for (TInputLine* line : Lines()) texts.push_back(line->GetText());
  return texts;
}

TButton* TScreen::FindButton(const std::string& title) {
  for (TButton* b : Buttons())
    if (b->Title == title) return b;
  return nullptr;
}

TView* TScreen::Focused() { return Top() ? Top()->Current : nullptr; }

int TScreen::FocusedNumber() {
  // Counts from 1 over all controls, with 0 for no match, while FocusedLine counts from 0 over
  // input lines alone. With an input line, a button and a focused second input line, this gives 3
  // and FocusedLine gives 1.
  const std::vector<TView*> controls = Controls();
  for (size_t i = 0; i < controls.size(); ++i)
    if (controls[i] == Focused()) return static_cast<int>(i) + 1;
  return 0;
}

std::string TScreen::FocusedText() {
  auto* line = dynamic_cast<TInputLine*>(Focused());
  return line ? line->GetText() : std::string();
}

int TScreen::FocusedLine() {
  const std::vector<TInputLine*> lines = Lines();
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == Focused()) return static_cast<int>(i);
  return -1;
}

void TScreen::PickItem(TVirtualTerminal& t, int index) {
  for (int i = 0; i < index; ++i) t.PushKey(kbDown);
}

void TScreen::Click(TVirtualTerminal& t, const TView* view, int x, int y) {
  // x and y count from the view's own corner and are turned into screen cells here.
  t.PushClick(view->MakeGlobal({x, y}));
}

void TScreen::ClickButton(TVirtualTerminal& t, const std::string& title) {
  TButton* button = FindButton(title);
  if (!button) {
    ADD_FAILURE() << "no button " << title << " on top:\n" << t.Dump();
    return;
  }
  Click(t, button, 2, 0);
}

void TScreen::TypeInto(TVirtualTerminal& t, const TInputLine* line, const std::string& text) {
  // The click brings the focus to the line and Ctrl+Y empties it, so the text replaces the old
  // contents. The input is only queued: the line still has its old text until the step returns.
  Click(t, line, 1, 0);
  t.PushKey(kbCtrlY);
  t.PushText(text);
}

bool TScreen::Shows(const std::string& text) {
  // Find searches the terminal's cells, so pending changes of the views are drawn first.
  App->Redraw();
  return Term.Find(text).X >= 0;
}

std::string TScreen::TopText(int x, int y, int length) const {
  if (!Top()) return "<no window on top>";
  const TPoint p = Top()->MakeGlobal({x, y});
  return Term.Text(p.X, p.Y, length);
}

std::string TScreen::TopRow(int y) const {
  if (!Top()) return "<no window on top>";
  // Leaves out the frame's column on each side: a window 40 wide gives 38 cells from column 1.
  return TopText(1, y, Top()->Size.X - 2);
}

namespace {

const TEntryHintLine* HintView() {
  const std::vector<TEntryHintLine*> hints = TScreen::OnTop<TEntryHintLine>();
  return hints.empty() ? nullptr : hints.front();
}

}  // namespace

std::string TScreen::HintLine() const {
  const TEntryHintLine* hint = HintView();
  if (!hint) return "<no hint line>";
  // Taken from the screen cells, so a test sees what was really drawn. The hint's origin is used
  // as a position inside the top view, and the trailing blanks of its row are cut below.
  std::string text = TopText(hint->Origin.X, hint->Origin.Y, hint->Size.X);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

int TScreen::HintRow() {
  const TEntryHintLine* hint = HintView();
  return hint ? hint->Origin.Y : -1;
}

TScreen::TStep HintThen(TScreen& screen, const std::string& hint, std::vector<uint16_t> keys) {
  // The screen is held by reference and must outlive the step; the hint and the keys are copied.
  // With no keys the next step runs at the same wait.
  return [&screen, hint, keys](TVirtualTerminal& t) {
    EXPECT_EQ(screen.HintLine(), hint) << t.Dump();
    for (uint16_t key : keys) t.PushKey(key);
  };
}

std::string RectText(const TRect& r) {
  return std::to_string(r.A.X) + "," + std::to_string(r.A.Y) + "," + std::to_string(r.B.X) + "," +
         std::to_string(r.B.Y);
}

std::vector<std::string> DescribeLayout(const TGroup& dialog) {
  // The frame is dropped before numbering, so the numbers that labels point to count the described
  // views only.
  std::vector<const TView*> views;
  for (const TView* v : dialog.Subviews())
    if (!dynamic_cast<const TFrame*>(v)) views.push_back(v);
  // Gives a view's place from 1, or 0 for a null or unlisted link. For an input line followed by
  // its label, the label's text ends in "-> 1".
  auto number = [&](const TView* v) {
    for (size_t i = 0; i < views.size(); ++i)
      if (views[i] == v) return std::to_string(i + 1);
    return std::string("0");
  };
  auto items = [](const TCluster& cluster) {
    std::string out;
    for (const std::string& item : cluster.Strings) out += (out.empty() ? "" : "|") + item;
    return out;
  };
  std::vector<std::string> out;
  for (const TView* v : views) {
    const std::string at = RectText(v->GetBounds());
    const std::string help = " help " + std::to_string(v->HelpCtx) + " ";
    // The order of the casts matters: a label is also a static text, so it has to be tried first.
    if (auto* line = dynamic_cast<const TInputLine*>(v)) {
      out.push_back("input " + at + help + "max " + std::to_string(line->MaxLen));
    } else if (auto* label = dynamic_cast<const TLabel*>(v)) {
      out.push_back("label " + at + " " + label->Text + " -> " + number(label->Link));
    } else if (auto* text = dynamic_cast<const TStaticText*>(v)) {
      out.push_back("static " + at + " " + text->Text);
    } else if (auto* radio = dynamic_cast<const TRadioButtons*>(v)) {
      out.push_back("radio " + at + help + items(*radio));
    } else if (auto* check = dynamic_cast<const TCheckBoxes*>(v)) {
      out.push_back("check " + at + help + items(*check));
    } else if (auto* button = dynamic_cast<const TButton*>(v)) {
      out.push_back("button " + at + help + button->Title + " cmd " +
                    std::to_string(button->Command) +
                    ((button->Flags & bfDefault) ? " default" : ""));
    } else {
      out.push_back("other " + at);
    }
  }
  return out;
}

TScreen::TStep TypeInFileDialog(const std::string& label, const std::string& typed) {
  return [label, typed](TVirtualTerminal& t) {
    // A failed ASSERT leaves the step at once, so nothing is typed into a view that is no file
    // dialog.
    ASSERT_NE(dynamic_cast<TFileDialog*>(TView::TheTopView), nullptr) << t.Dump();
    EXPECT_NE(t.Find(label).X, -1) << t.Dump();
    t.PushText(typed + "\r");
  };
}

}  // namespace test_support
