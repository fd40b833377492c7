// The displacement-method program's header and count dialogs on the screen: each display builds
// its dialog afresh, puts the focus where the input asks, runs it modally on the desktop and
// hands back what was typed. The loops and checks are the headless input's
// (displacements/displacements_input.h).
#pragma once
#include "displacements/displacements_input.h"

class TDisplacementScreenViews : public TDisplacementInputViews {
 public:
  uint16_t HeaderDialog(TDisplacementHeader& header, THeaderField focus) override;
  uint16_t CombinationCountDialog(std::string& text) override;
};
