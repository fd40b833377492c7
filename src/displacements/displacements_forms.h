// The displacement method's settings of the matrix entry forms: the help contexts of its pages,
// the check of the element types against their orders, and what the rows and columns of its
// matrices stand for on the hint line of their pages.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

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

class TDisplacementTask;

// Rows of [a] ("перемещение"), [So] and [SF] ("усилие"): the end-section components of the
// elements, element after element, "элемент 3 (тип 2), усилие 1 из 2" (the type where the
// elements have one).
TLineHint EndSectionRows(const TDisplacementTask& task, const std::string& word);
// Rows of [C] and [Fu]: the displacement components of the loaded nodes.
TLineHint LoadedNodeRows();
// The entry (row, column) of the stiffness matrix of an element: the end force of the row from
// the unit displacement of the column.
std::function<std::string(int element, int row, int column)> StiffnessHint(
    const TDisplacementTask& task);
