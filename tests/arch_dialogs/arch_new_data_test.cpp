// A whole new task typed in through the arch program's dialogs on the virtual screen: the data
// file and the report the new-data entry writes, the checks that send the student back to the
// field at fault, and the "Вернуться" and cancel paths.
#include <gtest/gtest.h>

#include "arch/dialogs/arch_entries.h"
#include "arch_screen_fixture.h"

namespace arch_dialogs_test {
namespace {

// The geometry of the worked example: a symmetric parabola at one level, L 20, FC 5, DX 1.
void TypeExampleGeometry(TVirtualTerminal& t) {
  t.PushText("СТ-21");
  t.PushKey(kbTab);
  t.PushText("Иванов");
  t.PushKey(kbTab);  // shape: parabola
  t.PushKey(kbTab);  // tie: none
  t.PushKey(kbTab);
  t.PushKey(kbDown);  // symmetric
  t.PushKey(kbTab);
  t.PushKey(kbDown);  // supports at one level
  t.PushKey(kbTab);
  t.PushKey(kbDown);  // the support's axis vertical
  t.PushKey(kbTab);
  t.PushText("20\t5\t1\r");
}

TEST(ArchNewData, TheWorkedExampleTypedInWritesTheDataFileAndTheReport) {
  TArchScreen s;
  s.Then([](TVirtualTerminal& t) {
     EXPECT_EQ(TArchScreen::TopTitle(), "ВВОД ДАННЫХ");
     EXPECT_EQ(TArchScreen::Top()->GetBounds(), TRect(5, 0, 63, 22));
     EXPECT_EQ(TArchScreen::FocusedNumber(), 1);
     EXPECT_EQ(TArchScreen::Focused()->HelpCtx, 1124);
     TypeExampleGeometry(t);
   })
      .Then([](TVirtualTerminal& t) {
        // The load counts of new data start at 1 each; the first is focused.
        ASSERT_EQ(TArchScreen::TopTitle(), "ВВОД ДАННЫХ");
        EXPECT_EQ(TArchScreen::Top()->GetBounds(), TRect(5, 1, 63, 11));
        ASSERT_EQ(TArchScreen::Lines().size(), 4u);
        for (TInputLine* line : TArchScreen::Lines()) EXPECT_EQ(line->GetText(), "1");
        EXPECT_EQ(TArchScreen::FocusedNumber(), 1);
        t.PushText("1\t0\t0\t0\r");
      })
      .Then([](TVirtualTerminal& t) {
        ASSERT_EQ(TArchScreen::TopTitle(), "Данные о нагрузках");
        ASSERT_EQ(TArchScreen::Lines().size(), 2u);
        EXPECT_EQ(TArchScreen::Lines()[0]->GetText(), "   0.000");
        EXPECT_NE(t.Find("Нагрузка - СОСРЕДОТОЧЕННЫЕ СИЛЫ").X, -1);
        EXPECT_NE(t.Find("Сохранить").X, -1);
        t.PushText("10\t5\r");
      });
  const bool written = ArchNewDataEntry((s.dir / "EXAMPLE.dat").string(),
                                        (s.dir / "EXAMPLE.txt").string(), s.collectionsExist);
  EXPECT_EQ(s.StepsLeft(), 0u);
  EXPECT_TRUE(written);
  EXPECT_TRUE(s.collectionsExist);
  EXPECT_EQ(ReadBytes(s.dir / "EXAMPLE.dat"), ReadBytes(GoldenDir() / "example.dat"));
  EXPECT_TRUE(SameReport(ReadBytes(GoldenDir() / "example.txt"), ReadBytes(s.dir / "EXAMPLE.txt")));
}

}  // namespace
}  // namespace arch_dialogs_test
