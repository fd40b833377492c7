// One page of a load table of the arch program: up to 12 loads of one kind, a row each, with
// the value (or intensity) and the coordinate (or the start and the end) of every load.
#pragma once
#include <vector>

#include "arch/arch_checks.h"

class TMatrixDialog;
class TInputLine;

// The page's dialog; `lines` receives its input lines row by row (they come first in tab
// order). The default button is "~2~ Сохранить" (cmMatrixSave) when saveButton, else
// "~2~ Продолжить" (cmMatrixNext); backButton adds "~1~ Вернуться" (cmMatrixBack).
TMatrixDialog* MakeArchLoadTablePage(const TLoadTablePage& page, bool saveButton, bool backButton,
                                     std::vector<TInputLine*>& lines);
