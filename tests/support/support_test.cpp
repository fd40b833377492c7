// The shared test harness itself: what the tests of every program take on trust.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "common/message_sink.h"
#include "program_run.h"
#include "screen_fixture.h"

namespace {

using test_support::TScreen;

// Steps are queued with Then before Run, and each is called when the program waits for input. The
// first step pushes no key, so the second one is called in the same wait and sees the same box.
// Three steps therefore serve two boxes.
TEST(ScreenFixture, StepsAnswerTheProgramInTurnAndALookingStepPassesTheWait) {
  TScreen s;
  std::vector<std::string> seen;
  s.Then([&](TVirtualTerminal&) { seen.push_back(TScreen::BoxText()); })  // only looks
      .Then([&](TVirtualTerminal& t) {
        seen.push_back(std::to_string(TScreen::Buttons().size()) + " buttons");
        // Tab moves the focus from the Yes button to the No button, so Enter answers cmNo. Enter
        // alone would give the same result as a box that ignored Tab.
        t.PushKey(kbTab);
        t.PushKey(kbEnter);
      })
      .Then([&](TVirtualTerminal& t) {
        seen.push_back(TScreen::BoxText());
        t.PushKey(kbEnter);
      });
  // Both start at 0, so an answer that was never stored cannot pass for cmNo or cmOK.
  uint16_t first = 0;
  uint16_t second = 0;
  s.Run([&] {
    // Through the message sink, as the headless code speaks.
    first = ShowMessage("\x03Продолжить?", mfConfirmation | mfYesButton | mfNoButton);
    second = ShowMessage("\x03Готово", mfInformation | mfOKButton);
  });
  EXPECT_EQ(first, cmNo);
  EXPECT_EQ(second, cmOK);
  // The order of the entries shows that no step ran twice or ahead of its box.
  EXPECT_EQ(seen, (std::vector<std::string>{"\x03Продолжить?", "2 buttons", "\x03Готово"}));
}

TEST(ScreenFixture, RunFailsWhenTheProgramOutwaitsTheStepsOrEndsBeforeThem) {
  // The fixture is built inside the intercepted statement, so its failures up to destruction are
  // caught here. The macro wants exactly one nonfatal failure containing the given text; with no
  // steps queued, the count reads "0 of 0".
  EXPECT_NONFATAL_FAILURE(
      {
        TScreen s;
        s.Run([] { ShowMessage("\x03Один", mfInformation | mfOKButton); });
      },
      "still waits for input after step 0 of 0");
  // Two steps wait for a single box: the first Enter closes it, the program returns, and the
  // second step is left over.
  EXPECT_NONFATAL_FAILURE(
      {
        TScreen s;
        s.Then([](TVirtualTerminal& t) { t.PushKey(kbEnter); }).Then([](TVirtualTerminal& t) {
          t.PushKey(kbEnter);
        });
        s.Run([] { ShowMessage("\x03Один", mfInformation | mfOKButton); });
      },
      "ended before every step ran");
}

TEST(ScreenFixture, DescribeLayoutNamesEveryKindOfControl) {
  TScreen s;
  TDialog d(TRect(0, 0, 40, 12), "ДИАЛОГ");
  // The pointer is kept because the label below links to this line.
  auto* line = new TInputLine(TRect(10, 1, 20, 2), 8);
  // A context other than 0 tells a printed HelpCtx from the "help 0" of the controls that leave it
  // unset.
  line->HelpCtx = 7;
  d.Insert(line);
  d.Insert(new TLabel(TRect(1, 1, 9, 2), "~И~мя", line));
  d.Insert(new TStaticText(TRect(1, 3, 20, 4), "\x03Текст"));
  d.Insert(new TRadioButtons(TRect(1, 5, 12, 7), {"~Д~а", "~Н~ет"}));
  d.Insert(new TCheckBoxes(TRect(14, 5, 30, 6), {"~С~ила"}));
  d.Insert(new TButton(TRect(1, 9, 11, 11), "~О~К", cmOK, bfDefault));
  d.Insert(new TButton(TRect(12, 9, 24, 11), "Отказ", cmCancel, bfNormal));
  // A plain TView matches none of the known kinds, so only its bounds are described.
  d.Insert(new TView(TRect(30, 9, 31, 10)));
  EXPECT_EQ(test_support::DescribeLayout(d), (std::vector<std::string>{
                                                 "input 10,1,20,2 help 7 max 8",
                                                 "label 1,1,9,2 ~И~мя -> 1",
                                                 "static 1,3,20,4 \x03Текст",
                                                 "radio 1,5,12,7 help 0 ~Д~а|~Н~ет",
                                                 "check 14,5,30,6 help 0 ~С~ила",
                                                 "button 1,9,11,11 help 0 ~О~К cmd 10 default",
                                                 "button 12,9,24,11 help 0 Отказ cmd 11",
                                                 "other 30,9,31,10",
                                             }));
}

TEST(ProgramRun, ArgumentsReachTheProgramAsTheyStandAndBothStreamsComeBack) {
  const test_support::TTempDir dir;
  // A name with a blank and a quote: no shell stands between the test and the program.
  const std::string name = "it's a task.dat";
  test_support::WriteBytes(dir / name, "no data file");
  // The file is named without its folder, and the error text must repeat the name in just that
  // form.
  const test_support::TProgramRun run = test_support::RunProgram({"compute", name}, dir.Path());
  EXPECT_EQ(run.Status, 1);
  EXPECT_EQ(run.Err, "Файл не является файлом данных комплекса: " + name + "\n");
  EXPECT_EQ(run.Out, "");
  const test_support::TProgramRun version = test_support::RunProgram({"--version"});
  EXPECT_EQ(version.Status, 0);
  // Searching backwards from position 0 can match only at the very start, so this checks the
  // prefix and leaves the version after it free.
  EXPECT_EQ(version.Out.rfind("stroymeh ", 0), 0u) << version.Out;
}

}  // namespace
