#include <gtest/gtest.h>

#include <string>

#include "common/dialogs/matrix_forms.h"
#include "common/numtext.h"
#include "common/real.h"
#include "displacements/displacements_forms.h"
#include "forces/forces_forms.h"
#include "framework/window.h"
#include "matrix_test_support.h"

namespace {

class MatrixBlockFormTest : public MatrixScreenTest {};

const std::string kNumbersLow =
    "       1           2           3           4           5           6   ";
const std::string kNumbersHigh =
    "       7           8           9          10          11          12   ";

TBlockForm Flexibility(int n, int lastRow) {
  TBlockForm form;
  form.Prompt = "ПО СТОЛБЦАМ МАТРИЦУ ПОДАТЛИВОСТИ УЧАСТКА\r\x03В(1)  РАЗМЕРЫ  " +
                std::to_string(n) + "x" + std::to_string(n);
  form.Order = n;
  form.FirstRow = lastRow - n + 1;
  form.CheckFlexibility = true;
  form.Help = FlexibilityBlockHelp(1256);
  return form;
}

// The page of a block of order n: its width follows n, and the buttons take their places by it.
// Esc leaves each with the input abandoned.
TEST_F(MatrixBlockFormTest, PagesOfEachOrder) {
  struct TCase {
    int N;
    TRect Bounds;
    TRect Back;
    TRect Restart;
    const char* Heading;  // the heading lines as shown, cut to the label
  };
  const TCase cases[] = {
      {1, TRect(19, 1, 61, 15), TRect(24, 8, 40, 10), TRect(7, 10, 28, 12),
       " N   Столбец              1         "},
      {2, TRect(19, 1, 61, 16), TRect(24, 9, 40, 11), TRect(7, 11, 28, 13), ""},
      {3, TRect(19, 1, 61, 17), TRect(24, 10, 40, 12), TRect(7, 12, 28, 14), ""},
      {4, TRect(13, 1, 67, 18), TRect(30, 11, 45, 13), TRect(17, 13, 40, 15), ""},
      {6, TRect(1, 1, 79, 20), TRect(30, 13, 45, 15), TRect(46, 13, 64, 15), ""},
  };
  for (const TCase& c : cases) {
    const int n = c.N;
    TArrayHandle arr = NumberedArray(n + 1, 6, false);
    TBlockForm form = Flexibility(n, n + 1);
    form.HasBack = true;
    Then([&](TVirtualTerminal& t) {
      EXPECT_EQ(Bounds(), c.Bounds) << n;
      EXPECT_EQ(Page()->Title, "ЗНАЧЕНИЯ ЭЛЕМЕНТОВ МАТРИЦЫ");
      const int d = std::max(12 * n, 36);
      EXPECT_EQ(Views<TStaticText>()[0]->GetBounds(), TRect(2, 1, d, 4)) << n;
      EXPECT_TRUE(Views<TStaticText>()[0]->Text.starts_with("\x03ВВОДИТЕ  ПО СТОЛБЦАМ"));
      const std::vector<TLabel*> labels = Views<TLabel>();
      ASSERT_EQ(labels.size(), size_t(2 + n));
      EXPECT_EQ(labels[0]->GetBounds(), TRect(1, 4, 12 * n + 5, 5)) << n;
      EXPECT_EQ(labels[1]->GetBounds(), TRect(1, 5, 12 * n + 5, 6)) << n;
      EXPECT_EQ(labels[size_t(1 + n)]->GetBounds(), TRect(1, n + 5, 4, n + 6)) << n;
      EXPECT_EQ(TextAt(t, 1, n + 5, 4), " " + FormatInt(n, 2) + " ");
      const std::vector<TInputLine*> lines = Entries();
      ASSERT_EQ(lines.size(), size_t(n * n));
      // Row by row: the last of row 1, then the first of row 2.
      EXPECT_EQ(lines[size_t(n - 1)]->GetBounds(), TRect(12 * n - 7, 6, 12 * n + 3, 7)) << n;
      EXPECT_EQ(lines.back()->GetBounds(), TRect(12 * n - 7, n + 5, 12 * n + 3, n + 6)) << n;
      EXPECT_EQ(lines[0]->HelpCtx, 1256);
      // The element (r, c) of the block lies in array row FirstRow + r - 1 = r + 1.
      EXPECT_EQ(EntryTexts()[0], "   2.100");
      EXPECT_EQ(ButtonTitles(),
                (std::vector<std::string>{"~2~ Сохранить", "~1~ Вернуться", "На начало ввода"}));
      EXPECT_EQ(FindButton("~2~ Сохранить")->GetBounds(), TRect(7, n + 7, 23, n + 9)) << n;
      EXPECT_EQ(FindButton("~2~ Сохранить")->HelpCtx, 1267);
      EXPECT_EQ(FindButton("~1~ Вернуться")->GetBounds(), c.Back) << n;
      EXPECT_EQ(FindButton("~1~ Вернуться")->HelpCtx, 1269);
      EXPECT_EQ(FindButton("На начало ввода")->GetBounds(), c.Restart) << n;
      EXPECT_EQ(FindButton("На начало ввода")->HelpCtx, 1268);
      if (*c.Heading) {
        EXPECT_EQ(TextAt(t, 1, 4, 18) + TextAt(t, 1, 5, 18), c.Heading);
      }
      t.PushKey(kbEsc);
    });
    EXPECT_EQ(EnterBlock(form, arr), TMatrixExit::Cancelled) << n;
  }
}

// The first block has no Back button; Save stores the whole block in its rows.
TEST_F(MatrixBlockFormTest, FirstBlockSavesIntoItsRows) {
  TArrayHandle arr = NumberedArray(5, 3, false);
  TBlockForm form = Flexibility(3, 5);
  form.CheckFlexibility = false;
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(ButtonTitles(), (std::vector<std::string>{"~2~ Сохранить", "На начало ввода"}));
    EXPECT_EQ(EntryTexts()[0], "   3.100");
    EXPECT_EQ(EntryTexts()[8], "   5.300");
    EXPECT_EQ(TextAt(t, 1, 6, 36), "  1     3.100       3.200       3.30");
    Type(t, 5, "-7.5");  // row 2, column 3
    t.PushKey(kbEnter);
  });
  EXPECT_EQ(EnterBlock(form, arr), TMatrixExit::Saved);
  EXPECT_EQ(GetElem(4, 3, arr), -7.5);
  EXPECT_EQ(GetElem(2, 3, arr), RoundReal(2.3));
}

// a(1,2) = 1.0 against a(2,1) = 1.02 with a(1,1) = 1.0: asked from each side; No on the second
// asking keeps the page with the focus on a(2,1), Yes both times takes the block.
TEST_F(MatrixBlockFormTest, UnsymmetricPairAskedTwice) {
  TArrayHandle arr;
  NewArray(arr, 2, 2, false, 100);
  TBlockForm form = Flexibility(2, 2);
  form.HasBack = true;
  int asked = 0;
  auto expectQuestion = [&](TVirtualTerminal&) {
    ASSERT_EQ(Page(), nullptr);
    EXPECT_EQ(dynamic_cast<TWindow*>(Top())->Title, "Ошибка");
    EXPECT_EQ(Views<TStaticText>()[0]->Text,
              "\r\x03ВВЕДЕННАЯ МАТРИЦА НЕСИММЕТРИЧНА. \r\x03 ДЕЙСТВИТЕЛЬНО ЛИ ЭТО ТАК В ВАШЕЙ "
              "ЗАДАЧЕ?");
    ++asked;
  };
  Then([&](TVirtualTerminal& t) {
    Type(t, 0, "1");
    Type(t, 1, "1.0");
    Type(t, 2, "1.02");
    Type(t, 3, "1");
    Click(t, "~1~ Вернуться");
  });
  Then([&](TVirtualTerminal& t) {
    expectQuestion(t);
    t.PushKey(kbEnter);  // "Да"
  });
  Then([&](TVirtualTerminal& t) {
    expectQuestion(t);
    Click(t, "Нет");
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(FocusedEntry(), 2);
    EXPECT_EQ(EntryTexts(), (std::vector<std::string>{"1", "1.0", "1.02", "1"}));
    EXPECT_EQ(GetElem(2, 1, arr), 0.0);
    Click(t, "~1~ Вернуться");
  });
  Then([&](TVirtualTerminal& t) {
    expectQuestion(t);
    t.PushKey(kbEnter);
  });
  Then([&](TVirtualTerminal& t) {
    expectQuestion(t);
    t.PushKey(kbEnter);
  });
  EXPECT_EQ(EnterBlock(form, arr), TMatrixExit::Back);
  EXPECT_EQ(asked, 4);
  EXPECT_EQ(GetElem(2, 1, arr), RoundReal(1.02));
}

// A diagonal flexibility below 1.0E-6 is asked about with its place; an unreadable entry
// keeps the page even on Back; "На начало ввода" takes the block and restarts.
TEST_F(MatrixBlockFormTest, DiagonalQuestionAndUnreadableEntries) {
  TArrayHandle arr;
  NewArray(arr, 2, 2, false, 100);
  TBlockForm form = Flexibility(2, 2);
  form.HasBack = true;
  Then([&](TVirtualTerminal& t) {
    Type(t, 0, "2");
    Type(t, 3, "0.0000001");
    t.PushKey(kbEnter);
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(Views<TStaticText>()[0]->Text,
              "\r\x03ЗАДАН НЕПОЛОЖИТЕЛЬНЫЙ ЭЛЕМЕНТ ГЛАВНОЙ ДИАГОНАЛИ МАТРИЦЫ ПОДАТЛИВОСТИ ( 2, "
              "2).\r\x03 ДЕЙСТВИТЕЛЬНО ЛИ ЭТО ТАК В ВАШЕЙ ЗАДАЧЕ?");
    Click(t, "Нет");
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(FocusedEntry(), 3);
    Type(t, 1, "1,5");
    Click(t, "~1~ Вернуться");
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(FocusedEntry(), 1);
    EXPECT_EQ(EntryTexts()[1], "1,5");
    // The hint line of a block of two has room for the reason alone.
    EXPECT_EQ(TextAt(t, 2, 8, 38), "дробная часть — через точку           ");
    Type(t, 1, "0");
    Click(t, "На начало ввода");
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_TRUE(Views<TStaticText>()[0]->Text.starts_with("\r\x03ЗАДАН"));
    t.PushKey(kbEnter);  // "Да": accepted
  });
  EXPECT_EQ(EnterBlock(form, arr), TMatrixExit::Restart);
  EXPECT_EQ(GetElem(1, 1, arr), 2.0);
  EXPECT_EQ(GetElem(2, 2, arr), RoundReal(0.0000001));
}

// An element stiffness matrix of order 8 after one of order 2: a first page of six columns and
// a second of two, the entries inserted column by column, the buttons a row higher, a zero on
// the diagonal refused on either page, Back within the element and to the element before.
TEST_F(MatrixBlockFormTest, StiffnessMatrixOfOrderEightOnTwoPages) {
  TArrayHandle k;
  NewArray(k, 10, 8, false, 50);
  // 5 on the diagonals of K(1) (rows 1, 2) and K(2) (rows 3..10).
  for (int j = 1; j <= 2; ++j) SetElem(j, j, 5.0, k);
  for (int j = 1; j <= 8; ++j) SetElem(j + 2, j, 5.0, k);
  TElementMatricesForm form;
  form.Orders = {2, 8};
  form.Help = StiffnessBlockHelp();
  form.Prompt = [](int element, int order) {
    const std::string j = std::to_string(element);
    const std::string f = std::to_string(order);
    return "ПО СТОЛБЦАМ МАТРИЦУ ЖЕСТКОСТИ " + j + "-ГО ЭЛЕМЕНТА " + "[K(" + j + ")]  РАЗМЕРАМИ " +
           f + "x" + f;
  };
  const std::string zeroDiagonal =
      "\r\x03"
      "Диагодальный элемент не должен быть нулевым!";
  // Element 1: order 2, one narrow page without Back.
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(Page()->Title, "ВВОД  ДАННЫХ");
    EXPECT_EQ(Bounds(), TRect(13, 1, 67, 15));
    EXPECT_EQ(Views<TStaticText>()[0]->GetBounds(), TRect(2, 1, 48, 3));
    EXPECT_EQ(ButtonTitles(), (std::vector<std::string>{"~2~ Сохранить", "На начало ввода"}));
    EXPECT_EQ(FindButton("~2~ Сохранить")->GetBounds(), TRect(7, 8, 23, 10));
    EXPECT_EQ(FindButton("На начало ввода")->GetBounds(), TRect(17, 10, 40, 12));
    t.PushKey(kbEnter);
  });
  // Element 2, page 1: columns 1..6 of all eight rows.
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(Bounds(), TRect(1, 1, 79, 18));
    EXPECT_NE(RowAt(t, 1).find("ВВОДИТЕ  ПО СТОЛБЦАМ МАТРИЦУ ЖЕСТКОСТИ 2-ГО ЭЛЕМЕНТА [K(2)]"),
              std::string::npos);
    EXPECT_EQ(Views<TLabel>()[0]->GetBounds(), TRect(1, 3, 77, 4));
    EXPECT_EQ(TextAt(t, 1, 4, 76), " " + kNumbersLow + "    ");
    const std::vector<TInputLine*> lines = Entries();
    ASSERT_EQ(lines.size(), 48u);
    EXPECT_EQ(lines[1]->GetBounds(), TRect(5, 6, 15, 7));      // row 2 of column 1
    EXPECT_EQ(lines[8]->GetBounds(), TRect(17, 5, 27, 6));     // row 1 of column 2
    EXPECT_EQ(lines[47]->GetBounds(), TRect(65, 12, 75, 13));  // row 8 of column 6
    EXPECT_EQ(lines[0]->HelpCtx, 1306);
    EXPECT_EQ(TextAt(t, 1, 12, 4), "  8 ");
    EXPECT_EQ(EntryTexts()[0], "   5.000");  // K(3, 1)
    EXPECT_EQ(FindButton("~2~ Сохранить")->GetBounds(), TRect(7, 14, 23, 16));
    EXPECT_EQ(FindButton("~2~ Сохранить")->HelpCtx, 1308);
    EXPECT_EQ(FindButton("~1~ Вернуться")->GetBounds(), TRect(30, 14, 45, 16));
    EXPECT_EQ(FindButton("~1~ Вернуться")->HelpCtx, 1309);
    EXPECT_EQ(FindButton("На начало ввода")->GetBounds(), TRect(46, 14, 64, 16));
    EXPECT_EQ(FindButton("На начало ввода")->HelpCtx, 1310);
    // Tab goes down the column.
    t.PushKey(kbTab);
    t.PushKey(kbCtrlY);
    t.PushText("9");
    Type(t, 18, "0");  // row 3 of column 3: the diagonal
    t.PushKey(kbEnter);
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(Views<TStaticText>()[0]->Text, zeroDiagonal);
    t.PushKey(kbEnter);
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(FocusedEntry(), 18);
    EXPECT_EQ(EntryTexts()[1], "9");
    EXPECT_EQ(GetElem(4, 1, k), 0.0);
    t.PushKey(kbCtrlY);
    t.PushText("3\r");
  });
  // Page 2: columns 7 and 8.
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(GetElem(4, 1, k), 9.0);  // row 2 of K(2) lies in row 4
    EXPECT_EQ(GetElem(5, 3, k), 3.0);
    EXPECT_EQ(Bounds(), TRect(13, 1, 67, 21));
    EXPECT_EQ(TextAt(t, 1, 4, 30), " " + kNumbersHigh.substr(0, 28) + " ");
    const std::vector<TInputLine*> lines = Entries();
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[8]->GetBounds(), TRect(17, 5, 27, 6));
    EXPECT_EQ(EntryTexts()[6], "   5.000");  // K(9, 7): the diagonal (7, 7) of K(2)
    EXPECT_EQ(ButtonTitles(),
              (std::vector<std::string>{"~2~ Сохранить", "~1~ Вернуться", "На начало ввода"}));
    EXPECT_EQ(FindButton("На начало ввода")->GetBounds(), TRect(17, 16, 40, 18));
    Type(t, 15, "0");  // row 8 of column 8
    Click(t, "~1~ Вернуться");
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(Views<TStaticText>()[0]->Text, zeroDiagonal);
    t.PushKey(kbEnter);
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(FocusedEntry(), 15);
    t.PushKey(kbCtrlY);
    t.PushText("4");
    Click(t, "~1~ Вернуться");
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(GetElem(10, 8, k), 4.0);
    EXPECT_EQ(Entries().size(), 48u);  // back on page 1 of K(2)
    Click(t, "~1~ Вернуться");
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(Entries().size(), 4u);  // K(1)
    t.PushKey(kbEnter);
  });
  Then([&](TVirtualTerminal& t) { t.PushKey(kbEnter); });
  Then([&](TVirtualTerminal& t) { t.PushKey(kbEnter); });
  EXPECT_EQ(EnterElementMatrices(form, k), TMatrixExit::Saved);
}

// Esc on the second page of an element ends the whole sequence.
TEST_F(MatrixBlockFormTest, StiffnessEscOnSecondPage) {
  TArrayHandle k;
  NewArray(k, 7, 7, false, 50);
  for (int i = 1; i <= 7; ++i) SetElem(i, i, 1.0, k);
  TElementMatricesForm form;
  form.Orders = {7};
  Then([&](TVirtualTerminal& t) { t.PushKey(kbEnter); });
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(Entries().size(), 7u);
    EXPECT_EQ(FindButton("~1~ Вернуться"), nullptr);  // the first element has none
    t.PushKey(kbEsc);
  });
  EXPECT_EQ(EnterElementMatrices(form, k), TMatrixExit::Cancelled);
}

}  // namespace
