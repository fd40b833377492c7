// The input of a displacement-method task on the screen: the header and its refusals, the
// count dialog, the vector pages with their checks, the element matrices on their pages,
// "На начало ввода" and Esc, as the student meets them.
#include <gtest/gtest.h>

#include "common/real.h"
#include "displacements_screen.h"
#include "framework/label.h"

namespace displacement_dialogs_test {
namespace {

class DisplacementInputScreen : public DisplacementScreen {
 protected:
  DisplacementInputScreen() { Bare(); }
  const TDisplacementArrays& Arrays() { return DisplacementTask().Arrays; }
};

struct THeaderRefusal {
  const char* Name;
  std::function<void(THeaderInput&)> Edit;
  uint16_t FocusHelp;  // the help context of the line or cluster the focus comes back to
  const char* Message;
};

class HeaderRefusal : public DisplacementInputScreen,
                      public ::testing::WithParamInterface<THeaderRefusal> {};

// The message, then the header again with the focus on the refused value and every typed text
// kept; Esc there abandons the input.
TEST_P(HeaderRefusal, ComesBackWithTheFocusOnTheRefusedValue) {
  THeaderInput h;
  GetParam().Edit(h);
  const std::vector<std::string> typed = {h.Group, h.Surname, h.Nk, h.V, h.M, h.Ma, h.Mu};
  EXPECT_FALSE(RunNewInput({
      Header(h),
      Answer(GetParam().Message),
      [&](TVirtualTerminal& t) {
        ASSERT_EQ(TopTitle(), "ВВОД ДАННЫХ") << t.Dump();
        EXPECT_EQ(FocusHelp(), GetParam().FocusHelp);
        EXPECT_EQ(LineTexts(), typed);
        t.PushKey(kbEsc);
      },
  }));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderRefusal,
    ::testing::Values(
        THeaderRefusal{"VSix", [](THeaderInput& h) { h.V = "6"; }, 1292,
                       "\x03Число вариантов заданных воздействий не должно быть меньше 1  и "
                       "больше 5 !"},
        THeaderRefusal{"VZero", [](THeaderInput& h) { h.V = "0"; }, 1292,
                       "не должно быть меньше 1  и больше 5 !"},
        THeaderRefusal{"VMinusOne", [](THeaderInput& h) { h.V = "-1"; }, 1292,
                       "не должно быть меньше 1  и больше 5 !"},
        THeaderRefusal{"NkMinusTwo", [](THeaderInput& h) { h.Nk = "-2"; }, 1291,
                       "\x03Степень кинематической неопределимости должна быть больше 0."},
        THeaderRefusal{"MuMinusOne", [](THeaderInput& h) { h.Mu = "-1"; }, 1295,
                       "\x03Количество учитываемых компонентов смещений загруженных узлов не "
                       "должен быть меньше 0 "},
        // Atypical elements with [K] formed automatically: the focus on the way [K] is formed.
        THeaderRefusal{"AtypicalWithAutomaticK", [](THeaderInput& h) { h.Atypical = 1; }, 1299,
                       "Выберите ввод матрицы [K] \"вручную\"."}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.Name); });

// The header as it opens: its controls in their places, the focus on the group line.
TEST_F(DisplacementInputScreen, HeaderOpensOnTheGroupLine) {
  EXPECT_FALSE(RunNewInput({[](TVirtualTerminal& t) {
    ASSERT_EQ(TopTitle(), "ВВОД ДАННЫХ");
    EXPECT_EQ(Top()->GetBounds(), TRect(2, 0, 76, 22));
    EXPECT_EQ(FocusHelp(), 1289);
    EXPECT_EQ(LineTexts(), std::vector<std::string>({"", "", "", "", "", "", "0"}));
    EXPECT_EQ(Lines()[6]->GetBounds(), TRect(68, 6, 72, 7));
    const std::vector<TRadioButtons*> clusters = ViewsOf<TRadioButtons>(Top());
    ASSERT_EQ(clusters.size(), 4u);
    EXPECT_EQ(clusters[3]->GetBounds(), TRect(53, 18, 71, 20));
    EXPECT_EQ(clusters[3]->Strings[0], "~~Aвтоматически");
    EXPECT_NE(t.Find("( ) C исп. матрицы единичных концевых усилий [So]").X, -1) << t.Dump();
    EXPECT_NE(t.Find("(•) Aвтоматически").X, -1) << t.Dump();
    EXPECT_EQ(FindButton(" ~1~ Продолжить")->GetBounds(), TRect(12, 20, 29, 22));
    t.PushKey(kbEsc);
  }}));
}

// V = 5 is accepted; mu = 0 leads past [SF] to the end of the input, with no [C] and [Fu].
TEST_F(DisplacementInputScreen, FiveVariantsAndNoLoadedNodes) {
  THeaderInput h;
  h.V = "5";
  EXPECT_TRUE(RunNewInput({
      Header(h),
      Page("П(1),П(2),...,П(1) (1<=П(J)<=12)", {"3"}, kSave),
      Page("Т(1),Т(2),...,T(1)", {"1"}, kSave),
      Page("ДЛИНЫ ЭЛЕМЕНТОВ L1,L2,...,L1", {"4"}, kSave),
      Page("С1,С2,...,С1    (Cj=ij/io, j=1,2,...,1)", {"1"}, kSave),
      Page("(РАЗМЕР 3x1)", {"1", "0", "0"}, kSave),
      Page("[SF] УСИЛИЙ", {"1"}, kNext),
      Page("(РАЗМЕР 3x5)", {"2"}, kNext),
      Page("(РАЗМЕР 3x5)", {"3"}, kNext),
      Page("(РАЗМЕР 3x5)", {"4"}, kNext),
      [](TVirtualTerminal& t) {
        EXPECT_NE(StaticTexts().find("СТОЛБЕЦ - 5"), std::string::npos) << t.Dump();
        TypeAt(t, 0, "5");
        Click(t, kSave);
      },
  }));
  EXPECT_EQ(GetElem(1, 5, Arrays().Sf), 5.0);
  EXPECT_TRUE(Arrays().NodeDisplacements.Absent());
}

// Orders 4, 3, 6 make 13 rows. With ma = 14 the sum question comes: "Да" shows the orders
// again, "Нет" ends the input. With ma = 13 the input goes on to [a].
TEST_F(DisplacementInputScreen, OrderSumAgainstMa) {
  THeaderInput h;
  h.M = "3";
  h.Ma = "14";
  h.ForcesVia = 1;
  const std::string question =
      "\x03ОШИБКА: сумма порядоков векторов концевых усилий не равена числу  строк матрицы "
      "[а].\r\x03БУДЕТЕ ВНОСИТЬ ИСПРАВЛЕНИЯ В ПОРЯДКИ МАТРИЦ?";
  EXPECT_FALSE(RunNewInput({
      Header(h),
      Page("П(3)", {"4", "3", "6"}, kSave),
      [&](TVirtualTerminal& t) {
        EXPECT_NE(StaticTexts().find(question), std::string::npos) << t.Dump();
        Click(t, "Да");
      },
      [](TVirtualTerminal& t) {
        EXPECT_EQ(LineTexts(), std::vector<std::string>({"       4", "       3", "       6"}));
        Click(t, kSave);
      },
      [&](TVirtualTerminal& t) {
        EXPECT_NE(StaticTexts().find(question), std::string::npos) << t.Dump();
        Click(t, "Нет");
      },
  }));

  h.Ma = "13";
  EXPECT_FALSE(RunNewInput({
      Header(h),
      Page("П(3)", {"4", "3", "6"}, kSave),
      [](TVirtualTerminal& t) {
        EXPECT_NE(StaticTexts().find("(РАЗМЕР 13x1)"), std::string::npos) << t.Dump();
        t.PushKey(kbEsc);
      },
  }));
}

// Element 2 of type 2 and order 6: the type-order message names both, the page comes back with
// the focus on element 2; the type of element 1 is taken over, element 2's is not.
TEST_F(DisplacementInputScreen, TypeThatDoesNotAllowTheOrder) {
  THeaderInput h;
  h.M = "2";
  h.Ma = "9";
  EXPECT_FALSE(RunNewInput({
      Header(h),
      Page("П(2)", {"3", "6"}, kSave),
      Page("НОМЕРА ТИПОВ ЭЛЕМЕНТОВ ОСМП (числа от 1 до 4):\r\x03Т(1),Т(2),...,T(2)", {"1", "2"},
           kSave),
      Answer("\x03Для данного элементва задано недопустимое значение порядка матрицы жесткости, "
             "что делает НЕВОЗМОЖНЫМ автоматическое формирование этих матриц. rr= 6tip= 2"),
      [&](TVirtualTerminal& t) {
        EXPECT_EQ(FocusedLine(), 1) << t.Dump();
        EXPECT_EQ(LineTexts()[1], "2");
        EXPECT_EQ(GetIntElem(1, 1, Arrays().Types), 1);
        EXPECT_EQ(GetIntElem(2, 1, Arrays().Types), 0);
        t.PushKey(kbEsc);
      },
  }));
}

// Types 1 (order 6), 2 (order 5), 1 (order 4): the tension rigidities of elements 1 and 2, in
// two fields labelled with their numbers.
TEST_F(DisplacementInputScreen, TensionRigiditiesOfTheFlaggedElements) {
  THeaderInput h;
  h.M = "3";
  h.Ma = "15";
  EXPECT_FALSE(RunNewInput({
      Header(h),
      Page("П(3)", {"6", "5", "4"}, kSave),
      Page("T(3)", {"1", "2", "1"}, kSave),
      [](TVirtualTerminal& t) {
        ASSERT_NE(StaticTexts().find("BN(J) ПРИ РАСТЯЖЕНИИ-СЖАТИИ"), std::string::npos) << t.Dump();
        ASSERT_EQ(Lines().size(), 2u);
        const std::vector<TLabel*> labels = ViewsOf<TLabel>(Top());
        ASSERT_EQ(labels.size(), 3u);  // the heading and the two numbers
        EXPECT_EQ(labels[1]->Text, " 1");
        EXPECT_EQ(labels[2]->Text, " 2");
        EXPECT_EQ(Lines()[0]->HelpCtx, 1284);
        TypeAll(t, {"19.6", "5.7"});
        Click(t, kSave);
      },
      [](TVirtualTerminal& t) {
        EXPECT_NE(StaticTexts().find("ДЛИНЫ ЭЛЕМЕНТОВ"), std::string::npos) << t.Dump();
        t.PushKey(kbEsc);
      },
  }));
  EXPECT_EQ(GetElem(2, 1, Arrays().Bn), RoundReal(5.7));
  EXPECT_EQ(GetElem(3, 1, Arrays().Bn), 0.0);
}

// K(1) of order 8: a page of six columns, then one of two (entries column by column); a zero
// on the diagonal is refused on either page with the focus on it.
TEST_F(DisplacementInputScreen, ElementMatrixOfOrderEightOnTwoPages) {
  THeaderInput h;
  h.M = "2";
  h.Ma = "10";
  h.Atypical = 1;
  h.Stiffness = 1;
  const std::string zeroDiagonal = "\x03Диагодальный элемент не должен быть нулевым!";
  EXPECT_FALSE(RunNewInput({
      Header(h),
      Page("П(2)", {"8", "2"}, kSave),
      [](TVirtualTerminal& t) {
        ASSERT_NE(StaticTexts().find("ВВОДИТЕ  ПО СТОЛБЦАМ МАТРИЦУ ЖЕСТКОСТИ 1-ГО ЭЛЕМЕНТА "
                                     "[K(1)]  РАЗМЕРАМИ 8x8"),
                  std::string::npos)
            << t.Dump();
        EXPECT_EQ(Top()->GetBounds(), TRect(1, 1, 79, 18));
        ASSERT_EQ(Lines().size(), 48u);
        EXPECT_EQ(Lines()[1]->GetBounds(), TRect(5, 6, 15, 7));   // row 2 of column 1
        EXPECT_EQ(Lines()[8]->GetBounds(), TRect(17, 5, 27, 6));  // row 1 of column 2
        EXPECT_EQ(FindButton(kBlockSave)->GetBounds(), TRect(7, 14, 23, 16));
        EXPECT_EQ(FindButton(kRestart)->GetBounds(), TRect(46, 14, 64, 16));
        EXPECT_EQ(FindButton(kBlockBack), nullptr);
        Click(t, kBlockSave);
      },
      Answer(zeroDiagonal),
      [](TVirtualTerminal& t) {
        EXPECT_EQ(FocusedLine(), 0);
        for (size_t c = 0; c < 6; ++c) TypeAt(t, c * 8 + c, "5");
        TypeAt(t, 1, "-1.5");
        Click(t, kBlockSave);
      },
      [](TVirtualTerminal& t) {
        ASSERT_EQ(Lines().size(), 16u) << t.Dump();
        EXPECT_NE(StaticTexts().find(
                      "       7           8           9          10          11          12   "),
                  std::string::npos);
        EXPECT_EQ(Top()->GetBounds(), TRect(13, 1, 67, 21));
        EXPECT_EQ(FindButton(kRestart)->GetBounds(), TRect(17, 16, 40, 18));
        TypeAt(t, 6, "5");  // (7, 7); (8, 8) left at zero
        Click(t, kBlockSave);
      },
      Answer(zeroDiagonal),
      [](TVirtualTerminal& t) {
        EXPECT_EQ(FocusedLine(), 15);
        TypeAt(t, 15, "6");
        Click(t, kBlockSave);
      },
      [](TVirtualTerminal& t) {
        EXPECT_NE(StaticTexts().find("[K(2)]  РАЗМЕРАМИ 2x2"), std::string::npos) << t.Dump();
        EXPECT_NE(FindButton(kBlockBack), nullptr);
        t.PushKey(kbEsc);
      },
  }));
  EXPECT_EQ(GetElem(1, 1, Arrays().K), 5.0);
  EXPECT_EQ(GetElem(2, 1, Arrays().K), -1.5);
  EXPECT_EQ(GetElem(8, 8, Arrays().K), 6.0);
}

// The count dialog of the first task opens with "  1"; 0 is refused with the typed text after
// the message, and the dialog comes back as typed.
TEST_F(DisplacementInputScreen, CombinationCountRefusesZero) {
  THeaderInput h;
  h.Combinations = 2;
  EXPECT_FALSE(RunNewInput({
      Header(h),
      [](TVirtualTerminal& t) {
        ASSERT_EQ(TopTitle(), "ЧИСЛО СОЧЕТАНИЙ") << t.Dump();
        EXPECT_EQ(Top()->GetBounds(), TRect(5, 1, 69, 8));
        EXPECT_EQ(LineTexts(), std::vector<std::string>({"  1"}));
        EXPECT_EQ(FocusHelp(), 1322);
        EXPECT_EQ(FindButton(" Отказ")->HelpCtx, 1323);
        EXPECT_EQ(FindButton(" ~1~ Продолжить")->HelpCtx, 1324);
        TypeAt(t, 0, "0\r");
      },
      Answer("\x03Число сочетаний должно быть больше 0 0|"),
      [](TVirtualTerminal& t) {
        ASSERT_EQ(TopTitle(), "ЧИСЛО СОЧЕТАНИЙ") << t.Dump();
        EXPECT_EQ(LineTexts(), std::vector<std::string>({"0"}));
        t.PushKey(kbEsc);
      },
  }));
}

// "На начало ввода" from [SF]: the header again with everything typed; after "Продолжить" the
// arrays of unchanged size show their values, except BN, cleared after the types.
TEST_F(DisplacementInputScreen, RestartFromTheEndForcesKeepsTheArrays) {
  THeaderInput h;
  h.M = "2";
  h.Ma = "9";
  const std::vector<std::string> a = {"1", "0", "0", "0", "0", "1", "0", "0", "0"};
  EXPECT_TRUE(RunNewInput({
      Header(h),
      Page("П(2)", {"6", "3"}, kSave),
      Page("T(2)", {"1", "1"}, kSave),
      Page("BN(J)", {"7.5"}, kSave),
      Page("L2", {"4", "3"}, kSave),
      Page("С2", {"1", "2"}, kSave),
      Page("[a]", a, kSave),
      Page("[SF]", {}, kRestart),
      [](TVirtualTerminal& t) {
        ASSERT_EQ(TopTitle(), "ВВОД ДАННЫХ") << t.Dump();
        EXPECT_EQ(LineTexts(),
                  std::vector<std::string>({"ПГС-1", "Петров", "1", "1", "2", "9", "0"}));
        t.PushKey(kbEnter);
      },
      [](TVirtualTerminal& t) {
        EXPECT_EQ(LineTexts(), std::vector<std::string>({"       6", "       3"})) << t.Dump();
        Click(t, kSave);
      },
      [](TVirtualTerminal& t) {
        EXPECT_EQ(LineTexts(), std::vector<std::string>({"       1", "       1"})) << t.Dump();
        Click(t, kSave);
      },
      [](TVirtualTerminal& t) {
        EXPECT_EQ(LineTexts(), std::vector<std::string>({"   0.000"})) << t.Dump();
        TypeAt(t, 0, "8");
        Click(t, kSave);
      },
      [](TVirtualTerminal& t) {
        EXPECT_EQ(LineTexts(), std::vector<std::string>({"   4.000", "   3.000"})) << t.Dump();
        Click(t, kSave);
      },
      Page("С2", {}, kSave),
      [](TVirtualTerminal& t) {
        EXPECT_EQ(LineTexts()[5], "   1.000") << t.Dump();
        Click(t, kSave);
      },
      Page("[SF]", {"2.5"}, kSave),
  }));
  EXPECT_EQ(GetElem(1, 1, Arrays().Bn), 8.0);
  EXPECT_EQ(GetElem(1, 1, Arrays().Sf), 2.5);
}

// Esc in the header, the count dialog, a vector page, an element matrix or the last page of
// the input: the entry ends without a data file or a report.
TEST_F(DisplacementInputScreen, EscAnywhereWritesNothing) {
  THeaderInput viaSo;
  viaSo.Ma = "1";
  viaSo.ForcesVia = 1;
  viaSo.Combinations = 2;
  THeaderInput typedK;
  typedK.M = "1";
  typedK.Ma = "2";
  typedK.Atypical = 1;
  typedK.Stiffness = 1;
  const TStep esc = [](TVirtualTerminal& t) { t.PushKey(kbEsc); };
  const TStep accept = [](TVirtualTerminal& t) { t.PushKey(kbEnter); };
  const std::vector<std::vector<TStep>> runs = {
      {esc},
      {Header(viaSo), esc},
      {Header(viaSo), accept, esc},
      {Header(typedK), Page("П(1)", {"2"}, kSave), esc},
      {Header(viaSo), accept, Page("П(1)", {"1"}, kSave), Page("[a]", {"1"}, kSave),
       Page("[So]", {"1"}, kSave), Page("[SF]", {"1"}, kSave),
       [](TVirtualTerminal& t) {
         EXPECT_NE(StaticTexts().find("СОЧЕТАНИЙ ВОЗДЕЙСТВИЙ\r\x03 (РАЗМЕР 1x1)"),
                   std::string::npos)
             << t.Dump();
         t.PushKey(kbEsc);
       }},
  };
  for (size_t k = 0; k < runs.size(); ++k) {
    SCOPED_TRACE(k);
    bool written = true;
    Run(runs[k], [&] {
      written = DisplacementNewDataEntry((Dir / "ESC.dat").string(), (Dir / "ESC.txt").string());
    });
    EXPECT_FALSE(written);
    EXPECT_TRUE(std::filesystem::is_empty(Dir.Path()));
    EXPECT_TRUE(Arrays().Orders.Absent());  // the run's arrays are gone with it
  }
}

}  // namespace
}  // namespace displacement_dialogs_test
