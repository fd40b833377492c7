// The second header dialog of the force-method program: the counts NBT, MC, MS and NC that the
// options of the first one call for, each on a line of its own, and the buttons. Its height
// follows the fields it shows; its transfer record is the front of TSecondRecord's image, one
// slot per shown field, so the slots it does not show keep their bytes.
#pragma once
#include <vector>

#include "forces/forces_input.h"

class TDialog;

// Tab order: the shown fields in the order given, " ~1~ Продолжить" (cmOK), " ~2~ Вернуться"
// (cmYes), " Отказ" (cmCancel).
TDialog* MakeForcesSecondDialog(const std::vector<TSecondField>& fields);
