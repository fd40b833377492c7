// The hint line of the displacement method's matrix pages as the student moves over them: the
// element and its end-section component of a row, the unknown or the action of a column, the
// loaded-node component, the combination, the entry of a typed [K]; and the reason of a number
// the page could not read.
#include <gtest/gtest.h>

#include "displacements_screen.h"

namespace displacement_dialogs_test {
namespace {

class DisplacementHints : public DisplacementScreen {
 protected:
  DisplacementHints() { Bare(); }

  // The hint line reads `hint` on a page whose prompt holds `promptPart`; then `then` acts.
  TStep Hint(const std::string& promptPart, const std::string& hint,
             std::function<void(TVirtualTerminal&)> then) {
    return [this, promptPart, hint, then](TVirtualTerminal& t) {
      ASSERT_NE(StaticTexts().find(promptPart), std::string::npos) << t.Dump();
      EXPECT_EQ(HintLine(), hint) << t.Dump();
      then(t);
    };
  }
  static std::function<void(TVirtualTerminal&)> Press(uint16_t key, int times = 1) {
    return [key, times](TVirtualTerminal& t) {
      for (int i = 0; i < times; ++i) t.PushKey(key);
    };
  }
  static std::function<void(TVirtualTerminal&)> ClickOn(const std::string& button) {
    return [button](TVirtualTerminal& t) { Click(t, button); };
  }
};

// Five elements of orders 12, 12, 12, 12, 2 (ma = 50) through [So]: [a] takes two pages a
// column; the rows on the second page are those of element 5.
TEST_F(DisplacementHints, RowsAndColumnsOfEveryMatrixOnEveryPage) {
  THeaderInput h;
  h.Nk = "2";
  h.V = "2";
  h.M = "5";
  h.Ma = "50";
  h.Mu = "2";
  h.ForcesVia = 1;
  h.Combinations = 2;
  const std::string a = "МАТРИЦУ [a]";
  EXPECT_FALSE(RunNewInput({
      Header(h),
      [](TVirtualTerminal& t) {
        ASSERT_EQ(TopTitle(), "ЧИСЛО СОЧЕТАНИЙ") << t.Dump();
        TypeAt(t, 0, "3\r");
      },
      Page("П(5)", {"12", "12", "12", "12", "2"}, kSave),
      [this](TVirtualTerminal& t) {
        // Below the twelve lines of entries, above the buttons.
        EXPECT_EQ(HintRow(), 18);
        EXPECT_EQ(HintLine(), "элемент 1, перемещение 1 из 12; неизвестное Z1") << t.Dump();
        TypeAt(t, 12, "0.5");  // row 13
      },
      Hint(a, "элемент 2, перемещение 1 из 12; неизвестное Z1", ClickOn(kNext)),
      Hint(a, "элемент 5, перемещение 1 из 2; неизвестное Z1",
           [](TVirtualTerminal& t) {
             EXPECT_NE(StaticTexts().find("СТОЛБЕЦ - 1  продолжение"), std::string::npos);
             t.PushKey(kbTab);
           }),
      Hint(a, "элемент 5, перемещение 2 из 2; неизвестное Z1",
           [](TVirtualTerminal& t) {
             t.PushText("1,5");
             t.PushKey(kbEnter);
           }),
      // The page stays, and says why.
      Hint(a, "число не прочитано: дробная часть — через точку",
           [](TVirtualTerminal& t) {
             EXPECT_EQ(FocusedLine(), 1);
             t.PushKey(kbTab);
           }),
      Hint(a, "", Press(kbShiftTab)),  // the buttons name nothing; the reason is gone
      Hint(a, "элемент 5, перемещение 2 из 2; неизвестное Z1",
           [](TVirtualTerminal& t) {
             t.PushKey(kbCtrlY);
             t.PushText("1.5\r");
           }),
      Hint(a, "элемент 1, перемещение 1 из 12; неизвестное Z2", ClickOn(kNext)),
      Hint(a, "элемент 5, перемещение 1 из 2; неизвестное Z2", ClickOn(kSave)),
      Hint("[So]", "элемент 1, усилие 1 из 12; неизвестное Z1", ClickOn(kNext)),
      Hint("[So]", "элемент 5, усилие 1 из 2; неизвестное Z1", ClickOn(kNext)),
      Hint("[So]", "элемент 1, усилие 1 из 12; неизвестное Z2", ClickOn(kNext)),
      Hint("[So]", "элемент 5, усилие 1 из 2; неизвестное Z2", ClickOn(kSave)),
      Hint("[SF]", "элемент 1, усилие 1 из 12; воздействие 1", ClickOn(kNext)),
      Hint("[SF]", "элемент 5, усилие 1 из 2; воздействие 1", ClickOn(kNext)),
      Hint("[SF]", "элемент 1, усилие 1 из 12; воздействие 2", Press(kbTab, 11)),
      Hint("[SF]", "элемент 1, усилие 12 из 12; воздействие 2", Press(kbTab)),
      Hint("[SF]", "элемент 2, усилие 1 из 12; воздействие 2", ClickOn(kNext)),
      Hint("[SF]", "элемент 5, усилие 1 из 2; воздействие 2", ClickOn(kSave)),
      Hint("[C]", "компонент 1 загруженных узлов; неизвестное Z1", Press(kbTab)),
      Hint("[C]", "компонент 2 загруженных узлов; неизвестное Z1", ClickOn(kNext)),
      Hint("[C]", "компонент 1 загруженных узлов; неизвестное Z2", ClickOn(kSave)),
      Hint("[Fu]", "компонент 1 загруженных узлов; воздействие 1", ClickOn(kNext)),
      Hint("[Fu]", "компонент 1 загруженных узлов; воздействие 2", ClickOn(kSave)),
      Hint("СОЧЕТАНИЙ", "сочетание 1; воздействие 1", ClickOn(kNext)),
      Hint("СОЧЕТАНИЙ", "сочетание 1; воздействие 2", Press(kbTab, 2)),
      Hint("СОЧЕТАНИЙ", "сочетание 3; воздействие 2", Press(kbEsc)),
  }));
  EXPECT_EQ(GetElem(13, 1, DisplacementTask().Arrays.A), 0.5);
  EXPECT_EQ(GetElem(50, 1, DisplacementTask().Arrays.A), 1.5);
}

// Typical elements name their types in every row of [a].
TEST_F(DisplacementHints, TypicalElementsNameTheirTypes) {
  THeaderInput h;
  h.M = "2";
  h.Ma = "9";
  EXPECT_FALSE(RunNewInput({
      Header(h),
      Page("П(2)", {"6", "3"}, kSave),
      Page("T(2)", {"1", "2"}, kSave),
      Page("BN(J)", {"1"}, kSave),
      Page("L2", {"6", "4"}, kSave),
      Page("ЖЕСТКОСТИ ЭЛЕМЕНТОВ", {"1", "1"}, kSave),
      Hint("МАТРИЦУ [a]", "элемент 1 (тип 1), перемещение 1 из 6; неизвестное Z1",
           [](TVirtualTerminal& t) { TypeAt(t, 6, "0"); }),
      Hint("МАТРИЦУ [a]", "элемент 2 (тип 2), перемещение 1 из 3; неизвестное Z1", Press(kbEsc)),
  }));
}

// K(1) of order 12 on two pages of six columns: the entry's end force and the unit displacement
// it comes from, the columns of the second page numbered on from 7.
TEST_F(DisplacementHints, TypedStiffnessMatrixOfOrderTwelve) {
  THeaderInput h;
  h.M = "2";
  h.Ma = "14";
  h.Atypical = 1;
  h.Stiffness = 1;
  const std::string k1 = "[K(1)]  РАЗМЕРАМИ 12x12";
  EXPECT_FALSE(RunNewInput({
      Header(h),
      Page("П(2)", {"12", "2"}, kSave),
      [this, k1](TVirtualTerminal& t) {
        ASSERT_NE(StaticTexts().find(k1), std::string::npos) << t.Dump();
        EXPECT_EQ(HintRow(), 17);  // below the twelve rows of the block
        EXPECT_EQ(HintLine(), "элемент 1: усилие 1 от перемещения 1");
        for (size_t c = 0; c < 6; ++c) TypeAt(t, c * 12 + c, "5");
        TypeAt(t, 14, "-1");  // row 3 of column 2
      },
      Hint(k1, "элемент 1: усилие 3 от перемещения 2", ClickOn(kBlockSave)),
      Hint(k1, "элемент 1: усилие 1 от перемещения 7",
           [](TVirtualTerminal& t) {
             EXPECT_NE(StaticTexts().find("       7           8           9          10    "),
                       std::string::npos);
             for (size_t c = 7; c <= 12; ++c) TypeAt(t, (c - 7) * 12 + c - 1, "5");
             TypeAt(t, 19, "");  // (8, 8) emptied
           }),
      Hint(k1, "элемент 1: усилие 8 от перемещения 8", ClickOn(kBlockSave)),
      Hint(k1, "число не прочитано: поле пустое",
           [](TVirtualTerminal& t) {
             EXPECT_EQ(FocusedLine(), 19);
             t.PushText("5");
             Click(t, kBlockSave);
           }),
      Hint("[K(2)]", "элемент 2: усилие 1 от перемещения 1", Press(kbEsc)),
  }));
  EXPECT_EQ(GetElem(3, 2, DisplacementTask().Arrays.K), -1.0);
  EXPECT_EQ(GetElem(8, 8, DisplacementTask().Arrays.K), 5.0);
}

}  // namespace
}  // namespace displacement_dialogs_test
