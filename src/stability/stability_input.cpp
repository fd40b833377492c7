/*
 * Drives the typing of a stability task as a loop: header, element types, three element vectors,
 * then [A], with a restart from any entry form leading back to the header. Each form is built from
 * the task's current counts, so a later step relies on the earlier ones having been entered. When
 * existing data is corrected, a list of the types that [A] is laid out for travels through the
 * loop, and the rows of [A] are moved to follow their elements before the remaining forms open.
 */
#include "stability/stability_input.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/message_options.h"
#include "base/message_text.h"
#include "common/matrix_checks.h"
#include "common/message_sink.h"
#include "stability/stability_forms.h"
#include "stability/stability_texts.h"

namespace {

using namespace stability_texts;

constexpr int kRealDecimals = 2;

// The prompt of a vector page stands in the first rows, its continuation text to the right
// below it; the coefficients' prompt needs three rows, so its continuation moves aside.
TVectorForm ElementForm(const TStabilityTask& task, std::string prompt, uint16_t help) {
  TVectorForm form;
  form.Prompt = std::move(prompt);
  form.PromptBounds = {2, 1, 73, 3};
  form.Continuation = kContinuation;
  form.ContinuationBounds = {31, 3, 73, 4};
  form.Count = task.Elements;
  form.Decimals = kRealDecimals;
  form.Help = StabilityPagedHelp(help);
  return form;
}

bool RunHeader(TStabilityInputViews& views, TStabilityTask& task) {
  TStabilityHeaderField focus = TStabilityHeaderField::Group;
  for (;;) {
    // The dialog works on a copy, so cancelling drops what was typed in this showing. A header
    // that fails the check has already been stored, which is why the next showing starts from the
    // refused values, with the focus on the failing field.
    TStabilityHeader typed = task.Header;
    if (views.HeaderDialog(typed, focus) == cmCancel) return false;
    task.Header = typed;
    const TCheckResult failure = CheckStabilityHeader(task);
    if (!failure) return true;
    failure->Show();
    focus = static_cast<TStabilityHeaderField>(failure->Field);
  }
}

// Element numbers start at 1 but the vector starts at 0, so element j is at types[j - 1]. The
// types array must have at least count columns.
std::vector<int> TypesOf(const TStabilityTask& task, int count) {
  std::vector<int> types;
  for (int j = 1; j <= count; ++j) types.push_back(GetIntElem(1, j, task.ElementTypes));
  return types;
}

int RowsOf(const std::vector<int>& types) {
  int rows = 0;
  for (int type : types) rows += EndDisplacementRows(type);
  return rows;
}

// The types [A] of a loaded task is laid out for: all elements of the types array when [A]
// has exactly their rows (a task saved after its M was lowered keeps the blocks of the
// elements beyond M), otherwise the first M.
std::vector<int> LoadedLayout(const TStabilityTask& task) {
  // With either array absent there is no old layout to follow, and an empty list makes
  // KeepElementRows treat the elements as new.
  if (task.ElementTypes.Absent() || task.EndDisplacementMatrix.Absent()) return {};
  const std::vector<int> all = TypesOf(task, task.ElementTypes->Cols());
  if (RowsOf(all) == task.EndDisplacementMatrix->Rows()) return all;
  // M may exceed the columns of the loaded types array; the smaller of the two keeps the reading
  // inside it.
  return TypesOf(task, std::min(task.Elements, task.ElementTypes->Cols()));
}

}  // namespace

TVectorForm StabilityTypesForm(const TStabilityTask& task) {
  TVectorForm form =
      ElementForm(task, kTypesPrompt + std::to_string(task.Elements) + kTypesPromptTail, 1276);
  form.Checks.push_back(RangeCheck(1, 5, {kTypeMessage1, kTypeMessage2}));
  return form;
}

TVectorForm StabilityCoefficientsForm(const TStabilityTask& task) {
  TVectorForm form = ElementForm(task, kCoefficientsPrompt, 1277);
  form.PromptBounds = {2, 1, 73, 4};
  form.ContinuationBounds = {60, 3, 73, 4};
  return form;
}

TVectorForm StabilityRigiditiesForm(const TStabilityTask& task) {
  TVectorForm form = ElementForm(
      task,
      kRigiditiesPrompt +
          CentredLine(kRigiditiesCount + std::to_string(task.Elements) + kRigiditiesTail),
      1278);
  form.Checks.push_back(RigidityCheck());
  return form;
}

TVectorForm StabilityLengthsForm(const TStabilityTask& task) {
  TVectorForm form = ElementForm(task, kLengthsPrompt, 1279);
  form.Checks.push_back(PositiveCheck({kLengthMessage}));
  return form;
}

// Uses the row count, the column count and the types together, so it has to be built after the
// types are entered and the arrays prepared.
TColumnForm StabilityMatrixForm(const TStabilityTask& task) {
  TColumnForm form;
  form.Prompt =
      kMatrixPrompt + CentredLine(kMatrixSize + std::to_string(task.EndDisplacementCount) + "*" +
                                  std::to_string(task.Unknowns) + ")");
  form.Rows = task.EndDisplacementCount;
  form.Cols = task.Unknowns;
  form.FirstRow = 1;
  form.ShowColumn = true;
  form.Help = StabilityPagedHelp(1280);
  form.Hint = RowAndColumnHint(EndDisplacementRowHint(TypesOf(task, task.Elements)),
                               NumberedHint("неизвестное Z"));
  return form;
}

// Walks the old and new layouts side by side. If element 1 goes from 3 rows to 2 and element 2
// keeps its single row, oldRow runs 1, 4, 5 and newRow 1, 3, 4: rows 1 and 2 become zeros and old
// row 4 is copied to row 3.
bool KeepElementRows(TStabilityTask& task, std::vector<int>& layout) {
  TArrayHandle& a = task.EndDisplacementMatrix;
  const int count = task.Elements;
  const std::vector<int> types = TypesOf(task, count);
  if (a.Absent()) {
    layout = types;
    return true;
  }
  // Columns never shrink here, so lowering the number of unknowns loses no typed values.
  const int cols = std::max(a->Cols(), task.Unknowns);
  const int rows = RowsOf(types);
  // The new rows, element by element, taken from the element's old block where it fits.
  std::vector<double> values(static_cast<size_t>(rows) * static_cast<size_t>(cols), 0.0);
  // An equal total does not prove that nothing moved: blocks of 3 and 2 rows changed to 2 and 3
  // still make 5. The loop below therefore also sets the flag block by block.
  bool moved = rows != a->Rows();
  int oldRow = 1;
  int newRow = 1;
  for (int j = 0; j < count; ++j) {
    const int n = EndDisplacementRows(types[size_t(j)]);
    const bool known = j < static_cast<int>(layout.size());
    const int oldN = known ? EndDisplacementRows(layout[size_t(j)]) : 0;
    // The last condition keeps the copy inside [A] when the layout describes more rows than the
    // array has.
    if (known && oldN == n && oldRow + n - 1 <= a->Rows()) {
      if (oldRow != newRow) moved = true;
      for (int q = 0; q < n; ++q) {
        for (int c = 1; c <= a->Cols(); ++c) {
          values[size_t(newRow + q - 1) * size_t(cols) + size_t(c - 1)] = GetElem(oldRow + q, c, a);
        }
      }
    } else if (known || oldRow <= a->Rows()) {
      moved = true;  // a block of zeros where other values stood
    }
    // Both positions advance even when a block was not copied; otherwise the following elements
    // would take their rows from the wrong place.
    oldRow += oldN;
    newRow += n;
  }
  layout = types;
  if (!moved) {
    // Only the columns may have to grow: ResizeArray keeps every value at its place.
    return cols == a->Cols() || ResizeArray(a, a->Rows(), cols);
  }
  // The values were gathered beforehand because old and new rows can overlap, and writing them
  // straight into the array could overwrite rows still to be read.
  if (!ResizeArray(a, rows, cols)) return false;
  for (int i = 1; i <= rows; ++i) {
    for (int c = 1; c <= cols; ++c) {
      SetElem(i, c, values[size_t(i - 1) * size_t(cols) + size_t(c - 1)], a);
    }
  }
  return true;
}

bool EnterStabilityTask(TStabilityInputViews& views, TMatrixForms& forms, TStabilityTask& task,
                        bool clearHeader, bool createArrays) {
  if (clearHeader) task.Header.Clear();
  // The types the rows of a loaded [A] belong to; followed through every correction.
  std::vector<int> layout = createArrays ? std::vector<int>{} : LoadedLayout(task);
  for (;;) {
    if (!RunHeader(views, task)) return false;
    if (!PrepareElementTypes(task, createArrays)) return false;
    TMatrixExit exit = forms.EnterVector(StabilityTypesForm(task), task.ElementTypes);
    if (exit == TMatrixExit::Cancelled) return false;
    if (exit == TMatrixExit::Restart) continue;
    // Needs the types just entered, and is skipped for new data, where there are no earlier rows
    // to keep.
    if (!createArrays && !KeepElementRows(task, layout)) return false;
    if (!PrepareElementArrays(task, createArrays)) return false;

    struct TStep {
      TVectorForm Form;
      TArrayHandle* Array;
    };
    const TStep steps[] = {
        {StabilityCoefficientsForm(task), &task.ForceCoefficients},
        {StabilityRigiditiesForm(task), &task.RelativeRigidities},
        {StabilityLengthsForm(task), &task.ElementLengths},
    };
    for (const TStep& step : steps) {
      exit = forms.EnterVector(step.Form, *step.Array);
      // The first form not saved ends the sequence, and its exit also skips [A] and decides below
      // between giving up and starting again.
      if (exit != TMatrixExit::Saved) break;
    }
    if (exit == TMatrixExit::Saved) {
      exit = forms.EnterColumns(StabilityMatrixForm(task), task.EndDisplacementMatrix);
    }
    if (exit == TMatrixExit::Cancelled) return false;
    if (exit == TMatrixExit::Restart) continue;
    return true;
  }
}
