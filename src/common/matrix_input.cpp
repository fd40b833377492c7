/*
 * Builds hint functions that own the texts, sizes and functions they were given.
 */
#include "common/matrix_input.h"

#include <utility>

TCellHint RowAndColumnHint(TLineHint row, TLineHint column) {
  return [row = std::move(row), column = std::move(column)](int r, int c) {
    const std::string rowText = row(r);
    const std::string columnText = column(c);
    // With one side empty the sum is the other side alone, without a stray separator.
    if (rowText.empty() || columnText.empty()) return rowText + columnText;
    return rowText + "; " + columnText;
  };
}

TLineHint NumberedHint(std::string head) {
  return [head = std::move(head)](int number) { return head + std::to_string(number); };
}

TLineHint BlockRowsHint(std::vector<int> sizes,
                        std::function<std::string(int block, int place, int size)> name) {
  return [sizes = std::move(sizes), name = std::move(name)](int row) {
    int first = 1;
    for (size_t i = 0; i < sizes.size(); ++i) {
      // With sizes {3, 2}, row 4 fails 4 < 1 + 3, first becomes 4, and 4 < 6 gives name(2, 1, 2);
      // row 6 passes both blocks.
      if (row < first + sizes[i]) return name(static_cast<int>(i) + 1, row - first + 1, sizes[i]);
      first += sizes[i];
    }
    return std::string();
  };
}
