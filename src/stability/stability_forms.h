// The stability program's settings of the matrix entry forms: the help contexts of its pages,
// the check of the relative rigidities, and what the rows and columns of [A] stand for on the
// hint line of its pages.
#pragma once
#include <cstdint>
#include <vector>

#include "common/matrix_checks.h"
#include "common/matrix_input.h"

// The vector and column forms, the input lines at help context `entry` (1276 to 1280).
inline TMatrixHelp StabilityPagedHelp(uint16_t entry) {
  TMatrixHelp help = kPagedFormHelp;
  help.Entry = entry;
  return help;
}

// The relative rigidities: a negative one is asked about (anything but "Нет" accepts it), a zero
// one refused.
TEntryCheck RigidityCheck();

// The rows of [A] for elements of these types: the end-section components of each element in
// the order of its type, "элемент 2 (тип 1), строка 2 из 3: смещение концов".
TLineHint EndDisplacementRowHint(std::vector<int> types);
