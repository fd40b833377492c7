/*
 * Leads the student through one task: header, combination count where it is typed, orders, types,
 * stiffness data and then the matrices. Each step returns how it ended, and anything but Done ends
 * the pass at once. A restart runs the pass again over the data already in the task, while a
 * cancel or a failed allocation ends the whole input. The order is binding, because the header
 * gives the counts, the counts and options give the array sizes, and the orders are needed to
 * check the types and to size [K].
 */
#include "displacements/displacements_input.h"

#include <utility>
#include <vector>

#include "base/message_options.h"
#include "base/message_text.h"
#include "common/matrix_checks.h"
#include "common/message_sink.h"
#include "common/numtext.h"
#include "displacements/displacements_forms.h"
#include "displacements/displacements_texts.h"

namespace {

using namespace displacements_texts;

constexpr uint16_t kQuestionOptions = mfError | mfYesButton | mfNoButton;

// Help contexts of the input lines.
constexpr uint16_t kTensionHelp = 1284;
constexpr uint16_t kOrdersHelp = 1285;
constexpr uint16_t kTypesHelp = 1286;
constexpr uint16_t kLengthsHelp = 1287;
constexpr uint16_t kRigiditiesHelp = 1288;

std::string Num(int n) { return std::to_string(n); }
std::string Size(int rows, int cols) { return Num(rows) + kSizeX + Num(cols) + kSizeClose; }

// Gives the settings common to the vector forms; the callers add their own checks or element list.
TVectorForm VectorForm(std::string prompt, int count, uint16_t help) {
  TVectorForm form;
  form.Title = kInputDataTitle;
  form.Prompt = std::move(prompt);
  form.Count = count;
  form.Help = DisplacementPagedHelp(help);
  return form;
}

// How one pass of the input ends.
enum class TPass { Done, Restart, Abandoned };

// A form's end as the end of the pass, or nothing when the input goes on.
bool Ends(TMatrixExit exit, TPass& pass) {
  // When the input goes on, pass is left untouched, so callers start it as Done and may return it
  // whatever the answer.
  switch (exit) {
    case TMatrixExit::Cancelled:
      pass = TPass::Abandoned;
      return true;
    case TMatrixExit::Restart:
      pass = TPass::Restart;
      return true;
    default:
      return false;
  }
}

bool RunHeader(TDisplacementInputViews& views, TDisplacementTask& task) {
  THeaderField focus = THeaderField::None;
  for (;;) {
    // The dialog works on a copy, so a cancel drops what was typed in that showing.
    TDisplacementHeader typed = task.Header;
    if (views.HeaderDialog(typed, focus) == cmCancel) return false;
    // The record is taken over before the check, because the check reads its texts from the task.
    // It also makes a refused entry appear again in the next showing, ready to be corrected.
    task.Header = typed;
    const TCheckResult failure = CheckDisplacementHeader(task);
    if (!failure) {
      // Done only after the check has passed, when the counts and options of the task agree with
      // the texts.
      FitCombinationCount(task);
      return true;
    }
    failure->Show();
    focus = static_cast<THeaderField>(failure->Field);
  }
}

bool RunCombinationCount(TDisplacementInputViews& views, TDisplacementTask& task) {
  std::string text = FormatInt(task.Nc, 3);
  for (;;) {
    if (views.CombinationCountDialog(text) == cmCancel) return false;
    long long nc = 0;
    // Text that is not an integer, zero and negative numbers are refused; task.Nc keeps its old
    // value until a good count is given.
    if (ParseInteger(text, nc) && nc > 0) {
      task.Nc = static_cast<int>(nc);
      return true;
    }
    // What was typed stays in the line for the correction.
    ShowMessage(CentredLine(kCountRefused) + "%s", kErrorOptions, {text});
  }
}

// The orders, until their sum is ma or the student declines to correct them.
TPass RunOrders(TMatrixForms& forms, TDisplacementTask& task) {
  TDisplacementArrays& a = task.Arrays;
  if (!EnsureArray(a.Orders, task.M, 1, true, kElementVectorDelta)) return TPass::Abandoned;
  for (;;) {
    TPass pass = TPass::Done;
    if (Ends(forms.EnterVector(OrdersForm(task), a.Orders), pass)) return pass;
    // The same test the file loader makes: with ma = 6, orders 2, 3 and 1 pass, while 2, 2 and 1
    // add up to 5 and bring the question. MaxOrder is renewed by the same call.
    if (task.UpdateMaxOrder() == task.Ma) return TPass::Done;
    // Yes returns to the form with the orders as typed; any other answer gives up the whole input,
    // not just this step.
    if (ShowMessage(CentredLines({kSumLine1, kSumLine2}), kQuestionOptions) != cmYes) {
      return TPass::Abandoned;
    }
  }
}

// The types of typical elements and, for the elements with axial components, their tension
// rigidities.
TPass RunTypes(TMatrixForms& forms, TDisplacementTask& task) {
  TDisplacementArrays& a = task.Arrays;
  // The three vectors go together: when the elements became fewer, all start afresh.
  if (!a.Types.Absent() && a.Types->Count() > task.M + 2) {
    DisposeArray(a.Types);
    DisposeArray(a.TensionFlags);
    DisposeArray(a.Bn);
  }
  if (!EnsureArray(a.Types, task.M, 1, true, kElementVectorDelta) ||
      !EnsureArray(a.TensionFlags, task.M, 1, true, kElementVectorDelta) ||
      !EnsureArray(a.Bn, task.M, 1, false, kElementVectorDelta)) {
    return TPass::Abandoned;
  }
  TPass pass = TPass::Done;
  if (Ends(forms.EnterVector(TypesForm(task), a.Types), pass)) return pass;
  // The flags depend on the types just entered, so they are renewed before TensionCount decides
  // whether the rigidities are asked and before the form picks its elements from them.
  RecomputeTensionFlags(task);
  if (task.TensionCount > 0 && Ends(forms.EnterVector(TensionRigiditiesForm(task), a.Bn), pass)) {
    return pass;
  }
  return TPass::Done;
}

// One column-wise matrix in its size. The allocation step has created it with its own growth
// step ([CS] with that of the combination arrays); one made afresh here for a smaller task, [CS]
// included, takes the growth step of the matrices.
TPass RunMatrix(TMatrixForms& forms, TDisplacementTask& task, TDisplacementMatrix matrix,
                TArrayHandle& arr) {
  const TColumnForm form = MatrixForm(task, matrix);
  if (!EnsureArray(arr, form.Rows, form.Cols, false, kMatrixDelta)) return TPass::Abandoned;
  TPass pass = TPass::Done;
  // The answer is not needed: this is the last step, and pass already holds Done or the reason for
  // stopping.
  Ends(forms.EnterColumns(form, arr), pass);
  return pass;
}

// A pass may stop at any step, and what was entered up to then stays in the task, which is what
// lets a restart show it again.
TPass RunPass(TDisplacementInputViews& views, TMatrixForms& forms, TDisplacementTask& task,
              bool fresh) {
  TDisplacementArrays& a = task.Arrays;
  if (fresh) task.Header.Clear();
  if (!RunHeader(views, task)) return TPass::Abandoned;
  if (task.TypedCombinations()) {
    if (!RunCombinationCount(views, task)) return TPass::Abandoned;
  } else if (task.HasCombinations()) {
    // Combinations that are not typed are automatic, and their count follows from V, which the
    // header has just set.
    task.Nc = AutoCombinationCount(task.V);
  }

  // The orders come before the types, whose check reads them, and before any allocation that uses
  // MaxOrder.
  TPass pass = RunOrders(forms, task);
  if (pass != TPass::Done) return pass;
  if (task.HasTypes()) {
    pass = RunTypes(forms, task);
    if (pass != TPass::Done) return pass;
  }
  // Must follow the orders and types, as an automatic [K] is sized here by ma and MaxOrder. The
  // matrices below are then fitted once more, each just before its form.
  if (!CreateDisplacementInputArrays(task)) return TPass::Abandoned;

  if (task.AutoStiffness()) {
    if (!EnsureArray(a.Lengths, task.M, 1, false, kElementVectorDelta) ||
        !EnsureArray(a.Rigidities, task.M, 1, false, kElementVectorDelta)) {
      return TPass::Abandoned;
    }
    if (Ends(forms.EnterVector(LengthsForm(task), a.Lengths), pass)) return pass;
    if (Ends(forms.EnterVector(RigiditiesForm(task), a.Rigidities), pass)) return pass;
  } else if (task.TypedStiffness()) {
    // The typed [K] is sized here, not in the allocation step, which brings only the automatic one
    // to its size.
    if (!EnsureArray(a.K, task.Ma, task.MaxOrder, false, kTypedStiffnessDelta)) {
      return TPass::Abandoned;
    }
    if (Ends(forms.EnterElementMatrices(ElementMatricesForm(task), a.K), pass)) return pass;
  }

  struct TMatrixStep {
    bool Shown;
    TDisplacementMatrix Matrix;
    TArrayHandle* Arr;
  };
  // The rows stand in the order of entry, which is also the order of these matrices in the data
  // file. The conditions match those of the file, so a matrix that is not asked for is not stored
  // either.
  const TMatrixStep steps[] = {
      {true, TDisplacementMatrix::A, &a.A},
      {task.ThroughSo(), TDisplacementMatrix::So, &a.So},
      {true, TDisplacementMatrix::Sf, &a.Sf},
      {task.Mu > 0, TDisplacementMatrix::NodeDisplacements, &a.NodeDisplacements},
      {task.Mu > 0, TDisplacementMatrix::Fu, &a.Fu},
      {task.TypedCombinations(), TDisplacementMatrix::Cs, &a.Cs},
  };
  for (const TMatrixStep& step : steps) {
    if (!step.Shown) continue;
    pass = RunMatrix(forms, task, step.Matrix, *step.Arr);
    if (pass != TPass::Done) return pass;
  }
  return TPass::Done;
}

}  // namespace

TVectorForm OrdersForm(const TDisplacementTask& task) {
  TVectorForm form =
      VectorForm(kOrdersPromptHead + Num(task.M) + kOrdersPromptTail, task.M, kOrdersHelp);
  form.Checks = {RangeCheck(1, kMaxElementOrder, {kOrderRefused})};
  return form;
}

TVectorForm TypesForm(const TDisplacementTask& task) {
  TVectorForm form =
      VectorForm(kTypesPromptLine1 + CentredLine(kTypesPromptHead) + Num(task.M) + kTypesPromptTail,
                 task.M, kTypesHelp);
  // The range check stands first, ahead of the comparison with the order. The second check works
  // on the task's own orders array, so the form must not be used after that array is gone.
  form.Checks = {RangeCheck(1, 4, {kTypeRefused}), DisplacementTypeOrderCheck(task.Arrays.Orders)};
  return form;
}

TVectorForm TensionRigiditiesForm(const TDisplacementTask& task) {
  // The count is 0 because the form goes by its element list: with flags 0, 2, 0, 4 the student is
  // asked for elements 2 and 4 only.
  TVectorForm form = VectorForm(kTensionPrompt, 0, kTensionHelp);
  for (int j = 1; j <= task.M; ++j) {
    if (GetIntElem(j, 1, task.Arrays.TensionFlags) != 0) form.Elements.push_back(j);
  }
  return form;
}

TVectorForm LengthsForm(const TDisplacementTask& task) {
  TVectorForm form = VectorForm(kLengthsPrompt + Num(task.M), task.M, kLengthsHelp);
  form.Checks = {PositiveCheck({kLengthRefused})};
  return form;
}

TVectorForm RigiditiesForm(const TDisplacementTask& task) {
  TVectorForm form = VectorForm(kRigiditiesPromptHead + Num(task.M) + kRigiditiesPromptMiddle +
                                    Num(task.M) + kRigiditiesPromptTail,
                                task.M, kRigiditiesHelp);
  form.Checks = {PositiveCheck({kRigidityRefused})};
  return form;
}

// Gives the form the order of each element, from which it knows the size of each block; the prompt
// shows it as f x f.
TElementMatricesForm ElementMatricesForm(const TDisplacementTask& task) {
  TElementMatricesForm form;
  form.Title = kInputDataTitle;
  form.Help = StiffnessBlockHelp();
  for (int j = 1; j <= task.M; ++j) form.Orders.push_back(task.Order(j));
  // Captures nothing, so the prompt depends only on the element and order passed in.
  form.Prompt = [](int j, int f) {
    return kStiffnessPrompt1 + Num(j) + kStiffnessPrompt2 + kStiffnessPrompt3 + Num(j) +
           kStiffnessPrompt4 + Num(f) + kStiffnessPromptX + Num(f);
  };
  form.Hint = StiffnessHint(task);
  return form;
}

// The sizes are read from the task at the moment of the call, so the form is to be made after the
// header and nc are settled.
TColumnForm MatrixForm(const TDisplacementTask& task, TDisplacementMatrix matrix) {
  // Each matrix: its prompt (the size follows it), its rows and columns, its help context and
  // what its rows and columns stand for.
  auto form = [](const std::string& prompt, int rows, int cols, uint16_t help, TLineHint rowHint,
                 TLineHint columnHint) {
    TColumnForm f;
    f.Title = kInputDataTitle;
    f.Prompt = prompt + Size(rows, cols);
    f.Rows = rows;
    f.Cols = cols;
    f.Help = DisplacementPagedHelp(help);
    f.Hint = RowAndColumnHint(std::move(rowHint), std::move(columnHint));
    return f;
  };
  const TLineHint unknowns = NumberedHint("неизвестное Z");
  const TLineHint actions = NumberedHint("воздействие ");
  switch (matrix) {
    case TDisplacementMatrix::A:
      return form(kAPrompt, task.Ma, task.Nk, 1311, EndSectionRows(task, "перемещение"), unknowns);
    case TDisplacementMatrix::So:
      return form(kSoPrompt, task.Ma, task.Nk, 1312, EndSectionRows(task, "усилие"), unknowns);
    case TDisplacementMatrix::Sf:
      return form(kSfPrompt, task.Ma, task.V, 1313, EndSectionRows(task, "усилие"), actions);
    case TDisplacementMatrix::NodeDisplacements:
      return form(kCPrompt, task.Mu, task.Nk, 1314, LoadedNodeRows(), unknowns);
    case TDisplacementMatrix::Fu:
      return form(kFuPrompt, task.Mu, task.V, 1315, LoadedNodeRows(), actions);
    case TDisplacementMatrix::Cs:
      return form(kCsPromptLine1 + CentredLine(kCsPromptHead), task.Nc, task.V, 1316,
                  NumberedHint("сочетание "), actions);
  }
  // Reached only for a value outside the enumeration; each named matrix has returned above.
  return {};
}

bool CreateDisplacementInputArrays(TDisplacementTask& task) {
  if (!AllocateDisplacementInputs(task)) return false;
  TDisplacementArrays& a = task.Arrays;
  // The solution overwrites these, but only within the sizes it finds: after a correction that
  // changed ma, nk or an order they must follow the task.
  if (task.AutoStiffness() && !EnsureArray(a.K, task.Ma, task.MaxOrder, false, kMatrixDelta)) {
    return false;
  }
  // When [So] is found through [K], the student does not type it, so no later step of the input
  // would bring it to ma x nk.
  if (task.ThroughK() && !EnsureArray(a.So, task.Ma, task.Nk, false, kMatrixDelta)) return false;
  return true;
}

bool EnterDisplacementTask(TDisplacementInputViews& views, TMatrixForms& forms,
                           TDisplacementTask& task, bool fresh) {
  // Loops only on a restart. The flag is cleared there because a pass with fresh set would wipe
  // the header the student wants to see again.
  for (;;) {
    switch (RunPass(views, forms, task, fresh)) {
      case TPass::Done:
        return true;
      case TPass::Abandoned:
        return false;
      case TPass::Restart:
        fresh = false;  // the header comes again with everything typed
        break;
    }
  }
}
