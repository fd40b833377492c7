#include "framework/calculator.h"

#include "base/cp866.h"
#include "views_fixture.h"

namespace {

class CalculatorTest : public TViewsTest {
 protected:
  TCalculator* Open(const std::string& title, TPoint origin = {5, 3}) {
    auto* c = new TCalculator(title, origin);
    TProgram::Desktop->Insert(c);
    Redraw();
    return c;
  }
  // Types the keys: '\b' is Backspace, '\x1b' Esc, '\r' Enter, anything else the character.
  void Type(const std::string& keys) {
    std::u32string text = Utf8ToU32(keys);
    for (char32_t ch : text) {
      if (ch == U'\b')
        Term.PushKey(kbBack);
      else if (ch == U'\x1b')
        Term.PushKey(kbEsc);
      else
        Term.PushText(U32ToUtf8(std::u32string(1, ch)));
    }
    Pump();
  }
  // The screen point of a button by its row and column in the calculator at `origin`.
  static TPoint Button(TPoint origin, int row, int col) {
    return {origin.X + 3 + col * 5 + 1, 1 + origin.Y + 4 + row * 2};
  }
};

TEST_F(CalculatorTest, WorksByKeysLeftToRight) {
  TCalculator* c = Open("Калькулятор");
  struct TCase {
    const char* keys;
    const char* shown;
  } cases[] = {
      {"2+3*4=", "20"},   {"10/4\r", "2.5"},
      {"7-10=", "-3"},    {"1.5*2=", "3"},
      {"1,5*2=", "3"},    {"0.1+0.2=", "0.3"},
      {"3+-2=", "1"},  // a second operation replaces the first
      {"200+10%", "220"}, {"200-10%", "180"},
      {"200*10%", "20"},  {"200/10%", "2000"},
      {"50%", "0.5"},     {"12\b3", "13"},
      {"7.5\b\b", "7"},   {"\b", "0"},
      {"5_", "-5"},       {"5_+2=", "-3"},
      {"0_", "0"},        {"1..2", "1.2"},
      {"1/0=", "Ошибка"}, {"1/0=+", "Ошибка"},
      {"1/0=5+1=", "6"},  {"1234567890123456789", "123456789012345"},
      {"2*3=4", "4"},                    // after a result a digit starts a new number
      {"12C", "0"},       {"12с", "0"},  // the C key of the Russian layout
      {"12\x1b", "0"},
  };
  for (const TCase& k : cases) {
    Type(k.keys);
    EXPECT_EQ(c->Display->Text(), k.shown) << k.keys;
    Type("\x1b");
  }
  // A result too long for the display is shown in exponent form.
  Type("99999999999999*99999999999999=");
  EXPECT_EQ(c->Display->Text(), "1.000000000000e+28");
  // The display shows the number at its right end.
  Type(
      "\x1b"
      "42");
  EXPECT_EQ(Term.Text(8, 6, 19), "                42 ");
}

TEST_F(CalculatorTest, WorksByClicks) {
  TPoint o{5, 3};
  TCalculator* c = Open("Калькулятор", o);
  EXPECT_TRUE(OnScreen("Калькулятор"));
  auto click = [&](int row, int col) {
    Term.PushClick(Button(o, row, col));
    Pump();
  };
  click(3, 0);  // 1
  click(3, 1);  // 2
  click(4, 3);  // +
  click(3, 2);  // 3
  click(4, 2);  // =
  EXPECT_EQ(c->Display->Text(), "15");
  click(0, 3);  // ±
  EXPECT_EQ(c->Display->Text(), "-15");
  click(1, 3);  // /
  click(4, 0);  // 0
  click(4, 1);  // .
  click(2, 1);  // 5
  click(0, 2);  // %: -15 / 0.005
  EXPECT_EQ(c->Display->Text(), "-3000");
  click(2, 3);  // *
  click(1, 0);  // 7
  click(0, 1);  // ←
  click(2, 2);  // 6
  click(3, 3);  // -
  EXPECT_EQ(c->Display->Text(), "-18000");
  click(0, 0);  // C
  EXPECT_EQ(c->Display->Text(), "0");
  EXPECT_EQ(TProgram::Desktop->Current, c);  // the buttons never take the focus away
  EXPECT_EQ(c->Current, c->Display);
}

TEST_F(CalculatorTest, SeveralCalculatorsKeepTheirOwnNumbers) {
  TCalculator* a = Open("Калькулятор", {2, 1});
  TCalculator* b = Open("Второй", {40, 2});
  Type("12+");
  EXPECT_EQ(b->Display->Text(), "12");
  EXPECT_EQ(a->Display->Text(), "0");
  // A click on the first brings it forward; its buttons then work on it alone.
  Term.PushClick({4, 3});
  Pump();
  EXPECT_EQ(TProgram::Desktop->Current, a);
  Type("7*2=");
  Term.PushClick(Button({2, 1}, 4, 3));  // +
  Pump();
  EXPECT_EQ(a->Display->Text(), "14");
  EXPECT_EQ(b->Display->Text(), "12");
  // Closing one leaves the other.
  TEvent close = TEvent::Command(cmClose);
  App->HandleEvent(close);
  EXPECT_EQ(TProgram::Desktop->Current, b);
  Type("3=");
  EXPECT_EQ(b->Display->Text(), "15");
}

}  // namespace
