// TScrollBar: vertical when one column wide, horizontal otherwise. Arrows step by ArStep, the
// page areas by PgStep, the thumb can be dragged, the wheel scrolls; every change broadcasts
// cmScrollBarChanged to the owner (InfoPtr: the scroll bar).
#pragma once
#include "framework/view.h"

// Parts of a scroll bar (for ScrollStep).
inline constexpr int sbLeftArrow = 0;
inline constexpr int sbRightArrow = 1;
inline constexpr int sbPageLeft = 2;
inline constexpr int sbPageRight = 3;
inline constexpr int sbUpArrow = 4;
inline constexpr int sbDownArrow = 5;
inline constexpr int sbPageUp = 6;
inline constexpr int sbPageDown = 7;
inline constexpr int sbIndicator = 8;

class TScrollBar : public TView {
 public:
  explicit TScrollBar(const TRect& bounds);
  int Value = 0;
  int MinVal = 0;
  int MaxVal = 0;
  int PgStep = 1;
  int ArStep = 1;

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  const TPalette* GetPalette() const override;
  virtual void ScrollDraw();  // the value changed: tells the owner
  virtual int ScrollStep(int part);
  void SetParams(int value, int minVal, int maxVal, int pgStep, int arStep);
  void SetRange(int minVal, int maxVal);
  void SetStep(int pgStep, int arStep);
  void SetValue(int value);
  bool Vertical() const { return Size.X == 1; }

 private:
  int Length() const;    // cells between the arrows
  int ThumbPos() const;  // 1..Length
  int PartAt(TPoint local) const;
};
