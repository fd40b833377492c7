/*
 * Describes the entry of a table column by column as a set of callbacks and leaves the running of
 * the pages to RunPaged. Pages are numbered from 0 through all columns, and each callback works
 * out the column and the rows from the page number alone. The callbacks hold references to the
 * form, the array and `paged`, so these must outlive the RunPaged call.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "base/message_options.h"
#include "base/message_text.h"
#include "common/dialogs/matrix_forms.h"
#include "common/dialogs/matrix_paged_form.h"
#include "common/message_sink.h"

using namespace matrix_forms;

namespace {

// clang-format off
const std::string kColumnCaption = "СТОЛБЕЦ - ";
const std::string kColumnContinued = "  продолжение";
const std::string kPositiveHead = "ОШИБКА! Задано неположительное значение ";
const std::string kPositiveTail = " участка.";
// clang-format on

}  // namespace

TMatrixExit EnterColumns(const TColumnForm& form, TArrayHandle& arr) {
  // An empty table counts as saved. The code below divides by the pages per column and the grid
  // lines, so it needs at least one row.
  if (form.Rows <= 0 || form.Cols <= 0) return TMatrixExit::Saved;
  const int pagesPerColumn = CeilDiv(form.Rows, kPageEntries);
  const int lines = std::min(form.Rows, kGridLines);
  TPagedForm paged;
  paged.PageCount = pagesPerColumn * form.Cols;
  paged.Decimals = form.Decimals;
  paged.Slots = [&form, &arr, pagesPerColumn](int page) {
    // With three pages to a column, page 4 is the second page of column 2, and its rows start at
    // kPageEntries + 1.
    const int column = page / pagesPerColumn + 1;
    const int first = (page % pagesPerColumn) * kPageEntries + 1;
    const int last = std::min(form.Rows, first + kPageEntries - 1);
    const int stride = arr.Absent() ? 0 : arr->Cols();
    std::vector<TSlot> slots;
    for (int row = first; row <= last; ++row) {
      slots.push_back({row, column + stride * (form.FirstRow + row - 2)});
    }
    return slots;
  };
  // Inside a column this goes back one page; from a column's first page it goes to the first page
  // of the previous column. With three pages to a column, page 4 leads to 3, page 3 to 0, and page
  // 0 to -1, as nothing precedes it.
  paged.BackTarget = [pagesPerColumn](int page) {
    if (page % pagesPerColumn > 0) return page - 1;
    return page >= pagesPerColumn ? page - pagesPerColumn : -1;
  };
  paged.Layout = [&form, pagesPerColumn, lines, &paged](int page) {
    const int column = page / pagesPerColumn + 1;
    const int pageOfColumn = page % pagesPerColumn;
    const int first = pageOfColumn * kPageEntries + 1;
    const int count = std::min(form.Rows - first + 1, kPageEntries);
    const int gridColumns = std::min(kLineEntries, CeilDiv(count, lines));
    TMatrixPage p;
    p.Bounds = TRect(3, 1, 78, lines + 10);
    p.Title = form.Title;
    p.Texts.push_back({TRect(2, 1, 73, 4), std::string(1, kCentre) + kPromptHead + form.Prompt});
    if (form.ShowColumn) {
      std::string caption = kColumnCaption + std::to_string(column);
      if (pageOfColumn > 0) caption += kColumnContinued;
      p.Texts.push_back({TRect(31, 4, 68, 5), caption});
    }
    p.Texts.push_back({TRect(3, 5, 18 * gridColumns, 6), kGridHeading, true});
    for (int i = 0; i < count; ++i) {
      // Entries run down a grid column before starting the next. With 10 lines, i = 12 gives w = 2
      // and m = 3: the input spans 26 to 36 in row 8, its number 21 to 25.
      const int w = i / lines + 1;
      const int m = i % lines + 1;
      p.Entries.push_back({TRect(w * 18 - 10, m + 5, w * 18, m + 6), form.Help.Entry,
                           TRect(w * 18 - 15, m + 5, w * 18 - 11, m + 6), Two(first + i),
                           form.Hint ? form.Hint(first + i, column) : std::string()});
    }
    AddPagedButtons(p, lines + 7, page == paged.PageCount - 1, page > 0, form.Help);
    p.HintBounds = HintRow(lines + 6);
    return p;
  };
  // Without a column caption the values must be positive: the first one below kSmallest is
  // reported, and its index on the page is returned as the entry at fault.
  if (!form.ShowColumn) {
    TEntryCheck positive;
    positive.Exits = kOnEveryExit;
    positive.Refused = [text = CentredLines({kPositiveHead + form.PositiveWord + kPositiveTail})](
                           const std::vector<TEntryValue>& page) {
      for (size_t i = 0; i < page.size(); ++i) {
        if (page[i].Value < kSmallest) {
          ShowMessage(text, kErrorOptions);
          return static_cast<int>(i);
        }
      }
      return -1;
    };
    paged.Checks.push_back(std::move(positive));
  }
  return RunPaged(paged, arr);
}
