// TStaticText: text that is only shown. Character 3 at a line's start centres the line, character
// 13 starts a new line, words wrap at the view's width, what does not fit in the view is not shown.
#pragma once
#include <string>

#include "framework/view.h"

class TStaticText : public TView {
 public:
  TStaticText(const TRect& bounds, const std::string& text);
  void Draw() override;
  const TPalette* GetPalette() const override;
  virtual std::string GetText() const { return Text; }
  std::string Text;
};
