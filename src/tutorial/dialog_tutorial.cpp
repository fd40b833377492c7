#include "tutorial/dialog_tutorial.h"

#include <string>

#include "base/message_options.h"
#include "framework/desktop.h"
#include "framework/dialog.h"
#include "framework/message_box.h"
#include "framework/program.h"
#include "tutorial/tutorial_texts.h"
#include "tutorial/tutorial_windows.h"

namespace text = tutorial_text;

namespace {

constexpr uint16_t kNoticeOptions = mfWarning | mfOKButton;
constexpr uint16_t kQuestionOptions = mfWarning | mfYesButton | mfNoButton;

const std::string kCentreMark = "\x03";
const std::string kBreak = "\r";

enum class TOutcome { GoOn, GoBack, Leave };

// Runs a freshly built window modally on the desktop and disposes of it.
uint16_t Run(TDialog* dialog) {
  uint16_t command = TProgram::Desktop->ExecView(dialog);
  delete dialog;
  return command;
}

// Judges the buttons lesson; true when the second button was pressed.
bool JudgeButtons(uint16_t command) {
  if (command == cmYes) {
    WideMessageBox(kBreak + kBreak + kCentreMark + text::kRight, nullptr, kNoticeOptions);
    return true;
  }
  // The first button, or the window closed by Esc or its close icon.
  std::string first = command == cmOK ? text::kWrong : text::kClosed;
  WideMessageBox(kCentreMark + first + kBreak + kCentreMark + text::kRepeat + kBreak + kCentreMark +
                     text::kHint,
                 nullptr, kErrorOptions);
  return false;
}

void RunButtonsLesson() {
  while (!JudgeButtons(Run(NewButtonsLesson()))) {
  }
}

// An input-line window: shown again with its initial values as long as the student closes it
// and then declines to leave.
TOutcome RunInputLines(TDialog* (*build)()) {
  for (;;) {
    uint16_t command = Run(build());
    if (command == cmOK) return TOutcome::GoOn;
    if (command == cmYes) return TOutcome::GoBack;
    if (WideMessageBox(kCentreMark + text::kLeaveQuestion, nullptr, kQuestionOptions) == cmYes)
      return TOutcome::Leave;
  }
}

// The clusters window asks nothing: Esc and its close icon simply leave.
TOutcome RunClusters() {
  uint16_t command = Run(NewClustersWindow());
  if (command == cmOK) return TOutcome::GoOn;
  return command == cmYes ? TOutcome::GoBack : TOutcome::Leave;
}

enum class TStep { Buttons, FirstLines, SecondLines, Clusters, End };

TStep Next(TOutcome outcome, TStep onward, TStep back) {
  switch (outcome) {
    case TOutcome::GoOn:
      return onward;
    case TOutcome::GoBack:
      return back;
    case TOutcome::Leave:
      break;
  }
  return TStep::End;
}

}  // namespace

void RunDialogTutorial() {
  Run(NewOpeningWindow());
  TStep step = TStep::Buttons;
  while (step != TStep::End) {
    switch (step) {
      case TStep::Buttons:
        RunButtonsLesson();
        step = TStep::FirstLines;
        break;
      case TStep::FirstLines:
        step = Next(RunInputLines(NewFirstInputLinesWindow), TStep::SecondLines, TStep::Buttons);
        break;
      case TStep::SecondLines:
        step = Next(RunInputLines(NewSecondInputLinesWindow), TStep::Clusters, TStep::FirstLines);
        break;
      case TStep::Clusters:
        // The last window: going on ends the tutorial.
        step = Next(RunClusters(), TStep::End, TStep::SecondLines);
        break;
      case TStep::End:
        break;
    }
  }
}
