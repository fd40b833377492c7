// TLabel: the caption of a control. A click on it or its hot letter focuses the linked control;
// it is highlighted while the control has the focus. The text is drawn from column 1.
#pragma once
#include <string>

#include "framework/static_text.h"

class TLabel : public TStaticText {
 public:
  TLabel(const TRect& bounds, const std::string& text, TView* link);
  TView* Link;
  bool Light = false;
  void Draw() override;
  void HandleEvent(TEvent& event) override;
  const TPalette* GetPalette() const override;

 private:
  void FocusLink(TEvent& event);
};
