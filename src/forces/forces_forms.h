// The force method's settings of the matrix entry forms: the help contexts of its pages and the
// check of its vectors of orders.
#pragma once
#include <cstdint>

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
