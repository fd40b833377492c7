#include "displacements/dialogs/displacements_count_dialog.h"

#include "base/message_options.h"
#include "common/dialogs/dialog_buttons.h"
#include "displacements/dialogs/displacements_dialog_texts.h"
#include "framework/button.h"
#include "framework/dialog.h"
#include "framework/input_line.h"
#include "framework/label.h"

using namespace displacement_texts;

TDialog* MakeCombinationCountDialog(TInputLine*& line) {
  auto* d = new TDialog(TRect(5, 1, 69, 8), kCountTitle);
  line = new TInputLine(TRect(57, 2, 62, 3), 3);
  line->HelpCtx = 1322;
  d->Insert(line);
  d->Insert(new TLabel(TRect(2, 2, 55, 3), kCountLabel, line));
  AddButton(*d, TRect(4, 4, 21, 6), kCountContinueButton, cmOK, bfDefault, 1324);
  AddButton(*d, TRect(43, 4, 58, 6), kCountCancelButton, cmCancel, bfNormal, 1323);
  line->Select();
  return d;
}
