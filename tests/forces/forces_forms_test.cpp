// What the hint lines of the force method's pages say for the rows and columns the screen tests
// do not reach: the block boundaries of the sections and of the temperature rows, the
// constraints with settlements, the forces in given sections, and the first column of the unit
// actions.
#include "forces/forces_forms.h"

#include <gtest/gtest.h>

namespace {

TEST(ForcesHints, RowsAndColumnsAtTheirBoundaries) {
  const TLineHint sections = SectionRows({2, 3});
  EXPECT_EQ(sections(2), "участок 1, сечение 2 из 2");
  EXPECT_EQ(sections(3), "участок 2, сечение 1 из 3");
  EXPECT_EQ(sections(5), "участок 2, сечение 3 из 3");
  EXPECT_EQ(sections(6), "");  // beyond the blocks

  const TLineHint temperature = TemperatureRows({1, 2});
  EXPECT_EQ(temperature(1), "участок ВТ(1), строка 1 из 1");
  EXPECT_EQ(temperature(3), "участок ВТ(2), строка 2 из 2");

  EXPECT_EQ(SettlementRows(3)(2), "связь 2 из 3");
  EXPECT_EQ(SectionForceRows(5)(5), "усилие 5 из 5 в заданных сечениях");

  const TLineHint actions = ActionColumns(2);
  EXPECT_EQ(actions(2), "воздействие 2");
  EXPECT_EQ(actions(3), "единичное воздействие по перемещению Z1");
  EXPECT_EQ(actions(4), "единичное воздействие по перемещению Z2");

  EXPECT_EQ(FlexibilityBlockHint(2, 2, true)(1, 2), "участок ВТ(2), строки 1 и 2 из 2");
  EXPECT_EQ(FlexibilityBlockHint(2, 2, true)(2, 2), "участок ВТ(2), строка 2 из 2");
}

}  // namespace
