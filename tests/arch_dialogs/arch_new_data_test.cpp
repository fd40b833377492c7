// A whole new task typed in through the arch program's dialogs on the virtual screen: the data
// file and the report the new-data entry writes, the checks that send the student back to the
// field at fault, and the "Вернуться" and cancel paths.
#include <gtest/gtest.h>

#include "arch/arch_task.h"
#include "arch/dialogs/arch_entries.h"
#include "arch_screen_fixture.h"
#include "base/cp866.h"

namespace arch_dialogs_test {
namespace {

// The geometry dialog's fields as the student sets them, typed from the first field on.
struct TGeometryKeys {
  int shape = 0, tie = 0, symmetry = 1, levels = 1, axis = 1;
  std::string span = "20", rise = "5", step = "1";
};

void TypeGeometry(TVirtualTerminal& t, const TGeometryKeys& g) {
  t.PushText("СТ-21\tИванов\t");
  for (int item : {g.shape, g.tie, g.symmetry, g.levels, g.axis}) {
    PickItem(t, item);
    t.PushKey(kbTab);
  }
  t.PushText(g.span + "\t" + g.rise + "\t" + g.step + "\r");
}

// A step that expects an error message and closes it with "Далее".
TArchScreen::TStep ExpectError(const std::string& fragment) {
  return [fragment](TVirtualTerminal& t) {
    EXPECT_EQ(TArchScreen::TopTitle(), "Ошибка");
    EXPECT_NE(t.Find(fragment).X, -1) << fragment << "\n" << t.Dump();
    t.PushKey(kbEnter);
  };
}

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
  const bool written = ArchNewDataEntry((s.Dir / "EXAMPLE.dat").string(),
                                        (s.Dir / "EXAMPLE.txt").string(), s.collectionsExist);
  EXPECT_EQ(s.StepsLeft(), 0u);
  EXPECT_TRUE(written);
  EXPECT_TRUE(s.collectionsExist);
  EXPECT_EQ(ReadBytes(s.Dir / "EXAMPLE.dat"), ReadBytes(GoldenDir() / "example.dat"));
  EXPECT_TRUE(SameReport(ReadBytes(GoldenDir() / "example.txt"), ReadBytes(s.Dir / "EXAMPLE.txt")));
}

TEST(ArchNewData, AGeometryCheckSendsTheFocusToTheFieldAtFaultWithTheTypedValuesKept) {
  struct TCase {
    TGeometryKeys keys;
    std::string message;
    int field;
  } cases[] = {
      {{.span = "0.19"}, "Длина пролета арки", 8},
      {{.rise = "0.049"}, "Стрела подъема", 9},
      // a catenary at different levels is refused even without symmetry
      {{.shape = 4, .symmetry = 0, .levels = 0}, "цепной линии", 6},
      {{.levels = 0}, "В симметричной арке", 5},
      // the bounds L/2 and L/50 with 4 decimals, cut to 6 characters
      {{.span = "30", .step = "0.59"}, "15.000 и больше 0.6000", 10},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.message);
    TArchScreen s;
    s.Then([&](TVirtualTerminal& t) { TypeGeometry(t, c.keys); })
        .Then(ExpectError(c.message))
        .Then([&](TVirtualTerminal& t) {
          ASSERT_EQ(TArchScreen::TopTitle(), "ВВОД ДАННЫХ");
          EXPECT_EQ(TArchScreen::FocusedNumber(), c.field);
          EXPECT_EQ(TArchScreen::Lines()[0]->GetText(), "СТ-21");
          EXPECT_EQ(TArchScreen::Lines()[2]->GetText(), c.keys.span);
          EXPECT_EQ(TArchScreen::Lines()[4]->GetText(), c.keys.step);
          t.PushKey(kbEsc);
        });
    EXPECT_FALSE(ArchNewDataEntry((s.Dir / "A.dat").string(), (s.Dir / "A.txt").string(),
                                  s.collectionsExist));
    EXPECT_EQ(s.StepsLeft(), 0u);
    EXPECT_FALSE(std::filesystem::exists(s.Dir / "A.dat"));
    EXPECT_FALSE(std::filesystem::exists(s.Dir / "A.txt"));
  }
}

TEST(ArchNewData, ALoadCountCheckFocusesItsFieldAndTheValuesComeBackUnchanged) {
  // Not symmetric, one level, no tie: the key hinge is the one value field (field 5).
  TArchScreen s;
  s.Then([](TVirtualTerminal& t) { TypeGeometry(t, {.symmetry = 0}); })
      .Then([](TVirtualTerminal& t) {
        ASSERT_EQ(TArchScreen::Lines().size(), 5u);
        EXPECT_EQ(TArchScreen::Lines()[4]->GetText(), " 0.00");
        t.PushText("1\t-1\t0\t0\t8.237\r");
      })
      .Then(ExpectError("Число нагрузок не должно быть отрицательно!"))
      .Then([](TVirtualTerminal& t) {
        ASSERT_EQ(TArchScreen::TopTitle(), "ВВОД ДАННЫХ");
        EXPECT_EQ(TArchScreen::FocusedNumber(), 2);
        // 2 decimals would have made it 8.24 and saved that.
        EXPECT_EQ(TArchScreen::Lines()[4]->GetText(), "8.237");
        t.PushText("0\t0\t0\t30\r");  // a key hinge beyond the span
      })
      .Then(ExpectError("Координата ключевого шарнира"))
      .Then([](TVirtualTerminal& t) {
        EXPECT_EQ(TArchScreen::FocusedNumber(), 5);
        EXPECT_EQ(TArchScreen::Focused()->HelpCtx, 1149);
        t.PushKey(kbEsc);
      });
  EXPECT_FALSE(
      ArchNewDataEntry((s.Dir / "A.dat").string(), (s.Dir / "A.txt").string(), s.collectionsExist));
  EXPECT_EQ(s.StepsLeft(), 0u);
}

TEST(ArchNewData, BackFromTheLoadCountsRebuildsThemForTheChangedGeometry) {
  TArchScreen s;
  s.Then([](TVirtualTerminal& t) { TypeGeometry(t, {}); })
      .Then([](TVirtualTerminal& t) {
        EXPECT_EQ(TArchScreen::Top()->GetBounds(), TRect(5, 1, 63, 11));
        t.PushText("2");
        t.PushAlt(U'2');  // " ~2~ Вернуться"
      })
      .Then([](TVirtualTerminal& t) {
        // The geometry in edit mode: what was typed, the focus on the first field.
        ASSERT_EQ(TArchScreen::TopTitle(), "ВВОД ДАННЫХ");
        ASSERT_EQ(TArchScreen::Lines().size(), 5u);
        EXPECT_EQ(TArchScreen::Lines()[1]->GetText(), "Иванов");
        EXPECT_EQ(TArchScreen::Lines()[3]->GetText(), "5");
        EXPECT_EQ(TArchScreen::FocusedNumber(), 1);
        t.PushText("\t\t\t");
        t.PushKey(kbDown);  // a tie
        t.PushKey(kbEnter);
      })
      .Then([](TVirtualTerminal& t) {
        // Taller by the tie's heading and its two ends; the count typed before is kept.
        EXPECT_EQ(TArchScreen::Top()->GetBounds(), TRect(5, 1, 63, 14));
        ASSERT_EQ(TArchScreen::Lines().size(), 6u);
        EXPECT_EQ(TArchScreen::Lines()[0]->GetText(), "2");
        EXPECT_NE(t.Find("Затяжка").X, -1);
        t.PushKey(kbEsc);
      });
  EXPECT_FALSE(
      ArchNewDataEntry((s.Dir / "A.dat").string(), (s.Dir / "A.txt").string(), s.collectionsExist));
  EXPECT_EQ(s.StepsLeft(), 0u);
  EXPECT_EQ(ArchTask().Geometry.Tie(), 1);
}

TEST(ArchNewData, LoadTablesPageByPageWithTheirChecksAndTheWayBack) {
  TArchScreen s;
  s.Then([](TVirtualTerminal& t) { TypeGeometry(t, {}); })
      .Then([](TVirtualTerminal& t) { t.PushText("13\t0\t1\t0\r"); })
      .Then([](TVirtualTerminal& t) {
        // Forces 1 to 12: a full page, "Продолжить", no way back.
        ASSERT_EQ(TArchScreen::Lines().size(), 24u);
        EXPECT_EQ(t.Find("Вернуться").X, -1);
        EXPECT_NE(t.Find("Продолжить").X, -1);
        for (int i = 1; i <= 12; ++i)
          t.PushText(std::to_string(i) + "\t" + std::to_string(i) + "\t");
        t.PushKey(kbEnter);
      })
      .Then([](TVirtualTerminal& t) {
        ASSERT_EQ(TArchScreen::Lines().size(), 2u);
        EXPECT_NE(t.Find("13").X, -1);
        t.PushText("13\t13");
        t.PushAlt(U'1');  // "~1~ Вернуться": no checks, the page is kept
      })
      .Then([](TVirtualTerminal& t) {
        ASSERT_EQ(TArchScreen::Lines().size(), 24u);
        EXPECT_EQ(TArchScreen::Lines()[22]->GetText(), "  12.000");
        t.PushKey(kbEnter);
      })
      .Then([](TVirtualTerminal& t) {
        ASSERT_EQ(TArchScreen::Lines().size(), 2u);
        EXPECT_EQ(TArchScreen::Lines()[0]->GetText(), "  13.000");
        t.PushKey(kbEnter);
      })
      .Then([](TVirtualTerminal& t) {
        // The uniform load, the last kind: "Сохранить". An end left of the start is refused.
        EXPECT_NE(t.Find("РАВНОМЕРНО РАСПРЕДЕЛЕННЫЕ").X, -1);
        EXPECT_NE(t.Find("Сохранить").X, -1);
        t.PushText("2\t6\t4\r");
      })
      .Then(ExpectError("Координата конца должна быть больше"))
      .Then([](TVirtualTerminal& t) {
        EXPECT_EQ(TArchScreen::FocusedNumber(), 3);
        EXPECT_EQ(TArchScreen::FocusedText(), "4");
        EXPECT_EQ(TArchScreen::Lines()[1]->GetText(), "6");
        t.PushText("8");
        t.PushKey(kbShiftTab);
        t.PushKey(kbShiftTab);
        t.PushText("0\r");  // a zero intensity: refused without a message
      })
      .Then([](TVirtualTerminal& t) {
        ASSERT_EQ(TArchScreen::TopTitle(), "Данные о нагрузках");
        EXPECT_EQ(TArchScreen::FocusedNumber(), 1);
        EXPECT_EQ(TArchScreen::Lines()[2]->GetText(), "8");
        t.PushText("2\r");
      });
  EXPECT_TRUE(
      ArchNewDataEntry((s.Dir / "A.dat").string(), (s.Dir / "A.txt").string(), s.collectionsExist));
  EXPECT_EQ(s.StepsLeft(), 0u);
  const std::string report = Cp866ToUtf8(ReadBytes(s.Dir / "A.txt"));
  EXPECT_NE(report.find("F(12)= 12.00    AF(12)= 12.00"), std::string::npos);
  EXPECT_NE(report.find("F(13)= 13.00    AF(13)= 13.00"), std::string::npos);
  EXPECT_NE(report.find("Q( 1)=  2.00    AQ( 1)=  6.00    BQ( 1)=  8.00"), std::string::npos);
}

TEST(ArchNewData, EscapeOnALoadTableAbandonsTheTask) {
  TArchScreen s;
  s.Then([](TVirtualTerminal& t) { TypeGeometry(t, {}); })
      .Then([](TVirtualTerminal& t) { t.PushText("0\t1\t0\t0\r"); })
      .Then([](TVirtualTerminal& t) {
        EXPECT_NE(t.Find("СОСРЕДОТОЧЕННЫЕ МОМЕНТЫ").X, -1);
        EXPECT_NE(t.Find("(положительные - по часовой стрелке)").X, -1);
        t.PushKey(kbEsc);
      });
  EXPECT_FALSE(
      ArchNewDataEntry((s.Dir / "A.dat").string(), (s.Dir / "A.txt").string(), s.collectionsExist));
  EXPECT_EQ(s.StepsLeft(), 0u);
  EXPECT_FALSE(std::filesystem::exists(s.Dir / "A.dat"));
}

TEST(ArchNewData, NoLoadsAtAllSkipsTheTables) {
  TArchScreen s;
  s.Then([](TVirtualTerminal& t) { TypeGeometry(t, {}); }).Then([](TVirtualTerminal& t) {
    t.PushText("0\t0\t0\t0\r");
  });
  EXPECT_TRUE(
      ArchNewDataEntry((s.Dir / "A.dat").string(), (s.Dir / "A.txt").string(), s.collectionsExist));
  EXPECT_EQ(s.StepsLeft(), 0u);
  EXPECT_TRUE(std::filesystem::exists(s.Dir / "A.dat"));
}

}  // namespace
}  // namespace arch_dialogs_test
