// The hint line of the force method's matrix pages as the student moves over them: the segment
// and section of a row of [L] and [LS], the unknown or the action of a column, the sections of
// a flexibility block, the combination of [CS]; and the reason of a number a page could not read.
#include <gtest/gtest.h>

#include "forces/dialogs/forces_entries.h"
#include "forces_screen.h"

namespace forces_dialogs_test {
namespace {

constexpr auto Hint = test_support::HintThen;

// Types the values over the input lines of the page from the first, then presses Enter.
TStep Fill(std::vector<std::string> values) {
  return [values](TVirtualTerminal& t) {
    ASSERT_EQ(Lines().size(), values.size()) << t.Dump();
    for (size_t i = 0; i < values.size(); ++i)
      test_support::TScreen::TypeInto(t, Lines()[i], values[i]);
    t.PushKey(kbEnter);
  };
}

TEST(ForcesHints, RowsColumnsBlocksAndCombinations) {
  TForcesScreen s;
  // N 2, M 5, NDEF 1, V 2, force actions only, combinations typed by hand (three of them), two
  // flexibility blocks typed, of orders 2 and 3.
  EXPECT_FALSE(s.Run({In("ВВОД ДАННЫХ",
                         [](TVirtualTerminal& t) {
                           t.PushText("СТ-21\tСтудентов\t2\t5\t1\t2\t");
                           t.PushKey(kbDown);
                           t.PushText(" ");
                           t.PushKey(kbDown);
                           t.PushText(" \t\t");
                           test_support::TScreen::PickItem(t, 2);
                           t.PushText("\t2\r");
                         }),
                      In("ВВОД ДАННЫХ", [](TVirtualTerminal& t) { t.PushText("3\r"); }),
                      Page({"2", "3"}),
                      [&s](TVirtualTerminal& t) {
                        EXPECT_NE(t.Find("РАЗМЕРНОСТЬЮ 5x2").X, -1) << t.Dump();
                        EXPECT_EQ(s.HintRow(), 11);  // between the five entries and the buttons
                        EXPECT_EQ(s.HintLine(), "участок 1, сечение 1 из 2; неизвестное X1");
                        for (int i = 0; i < 3; ++i) t.PushKey(kbTab);
                      },
                      Hint(s, "участок 2, сечение 2 из 3; неизвестное X1", {kbTab}),
                      [&s](TVirtualTerminal& t) {
                        EXPECT_EQ(s.HintLine(), "участок 2, сечение 3 из 3; неизвестное X1");
                        t.PushText("1,5\r");
                      },
                      [&s](TVirtualTerminal& t) {
                        EXPECT_EQ(FocusedNumber(), 5);
                        EXPECT_EQ(s.HintLine(), "число не прочитано: дробная часть — через точку");
                        t.PushKey(kbCtrlY);
                        t.PushText("1.5\r");
                      },
                      Hint(s, "участок 1, сечение 1 из 2; неизвестное X2", {kbEnter}),
                      Hint(s, "участок 1, сечение 1 из 2; воздействие 1", {kbEnter}),
                      Hint(s, "участок 1, сечение 1 из 2; воздействие 2", {kbEnter}),
                      [&s](TVirtualTerminal& t) {
                        EXPECT_NE(t.Find("СТОЛБЕЦ - 3").X, -1) << t.Dump();
                        EXPECT_EQ(
                            s.HintLine(),
                            "участок 1, сечение 1 из 2; единичное воздействие по перемещению Z1");
                        t.PushKey(kbEnter);
                      },
                      [&s](TVirtualTerminal& t) {
                        EXPECT_NE(t.Find("В(1)  РАЗМЕРЫ  2x2").X, -1) << t.Dump();
                        EXPECT_EQ(s.HintRow(), 8);  // between the block's two rows and the buttons
                        EXPECT_EQ(s.HintLine(), "участок 1, сечение 1 из 2");
                        t.PushKey(kbTab);
                      },
                      Hint(s, "участок 1, сечения 1 и 2 из 2", {}),
                      Fill({"1", "0", "0", "1"}),
                      Hint(s, "участок 2, сечение 1 из 3", {kbTab, kbTab, kbTab, kbTab, kbTab}),
                      Hint(s, "участок 2, сечения 2 и 3 из 3", {}),
                      Fill({"1", "0", "0", "0", "1", "0", "0", "0", "1"}),
                      Hint(s, "сочетание 1; воздействие 1", {kbEnter}),
                      Hint(s, "сочетание 1; воздействие 2", {kbTab, kbTab}),
                      Hint(s, "сочетание 3; воздействие 2", {kbEsc})},
                     [&s] { return ForcesNewDataEntry(s.Path("A.dat"), s.Path("A.txt")); }));
}

}  // namespace
}  // namespace forces_dialogs_test
