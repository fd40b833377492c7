#include "displacements/dialogs/displacements_count_dialog.h"

#include "base/message_options.h"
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
  auto* next = new TButton(TRect(4, 4, 21, 6), kCountContinueButton, cmOK, bfDefault);
  next->HelpCtx = 1324;
  d->Insert(next);
  auto* cancel = new TButton(TRect(43, 4, 58, 6), kCountCancelButton, cmCancel, bfNormal);
  cancel->HelpCtx = 1323;
  d->Insert(cancel);
  line->Select();
  return d;
}
