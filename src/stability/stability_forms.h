// The stability program's settings of the matrix entry forms: the help contexts of its pages and
// the check of the relative rigidities.
#pragma once
#include <cstdint>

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
