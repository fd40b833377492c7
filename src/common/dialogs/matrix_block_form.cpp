/*
 * Lays out a square block of numbers as one dialog page, runs it until the student cancels or the
 * entries pass their checks, and stores them in the array. EnterBlock lists the block's cells
 * first; the input lines, the typed texts and the parsed values all share that order, so one index
 * serves them all. EnterElementMatrices repeats this for a series of stiffness matrices stacked
 * one under another in a single array, with one or two pages to a matrix. Pages pass their values
 * on through the array: each is filled from it and stored back when accepted.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/message_options.h"
#include "base/message_text.h"
#include "common/dialogs/matrix_dialog.h"
#include "common/dialogs/matrix_forms.h"
#include "common/dialogs/matrix_paged_form.h"
#include "common/message_sink.h"

using namespace matrix_forms;

namespace {

// clang-format off
const std::string kBlockPromptHead = "ВВОДИТЕ  ";
const std::string kBlockSaveTitle = "~2~ Сохранить";
const std::string kBlockBackTitle = "~1~ Вернуться";
const std::string kBlockHeading = "N   Столбец     Столбец     Столбец     Столбец     Столбец     Столбец ";
const std::string kBlockNumbersLow = "       1           2           3           4           5           6   ";
const std::string kBlockNumbersHigh = "       7           8           9          10          11          12   ";
const std::string kNonPositiveDiagonal = "ЗАДАН НЕПОЛОЖИТЕЛЬНЫЙ ЭЛЕМЕНТ ГЛАВНОЙ ДИАГОНАЛИ МАТРИЦЫ ПОДАТЛИВОСТИ (";
const std::string kUnsymmetric = "ВВЕДЕННАЯ МАТРИЦА НЕСИММЕТРИЧНА. ";
const std::string kReallySo = " ДЕЙСТВИТЕЛЬНО ЛИ ЭТО ТАК В ВАШЕЙ ЗАДАЧЕ?";
const std::string kZeroDiagonal = "Диагодальный элемент не должен быть нулевым!";
// clang-format on

// An element stiffness matrix of a higher order goes on two pages: its first six columns, then
// the rest.
constexpr int kStiffnessPageColumns = 6;

// Column counts across the whole block and not from the edge of the page, so Row == Column finds
// the diagonal on a second page too, as at (7, 7).
struct TBlockCell {
  int Row;     // in the block, from 1
  int Column;  // in the block, from 1 (FirstColumn on the first column of the page)
};

// Entries must be pushed in the order of `cells`, because EnterBlock matches the text of entry i
// with cells[i].
TMatrixPage BlockLayout(const TBlockForm& form, const std::vector<TBlockCell>& cells) {
  const int n = form.Order;
  const int g = form.Columns > 0 ? form.Columns : n;
  const bool stiffness = form.Style == TBlockStyle::Stiffness;
  TMatrixPage p;
  p.Title = form.Title;
  const std::string numbers = form.FirstColumn > 1 ? kBlockNumbersHigh : kBlockNumbersLow;
  // The stiffness page is a row higher at the top, and its buttons stand a row closer.
  const int headingRow = stiffness ? 3 : 4;
  const int entryRow = headingRow + 2;  // the row of block row 1
  // For order 6 in the stiffness style the entries take rows 5 to 10, the hint line row 11, and
  // the buttons start at row 12. In the other style all of these stand one row lower.
  const int buttonRow = n + (stiffness ? 6 : 7);
  // A block column takes 12 screen columns, and the lower limit leaves a narrow block room for its
  // buttons. Three columns in the non-stiffness style give width 36 and x = 19, so the dialog
  // spans 19 to 61.
  const int width = std::max(12 * g, stiffness ? 48 : 36);
  const int x = (74 - width) / 2;
  const int height = stiffness ? (g > 3 ? n + 10 : n + 13) : n + 14;
  p.Bounds = TRect(x, 1, x + width + 6, height);
  p.Texts.push_back(
      {TRect(2, 1, width, headingRow), std::string(1, kCentre) + kBlockPromptHead + form.Prompt});
  p.Texts.push_back({TRect(1, headingRow, 12 * g + 5, headingRow + 1), kBlockHeading, true});
  p.Texts.push_back({TRect(1, headingRow + 1, 12 * g + 5, headingRow + 2), numbers, true});
  for (int r = 1; r <= n; ++r) {
    p.Texts.push_back({TRect(1, entryRow + r - 1, 4, entryRow + r), Two(r), true});
  }
  for (const TBlockCell& cell : cells) {
    const int c = cell.Column - form.FirstColumn + 1;
    const int y = entryRow + cell.Row - 1;
    // Block column 1 gets the input from 5 to 15 and column 2 from 17 to 27. On a page with
    // FirstColumn 7, column 7 gives c = 1 and stands in the first place.
    p.Entries.push_back({TRect(12 * c - 7, y, 12 * c + 3, y + 1),
                         form.Help.Entry,
                         {},
                         "",
                         form.Hint ? form.Hint(cell.Row, cell.Column) : std::string()});
  }
  // The row between the last row of the block and the buttons.
  p.HintBounds = TRect(2, entryRow + n, width + 4, entryRow + n + 1);
  p.Buttons.push_back({TRect(7, buttonRow, 23, buttonRow + 2), kBlockSaveTitle, cmMatrixSave, true,
                       form.Help.Save});
  if (form.HasBack) {
    const int left = (!stiffness && width == 36) ? 24 : 30;
    const int right = (!stiffness && width == 36) ? 40 : 45;
    p.Buttons.push_back({TRect(left, buttonRow, right, buttonRow + 2), kBlockBackTitle,
                         cmMatrixBack, false, form.Help.Back});
  }
  // The restart button goes under the other buttons on a narrow page, and beside them once the
  // width reaches 60, that is from five columns on.
  TRect restart;
  if (!stiffness && width == 36) {
    restart = TRect(7, buttonRow + 2, 28, buttonRow + 4);
  } else if (width < 60) {
    restart = TRect(17, buttonRow + 2, 40, buttonRow + 4);
  } else {
    restart = TRect(46, buttonRow, 64, buttonRow + 2);
  }
  p.Buttons.push_back({restart, kRestartTitle, cmYes, false, form.Help.Restart});
  return p;
}

// Asks a flexibility question; only "Да" accepts the entry.
bool Confirmed(const std::string& firstLine) {
  return ShowMessage(CentredLines({firstLine, kReallySo}), mfError | mfYesButton | mfNoButton) ==
         cmYes;
}

}  // namespace

// Saving, going back and restarting all read, check and store the page before returning; only
// cancelling leaves the array as it was. A refused page is run again with the texts as typed and
// the focus on the refused cell.
TMatrixExit EnterBlock(const TBlockForm& form, TArrayHandle& arr) {
  const int n = form.Order;
  const int g = form.Columns > 0 ? form.Columns : n;
  std::vector<TBlockCell> cells;
  // This is also the tab order: down the columns for stiffness, along the rows otherwise. Where
  // the page holds cell (1, 1), it comes first either way, and the symmetry check below relies on
  // that.
  if (form.Style == TBlockStyle::Stiffness) {
    for (int c = 0; c < g; ++c)
      for (int r = 1; r <= n; ++r) cells.push_back({r, form.FirstColumn + c});
  } else {
    for (int r = 1; r <= n; ++r)
      for (int c = 0; c < g; ++c) cells.push_back({r, form.FirstColumn + c});
  }
  const int stride = arr.Absent() ? 0 : arr->Cols();
  // Linear position in the array, row by row from 1. With a stride of 6, FirstRow 4, and the cell
  // in row 2, column 3, it is 3 + 6 * 4 = 27, the third element of array row 5.
  auto position = [&](const TBlockCell& cell) {
    return cell.Column + stride * (form.FirstRow + cell.Row - 2);
  };
  std::vector<std::string> texts;
  for (const TBlockCell& cell : cells) texts.push_back(EntryTextAt(arr, position(cell), 3));
  const TMatrixPage page = BlockLayout(form, cells);
  int focus = 0;
  std::string reason;  // why the focused entry could not be read
  for (;;) {
    const uint16_t command = RunMatrixPage(page, texts, focus, reason);
    reason.clear();
    if (command != cmMatrixSave && command != cmMatrixBack && command != cmYes) {
      return TMatrixExit::Cancelled;
    }
    // Everything typed, so that a pair can be compared from either side.
    std::vector<double> values(cells.size(), 0.0);
    std::vector<bool> readable(cells.size(), false);
    for (size_t i = 0; i < cells.size(); ++i) readable[i] = ReadEntry(arr, texts[i], values[i]);
    auto find = [&](int row, int column) -> int {
      for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i].Row == row && cells[i].Column == column) return static_cast<int>(i);
      return -1;
    };
    int refused = -1;
    // The loop stops at the first refusal, so the student deals with one entry at a time. Only an
    // unreadable entry sets `reason` for the hint line; the other refusals have already been
    // explained in a message box.
    for (size_t i = 0; i < cells.size() && refused < 0; ++i) {
      const TBlockCell& cell = cells[i];
      const double value = values[i];
      if (!readable[i]) {
        refused = static_cast<int>(i);
        reason = EntryReadFailure(arr, texts[i], page);
      } else if (form.NonZeroDiagonal && cell.Row == cell.Column && value == 0.0) {
        ShowMessage(CentredLines({kZeroDiagonal}), kErrorOptions);
        refused = static_cast<int>(i);
      } else if (form.CheckFlexibility && cell.Row == cell.Column) {
        if (value < kSmallest &&
            !Confirmed(kNonPositiveDiagonal + Two(cell.Row) + "," + Two(cell.Row) + ")."))
          refused = static_cast<int>(i);
      } else if (form.CheckFlexibility) {
        // An unreadable mirror is not compared; it is refused itself when the loop reaches it.
        // Cell (1, 1) needs no such test, since the loop would have stopped there before coming to
        // any other cell.
        const int mirror = find(cell.Column, cell.Row);
        const int first = find(1, 1);
        if (mirror >= 0 && readable[size_t(mirror)] && first >= 0) {
          // In doubles a zero a(1,1) gives an infinite ratio (or none for an equal pair).
          const double ratio = std::fabs(value - values[size_t(mirror)]) / values[size_t(first)];
          // With a(1,1) = 2, the pair 0.50 and 0.53 gives 0.03 / 2 = 0.015 and raises the
          // question. A pair is met once from each side, so a confirmed difference is asked about
          // again at the mirror cell.
          if (ratio > 0.01 && !Confirmed(kUnsymmetric)) refused = static_cast<int>(i);
        }
      }
    }
    if (refused >= 0) {
      focus = refused;
      continue;
    }
    // Reached only when every cell has passed, so a page is never stored in part.
    for (size_t i = 0; i < cells.size(); ++i) {
      SetElem(form.FirstRow + cells[i].Row - 1, cells[i].Column, values[i], arr);
    }
    switch (command) {
      case cmMatrixSave:
        return TMatrixExit::Saved;
      case cmMatrixBack:
        return TMatrixExit::Back;
      default:
        return TMatrixExit::Restart;
    }
  }
}

TMatrixExit EnterElementMatrices(const TElementMatricesForm& form, TArrayHandle& arr) {
  const int m = static_cast<int>(form.Orders.size());
  // Running sums of the orders: 6, 12 and 6 give first rows 1, 7, 19 and 25, the last being the
  // row after the final matrix.
  std::vector<int> firstRows(size_t(m) + 1, 1);
  for (int j = 0; j < m; ++j)
    firstRows[size_t(j) + 1] = firstRows[size_t(j)] + form.Orders[size_t(j)];
  int element = 0;  // from 0
  int page = 0;
  while (element < m) {
    const int order = form.Orders[size_t(element)];
    const int pages = order > kStiffnessPageColumns ? 2 : 1;
    TBlockForm block;
    block.Style = TBlockStyle::Stiffness;
    block.Title = form.Title;
    block.Prompt = form.Prompt ? form.Prompt(element + 1, order) : std::string();
    block.Order = order;
    block.FirstRow = firstRows[size_t(element)];
    block.FirstColumn = page * kStiffnessPageColumns + 1;
    // Order 9 gives six columns on the first page and three on the second.
    block.Columns =
        page == 0 ? std::min(order, kStiffnessPageColumns) : order - kStiffnessPageColumns;
    block.HasBack = element > 0;
    block.NonZeroDiagonal = true;
    block.Help = form.Help;
    if (form.Hint) {
      block.Hint = [&form, element](int row, int column) {
        return form.Hint(element + 1, row, column);
      };
    }
    switch (EnterBlock(block, arr)) {
      case TMatrixExit::Cancelled:
        return TMatrixExit::Cancelled;
      // Restart ends the whole series and leaves starting over to the caller; the pages accepted
      // so far stay in the array.
      case TMatrixExit::Restart:
        return TMatrixExit::Restart;
      case TMatrixExit::Saved:
        if (page + 1 < pages) {
          ++page;
        } else {
          ++element;
          page = 0;
        }
        break;
      // From a second page this returns to the first page of the same matrix. From a first page it
      // goes to the first page of the previous matrix, even if that one has two.
      case TMatrixExit::Back:
        if (page > 0) {
          page = 0;
        } else if (element > 0) {
          --element;
        }
        break;
    }
  }
  return TMatrixExit::Saved;
}
