// The force-method program's header dialogs on the screen: each display builds its dialog
// afresh, puts the focus where the input asks, runs it modally on the desktop and hands back
// what was typed. The loops and checks are the headless input's (forces/forces_input.h).
#pragma once
#include "forces/forces_input.h"

class TForcesScreenViews : public TForcesInputViews {
 public:
  uint16_t HeaderDialog(THeaderRecord& record, int focus) override;
  uint16_t SecondDialog(const std::vector<TSecondField>& fields, TSecondRecord& record,
                        int focus) override;
};
