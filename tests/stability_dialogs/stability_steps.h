// The steps of the stability dialog tests on the shared screen fixture (screen_fixture.h): the
// modal view on top and its parts, the message boxes, the pages of the entry forms, the header
// and the progress messages of the solution.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/framework.h"
#include "framework/terminal/virtual_terminal.h"
#include "screen_fixture.h"
#include "test_files.h"

namespace stability_dialogs_test {

using test_support::TScreen;
using TStep = TScreen::TStep;

inline TDialog* Top() { return TScreen::TopDialog(); }
inline std::string TopTitle() { return TScreen::TopTitle(); }
inline std::vector<TInputLine*> Lines() { return TScreen::Lines(); }
inline std::vector<std::string> LineTexts() { return TScreen::LineTexts(); }
// The index of the focused input line, -1 when the focus is elsewhere.
inline int FocusedLine() { return TScreen::FocusedLine(); }

// A file of the screen's scratch folder.
inline std::string Path(const TScreen& s, const std::string& name) {
  return (s.Dir / name).string();
}

// Runs body (an entry) over the steps: every step must run, and the program must not wait for more.
template <class F>
void RunScript(TScreen& s, std::vector<TStep> steps, F body) {
  s.Then(std::move(steps));
  s.Run(body);
}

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
