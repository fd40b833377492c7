// The buttons of the programs' input dialogs: made, given their help context and inserted in one
// call, in the order the dialog's tab order wants them.
#pragma once
#include <cstdint>
#include <string>

#include "framework/geometry.h"

class TButton;
class TGroup;

// A button at `bounds` (its last row the shadow) with the command, the flags (bfDefault,
// bfNormal) and the help context, inserted into the dialog.
TButton* AddButton(TGroup& dialog, const TRect& bounds, const std::string& title, uint16_t command,
                   uint16_t flags, uint16_t help);
// The usual button of two rows, the caption on `row` and the shadow below it, over the columns
// from `left` to `right` (exclusive).
TButton* AddButton(TGroup& dialog, int left, int right, int row, const std::string& title,
                   uint16_t command, uint16_t flags, uint16_t help);
