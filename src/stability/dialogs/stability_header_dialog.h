// The first input dialog of the stability program: the student, the number of unknowns nk and
// the number of elements M. Its transfer record is TStabilityHeader's image: the four strings
// one after another, as the data file holds them.
#pragma once
#include <array>

#include "stability/stability_input.h"

class TDialog;
class TInputLine;

struct TStabilityHeaderDialog {
  TDialog* Dialog = nullptr;
  // The input lines in the order of TStabilityHeaderField.
  std::array<TInputLine*, 4> Fields{};
};

// Tab order: group, surname, nk, M, " ~1~ Продолжить" (cmOK), " Отказ" (cmCancel).
TStabilityHeaderDialog MakeStabilityHeaderDialog();
