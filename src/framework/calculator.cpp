/*
 * Runs a left-to-right calculator whose whole state is the shown text, a status, one pending
 * operator and its first operand. Typed keys and button broadcasts both end as one character in
 * CalcKey, which edits the text or calls Compute and then redraws. Compute reads the second
 * operand back from the text through Value and stores the result through SetValue, so calculation
 * goes on from the digits shown. First means the next digit replaces the text, Valid that an entry
 * is being typed, Error that a digit, the point or clear must come next.
 */
#include "framework/calculator.h"

#include <algorithm>
#include <cmath>

#include "base/cp866.h"
#include "base/number_chars.h"
#include "framework/button.h"
#include "framework/views_commands.h"

namespace {

// Digits an entry may hold; the display shows numbers with as many significant digits.
constexpr int kMaxDigits = 15;
const char* const kErrorText = "Ошибка";

// The buttons, row by row, and the key each stands for.
struct TCalcButton {
  const char* Title;
  char Key;
};
// KeyOfButton finds a key by its title, so titles must stay unique here.
constexpr TCalcButton kButtons[5][4] = {
    {{"C", 'C'}, {"←", '\b'}, {"%", '%'}, {"±", '_'}},
    {{"7", '7'}, {"8", '8'}, {"9", '9'}, {"/", '/'}},
    {{"4", '4'}, {"5", '5'}, {"6", '6'}, {"*", '*'}},
    {{"1", '1'}, {"2", '2'}, {"3", '3'}, {"-", '-'}},
    {{"0", '0'}, {".", '.'}, {"=", '='}, {"+", '+'}},
};

char KeyOfButton(const std::string& title) {
  for (const auto& row : kButtons)
    for (const TCalcButton& button : row)
      if (title == button.Title) return button.Key;
  return 0;
}

// The key a typed character stands for; 0 for none.
char KeyOfChar(char32_t ch) {
  if (ch >= U'0' && ch <= U'9') return char(ch);
  switch (ch) {
    case U'.':
    case U',':
      return '.';
    case U'+':
    case U'-':
    case U'*':
    case U'/':
    case U'%':
    case U'=':
    case U'_':
      return char(ch);
    case U'c':
    case U'C':
    case U'с':
    case U'С':
      return 'C';  // the C key in both layouts
    default:
      return 0;
  }
}

// Counts digits only, so a sign and a point do not use up the limit of kMaxDigits.
int DigitCount(const std::string& number) {
  int n = 0;
  for (char c : number) n += c >= '0' && c <= '9';
  return n;
}

}  // namespace

// --- the display ---

TCalcDisplay::TCalcDisplay(const TRect& bounds) : TView(bounds) {
  Options |= ofSelectable;
  EventMask |= evBroadcast;
}

const TPalette* TCalcDisplay::GetPalette() const {
  // the input line's colours of the dialog
  static const TPalette palette = "\x13";
  return &palette;
}

void TCalcDisplay::Draw() {
  uint8_t color = MapColor(1);
  TDrawBuffer b(Size.X);
  b.MoveChar(0, U' ', color, Size.X);
  // Counted in characters, not bytes, because the error text is multi-byte UTF-8. One column stays
  // blank on the right: "0" in a view 19 wide lands at column 17.
  int width = int(Utf8Length(number_));
  int x = std::max(0, Size.X - 1 - width);
  b.MoveStr(x, number_, color, Size.X - x);
  WriteLine(0, 0, Size.X, Size.Y, b);
}

void TCalcDisplay::Clear() {
  number_ = "0";
  status_ = TStatus::First;
  operator_ = '=';
  operand_ = 0;
  DrawView();
}

// Numbers are read and written in the C form (a point, never the locale's comma).
double TCalcDisplay::Value() const {
  if (status_ == TStatus::Error) return 0;
  double value = 0;
  return ReadNumberChars(number_, value) == TNumberRead::Number ? value : 0;
}

// Leaves the status alone except on an infinite or NaN value; callers set First themselves after a
// good result.
void TCalcDisplay::SetValue(double value) {
  if (!std::isfinite(value)) {
    number_ = kErrorText;
    status_ = TStatus::Error;
    return;
  }
  if (value == 0) value = 0;  // no "-0"
  std::string text = GeneralChars(value, kMaxDigits);
  // Too long for the display: fewer significant digits in exponent form.
  for (int digits = kMaxDigits - 1; digits > 0 && int(text.size()) > Size.X - 1; --digits)
    text = ScientificChars(value, digits - 1);
  number_ = text;
}

// Starts a new entry when the text is still a result or a first operand; during typing it does
// nothing.
void TCalcDisplay::CheckFirst() {
  if (status_ == TStatus::First) {
    status_ = TStatus::Valid;
    number_ = "0";
  }
}

void TCalcDisplay::Compute() {
  double r = Value();
  switch (operator_) {
    case '+':
      r = operand_ + r;
      break;
    case '-':
      r = operand_ - r;
      break;
    case '*':
      r = operand_ * r;
      break;
    case '/':
      if (r == 0) {
        // NAN takes the same way into the Error status as an overflowing result.
        SetValue(NAN);
        return;
      }
      r = operand_ / r;
      break;
    default:
      break;
  }
  SetValue(r);
}

void TCalcDisplay::CalcKey(char key) {
  // This also keeps backspace and sign from editing the error text as if it were a number.
  if (status_ == TStatus::Error && key != 'C') {
    // After an error only a new number (or clear) goes on; it starts afresh.
    if (!((key >= '0' && key <= '9') || key == '.')) return;
    Clear();
  }
  switch (key) {
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
      CheckFirst();
      if (DigitCount(number_) >= kMaxDigits) break;
      // A lone zero is replaced, so 0 then 5 gives "5", not "05". "-0" arises when the point is
      // erased from "-0.", and 5 then gives "-5".
      if (number_ == "0")
        number_ = std::string(1, key);
      else if (number_ == "-0")
        number_ = std::string("-") + key;
      else
        number_ += key;
      break;
    case '.':
      CheckFirst();
      if (number_.find('.') == std::string::npos) number_ += '.';
      break;
    case '\b':
      // On a result this sets "0" first, so backspace drops the whole result and not just its last
      // digit.
      CheckFirst();
      number_.pop_back();
      if (number_.empty() || number_ == "-") number_ = "0";
      break;
    case '_':
      // Works on a result too, without starting a new entry.
      if (number_[0] == '-')
        number_.erase(0, 1);
      else if (number_ != "0")
        number_ = "-" + number_;
      break;
    case '+':
    case '-':
    case '*':
    case '/':
      // With no new entry, only the operator changes: 2 + * 3 = gives 6.
      if (status_ == TStatus::Valid) Compute();
      if (status_ != TStatus::Error) {
        status_ = TStatus::First;
        operator_ = key;
        operand_ = Value();
      }
      break;
    case '%':
      // The percentage becomes the second operand, then Compute applies the pending operator: for
      // 200 + 10, 200 * 10 / 100 = 20, and 200 + 20 = 220.
      if (operator_ == '+' || operator_ == '-')
        SetValue(operand_ * Value() / 100);
      else
        SetValue(Value() / 100);
      if (status_ != TStatus::Error) {
        Compute();
        if (status_ != TStatus::Error) status_ = TStatus::First;
        operator_ = '=';
      }
      break;
    case '=':
      // Runs even without a second entry, the shown number serving as both operands: 5 + = gives
      // 10. The operator is then reset, so another = leaves the result as it is.
      Compute();
      if (status_ != TStatus::Error) status_ = TStatus::First;
      operator_ = '=';
      break;
    case 'C':
      Clear();
      break;
    default:
      return;
  }
  DrawView();
}

void TCalcDisplay::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What == evKeyDown) {
    const TKeyDownEvent& key = event.KeyDown;
    char calc = 0;
    switch (key.KeyCode) {
      case kbEnter:
        calc = '=';
        break;
      case kbBack:
        calc = '\b';
        break;
      case kbEsc:
      case kbDel:
        calc = 'C';
        break;
      case kbChar:
        calc = KeyOfChar(key.CharCode);
        break;
      default:
        break;
    }
    if (calc) {
      CalcKey(calc);
      // Clearing matters for Enter and Esc: TDialog would turn them into cmDefault and cmCancel if
      // they were still set.
      ClearEvent(event);
    }
  } else if (event.What == evBroadcast && event.Message.Command == cmCalcButton &&
             event.Message.InfoPtr) {
    CalcKey(KeyOfButton(static_cast<TButton*>(event.Message.InfoPtr)->Title));
    ClearEvent(event);
  }
}

// --- the window ---

TCalculator::TCalculator(const std::string& title, TPoint origin)
    : TDialog(TRect(origin.X, origin.Y, origin.X + 25, origin.Y + 16), title) {
  Display = new TCalcDisplay(TRect(3, 2, 22, 3));
  Insert(Display);
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 4; ++col) {
      // Buttons are 5 by 2 cells; the last one spans columns 18 to 22 and rows 12 to 13, inside
      // the frame.
      int x = 3 + col * 5;
      int y = 4 + row * 2;
      auto* button = new TButton(TRect(x, y, x + 5, y + 2), kButtons[row][col].Title, cmCalcButton,
                                 bfBroadcast);
      // The buttons never take the focus: the keys always reach the display.
      button->Options &= uint16_t(~ofSelectable);
      Insert(button);
    }
  }
  Display->Select();
}
