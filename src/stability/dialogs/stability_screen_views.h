// The stability program's header dialog on the screen: each display builds the dialog afresh,
// puts the focus where the input asks, runs it modally on the desktop and hands back what was
// typed. The loops and checks are the headless input's (stability/stability_input.h); the
// vectors and [A] are the shared entry forms of common/dialogs.
#pragma once
#include "stability/stability_input.h"

class TStabilityScreenViews : public TStabilityInputViews {
 public:
  uint16_t HeaderDialog(TStabilityHeader& header, TStabilityHeaderField focus) override;
};
