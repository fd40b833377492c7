#include "common/dialogs/matrix_forms.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/dialogs/matrix_dialog.h"
#include "common/dialogs/matrix_page.h"
#include "common/message_sink.h"
#include "common/numtext.h"
#include "common/real.h"

namespace {

TRect ToRect(const TFormRect& r) { return TRect(r.AX, r.AY, r.BX, r.BY); }

// clang-format off
const std::string kColumnPromptHead = "ВВОДИТЕ ";
const std::string kBlockPromptHead = "ВВОДИТЕ  ";
const std::string kColumnCaption = "СТОЛБЕЦ - ";
const std::string kColumnContinued = "  продолжение";
const std::string kGridHeading = " N    Значение     N    Значение     N    Значение     N    Значение";
const std::string kSaveTitle = "~1~ Сохранить ";
const std::string kNextTitle = "~1~ Продолжить";
const std::string kBackTitle = "~2~ Вернуться";
const std::string kRestartTitle = "На начало ввода";
const std::string kBlockSaveTitle = "~2~ Сохранить";
const std::string kBlockBackTitle = "~1~ Вернуться";
const std::string kPositiveHead = "ОШИБКА! Задано неположительное значение ";
const std::string kPositiveTail = " участка.";
const std::string kBlockHeading = "N   Столбец     Столбец     Столбец     Столбец     Столбец     Столбец ";
const std::string kBlockNumbersLow = "       1           2           3           4           5           6   ";
const std::string kBlockNumbersHigh = "       7           8           9          10          11          12   ";
const std::string kNonPositiveDiagonal = "ЗАДАН НЕПОЛОЖИТЕЛЬНЫЙ ЭЛЕМЕНТ ГЛАВНОЙ ДИАГОНАЛИ МАТРИЦЫ ПОДАТЛИВОСТИ (";
const std::string kUnsymmetric = "ВВЕДЕННАЯ МАТРИЦА НЕСИММЕТРИЧНА. ";
const std::string kReallySo = " ДЕЙСТВИТЕЛЬНО ЛИ ЭТО ТАК В ВАШЕЙ ЗАДАЧЕ?";
const std::string kZeroDiagonal = "Диагодальный элемент не должен быть нулевым!";
// clang-format on

// The least value a length, a rigidity or a diagonal flexibility may have, as a Real: the
// value typed as 0.000001 is not below it.
const double kSmallest = RoundReal(1.0E-6);

constexpr int kPageEntries = 48;
constexpr int kGridLines = 12;
constexpr int kLineEntries = 4;
constexpr int kStiffnessPageColumns = 6;

int CeilDiv(int a, int b) { return (a + b - 1) / b; }

uint8_t ExitBit(uint16_t command) {
  switch (command) {
    case cmMatrixNext:
      return kOnNext;
    case cmMatrixSave:
      return kOnSave;
    case cmMatrixBack:
      return kOnBack;
    case cmYes:
      return kOnRestart;
    default:
      return 0;
  }
}

std::string Two(int number) { return FormatInt(number, 2); }

// --- the paged forms (column and vector) ---

struct TSlot {
  int Element;   // the number in the entry's label
  int Position;  // linear position of the element in the array
};

struct TPagedForm {
  int PageCount = 0;
  std::function<TMatrixPage(int page)> Layout;
  std::function<std::vector<TSlot>(int page)> Slots;
  std::function<int(int page)> BackTarget;  // -1: none
  std::vector<TEntryCheck> Checks;
  int Decimals = 3;
};

// The buttons of a paged form, on `row` and the row below it: the default one (Save on the last
// page, else Continue), "На начало ввода", and Back when there is a page to go back to.
void AddPagedButtons(TMatrixPage& page, int row, bool last, bool hasBack, const TMatrixHelp& help) {
  page.Buttons.push_back({TRect(7, row, 24, row + 2), last ? kSaveTitle : kNextTitle,
                          last ? cmMatrixSave : cmMatrixNext, true, last ? help.Save : help.Next});
  page.Buttons.push_back({TRect(52, row, 71, row + 2), kRestartTitle, cmYes, false, help.Restart});
  if (hasBack) {
    page.Buttons.push_back(
        {TRect(30, row, 45, row + 2), kBackTitle, cmMatrixBack, false, help.Back});
  }
}

std::vector<std::string> Prefill(const TArrayHandle& arr, const std::vector<TSlot>& slots,
                                 int decimals) {
  std::vector<std::string> texts;
  texts.reserve(slots.size());
  for (const TSlot& slot : slots) texts.push_back(EntryTextAt(arr, slot.Position, decimals));
  return texts;
}

TMatrixExit RunPaged(const TPagedForm& form, TArrayHandle& arr) {
  if (form.PageCount <= 0) return TMatrixExit::Saved;
  int page = 0;
  std::vector<TSlot> slots = form.Slots(page);
  std::vector<std::string> texts = Prefill(arr, slots, form.Decimals);
  int focus = 0;
  auto turnTo = [&](int target) {
    page = std::clamp(target, 0, form.PageCount - 1);
    slots = form.Slots(page);
    texts = Prefill(arr, slots, form.Decimals);
    focus = 0;
  };
  for (;;) {
    const uint16_t command = RunMatrixPage(form.Layout(page), texts, focus);
    const uint8_t exit = ExitBit(command);
    if (exit == 0) return TMatrixExit::Cancelled;

    std::vector<TEntryValue> values;
    int refused = -1;
    bool keepsEarlier = false;
    for (size_t i = 0; i < slots.size(); ++i) {
      double value = 0.0;
      if (!ReadEntry(arr, texts[i], value)) {
        refused = static_cast<int>(i);
        break;
      }
      values.push_back({slots[i].Element, value});
    }
    if (refused < 0) {
      for (const TEntryCheck& check : form.Checks) {
        if (!(check.Exits & exit)) continue;
        refused = check.Refused(values);
        if (refused >= 0) {
          keepsEarlier = check.KeepsEarlier;
          break;
        }
      }
    }
    const size_t stored = refused < 0 ? values.size() : keepsEarlier ? size_t(refused) : 0;
    for (size_t i = 0; i < stored; ++i) StoreAt(arr, slots[i].Position, values[i].Value);

    if (refused >= 0 && (command != cmMatrixBack || keepsEarlier)) {
      focus = refused;  // the page again, as typed
      continue;
    }
    switch (command) {
      case cmMatrixSave:
        return TMatrixExit::Saved;
      case cmYes:
        return TMatrixExit::Restart;
      case cmMatrixNext:
        turnTo(page + 1);
        break;
      case cmMatrixBack: {
        const int target = form.BackTarget(page);
        if (target >= 0) {
          turnTo(target);
        } else {
          focus = 0;
        }
        break;
      }
    }
  }
}

}  // namespace

// --- column form ---

TMatrixExit EnterColumns(const TColumnForm& form, TArrayHandle& arr) {
  if (form.Rows <= 0 || form.Cols <= 0) return TMatrixExit::Saved;
  const int pagesPerColumn = CeilDiv(form.Rows, kPageEntries);
  const int lines = std::min(form.Rows, kGridLines);
  TPagedForm paged;
  paged.PageCount = pagesPerColumn * form.Cols;
  paged.Decimals = form.Decimals;
  paged.Slots = [&form, &arr, pagesPerColumn](int page) {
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
    p.Texts.push_back(
        {TRect(2, 1, 73, 4), std::string(1, kCentre) + kColumnPromptHead + form.Prompt});
    if (form.ShowColumn) {
      std::string caption = kColumnCaption + std::to_string(column);
      if (pageOfColumn > 0) caption += kColumnContinued;
      p.Texts.push_back({TRect(31, 4, 68, 5), caption});
    }
    p.Texts.push_back({TRect(3, 5, 18 * gridColumns, 6), kGridHeading, true});
    for (int i = 0; i < count; ++i) {
      const int w = i / lines + 1;
      const int m = i % lines + 1;
      p.Entries.push_back({TRect(w * 18 - 10, m + 5, w * 18, m + 6), form.Help.Entry,
                           TRect(w * 18 - 15, m + 5, w * 18 - 11, m + 6), Two(first + i)});
    }
    AddPagedButtons(p, lines + 7, page == paged.PageCount - 1, page > 0, form.Help);
    return p;
  };
  if (!form.ShowColumn) {
    TEntryCheck positive;
    positive.Exits = kOnEveryExit;
    positive.Refused = [text = CentredLines({kPositiveHead + form.PositiveWord + kPositiveTail})](
                           const std::vector<TEntryValue>& page) {
      for (size_t i = 0; i < page.size(); ++i) {
        if (page[i].Value < kSmallest) {
          ShowMessage(text, mfError | mfOKButton);
          return static_cast<int>(i);
        }
      }
      return -1;
    };
    paged.Checks.push_back(std::move(positive));
  }
  return RunPaged(paged, arr);
}

// --- vector form ---

TMatrixExit EnterVector(const TVectorForm& form, TArrayHandle& arr) {
  std::vector<int> elements = form.Elements;
  if (elements.empty()) {
    for (int k = 1; k <= form.Count; ++k) elements.push_back(k);
  }
  const int total = static_cast<int>(elements.size());
  TPagedForm paged;
  paged.PageCount = CeilDiv(total, kPageEntries);
  paged.Decimals = form.Decimals;
  paged.Checks = form.Checks;
  paged.Slots = [&elements, total](int page) {
    std::vector<TSlot> slots;
    for (int i = page * kPageEntries; i < std::min(total, (page + 1) * kPageEntries); ++i) {
      slots.push_back({elements[size_t(i)], elements[size_t(i)]});
    }
    return slots;
  };
  paged.BackTarget = [](int page) { return page - 1; };
  paged.Layout = [&form, &elements, total, &paged](int page) {
    const int first = page * kPageEntries;
    const int count = std::min(total - first, kPageEntries);
    const int lines = CeilDiv(count, kLineEntries);
    TMatrixPage p;
    p.Bounds = TRect(3, 1, 78, lines + 10);
    p.Title = form.Title;
    p.Texts.push_back(
        {ToRect(form.PromptBounds), std::string(1, kCentre) + kColumnPromptHead + form.Prompt});
    if (page > 0) p.Texts.push_back({ToRect(form.ContinuationBounds), form.Continuation});
    p.Texts.push_back({TRect(3, 4, 74, 5), kGridHeading, true});
    for (int i = 0; i < count; ++i) {
      const int j = i / kLineEntries + 1;
      const int k = i % kLineEntries + 1;
      p.Entries.push_back({TRect(k * 18 - 10, j + 4, k * 18, j + 5), form.Help.Entry,
                           TRect(k * 18 - 15, j + 4, k * 18 - 11, j + 5),
                           Two(elements[size_t(first + i)])});
    }
    AddPagedButtons(p, lines + 6, page == paged.PageCount - 1, page > 0, form.Help);
    return p;
  };
  return RunPaged(paged, arr);
}


// --- square-block form ---

namespace {

struct TBlockCell {
  int Row;     // in the block, from 1
  int Column;  // in the block, from 1 (FirstColumn on the first column of the page)
};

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
  const int buttonRow = n + (stiffness ? 6 : 7);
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
    p.Entries.push_back({TRect(12 * c - 7, y, 12 * c + 3, y + 1), form.Help.Entry, {}, ""});
  }
  p.Buttons.push_back({TRect(7, buttonRow, 23, buttonRow + 2), kBlockSaveTitle, cmMatrixSave, true,
                       form.Help.Save});
  if (form.HasBack) {
    const int left = (!stiffness && width == 36) ? 24 : 30;
    const int right = (!stiffness && width == 36) ? 40 : 45;
    p.Buttons.push_back({TRect(left, buttonRow, right, buttonRow + 2), kBlockBackTitle,
                         cmMatrixBack, false, form.Help.Back});
  }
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

TMatrixExit EnterBlock(const TBlockForm& form, TArrayHandle& arr) {
  const int n = form.Order;
  const int g = form.Columns > 0 ? form.Columns : n;
  std::vector<TBlockCell> cells;
  if (form.Style == TBlockStyle::Stiffness) {
    for (int c = 0; c < g; ++c)
      for (int r = 1; r <= n; ++r) cells.push_back({r, form.FirstColumn + c});
  } else {
    for (int r = 1; r <= n; ++r)
      for (int c = 0; c < g; ++c) cells.push_back({r, form.FirstColumn + c});
  }
  const int stride = arr.Absent() ? 0 : arr->Cols();
  auto position = [&](const TBlockCell& cell) {
    return cell.Column + stride * (form.FirstRow + cell.Row - 2);
  };
  std::vector<std::string> texts;
  for (const TBlockCell& cell : cells) texts.push_back(EntryTextAt(arr, position(cell), 3));
  const TMatrixPage page = BlockLayout(form, cells);
  int focus = 0;
  for (;;) {
    const uint16_t command = RunMatrixPage(page, texts, focus);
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
    for (size_t i = 0; i < cells.size() && refused < 0; ++i) {
      const TBlockCell& cell = cells[i];
      const double value = values[i];
      if (!readable[i]) {
        refused = static_cast<int>(i);
      } else if (form.NonZeroDiagonal && cell.Row == cell.Column && value == 0.0) {
        ShowMessage(CentredLines({kZeroDiagonal}), mfError | mfOKButton);
        refused = static_cast<int>(i);
      } else if (form.CheckFlexibility && cell.Row == cell.Column) {
        if (value < kSmallest &&
            !Confirmed(kNonPositiveDiagonal + Two(cell.Row) + "," + Two(cell.Row) + ")."))
          refused = static_cast<int>(i);
      } else if (form.CheckFlexibility) {
        const int mirror = find(cell.Column, cell.Row);
        const int first = find(1, 1);
        if (mirror >= 0 && readable[size_t(mirror)] && first >= 0) {
          // In doubles a zero a(1,1) gives an infinite ratio (or none for an equal pair).
          const double ratio = std::fabs(value - values[size_t(mirror)]) / values[size_t(first)];
          if (ratio > 0.01 && !Confirmed(kUnsymmetric)) refused = static_cast<int>(i);
        }
      }
    }
    if (refused >= 0) {
      focus = refused;
      continue;
    }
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
    block.Columns =
        page == 0 ? std::min(order, kStiffnessPageColumns) : order - kStiffnessPageColumns;
    block.HasBack = element > 0;
    block.NonZeroDiagonal = true;
    block.Help = form.Help;
    switch (EnterBlock(block, arr)) {
      case TMatrixExit::Cancelled:
        return TMatrixExit::Cancelled;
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

namespace {

class TScreenMatrixForms final : public TMatrixForms {
 public:
  TMatrixExit EnterColumns(const TColumnForm& form, TArrayHandle& arr) override {
    return ::EnterColumns(form, arr);
  }
  TMatrixExit EnterVector(const TVectorForm& form, TArrayHandle& arr) override {
    return ::EnterVector(form, arr);
  }
  TMatrixExit EnterBlock(const TBlockForm& form, TArrayHandle& arr) override {
    return ::EnterBlock(form, arr);
  }
  TMatrixExit EnterElementMatrices(const TElementMatricesForm& form, TArrayHandle& arr) override {
    return ::EnterElementMatrices(form, arr);
  }
};

}  // namespace

TMatrixForms& ScreenMatrixForms() {
  static TScreenMatrixForms forms;
  return forms;
}
