// The force-method program's input as the two entries run it: the header dialog with its checks
// and the question on automatic combinations, the second header dialog with its shown fields and
// "Вернуться", and the entry of the arrays in their fixed order through the matrix forms. The
// views only show a dialog over the record they are given and return the command that closed
// it; the loops, checks, focus and restarts live here, so that the input runs on a script too.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/matrix_input.h"
#include "forces/forces_checks.h"
#include "forces/forces_task.h"

// The correction question of the old-data entry and its options: a question ("Внимание", "Да",
// "Нет"), since nothing has gone wrong.
extern const char* const kForcesCorrectionQuestion;
inline constexpr uint16_t kForcesQuestionOptions = 0x0300;

// Whether the second header dialog is shown at all: for its fields, or for V > 5 alone (then
// with its buttons only).
bool SecondDialogShown(const TForcesCounts& counts);

class TForcesInputViews {
 public:
  virtual ~TForcesInputViews() = default;
  // The header dialog over the record, the focus on control `focus` (THeaderControl); the
  // record holds what was typed when it returns. cmOK or cmCancel.
  virtual uint16_t HeaderDialog(THeaderRecord& record, int focus) = 0;
  // The second header dialog with `fields`, field k in slot k of the record, the focus on
  // control `focus` (the input lines from 1, then the buttons). cmOK, cmYes (" ~2~ Вернуться")
  // or cmCancel.
  virtual uint16_t SecondDialog(const std::vector<TSecondField>& fields, TSecondRecord& record,
                                int focus) = 0;
};

// The header checks on the record as typed (CheckForcesHeader), their failure shown: the counts
// are taken into task.Counts as the checks pass them. Returns 0 when all pass, or the control to
// focus. A "Да" to the question on automatic combinations switches the record and the counts to
// combinations typed by hand.
int CheckHeader(TForcesTask& task);

// The header dialog: a new task starts from the defaults. False on cancel.
bool RunHeaderDialog(TForcesInputViews& views, TForcesTask& task, bool isNew);
// The second header dialog, shown when SecondDialogShown; "Вернуться" runs the header dialog
// again (as a correction) and then this one anew. False on cancel in either.
bool RunSecondDialog(TForcesInputViews& views, TForcesTask& task);

// The whole input of a task: the two header dialogs, the orders, then every array the counts
// call for. A new task starts its header from the defaults; "На начало ввода" in any form goes
// back to the header with what was typed there and every array kept. False when the student
// abandoned the input, when an array could not be made (its message shown), or when the
// flexibility blocks formed from the lengths and rigidities could not be computed (its
// message shown).
bool EnterForcesTask(TForcesInputViews& views, TMatrixForms& forms, TForcesTask& task, bool isNew);
