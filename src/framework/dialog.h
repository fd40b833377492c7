// TDialog: a grey window for controls. Esc ends it with cmCancel, Enter presses the default
// button, cmOK/cmCancel/cmYes/cmNo end its modal run; the close icon gives cmCancel.
#pragma once
#include "framework/window.h"

class TDialog : public TWindow {
 public:
  TDialog(const TRect& bounds, const std::string& title);
  void HandleEvent(TEvent& event) override;
  bool Valid(uint16_t command) override;
  const TPalette* GetPalette() const override;
};
