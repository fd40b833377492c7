// TCalculator: a pocket calculator in a window of its own on the desktop (not modal; several
// can be open at once). A display and twenty buttons: the digits, the point, the sign, the four
// operations, percent, equals, clear and backspace, pressed with the mouse or typed:
//   0-9  . or ,  + - * /  %  = or Enter  _ (sign)  Backspace  C, Esc or Del (clear)
// The operations work left to right as on a pocket calculator: 2 + 3 * 4 = gives 20. Percent
// takes the entry as a percentage of the first operand for + and - (200 + 10 % gives 220), as
// hundredths for * and / (200 * 10 % gives 20), and completes the operation.
#pragma once
#include <string>

#include "framework/dialog.h"

class TCalcDisplay : public TView {
 public:
  explicit TCalcDisplay(const TRect& bounds);

  // The text shown (the number as typed or as computed, or "Ошибка").
  const std::string& Text() const { return number_; }
  // One key of the calculator: a digit, '.', '+', '-', '*', '/', '%', '=', '_' (sign),
  // 'C' (clear) or '\b' (backspace).
  void CalcKey(char key);
  void Clear();

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  const TPalette* GetPalette() const override;

 private:
  enum class TStatus { First, Valid, Error };
  double Value() const;
  void SetValue(double value);
  void CheckFirst();
  void Compute();
  std::string number_ = "0";
  TStatus status_ = TStatus::First;
  char operator_ = '=';
  double operand_ = 0;
};

class TCalculator : public TDialog {
 public:
  // The window is 25x16 with its upper-left corner at `origin` of the desktop.
  explicit TCalculator(const std::string& title, TPoint origin = {5, 3});
  TCalcDisplay* Display = nullptr;
};
