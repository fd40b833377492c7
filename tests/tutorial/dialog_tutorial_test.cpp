// The tutorial's chain on the virtual screen: how each window ends and where the student goes
// next, the judging of the buttons lesson, the leave question, and the initial values that every
// showing of a window starts from.
#include "tutorial/dialog_tutorial.h"

#include <gtest/gtest.h>

#include "tutorial_script.h"

namespace {

// Exactly 50 characters, which is why the last word is cut short. It is the first line's text at
// each showing of the first input-line window.
const std::string kSample50 = "Иванов Иван Иванович, студент группы 223. Строител";

// Joins partial walks in order. The helpers below build on one another through it, so a change to
// an early step reaches the longer walks too.
std::vector<TStep> Join(std::initializer_list<std::vector<TStep>> parts) {
  std::vector<TStep> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The shortest way through the lesson: Esc closes the opening window, Tab moves to the second
// button, Enter presses it, and another Enter dismisses the praise.
std::vector<TStep> ToFirstLines() {
  return {
      {"opening", Keys({kbEsc})}, {"buttons", Keys({kbTab, kbEnter})}, {"right", Keys({kbEnter})}};
}
std::vector<TStep> ToSecondLines() { return Join({ToFirstLines(), {{"lines1", Keys({kbEnter})}}}); }
std::vector<TStep> ToClusters() { return Join({ToSecondLines(), {{"lines2", Keys({kbEnter})}}}); }
// Esc in the window brings up the question, and Enter takes "Да", which has the focus. Walks that
// stop at an input-line window need this ending for the tutorial to return.
std::vector<TStep> Leave(const std::string& window) {
  return {{window, Keys({kbEsc})}, {"leave?", Keys({kbEnter})}};
}

// Lines count from 0 in insertion order. The window on top must hold more than i input lines, as
// the index is not checked.
std::string LineText(int i) { return ViewsOf<TInputLine>(Top())[size_t(i)]->GetText(); }

// An action that first checks the window on top, then acts.
TAct Check(std::function<void()> check, TAct act) {
  // Both functions are captured by value, because the action is kept in a step and called long
  // after Check has returned.
  return [check, act](TVirtualTerminal& t) {
    check();
    act(t);
  };
}

// One list supplies both the keys to press and the windows to expect, so a window too many, too
// few or out of turn fails the comparison. A new fixture for each walk keeps leftover keys and
// screen state out of the next.
void ExpectWalk(const std::vector<TStep>& steps, const std::string& what) {
  TTutorialFixture f;
  EXPECT_EQ(Walk(f.Term, steps, RunDialogTutorial), Expected(steps)) << what;
}

TEST(ButtonsLesson, OnlyTheSecondButtonPassesIt) {
  struct TCase {
    const char* what;
    TAct act;
    const char* judged;
  };
  // Each way of pressing a button is tried on both sides: Enter, the Alt digit and the mouse. With
  // two buttons, Tab twice comes full circle, and Shift-Tab lands on the same button as Tab.
  const TCase cases[] = {
      {"Enter at once presses the first button", Keys({kbEnter}), "wrong"},
      {"Space presses the focused first button", Type(" "), "wrong"},
      {"Alt-1", Alt(U'1'), "wrong"},
      {"a click on the first button", ClickButton(0), "wrong"},
      {"Tab twice comes back to the first button", Keys({kbTab, kbTab, kbEnter}), "wrong"},
      {"Esc closes the window", Keys({kbEsc}), "closed"},
      {"the close icon", ClickClose(), "closed"},
      {"Tab, Enter", Keys({kbTab, kbEnter}), "right"},
      {"Shift-Tab, Enter", Keys({kbShiftTab, kbEnter}), "right"},
      {"Alt-2", Alt(U'2'), "right"},
      {"the plain hot digit", Type("2"), "right"},
      {"a click on the second button", ClickButton(1), "right"},
  };
  for (const TCase& c : cases) {
    // The third step takes its name from the case, so the judgement is checked as the window that
    // must follow. "Alt-1", for example, walks opening, buttons, wrong, buttons, right, lines1,
    // leave?.
    std::vector<TStep> steps = {
        {"opening", Keys({kbEsc})}, {"buttons", c.act}, {c.judged, Keys({kbEnter})}};
    // A wrong answer brings the lesson back as new: the focus is on the first button again.
    if (std::string(c.judged) != "right")
      steps.insert(steps.end(), {{"buttons", Keys({kbTab, kbEnter})}, {"right", Keys({kbEnter})}});
    ExpectWalk(Join({steps, Leave("lines1")}), c.what);
  }
}

TEST(ButtonsLesson, JudgingMessagesAndTheLeaveQuestion) {
  TTutorialFixture f;
  std::vector<TBoxSeen> boxes;
  bool repeatOnScreen = false;
  auto see = [&](TAct answer) {
    // The answer is copied, since the parameter is gone when the step runs. The boxes and the flag
    // are held by reference and outlive the walk.
    return [&, answer](TVirtualTerminal& t) {
      // The box is recorded before the answer is given, while it is still on top.
      boxes.push_back(SeeBox());
      // Looks at the screen itself, for the first box only: the recorded text alone would not show
      // that its second line was actually drawn. A negative X means not found.
      if (boxes.size() == 1) repeatOnScreen = t.Find("Повтовите еще раз!").X >= 0;
      answer(t);
    };
  };
  std::vector<TStep> steps = {
      {"opening", Keys({kbEsc})},       {"buttons", Keys({kbEnter})},
      {"wrong", see(Keys({kbEnter}))},  {"buttons", Keys({kbEsc})},
      {"closed", see(Keys({kbEnter}))}, {"buttons", Keys({kbTab, kbEnter})},
      {"right", see(Keys({kbEnter}))},  {"lines1", Keys({kbEsc})},
      {"leave?", see(Keys({kbEnter}))},
  };
  EXPECT_EQ(Walk(f.Term, steps, RunDialogTutorial), Expected(steps));
  // The texts are compared raw, with the \r and \x03 that control their layout. The first two
  // boxes differ only in the sentence about the closed window.
  const TBoxSeen expected[] = {
      {"Ошибка",
       "\x03"
       "Вы неверно выполнили заданную команду! \r\x03"
       "Повтовите еще раз!\r\x03"
       " Aктивизация нужной кнопки - клавишей <Tab>, \"нажатие\" - <ENTER> или щелкнуть мышью по "
       "нужной кнопке.",
       {"Далее"}},
      {"Ошибка",
       "\x03"
       "Вы неверно выполнили заданную команду! Вы закрыли окно!\r\x03"
       "Повтовите еще раз!\r\x03"
       " Aктивизация нужной кнопки - клавишей <Tab>, \"нажатие\" - <ENTER> или щелкнуть мышью по "
       "нужной кнопке.",
       {"Далее"}},
      {"Внимание",
       "\r\r\x03"
       "Вы правильно выполнили заданную команду! ",
       {"Далее"}},
      {"Внимание",
       "\x03"
       "Вы хотите прервать знакомство с ДИАЛОГОВЫМИ ОКНАМИ?",
       {"Да", "Нет"}},
  };
  // A fatal check, because the loop uses one index for both lists.
  ASSERT_EQ(boxes.size(), std::size(expected));
  for (size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_EQ(boxes[i].Title, expected[i].Title) << i;
    EXPECT_EQ(boxes[i].Text, expected[i].Text) << i;
    EXPECT_EQ(boxes[i].Buttons, expected[i].Buttons) << i;
  }
  EXPECT_TRUE(repeatOnScreen);
}

// The keys before the click must do nothing. If Enter or a digit closed the window, the rest of
// the input would fall to the buttons lesson and the windows walked would no longer match.
TEST(OpeningWindow, ClosedByItsIconOrEscOnly) {
  // Enter and the digits press nothing there: the window has no buttons.
  std::vector<TStep> byIcon = {{"opening", Then({Keys({kbEnter}), Type("12"), ClickClose()})},
                               {"buttons", Keys({kbTab, kbEnter})},
                               {"right", Keys({kbEnter})}};
  ExpectWalk(Join({byIcon, Leave("lines1")}), "close icon");
  ExpectWalk(Join({ToFirstLines(), Leave("lines1")}), "Esc");
}

TEST(InputLines, EscAsksToLeaveAndAnyAnswerButYesRestoresTheWindow) {
  // Checks the focus as well as the texts, because a window shown again must start with its first
  // line current.
  auto restored = [] {
    EXPECT_EQ(LineText(0), kSample50);
    EXPECT_EQ(LineText(1), "");
    EXPECT_EQ(LineText(2), "");
    EXPECT_EQ(Top()->Current, ViewsOf<TInputLine>(Top())[0]);
  };
  // Changes all three lines and leaves the focus on the last, so a window that was not reset fails
  // the checks of restored.
  TAct spoil = Then({Type("abc"), Keys({kbTab}), Type("xyz"), Keys({kbTab}), Type("uvw")});
  // The first window is shown three times: after "Нет", after Esc in the question, which counts as
  // a refusal, and then to leave for good. The close icon raises the same question as Esc.
  std::vector<TStep> steps = Join({
      ToFirstLines(),
      {{"lines1", Check(restored, Then({spoil, Keys({kbEsc})}))},
       {"leave?", Keys({kbTab, kbEnter})},  // "Нет"
       {"lines1", Check(restored, Then({spoil, ClickClose()}))},
       {"leave?", Keys({kbEsc})},
       {"lines1", Check(restored, Keys({kbEsc}))},
       {"leave?", Keys({kbEnter})}},  // "Да" ends the tutorial
  });
  ExpectWalk(steps, "first window");
  ExpectWalk(Join({ToSecondLines(),
                   {{"lines2", Keys({kbEsc})}, {"leave?", ClickButton(1)}},
                   Leave("lines2")}),
             "second window");
}

// In the first walk Enter is judged wrong after the return, so the lesson starts with the focus on
// its first button and does not count as passed. In the second walk a 9 is typed into the second
// line before going back; on the next showing that line must read "0.00" again.
TEST(InputLines, GoBackLeadsToThePreviousWindow) {
  // From the first window back to the buttons lesson, which must be passed again.
  ExpectWalk(Join({ToFirstLines(),
                   {{"lines1", Alt(U'2')},
                    {"buttons", Keys({kbEnter})},
                    {"wrong", Keys({kbEnter})},
                    {"buttons", ClickButton(1)},
                    {"right", Keys({kbEnter})}},
                   Leave("lines1")}),
             "first window");
  // From the second window back to the first, which starts from its initial values again.
  ExpectWalk(Join({ToSecondLines(),
                   {{"lines2", Then({Keys({kbTab}), Type("9"), ClickButton(1)})},
                    {"lines1", Check([] { EXPECT_EQ(LineText(0), kSample50); },
                                     Then({Type("q"), Keys({kbEnter})}))},
                    {"lines2", Check([] { EXPECT_EQ(LineText(1), "0.00"); }, Keys({kbEsc}))},
                    {"leave?", Keys({kbEnter})}}}),
             "second window");
}

TEST(InputLines, SecondWindowReplacesUntilTheCursorMoves) {
  struct TCase {
    int line;  // 1 or 2: Tab presses from line 0
    TAct keys;
    const char* result;
  };
  const TCase cases[] = {
      {1, Type("25.7"), "25.7"},
      {1, Then({Keys({kbLeft}), Type("1")}), "0.010"},
      {1, Then({Keys({kbHome}), Type("1")}), "10.00"},
      {1, Keys({kbBack}), ""},
      {1, Keys({kbLeft, kbLeft, kbBack}), "000"},  // BackSpace: the character left of the cursor
      {1, Keys({kbHome, kbDel}), ".00"},           // Del: the character at the cursor
      {2, Then({Keys({kbHome, kbDel}), Type("alfa")}), "alfa.dat"},
      {2, Type("alfa"), "alfa"},
  };
  for (const TCase& c : cases) {
    // One Tab per line, so the count equals the line number.
    TAct enter = c.line == 1 ? Keys({kbTab}) : Keys({kbTab, kbTab});
    std::string expected = c.result;
    int line = c.line;
    // "lines2" is named twice although the window stays open: keys pushed by a step are handled
    // only after it returns, so the text has to be read in a following step. Enter then leads on
    // to the clusters, where Esc ends the walk.
    ExpectWalk(
        Join({ToSecondLines(),
              {{"lines2", Then({enter, c.keys})},
               {"lines2", Check([=] { EXPECT_EQ(LineText(line), expected); }, Keys({kbEnter}))},
               {"clusters", Keys({kbEsc})}}}),
        expected);
  }
}

TEST(Clusters, EndTheTutorialWithoutAQuestionOrGoBack) {
  struct TCase {
    const char* what;
    TAct act;
  };
  const TCase endings[] = {
      {"Esc", Keys({kbEsc})},
      {"the close icon", ClickClose()},
      {"Продолжить by Enter", Keys({kbEnter})},
      {"Продолжить by Alt-1", Alt(U'1')},
  };
  // No "leave?" step follows, so a question asked here would be a window too many and fail the
  // walk.
  for (const TCase& c : endings) ExpectWalk(Join({ToClusters(), {{"clusters", c.act}}}), c.what);
  // Back to the second input-line window; the clusters come back with their initial values.
  auto initial = [] {
    // Radio buttons count from 0, so 1 is the second choice.
    EXPECT_EQ(ViewsOf<TRadioButtons>(Top())[0]->Value, 1);
    // One bit for each box: 7 is binary 111, the first three checked.
    EXPECT_EQ(ViewsOf<TCheckBoxes>(Top())[0]->Value, 7);
  };
  // Down changes the radio choice and Space flips a check box before Alt-2 goes back. Both values
  // thus differ from the initial ones, and the second check would notice if either were kept.
  ExpectWalk(
      Join({ToClusters(),
            {{"clusters", Check(initial, Then({Keys({kbDown, kbTab}), Type(" "), Alt(U'2')}))},
             {"lines2", Keys({kbEnter})},
             {"clusters", Check(initial, Keys({kbEsc}))}}}),
      "go back");
}

}  // namespace
