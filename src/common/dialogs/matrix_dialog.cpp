/*
 * Keeps the save, back and next buttons of a matrix dialog enabled, and ends the modal run with
 * the command of the one pressed.
 */
#include "common/dialogs/matrix_dialog.h"

#include "framework/button.h"
#include "framework/framework_commands.h"

namespace {

bool IsPageCommand(uint16_t command) {
  return command == cmMatrixSave || command == cmMatrixBack || command == cmMatrixNext;
}

}  // namespace

void TMatrixDialog::EnablePageButtons() {
  for (TView* view : Subviews()) {
    auto* button = dynamic_cast<TButton*>(view);
    if (button && IsPageCommand(button->Command) && (button->State & sfDisabled)) {
      button->SetState(sfDisabled, false);
    }
  }
}

uint16_t TMatrixDialog::Execute() {
  // A button made while its menu command was disabled was made grey.
  EnablePageButtons();
  return TDialog::Execute();
}

void TMatrixDialog::HandleEvent(TEvent& event) {
  // The base class goes first, so that buttons it greys on a change of the command set are enabled
  // again afterwards, and a command it has already cleared does not end the dialog.
  TDialog::HandleEvent(event);
  if (event.What == evBroadcast && event.Message.Command == cmCommandSetChanged) {
    EnablePageButtons();
    return;
  }
  if (event.What != evCommand) return;
  switch (event.Message.Command) {
    case cmMatrixSave:
    case cmMatrixBack:
    case cmMatrixNext:
      EndModal(event.Message.Command);
      ClearEvent(event);
      break;
  }
}
