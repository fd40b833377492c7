// The virtual-screen fixture of every dialog and flow test: an application on a virtual terminal,
// the complex's message box as the message sink, a scratch folder as the current directory, and
// a script of steps. A step runs when the program waits for input with nothing queued: it looks
// at the screen and the window on top, then queues the keys that end the wait. A step that
// queues nothing lets the next one run at the same wait.
//
//   TEST(ArchNewData, CancelInTheGeometryWritesNothing) {
//     test_support::TScreen s;
//     s.Then([](TVirtualTerminal& t) {
//        EXPECT_EQ(test_support::TScreen::TopTitle(), "ВВОД ДАННЫХ");
//        EXPECT_EQ(test_support::TScreen::FocusedNumber(), 1);
//        t.PushText("СТ-21\tИванов");
//      })
//         .Then([](TVirtualTerminal& t) { t.PushKey(kbEsc); });
//     bool exist = false;
//     bool written = true;
//     s.Run([&] {
//       written = ArchNewDataEntry((s.Dir / "A.dat").string(), (s.Dir / "A.txt").string(), exist);
//     });
//     EXPECT_FALSE(written);
//     EXPECT_FALSE(std::filesystem::exists(s.Dir / "A.dat"));
//   }
//
// The keys a step queues end the wait; once the program has used them up and waits again, the
// next step runs. Run() fails the test, with the screen as it stood, when the program still waits
// after the last step or ends before every step ran. Exec(view) runs a view modally the same way;
// MakeApp<TComplexApp>(false) and RunApp() run the whole complex. TScreenTest is the same fixture
// for TEST_F. DescribeLayout() gives a dialog's controls as readable lines for layout tests;
// recording_sink.h has the sink of the headless tests; golden_reports.h the golden report checks.
// Link with test_screen.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/framework.h"
#include "framework/terminal/virtual_terminal.h"
#include "test_files.h"

class TMessageSink;
class TScopedSink;

namespace test_support {

// The script alone, on a terminal of the test's own (TScreen has one built in).
class TScript {
 public:
  using TStep = std::function<void(TVirtualTerminal&)>;
  explicit TScript(TVirtualTerminal& term);
  ~TScript();
  TScript(const TScript&) = delete;
  TScript& operator=(const TScript&) = delete;
  TScript& Then(TStep step);
  TScript& Then(std::vector<TStep> steps);
  size_t Done() const { return next_; }
  size_t Left() const { return steps_.size() - next_; }

 private:
  TVirtualTerminal& term_;
  std::vector<TStep> steps_;
  size_t next_ = 0;
};

class TScreen {
 public:
  using TStep = TScript::TStep;

  // A plain TApplication on a width x height terminal; MakeApp puts another in its place.
  explicit TScreen(int width = 80, int height = 25, int colorMode = apColor);
  virtual ~TScreen();
  TScreen(const TScreen&) = delete;
  TScreen& operator=(const TScreen&) = delete;

  // Replaces the application by a TApp made on the terminal with the arguments after it (one
  // application at a time: it owns the framework's globals).
  template <class TApp, class... TArgs>
  TApp& MakeApp(TArgs&&... args) {
    App.reset();
    auto app = std::make_unique<TApp>(&Term, std::forward<TArgs>(args)...);
    TApp& ref = *app;
    App = std::move(app);
    return ref;
  }

  // Gives the message sink back to what was in force before the fixture: for an application that
  // installs its own (the complex does).
  void LeaveTheSinkToTheApplication();

  // --- the script ---
  TScreen& Then(TStep step);
  // Several steps at once, e.g. for a table of cases.
  TScreen& Then(std::vector<TStep> steps);
  size_t StepsDone() const { return script_.Done(); }
  size_t StepsLeft() const { return script_.Left(); }
  // Runs body (the code under test, which waits for input) through the script; fails the test
  // when the script runs out while the program still waits, or when steps are left over.
  void Run(const std::function<void()>& body);
  // Runs the view modally on the desktop through the script and returns its end command
  // (cmCancel when the script ran out).
  uint16_t Exec(TView* view);
  // Runs the application's event loop through the script and then Alt+X.
  void RunApp();

  static TDesktop* Desktop() { return TProgram::Desktop; }

  // --- the window on top: the modal view ExecView runs now ---
  static TGroup* Top();
  static TDialog* TopDialog();
  static std::string TopTitle();  // "<no window on top>" when none
  // The first static text of the window on top that is no label: a message box's message as
  // formatted, with its centring marks and line breaks.
  static std::string BoxText();
  // The subviews of the window on top of one kind (dynamic_cast: a TLabel is a TStaticText too).
  template <class T>
  static std::vector<T*> OnTop() {
    std::vector<T*> out;
    if (TGroup* top = Top())
      for (TView* v : top->Subviews())
        if (auto* t = dynamic_cast<T*>(v)) out.push_back(t);
    return out;
  }
  // The controls of the window on top in tab order: the selectable views that are shown.
  static std::vector<TView*> Controls();
  // The input lines among them.
  static std::vector<TInputLine*> Lines();
  static std::vector<TButton*> Buttons() { return OnTop<TButton>(); }
  static std::vector<std::string> ButtonTitles();
  static std::vector<std::string> LineTexts();
  static TButton* FindButton(const std::string& title);  // nullptr when there is none
  // The focused control, its number in tab order (from 1; 0 when none) and, for an input line,
  // its text and its index among Lines() (-1 when the focus is elsewhere).
  static TView* Focused();
  static int FocusedNumber();
  static std::string FocusedText();
  static int FocusedLine();

  // --- input for a step ---
  // Keys for a cluster: from its first item down to item `index`.
  static void PickItem(TVirtualTerminal& t, int index);
  // A click on a view, at its own point (x, y).
  static void Click(TVirtualTerminal& t, const TView* view, int x = 0, int y = 0);
  // A click on the button of that title on top (fails the test when there is none).
  static void ClickButton(TVirtualTerminal& t, const std::string& title);
  static void Click(TVirtualTerminal& t, const std::string& buttonTitle) {
    ClickButton(t, buttonTitle);
  }
  // Focuses the input line with a click and types text over what it holds.
  static void TypeInto(TVirtualTerminal& t, const TInputLine* line, const std::string& text);

  // --- the screen ---
  std::string Screen() const { return Term.Dump(); }
  // Redraws first, so that views changed outside the event loop show.
  bool Shows(const std::string& text);
  // The screen text at (x, y) of the window on top, in its own coordinates; its row y inside
  // the frame.
  std::string TopText(int x, int y, int length) const;
  std::string TopRow(int y) const;
  // The hint line of the matrix page on top as the screen shows it, the blanks after it left
  // out; "<no hint line>" when there is none.
  std::string HintLine() const;
  // The row of the page the hint line stands on (-1 when there is none).
  static int HintRow();

  TTempDir Dir;  // the current directory while the fixture lives
  TVirtualTerminal Term;
  std::unique_ptr<TApplication> App;

 private:
  std::filesystem::path previous_;
  std::unique_ptr<TMessageSink> sink_;
  std::unique_ptr<TScopedSink> scoped_;
  TScript script_{Term};
};

// The fixture for TEST_F.
class TScreenTest : public ::testing::Test, public TScreen {};

// A step on a matrix page: the hint line of `screen` reads `hint`; then the keys are pressed.
TScreen::TStep HintThen(TScreen& screen, const std::string& hint, std::vector<uint16_t> keys);

// A step of a flow through the complex: the file dialog is on top and shows `label` (its input
// line's caption, "Имя Нового файла" or "Имя файла данных"); `typed` is typed there and Enter
// pressed.
TScreen::TStep TypeInFileDialog(const std::string& label, const std::string& typed);

// A dialog's controls and captions, one line each, in insertion (and so tab) order, the frame
// left out: its kind, bounds "ax,ay,bx,by" in the dialog, help context and what it shows.
//   input 22,1,27,2 help 1124 max 5
//   label 4,1,21,2 Студент группы:  -> 1        (the number of the view the label leads to)
//   static 8,3,29,4 ОЧЕРТАНИЕ АРКИ:
//   radio 30,4,40,6 help 1131 ~Н~ет|~Е~сть       (check boxes: "check")
//   button 12,19,29,21 help 1271  ~1~ Продолжить cmd 10 default
//   other 1,1,10,2                               (any other view)
std::vector<std::string> DescribeLayout(const TGroup& dialog);
std::string RectText(const TRect& r);  // "ax,ay,bx,by"

}  // namespace test_support
