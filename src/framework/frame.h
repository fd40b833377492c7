// TFrame: the border of a window: the title in the top line, the window number on the right, the
// close icon "[■]" on the left; the mouse on the top line drags the window, a click on the icon
// closes it. The frame also fills the window's interior.
#pragma once
#include "framework/view.h"

class TFrame : public TView {
 public:
  explicit TFrame(const TRect& bounds);
  void Draw() override;
  void HandleEvent(TEvent& event) override;
  void SetState(uint16_t state, bool enable) override;
  const TPalette* GetPalette() const override;
};
