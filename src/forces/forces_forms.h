// The force method's settings of the matrix entry forms: the help contexts of its pages, the
// check of its vectors of orders, and what the rows and columns of its matrices stand for on the
// hint line of their pages.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/matrix_checks.h"
#include "common/matrix_input.h"

// The column and vector forms, the input lines at help context `entry` (1242 to 1254).
inline TMatrixHelp ForcePagedHelp(uint16_t entry) {
  TMatrixHelp help = kPagedFormHelp;
  help.Entry = entry;
  return help;
}
// The flexibility blocks: entry 1256 for [B], 1255 for the temperature blocks.
inline TMatrixHelp FlexibilityBlockHelp(uint16_t entry) {
  TMatrixHelp help = kBlockFormHelp;
  help.Entry = entry;
  return help;
}

// The orders of the flexibility blocks: 1 to kMaxBlockOrder on Continue and Save; Back and "На
// начало ввода" take any readable number.
TEntryCheck ForceOrderCheck();

// The orders of the first `count` blocks.
std::vector<int> OrdersOf(const TArrayHandle& orders, int count);
// Rows in the sections of the segments, the blocks of [B] of these orders ("участок 2, сечение
// 1 из 3"); the temperature blocks name their rows ("участок ВТ(2), строка 1 из 2").
TLineHint SectionRows(std::vector<int> orders);
TLineHint TemperatureRows(std::vector<int> orders);
// Rows counted in one word: the constraints with given settlements, the forces in the given
// sections, the combinations.
TLineHint SettlementRows(int count);
TLineHint SectionForceRows(int count);
TLineHint CombinationRows();
// Columns: the unit states of the primary unknowns X; the given actions, followed in [LS] by the
// unit actions along the sought displacements Z.
TLineHint UnknownColumns();
TLineHint ActionColumns(int variants);
// An entry of the flexibility block of segment `segment` (the temperature block ВТ(segment)).
TCellHint FlexibilityBlockHint(int segment, int order, bool temperature);
