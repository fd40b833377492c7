// The displacement method's settings of the matrix entry forms: the help contexts of its pages
// and the check of the element types against their orders.
#pragma once
#include <cstdint>

#include "common/arrays.h"
#include "common/matrix_checks.h"
#include "common/matrix_input.h"

// The column and vector forms, the input lines at help context `entry`.
inline TMatrixHelp DisplacementPagedHelp(uint16_t entry) { return {entry, 1302, 1303, 1305, 1304}; }
// The element stiffness matrices typed in.
inline TMatrixHelp StiffnessBlockHelp() { return {1306, 0, 1308, 1309, 1310}; }

// The types of the typical elements against the orders already entered (TypeAllowsOrder): a
// type whose element has an order it does not allow is refused with the order and the type, the
// types before it taken over. `orders` must outlive the check.
TEntryCheck DisplacementTypeOrderCheck(const TArrayHandle& orders);
