// The displacement-method program's input as the two entries run it: the header dialog with its
// check, the combination-count dialog, then the arrays in their order (orders, types, tension
// rigidities, lengths and rigidities or the typed element matrices, [a], [So], [SF], [C], [Fu],
// [CS]), with the order-sum question, "На начало ввода" and the allocation of every array the
// solution needs. The views only show the two dialogs over the data they are given; the arrays
// go through the shared matrix forms. All the rules live here, so that the input runs the same
// on the screen and on a test script.
#pragma once
#include <cstdint>
#include <string>

#include "common/matrix_input.h"
#include "displacements/displacements_checks.h"
#include "displacements/displacements_task.h"

class TDisplacementInputViews {
 public:
  virtual ~TDisplacementInputViews() = default;
  // The header dialog over the record, the focus on the line or cluster of `focus` (None: the
  // group line); the record holds what was typed when it returns. cmOK or cmCancel.
  virtual uint16_t HeaderDialog(TDisplacementHeader& header, THeaderField focus) = 0;
  // The combination-count dialog over the text of its input line (3 characters). cmOK or
  // cmCancel.
  virtual uint16_t CombinationCountDialog(std::string& text) = 0;
};

// The forms' parameters of this program, one per array (m, ma, nk, V, mu, nc as the task holds
// them): captions, prompts, checks and help contexts.
TVectorForm OrdersForm(const TDisplacementTask& task);
TVectorForm TypesForm(const TDisplacementTask& task);
TVectorForm TensionRigiditiesForm(const TDisplacementTask& task);
TVectorForm LengthsForm(const TDisplacementTask& task);
TVectorForm RigiditiesForm(const TDisplacementTask& task);
TElementMatricesForm ElementMatricesForm(const TDisplacementTask& task);
enum class TDisplacementMatrix { A, So, Sf, NodeDisplacements, Fu, Cs };
TColumnForm MatrixForm(const TDisplacementTask& task, TDisplacementMatrix matrix);

// The input of a task. fresh: a new task (the header cleared before its first showing); the
// old-data correction and "На начало ввода" run it with fresh = false over what the task holds.
// True when everything was typed: every array the solution needs is then present in its size.
// False when the student cancelled a dialog, declined to correct the orders, or an array could
// not be created.
bool EnterDisplacementTask(TDisplacementInputViews& views, TMatrixForms& forms,
                           TDisplacementTask& task, bool fresh);

// The allocation step of an old-data run that is not corrected, and the last step of the input:
// the input arrays the task's options make present are created where absent, and those the
// solution forms itself ([K] unless typed, [So] through [K]) are brought to their size. False
// after the array routines' message when one cannot be.
bool CreateDisplacementInputArrays(TDisplacementTask& task);
