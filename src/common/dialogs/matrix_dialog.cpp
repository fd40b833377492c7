#include "common/dialogs/matrix_dialog.h"

void TMatrixDialog::HandleEvent(TEvent& event) {
  TDialog::HandleEvent(event);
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
