// The stability program's input as the two entries run it: the header dialog with its checks,
// the four element vectors and the matrix [A], the creation of the arrays before any value is
// typed, and the way back to the header from every entry dialog. The header view only shows
// its dialog over the record and returns the command that closed it, and the vectors and [A]
// go through the shared entry forms, so the whole input runs on a script without a screen.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/matrix_input.h"
#include "stability/stability_checks.h"
#include "stability/stability_task.h"

class TStabilityInputViews {
 public:
  virtual ~TStabilityInputViews() = default;
  // The header dialog over the record, the focus on `focus`; the record holds what was typed
  // when it returns. cmOK or cmCancel.
  virtual uint16_t HeaderDialog(TStabilityHeader& header, TStabilityHeaderField focus) = 0;
};

// The six steps of the input: header; element types; the counts of [A]; the arrays (and the
// work arrays of the solution) provided; coefficients, rigidities, lengths; [A]. New data
// (clearHeader and createArrays) starts from an empty header and zero arrays; correcting
// loaded data shows the loaded values. "На начало ввода" in any entry dialog goes back to the
// header, which then shows what was typed; with createArrays the arrays are then made afresh.
// False when the student cancelled a dialog or an array could not be provided (after its
// message).
bool EnterStabilityTask(TStabilityInputViews& views, TMatrixForms& forms, TStabilityTask& task,
                        bool clearHeader, bool createArrays);

// The forms of the four element vectors and of [A] for the task's counts, as the input shows
// them.
TVectorForm StabilityTypesForm(const TStabilityTask& task);
TVectorForm StabilityCoefficientsForm(const TStabilityTask& task);
TVectorForm StabilityRigiditiesForm(const TStabilityTask& task);
TVectorForm StabilityLengthsForm(const TStabilityTask& task);
TColumnForm StabilityMatrixForm(const TStabilityTask& task);

// Rebuilds [A] after a correction of the element types (or of M) so that every element keeps
// its own rows: `layout` holds the types [A] was laid out for, element by element; the rows of
// an element whose row count is unchanged go with it to its new place, those of an element
// whose row count changed, or that is new, start from zero. The blocks of elements beyond M
// are dropped with them. Columns are kept as they are (at least nk). On return
// `layout` holds the types of the new layout. False after the message of the arrays when [A]
// could not be re-dimensioned.
bool KeepElementRows(TStabilityTask& task, std::vector<int>& layout);
