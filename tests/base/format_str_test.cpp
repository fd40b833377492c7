/*
 * Checks that arguments fill %s in order, and a %s without one leaves nothing.
 */
#include "base/format_str.h"

#include <gtest/gtest.h>

namespace {

TEST(FormatStrTest, SubstitutesInOrder) {
  EXPECT_EQ(FormatStr("Файл %s не найден: %s", {"a.dat", "нет"}), "Файл a.dat не найден: нет");
  EXPECT_EQ(FormatStr("100%% и %s", {}), "100% и ");
}

}  // namespace
