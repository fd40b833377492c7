/*
 * Takes a task from the header dialogs to filled arrays, with each pass of EnterFromHeader asking
 * for the data in a fixed order. The dialogs settle the counts in task.Counts, the orders of the
 * blocks complete them, and the array sizes, captions and row offsets that follow are worked out
 * from these counts. Every entry form ends in a TStep: Next goes on, while Restart and Abandon
 * leave the pass at once. EnterForcesTask repeats the pass on Restart with the same task, so what
 * was typed before is still there.
 */
#include "forces/forces_input.h"

#include <algorithm>
#include <utility>

#include "base/message_options.h"
#include "base/message_text.h"
#include "common/errors.h"
#include "common/matrix_checks.h"
#include "common/message_sink.h"
#include "common/numtext.h"
#include "common/report_writer.h"
#include "forces/forces_forms.h"
#include "forces/forces_solution.h"
#include "forces/forces_texts.h"

const char* const kForcesCorrectionQuestion = "\r\r\x03ТРЕБУЕТСЯ ИСПРАВЛЯТЬ ДАННЫЕ?";

namespace {

using namespace forces_texts;

constexpr uint16_t kQuestionOptions = mfError | mfYesButton | mfNoButton;

// Above this many variants the second header dialog is shown even without a field of its own.
constexpr int kSecondDialogVariants = 5;

// Help contexts of the entry forms: 1241 + the form's mode.
constexpr uint16_t kFormHelpBase = 1241;
constexpr uint16_t kFlexibilityBlockHelp = 1256;
constexpr uint16_t kTemperatureBlockHelp = 1255;

std::string Num(int value) { return std::to_string(value); }
std::string Sizes(int rows, int cols) { return Num(rows) + "x" + Num(cols); }

// How an entry form's end moves the input on.
enum class TStep { Next, Restart, Abandon };

// Saved moves the input on, and so does any exit without a case of its own, Back included. Blocks
// therefore handles Back itself and does not call this function.
TStep StepOf(TMatrixExit exit) {
  switch (exit) {
    case TMatrixExit::Restart:
      return TStep::Restart;
    case TMatrixExit::Cancelled:
      return TStep::Abandon;
    default:
      return TStep::Next;
  }
}

// The shape comes from task.Counts, so the counts an array depends on must be settled before this
// is called. False means the array could not be made, and the callers abandon the input.
bool Ensure(TForcesTask& task, TInputArray which) {
  const TInputArrayLayout layout = InputArrayLayout(which, task.Counts);
  return EnsureArray(task.Array(which), layout.Rows, layout.Cols, layout.IsInteger, layout.Delta);
}

// A matrix of the task column by column: `rows` entries of each of `cols` columns from array
// row `firstRow` on, the column caption shown and the help of the form's mode.
TStep Columns(TMatrixForms& forms, TArrayHandle& arr, std::string prompt, int mode, int rows,
              int cols, int firstRow, TCellHint hint) {
  TColumnForm form;
  form.Hint = std::move(hint);
  form.Prompt = std::move(prompt);
  form.Rows = rows;
  form.Cols = cols;
  // Several matrices share one array, one below another, and firstRow selects the part to type:
  // [L] itself starts at row 1, its temperature rows at M + 1.
  form.FirstRow = firstRow;
  form.PositiveWord = " ";
  form.Help = ForcePagedHelp(static_cast<uint16_t>(kFormHelpBase + mode));
  return StepOf(forms.EnterColumns(form, arr));
}

// A vector of positive values of the segments (lengths, rigidities).
TStep SegmentValues(TMatrixForms& forms, TArrayHandle& arr, std::string prompt, int mode, int count,
                    const char* word) {
  TColumnForm form;
  form.Prompt = std::move(prompt);
  form.Rows = count;
  form.Cols = 1;
  // There is a single column, so its number would tell the user nothing.
  form.ShowColumn = false;
  form.PositiveWord = word;
  form.Help = ForcePagedHelp(static_cast<uint16_t>(kFormHelpBase + mode));
  return StepOf(forms.EnterColumns(form, arr));
}

TStep Orders(TMatrixForms& forms, TArrayHandle& arr, std::string prompt, int mode, int count) {
  TVectorForm form;
  form.Prompt = std::move(prompt);
  form.Count = count;
  form.Checks = {ForceOrderCheck()};
  form.Help = ForcePagedHelp(static_cast<uint16_t>(kFormHelpBase + mode));
  return StepOf(forms.EnterVector(form, arr));
}

// Blocks 1..count of [B], of the orders in `orders`, one after another from array row
// `firstRow` on; "Вернуться" goes to the block before.
TStep Blocks(TMatrixForms& forms, TForcesTask& task, const TArrayHandle& orders, int count,
             int firstRow, bool temperature) {
  // The first rows of all blocks are worked out beforehand, so that going back needs no
  // subtraction. Orders 2 and 3 from row 1 give 1, 3, 6; the last value is the row after the final
  // block and is not used.
  std::vector<int> first{firstRow};
  for (int i = 1; i <= count; ++i) first.push_back(first.back() + GetIntElem(i, 1, orders));
  int i = 1;
  while (i <= count) {
    const int n = GetIntElem(i, 1, orders);
    TBlockForm form;
    form.Order = n;
    form.FirstRow = first[size_t(i) - 1];
    form.HasBack = i > 1;
    if (temperature) {
      form.Prompt = kTempBlockPrompt + Num(i) + kBlockSizes + Sizes(n, n);
      form.Help = FlexibilityBlockHelp(kTemperatureBlockHelp);
    } else {
      form.Prompt = kBlockPrompt + CentredLine(kBlockName) + Num(i) + kBlockSizes + Sizes(n, n);
      // Asked for only with the elastic blocks; the temperature blocks are typed without it.
      form.CheckFlexibility = true;
      form.Help = FlexibilityBlockHelp(kFlexibilityBlockHelp);
    }
    form.Hint = FlexibilityBlockHint(i, n, temperature);
    switch (forms.EnterBlock(form, task.B)) {
      case TMatrixExit::Cancelled:
        return TStep::Abandon;
      case TMatrixExit::Restart:
        return TStep::Restart;
      case TMatrixExit::Back:
        // The index stays at 1 or above even if the form returns Back from the first block, where
        // HasBack is false.
        i = std::max(1, i - 1);
        break;
      case TMatrixExit::Saved:
        ++i;
        break;
    }
  }
  return TStep::Next;
}

// The flexibility blocks formed from the lengths and rigidities. An overflow ends the input
// with its message: the task cannot be computed as typed.
bool FormBlocks(TForcesTask& task) {
  // Needs the lengths and rigidities typed and [B] already made. Only TComputationError is turned
  // into a message and false; other exceptions pass to the caller.
  try {
    FormFlexibilityBlocks(task);
  } catch (const TComputationError& error) {
    ShowComputationError(error);
    return false;
  }
  return true;
}

// One pass of the input from the header on.
TStep EnterFromHeader(TForcesInputViews& views, TMatrixForms& forms, TForcesTask& task,
                      bool isNew) {
  // A reference, not a copy: both dialogs and the sums below change the counts, and the later
  // steps must see the new values.
  TForcesCounts& c = task.Counts;
  if (!RunHeaderDialog(views, task, isNew)) return TStep::Abandon;
  if (!RunSecondDialog(views, task)) return TStep::Abandon;

  // П: the orders must add up to M, or the blocks of [B] would not match the rows of [L].
  for (;;) {
    if (!Ensure(task, TInputArray::Orders)) return TStep::Abandon;
    const TStep step = Orders(forms, task.Orders,
                              kOrdersPrompt + CentredLine(kOrdersList) + Num(c.NB) + ")", 1, c.NB);
    if (step != TStep::Next) return step;
    bool ok = false;
    int sum = 0;
    // Cleared on every turn, so a refused set of orders leaves no maximum behind. The temperature
    // orders are later summed into the same field without clearing it, since it has to cover both
    // sets.
    c.MaxOrder = 0;
    SumOrders(task.Orders, c.M, c.NB, true, ok, sum, c.MaxOrder);
    if (ok) break;
    // "Да" opens the same vector again with the typed orders in it; any other answer gives up the
    // whole input.
    if (ShowMessage(CentredLines({kOrdersSumError, kOrdersQuestion}), kQuestionOptions) != cmYes)
      return TStep::Abandon;
  }
  // A pass after a restart may find the sum of an earlier one here. With NBT = 0 nothing below
  // would replace it, and the settlement rows, placed after M + SumT, would be shifted.
  c.SumT = 0;
  if (c.NBT > 0) {
    if (!Ensure(task, TInputArray::TempOrders)) return TStep::Abandon;
    const TStep step =
        Orders(forms, task.TempOrders,
               kTempOrdersPrompt + CentredLine(kTempOrdersList) + Num(c.NBT) + ")", 2, c.NBT);
    if (step != TStep::Next) return step;
    bool ok = false;
    SumOrders(task.TempOrders, c.M, c.NBT, false, ok, c.SumT, c.MaxOrder);
  }
  // Has to wait for the orders, because SumT is known only now.
  if (!CreateForcesInputArrays(task)) return TStep::Abandon;

  const std::string sizesAddition = c.NDef > 0 ? kUnitActionsJoined : " ";
  const TLineHint sections = SectionRows(OrdersOf(task.Orders, c.NB));
  const TLineHint unknowns = UnknownColumns();
  // The same captions serve [LS], [LFO] and [CS]. The last two have just V columns, so the
  // captions for displacements do not come up there.
  const TLineHint actions = ActionColumns(c.V);
  TStep step = TStep::Next;
  if (!Ensure(task, TInputArray::L)) return TStep::Abandon;
  step = Columns(forms, task.L, kLPrompt + CentredLine(kDimension) + Sizes(c.M, c.N), 3, c.M, c.N,
                 1, RowAndColumnHint(sections, unknowns));
  if (step != TStep::Next) return step;
  if (!Ensure(task, TInputArray::LS)) return TStep::Abandon;
  step = Columns(forms, task.LS,
                 kLSPrompt + std::string(c.NDef > 0 ? kLSUnitActions : kLSNoDisplacements) +
                     CentredLine(kDimension) + Sizes(c.M, c.VS),
                 4, c.M, c.VS, 1, RowAndColumnHint(sections, actions));
  if (step != TStep::Next) return step;
  // [B] is made before the choice of mode because both branches fill it, and the temperature
  // blocks are added to it later.
  if (!Ensure(task, TInputArray::B)) return TStep::Abandon;

  // In mode 1 the elastic blocks are computed from two values per segment; otherwise each block is
  // typed. The temperature blocks are typed in either mode.
  if (c.FlexMode == 1) {
    if (!Ensure(task, TInputArray::Lengths)) return TStep::Abandon;
    step = SegmentValues(forms, task.Lengths, kLengthsPrompt, 5, c.NB, kLengthWord);
    if (step != TStep::Next) return step;
    if (!Ensure(task, TInputArray::Rigidities)) return TStep::Abandon;
    step = SegmentValues(forms, task.Rigidities,
                         kRigiditiesPrompt + CentredLine(kRigiditiesList) + Num(c.NB) + ")", 6,
                         c.NB, kRigidityWord);
    if (step != TStep::Next) return step;
    if (!FormBlocks(task)) return TStep::Abandon;
  } else {
    step = Blocks(forms, task, task.Orders, c.NB, 1, false);
    if (step != TStep::Next) return step;
  }

  if (c.NBT > 0) {
    // Temperature data goes below the first M rows in all three arrays: the blocks in [B], the
    // forces in [L] and the increments in [LS]. All start at row M + 1, so row k of one matches
    // row k of the others.
    step = Blocks(forms, task, task.TempOrders, c.NBT, c.M + 1, true);
    if (step != TStep::Next) return step;
    const TLineHint temperature = TemperatureRows(OrdersOf(task.TempOrders, c.NBT));
    step = Columns(forms, task.L, kLTPrompt + Sizes(c.SumT, c.N), 7, c.SumT, c.N, c.M + 1,
                   RowAndColumnHint(temperature, unknowns));
    if (step != TStep::Next) return step;
    step =
        Columns(forms, task.LS, kTPrompt + sizesAddition + kSizesOpen + Sizes(c.SumT, c.VS) + ")",
                8, c.SumT, c.VS, c.M + 1, RowAndColumnHint(temperature, actions));
    if (step != TStep::Next) return step;
  }
  if (c.MC > 0) {
    // Settlement rows follow the temperature rows. With M = 6 and SumT = 2 they start at row 9;
    // without temperature data they start at row 7.
    const int firstRow = c.M + c.SumT + 1;
    const TLineHint settlements = SettlementRows(c.MC);
    step = Columns(forms, task.L, kRCPrompt + CentredLine(kMatrixSizes) + Sizes(c.MC, c.N), 9, c.MC,
                   c.N, firstRow, RowAndColumnHint(settlements, unknowns));
    if (step != TStep::Next) return step;
    step = Columns(forms, task.LS, kDCPrompt + sizesAddition + kSizeOpen + Sizes(c.MC, c.VS) + ")",
                   10, c.MC, c.VS, firstRow, RowAndColumnHint(settlements, actions));
    if (step != TStep::Next) return step;
  }
  if (c.Sections == 1) {
    if (!Ensure(task, TInputArray::LO)) return TStep::Abandon;
    const TLineHint forces = SectionForceRows(c.MS);
    step = Columns(forms, task.LO, kLOPrompt + CentredLine(kMatrixSizes) + Sizes(c.MS, c.N), 11,
                   c.MS, c.N, 1, RowAndColumnHint(forces, unknowns));
    if (step != TStep::Next) return step;
    if (!Ensure(task, TInputArray::LFO)) return TStep::Abandon;
    step = Columns(forms, task.LFO, kLFOPrompt + CentredLine(kMatrixSizes) + Sizes(c.MS, c.V), 12,
                   c.MS, c.V, 1, RowAndColumnHint(forces, actions));
    if (step != TStep::Next) return step;
  }
  if (c.ManualCombinations()) {
    if (!Ensure(task, TInputArray::CS)) return TStep::Abandon;
    step = Columns(forms, task.CS, kCSPrompt + Sizes(c.NC, c.V), 13, c.NC, c.V, 1,
                   RowAndColumnHint(CombinationRows(), actions));
    if (step != TStep::Next) return step;
  }
  return TStep::Next;
}

}  // namespace

bool SecondDialogShown(const TForcesCounts& c) {
  return c.V > kSecondDialogVariants || !SecondDialogFields(c).empty();
}

// Works on the stored record and writes to the stored counts, so a refused header can leave the
// counts partly updated. The caller must repeat the dialog until the result is 0 before using
// them.
int CheckHeader(TForcesTask& task) {
  TForcesCounts& c = task.Counts;
  THeaderRecord& h = task.Header;
  TCheckResult failure = CheckForcesHeader(h, c, TForcesCheckMode::Dialog);
  // This failure is a question rather than a refusal, so it is tried first and its answer decides.
  // Any other failure falls through to the plain message below.
  if (failure && failure->Field == kFocusCombinations) {
    // Too many variants to form the combinations: "Да" switches to combinations typed by hand,
    // and the checks after this one run on.
    if (failure->Show() != cmYes) return kFocusCombinations;
    h.SetCombinations(2);
    // The whole check runs again because the first one stopped at the combinations. If it now
    // fails on another field, that message is shown and that field gets the focus.
    failure = CheckForcesHeader(h, c, TForcesCheckMode::Dialog);
  }
  if (failure) {
    failure->Show();
    return failure->Field;
  }
  // The counts of the second dialog: none without their option, at least one with it.
  const auto atLeastOne = [](int& count, bool needed) { count = needed ? std::max(count, 1) : 0; };
  // A count that is already set survives while its option stays on: NBT = 3 remains 3, NBT = 0
  // becomes 1. Turning the option off sets it to 0, and the later steps then skip that data.
  atLeastOne(c.NBT, (c.Kinds & kKindTemperature) != 0);
  atLeastOne(c.MC, (c.Kinds & kKindSettlements) != 0);
  atLeastOne(c.NC, c.Combinations == 2);
  atLeastOne(c.MS, c.Sections == 1);
  return 0;
}

bool RunHeaderDialog(TForcesInputViews& views, TForcesTask& task, bool isNew) {
  if (isNew) task.Header.SetNewTaskDefaults();
  int focus = kFocusGroup;
  for (;;) {
    // The dialog edits a copy, so cancelling drops the last edits. On any other command the copy
    // is stored before it is checked, and a refused header comes up again as typed.
    THeaderRecord typed = task.Header;
    if (views.HeaderDialog(typed, focus) == cmCancel) return false;
    task.Header = typed;
    focus = CheckHeader(task);
    if (focus == 0) return true;
  }
}

bool RunSecondDialog(TForcesInputViews& views, TForcesTask& task) {
  TForcesCounts& c = task.Counts;
  // The condition and the fields are evaluated anew after each return to the header, which may
  // have switched options on or off. If no second dialog is needed any more, the loop ends with
  // success.
  while (SecondDialogShown(c)) {
    const std::vector<TSecondField> fields = SecondDialogFields(c);
    TSecondRecord typed = task.Second;
    // The slots are filled from the counts, not from the old record, because the meaning of slot k
    // depends on which fields are shown this time.
    for (size_t k = 0; k < fields.size(); ++k)
      typed.SetSlot(static_cast<int>(k), FormatInt(SecondCount(c, fields[k]), 2));
    int focus = 1;
    bool back = false;
    while (!back) {
      const uint16_t command = views.SecondDialog(fields, typed, focus);
      if (command == cmCancel) return false;
      task.Second = typed;
      if (command == cmYes) {
        // Back to the header: the counts are taken as typed, an unreadable one as 1.
        for (size_t k = 0; k < fields.size(); ++k) {
          int value = 1;
          if (!ReadCount(typed.Slot(static_cast<int>(k)), value)) value = 1;
          // SecondCount gives access to the count itself, so this writes into task.Counts. The
          // header checks then keep the value if its option is still on, and raise a 0 to 1.
          SecondCount(c, fields[k]) = value;
        }
        if (!RunHeaderDialog(views, task, false)) return false;
        back = true;
        continue;
      }
      // A refusal keeps the inner loop going with the same typed record, so only the wrong field
      // has to be corrected.
      const TCheckResult failure = CheckForcesSecond(typed, c, TForcesCheckMode::Dialog);
      if (!failure) return true;
      failure->Show();
      focus = failure->Field;
    }
  }
  return true;
}

bool EnterForcesTask(TForcesInputViews& views, TMatrixForms& forms, TForcesTask& task, bool isNew) {
  // A restart keeps the header as typed: only the first pass of a new task starts from the
  // defaults.
  for (bool fromDefaults = isNew;; fromDefaults = false) {
    // All arrays stay in the task between passes.
    switch (EnterFromHeader(views, forms, task, fromDefaults)) {
      case TStep::Next:
        return true;
      case TStep::Abandon:
        return false;
      case TStep::Restart:
        break;
    }
  }
}
