// The stability dialogs on the virtual screen: an 80x25 terminal with the complex's message box
// as the message sink and a scratch folder as the current directory. A test hands a script of
// steps to Run: each step runs when the program waits for input with nothing queued, looks at
// the screen and the modal view on top and queues the keys that end the wait; a step that
// queues nothing lets the next one run at the same wait.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/dialogs/wide_message_sink.h"
#include "framework/framework.h"
#include "framework/terminal/virtual_terminal.h"
#include "test_files.h"

namespace stability_dialogs_test {

using TStep = std::function<void(TVirtualTerminal&)>;

class TScreenScript {
 public:
  explicit TScreenScript(TVirtualTerminal& term) : term_(term) {
    term_.WhenIdle = [this](TVirtualTerminal& t) {
      while (t.Pending() == 0 && next_ < steps_.size()) steps_[next_++](t);
    };
  }
  ~TScreenScript() { term_.WhenIdle = nullptr; }

  // Runs body (an entry, or the application's loop) over the steps; every step must have run
  // and the program must not have waited for more.
  template <class F>
  void Run(std::vector<TStep> steps, F body) {
    steps_ = std::move(steps);
    next_ = 0;
    try {
      body();
    } catch (const TScriptExhausted&) {
      ADD_FAILURE() << "the program waited after step " << next_ << "\n" << term_.Dump();
    }
    EXPECT_EQ(next_, steps_.size()) << "steps left unrun\n" << term_.Dump();
  }

 private:
  TVirtualTerminal& term_;
  std::vector<TStep> steps_;
  size_t next_ = 0;
};

// The modal view on top and its parts.
inline TDialog* Top() { return dynamic_cast<TDialog*>(TView::TheTopView); }
inline std::string TopTitle() { return Top() ? Top()->Title : std::string("<no dialog>"); }
inline std::vector<TInputLine*> Lines() {
  std::vector<TInputLine*> out;
  if (!Top()) return out;
  for (TView* v : Top()->Subviews())
    if (auto* line = dynamic_cast<TInputLine*>(v)) out.push_back(line);
  return out;
}
inline std::vector<std::string> LineTexts() {
  std::vector<std::string> out;
  for (TInputLine* line : Lines()) out.push_back(line->GetText());
  return out;
}
// The index of the focused input line, -1 when the focus is elsewhere.
inline int FocusedLine() {
  const std::vector<TInputLine*> lines = Lines();
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == Top()->Current) return static_cast<int>(i);
  return -1;
}

// The application of the dialog tests, in a scratch folder of its own.
struct TStabilityScreen {
  TStabilityScreen() : previous(std::filesystem::current_path()) {
    std::filesystem::current_path(dir.Path());
  }
  ~TStabilityScreen() {
    app.reset();
    std::filesystem::current_path(previous);
  }
  std::string Path(const std::string& name) const { return (dir / name).string(); }

  test_support::TTempDir dir;
  std::filesystem::path previous;
  TVirtualTerminal term{80, 25};
  std::unique_ptr<TApplication> app = std::make_unique<TApplication>(&term);
  TWideMessageSink wide;
  TScopedSink scoped{&wide};
  TScreenScript script{term};
};

// The text of the message box on top, with its line breaks and centring marks.
inline std::string MessageText() {
  std::string text;
  if (!Top()) return text;
  for (TView* v : Top()->Subviews())
    if (auto* s = dynamic_cast<TStaticText*>(v)) text += s->GetText();
  return text;
}

// Steps.
// A message box with this title whose text holds `fragment`, answered with `key`.
inline TStep Answer(const std::string& title, const std::string& fragment, uint16_t key) {
  return [=](TVirtualTerminal& t) {
    EXPECT_EQ(TopTitle(), title) << t.Dump();
    EXPECT_NE(MessageText().find(fragment), std::string::npos) << fragment << "\n" << t.Dump();
    t.PushKey(key);
  };
}
// A page of an entry form: its entries typed from the first one on (empty texts skip an
// entry), then Enter on the default button.
inline TStep TypePage(std::vector<std::string> entries) {
  return [=](TVirtualTerminal& t) {
    EXPECT_EQ(TopTitle(), "ЗНАЧЕНИЯ ЭЛЕМЕНТОВ МАТРИЦЫ") << t.Dump();
    for (const std::string& e : entries) t.PushText(e + "\t");
    // From the entry after the last one typed back to the default button: Enter presses it.
    t.PushKey(kbEnter);
  };
}
// The header: group, surname, nk, M, then " ~1~ Продолжить".
inline TStep TypeHeader(const std::string& nk, const std::string& m) {
  return [=](TVirtualTerminal& t) {
    EXPECT_EQ(TopTitle(), "ВВОД ДАННЫХ") << t.Dump();
    t.PushText("ПГС-1\tИванов\t" + nk + "\t" + m + "\r");
  };
}
// Progress message `box` (1 to 3) of the solution, closed with "Далее": the heading and the
// first `box` stages, each line centred.
inline TStep ProgressMessage(int box) {
  return [box](TVirtualTerminal& t) {
    const char* const lines[] = {
        "ИHФОРМАЦИЯ О ХОДЕ РЕШЕHИЯ ЗАДАЧИ:", "ВЫЧИСЛЕH КОРЕHЬ УРАВHЕHИЯ УСТОЙЧИВОСТИ",
        "ОПРЕДЕЛЕH СОБСТВЕHHЫЙ ВЕКТОР ПЕРЕМЕЩЕHИЙ", "ИССЛЕДОВАHЫ СКРЫТЫЕ ФОРМЫ ПОТЕРИ УСТ-ТИ"};
    std::string expected;
    for (int i = 0; i <= box; ++i) expected += std::string("\r\x03") + lines[i];
    EXPECT_EQ(TopTitle(), "Внимание") << t.Dump();
    EXPECT_EQ(MessageText(), expected) << t.Dump();
    t.PushKey(kbEnter);
  };
}

inline std::vector<TStep> Join(std::vector<std::vector<TStep>> parts) {
  std::vector<TStep> out;
  for (auto& part : parts)
    for (auto& step : part) out.push_back(std::move(step));
  return out;
}

}  // namespace stability_dialogs_test
