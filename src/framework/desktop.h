// TDesktop: the area between the menu bar and the status line: a background pattern and the
// windows on it.
#pragma once
#include "framework/group.h"

class TBackground : public TView {
 public:
  TBackground(const TRect& bounds, char32_t pattern);
  char32_t Pattern;
  void Draw() override;
  const TPalette* GetPalette() const override;
};

class TDesktop : public TGroup {
 public:
  explicit TDesktop(const TRect& bounds);
  TBackground* Background = nullptr;
  static char32_t DefaultPattern;            // '░'
  void HandleEvent(TEvent& event) override;  // cmNext, cmPrev, cmTile, cmCascade
  void Cascade(const TRect& area);
  void Tile(const TRect& area);
};
