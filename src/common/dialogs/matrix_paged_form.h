// What the entry forms share inside common/dialogs: the texts and measures of their pages and
// the paged run of the column and vector forms (pages of numbered entries, turned with
// Continue and Back, each page read and checked before it is stored).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/dialogs/matrix_page.h"
#include "common/matrix_input.h"

namespace matrix_forms {

// clang-format off
inline const std::string kPromptHead = "ВВОДИТЕ ";
inline const std::string kGridHeading = " N    Значение     N    Значение     N    Значение     N    Значение";
inline const std::string kRestartTitle = "На начало ввода";
// clang-format on

// The least value a length, a rigidity or a diagonal flexibility may have, as a Real: the
// value typed as 0.000001 is not below it.
extern const double kSmallest;

inline constexpr int kPageEntries = 48;
inline constexpr int kGridLines = 12;
inline constexpr int kLineEntries = 4;

inline int CeilDiv(int a, int b) { return (a + b - 1) / b; }
// A number label: the number in two characters.
std::string Two(int number);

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

// The hint line of a paged page: the row between its last line of entries and its buttons, from
// the prompt's left edge to the frame.
inline TRect HintRow(int row) { return TRect(2, row, 74, row + 1); }

// The buttons of a paged form, on `row` and the row below it: the default one (Save on the last
// page, else Continue), "На начало ввода", and Back when there is a page to go back to.
void AddPagedButtons(TMatrixPage& page, int row, bool last, bool hasBack, const TMatrixHelp& help);

// Runs the pages from the first until the form ends.
TMatrixExit RunPaged(const TPagedForm& form, TArrayHandle& arr);

}  // namespace matrix_forms
