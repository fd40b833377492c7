// The hint line of the pages of [A] as the student moves over them: the element, its type and
// the end-section component of each row as the types typed give them, the unknown of the column,
// on the first page of a column and on the page after it; and the reason of a number the page
// could not read.
#include <gtest/gtest.h>

#include "stability/dialogs/stability_entries.h"
#include "stability_steps.h"

namespace stability_dialogs_test {
namespace {

constexpr auto Hint = test_support::HintThen;

// Elements 1 to 5 of types 1 to 5, then fourteen of type 1: 50 rows of [A], two pages a column.
TEST(StabilityHints, RowsOfEveryTypeOnBothPagesOfAColumn) {
  TScreen s;
  std::vector<std::string> types = {"1", "2", "3", "4", "5"};
  types.resize(19, "1");
  const std::vector<std::string> ones(19, "1");
  const std::string z1 = "; неизвестное Z1";
  RunScript(s,
            {TypeHeader("2", "19"), TypePage(types), TypePage({}), TypePage(ones), TypePage(ones),
             [&s](TVirtualTerminal& t) {
               EXPECT_NE(t.Find("(размер 50*2)").X, -1) << t.Dump();
               EXPECT_EQ(s.HintRow(), 18);
               EXPECT_EQ(s.HintLine(),
                         "элемент 1 (тип 1), строка 1 из 3: поворот конца 1; неизвестное Z1");
               t.PushKey(kbTab);
             },
             Hint(s, "элемент 1 (тип 1), строка 2 из 3: смещение концов" + z1, {kbTab}),
             Hint(s, "элемент 1 (тип 1), строка 3 из 3: поворот конца 2" + z1, {kbTab}),
             Hint(s, "элемент 2 (тип 2), строка 1 из 2: поворот конца 1" + z1, {kbTab}),
             Hint(s, "элемент 2 (тип 2), строка 2 из 2: смещение концов" + z1, {kbTab}),
             Hint(s, "элемент 3 (тип 3), строка 1 из 1: поворот конца 1" + z1, {kbTab}),
             Hint(s, "элемент 4 (тип 4), строка 1 из 1: смещение концов" + z1, {kbTab}),
             Hint(s, "элемент 5 (тип 5), строка 1 из 1: перемещение связи" + z1, {kbEnter}),
             [&s](TVirtualTerminal& t) {
               EXPECT_NE(t.Find("СТОЛБЕЦ - 1  продолжение").X, -1) << t.Dump();
               EXPECT_EQ(s.HintLine(), "элемент 19 (тип 1), строка 2 из 3: смещение концов" +
                                           std::string("; неизвестное Z1"));
               t.PushText("1.2.3\t");
               t.PushKey(kbEnter);
             },
             [&s](TVirtualTerminal& t) {
               EXPECT_EQ(FocusedLine(), 0);
               EXPECT_EQ(s.HintLine(), "число не прочитано: неверная запись числа");
               t.PushKey(kbCtrlY);
               t.PushText("1\r");
             },
             Hint(s, "элемент 1 (тип 1), строка 1 из 3: поворот конца 1; неизвестное Z2", {kbEsc})},
            [&s] { EXPECT_FALSE(StabilityNewDataEntry(Path(s, "t.dat"), Path(s, "t.txt"))); });
}

}  // namespace
}  // namespace stability_dialogs_test
