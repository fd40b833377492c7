// The stability header dialog as it is built: its controls and captions, their bounds, help
// contexts and insertion order (each label before its line).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "screen_fixture.h"
#include "stability/dialogs/stability_header_dialog.h"

namespace {

TEST(StabilityDialogLayout, HeaderControlsCaptionsAndHelp) {
  test_support::TScreen s;
  const TStabilityHeaderDialog h = MakeStabilityHeaderDialog();
  std::unique_ptr<TDialog> d(h.Dialog);
  EXPECT_EQ(d->GetBounds(), TRect(2, 1, 76, 12));
  EXPECT_EQ(d->Title, "ВВОД ДАННЫХ");
  // clang-format off
  const std::vector<std::string> expected = {
      "label 4,2,21,3 Студент группы:  -> 2",
      "input 22,2,27,3 help 1221 max 5",
      "label 30,2,42,3 Фамилия: -> 4",
      "input 43,2,60,3 help 1222 max 15",
      "label 2,4,67,5 СТЕПЕНЬ КИНЕМАТИЧЕСКОЙ НЕОПРЕДЕЛИМОСТИ (ЧИСЛО НЕИЗВЕСТНЫХ Z) nk -> 6",
      "input 68,4,72,5 help 1274 max 3",
      "label 2,6,67,7 КОЛИЧЕСТВО ЭЛЕМЕНТОВ (стержней) М ........................... -> 8",
      "input 68,6,72,7 help 1275 max 3",
      "button 12,8,29,10 help 1258  ~1~ Продолжить cmd 10 default",
      "button 44,8,55,10 help 1259  Отказ cmd 11",
  };
  // clang-format on
  EXPECT_EQ(test_support::DescribeLayout(*d), expected);
  // The header's fields are its four input lines, in tab order.
  std::vector<TView*> lines;
  for (TView* v : d->Subviews())
    if (dynamic_cast<TInputLine*>(v)) lines.push_back(v);
  ASSERT_EQ(lines.size(), 4u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(h.Fields[i], lines[i]) << i;
}

}  // namespace
