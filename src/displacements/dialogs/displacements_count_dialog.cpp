/*
 * Builds a small dialog with one three-character input line, a default OK button and a Cancel
 * button, and gives the caller both the dialog and a pointer to its line.
 */
#include "displacements/dialogs/displacements_count_dialog.h"

#include "base/message_options.h"
#include "common/dialogs/dialog_buttons.h"
#include "common/dialogs/dialog_fields.h"
#include "displacements/dialogs/displacements_dialog_texts.h"
#include "framework/button.h"
#include "framework/dialog.h"
#include "framework/input_line.h"

using namespace displacement_texts;

TDialog* MakeCombinationCountDialog(TInputLine*& line) {
  auto* d = new TDialog(TRect(5, 1, 69, 8), kCountTitle);
  line = AddLabelledInput(*d, TRect(57, 2, 62, 3), 3, 1322, TRect(2, 2, 55, 3), kCountLabel);
  AddButton(*d, TRect(4, 4, 21, 6), kCountContinueButton, cmOK, bfDefault, 1324);
  AddButton(*d, TRect(43, 4, 58, 6), kCountCancelButton, cmCancel, bfNormal, 1323);
  // Comes after the buttons are added, so the dialog opens on the line.
  line->Select();
  return d;
}
