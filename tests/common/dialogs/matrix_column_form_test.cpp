#include <gtest/gtest.h>

#include "common/dialogs/matrix_forms.h"
#include "forces/forces_forms.h"
#include "matrix_test_support.h"

namespace {

class MatrixColumnFormTest : public MatrixScreenTest {};

TColumnForm Form(int rows, int cols) {
  TColumnForm form;
  form.Prompt =
      "ПО СТОЛБЦАМ МАТРИЦУ УСИЛИЙ В ЕДИНИЧНЫХ СОСТОЯНИЯХ [L] \r\x03"
      "РАЗМЕРНОСТЬЮ " +
      std::to_string(rows) + "x" + std::to_string(cols);
  form.Rows = rows;
  form.Cols = cols;
  form.Help = ForcePagedHelp(1244);
  return form;
}

// A column of eleven: one grid column of eleven lines, the entries and their labels where the
// grid puts them, the prompt and the caption, the one default button Save.
TEST_F(MatrixColumnFormTest, ElevenEntriesInOneGridColumn) {
  TArrayHandle arr = NumberedArray(11, 1, false);
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(Bounds(), TRect(3, 1, 78, 21));
    EXPECT_EQ(Page()->Title, "ЗНАЧЕНИЯ ЭЛЕМЕНТОВ МАТРИЦЫ");
    const std::vector<TInputLine*> lines = Entries();
    ASSERT_EQ(lines.size(), 11u);
    for (int m = 1; m <= 11; ++m) {
      EXPECT_EQ(lines[size_t(m - 1)]->GetBounds(), TRect(8, m + 5, 18, m + 6)) << m;
      EXPECT_EQ(lines[size_t(m - 1)]->HelpCtx, 1244);
    }
    const std::vector<TLabel*> labels = Views<TLabel>();
    ASSERT_EQ(labels.size(), 12u);  // the heading and the eleven numbers
    EXPECT_EQ(labels[0]->GetBounds(), TRect(3, 5, 18, 6));
    EXPECT_EQ(labels[11]->GetBounds(), TRect(3, 16, 7, 17));
    EXPECT_EQ(labels[11]->Text, "11");
    EXPECT_EQ(labels[11]->Link, lines[10]);
    EXPECT_EQ(FocusedEntry(), 0);
    EXPECT_EQ(ButtonTitles(), (std::vector<std::string>{"~1~ Сохранить ", "На начало ввода"}));
    EXPECT_EQ(FindButton("~1~ Сохранить ")->GetBounds(), TRect(7, 18, 24, 20));
    EXPECT_EQ(FindButton("~1~ Сохранить ")->HelpCtx, 1263);
    EXPECT_EQ(FindButton("На начало ввода")->GetBounds(), TRect(52, 18, 71, 20));
    EXPECT_EQ(FindButton("На начало ввода")->HelpCtx, 1266);
    // On the screen, in the page's coordinates: prompt, caption, the heading cut to one grid
    // column, the numbers and the prefilled values.
    EXPECT_NE(RowAt(t, 1).find("ВВОДИТЕ ПО СТОЛБЦАМ МАТРИЦУ УСИЛИЙ В ЕДИНИЧНЫХ СОСТОЯНИЯХ [L] "),
              std::string::npos);
    EXPECT_NE(RowAt(t, 2).find("РАЗМЕРНОСТЬЮ 11x1"), std::string::npos);
    EXPECT_EQ(TextAt(t, 31, 4, 12), "СТОЛБЕЦ - 1 ");
    EXPECT_EQ(TextAt(t, 3, 5, 16), "  N    Значение ");
    EXPECT_EQ(TextAt(t, 3, 6, 16), "  1      1.100  ");
    EXPECT_EQ(TextAt(t, 3, 16, 16), " 11     11.100  ");
    EXPECT_EQ(TextAt(t, 3, 17, 16), std::string(16, ' '));
    t.PushText("2.5\r");
  });
  EXPECT_EQ(EnterColumns(Form(11, 1), arr), TMatrixExit::Saved);
  EXPECT_EQ(GetElem(1, 1, arr), 2.5);
  EXPECT_EQ(GetElem(11, 1, arr), RoundReal(11.1));
}

// Fifty entries: 48 in four grid columns of twelve, then a page of two that carries the
// continuation and the Back button; Back refills the first page from the array.
TEST_F(MatrixColumnFormTest, FiftyEntriesOnTwoPages) {
  TArrayHandle arr = NumberedArray(50, 1, false);
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(Bounds(), TRect(3, 1, 78, 22));
    const std::vector<TInputLine*> lines = Entries();
    ASSERT_EQ(lines.size(), 48u);
    EXPECT_EQ(lines[11]->GetBounds(), TRect(8, 17, 18, 18));
    EXPECT_EQ(lines[12]->GetBounds(), TRect(26, 6, 36, 7));
    EXPECT_EQ(lines[47]->GetBounds(), TRect(62, 17, 72, 18));
    EXPECT_EQ(Views<TLabel>()[0]->GetBounds(), TRect(3, 5, 72, 6));
    EXPECT_EQ(TextAt(t, 57, 17, 4), " 48 ");
    EXPECT_EQ(TextAt(t, 31, 4, 24), "СТОЛБЕЦ - 1             ");
    EXPECT_EQ(ButtonTitles(), (std::vector<std::string>{"~1~ Продолжить", "На начало ввода"}));
    EXPECT_EQ(FindButton("~1~ Продолжить")->HelpCtx, 1264);
    t.PushText("5\r");
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(Bounds(), TRect(3, 1, 78, 22));
    ASSERT_EQ(Entries().size(), 2u);
    EXPECT_EQ(Entries()[1]->GetBounds(), TRect(8, 7, 18, 8));
    EXPECT_EQ(TextAt(t, 3, 7, 16), " 50     50.100  ");
    EXPECT_EQ(TextAt(t, 31, 4, 24), "СТОЛБЕЦ - 1  продолжение");
    EXPECT_EQ(Views<TLabel>()[0]->GetBounds(), TRect(3, 5, 18, 6));
    EXPECT_EQ(ButtonTitles(),
              (std::vector<std::string>{"~1~ Сохранить ", "На начало ввода", "~2~ Вернуться"}));
    EXPECT_EQ(FindButton("~2~ Вернуться")->GetBounds(), TRect(30, 19, 45, 21));
    EXPECT_EQ(FindButton("~2~ Вернуться")->HelpCtx, 1265);
    Click(t, "~2~ Вернуться");
  });
  Then([&](TVirtualTerminal&) {
    ASSERT_EQ(Entries().size(), 48u);
    EXPECT_EQ(EntryTexts()[0], "   5.000");  // stored on leaving, shown from the array
    EXPECT_EQ(FindButton("~2~ Вернуться"), nullptr);
    Term.PushKey(kbEsc);
  });
  EXPECT_EQ(EnterColumns(Form(50, 1), arr), TMatrixExit::Cancelled);
  EXPECT_EQ(GetElem(1, 1, arr), 5.0);
}

// Two columns: Continue without Back on the first, Save with Back on the second; Back from the
// first page of column 2 leads to column 1.
TEST_F(MatrixColumnFormTest, TwoColumnsAndTheirButtons) {
  TArrayHandle arr = NumberedArray(3, 2, false);
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(Bounds(), TRect(3, 1, 78, 13));
    EXPECT_EQ(TextAt(t, 31, 4, 11), "СТОЛБЕЦ - 1");
    EXPECT_EQ(EntryTexts(), (std::vector<std::string>{"   1.100", "   2.100", "   3.100"}));
    EXPECT_EQ(ButtonTitles(), (std::vector<std::string>{"~1~ Продолжить", "На начало ввода"}));
    EXPECT_EQ(FindButton("~1~ Продолжить")->GetBounds(), TRect(7, 10, 24, 12));
    Click(t, "~1~ Продолжить");
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(TextAt(t, 31, 4, 11), "СТОЛБЕЦ - 2");
    EXPECT_EQ(EntryTexts(), (std::vector<std::string>{"   1.200", "   2.200", "   3.200"}));
    EXPECT_EQ(ButtonTitles(),
              (std::vector<std::string>{"~1~ Сохранить ", "На начало ввода", "~2~ Вернуться"}));
    EXPECT_EQ(FindButton("~2~ Вернуться")->GetBounds(), TRect(30, 10, 45, 12));
    Type(t, 2, "-4");
    Click(t, "~2~ Вернуться");
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(TextAt(t, 31, 4, 11), "СТОЛБЕЦ - 1");
    t.PushAlt(U'1');  // the hot key of "~1~ Продолжить"
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(EntryTexts()[2], "  -4.000");
    t.PushAlt(U'1');
  });
  EXPECT_EQ(EnterColumns(Form(3, 2), arr), TMatrixExit::Saved);
  EXPECT_EQ(GetElem(3, 2, arr), -4.0);
}

// A decimal comma: the page stays as typed with the focus on that entry, its reason on the hint
// line between the entries and the buttons, and nothing of the page is stored; the same entry
// typed right goes through.
TEST_F(MatrixColumnFormTest, DecimalCommaKeepsThePage) {
  TArrayHandle arr = NumberedArray(3, 2, false);
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(RowAt(t, 9), std::string(73, ' '));  // the hint line, empty
    Type(t, 0, "7");
    Type(t, 1, "1,5");
    t.PushKey(kbEnter);
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(TextAt(t, 31, 4, 11), "СТОЛБЕЦ - 1");
    EXPECT_EQ(FocusedEntry(), 1);
    EXPECT_EQ(EntryTexts(), (std::vector<std::string>{"7", "1,5", "   3.100"}));
    EXPECT_EQ(GetElem(1, 1, arr), RoundReal(1.1));
    EXPECT_EQ(GetElem(2, 1, arr), RoundReal(2.1));
    EXPECT_EQ(TextAt(t, 2, 9, 48), "число не прочитано: дробная часть — через точку ");
    // The reason goes with the focus, and does not come back with it.
    t.PushKey(kbTab);
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_TRUE(Shows(t, "СТОЛБЕЦ - 1"));
    EXPECT_FALSE(Shows(t, "число не прочитано"));
    t.PushKey(kbShiftTab);
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(FocusedEntry(), 1);
    EXPECT_FALSE(Shows(t, "число не прочитано"));
    t.PushKey(kbCtrlY);
    t.PushText("1.5\r");
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(TextAt(t, 31, 4, 11), "СТОЛБЕЦ - 2");
    EXPECT_EQ(FocusedEntry(), 0);
    // On Back a page that cannot be read is left without being stored.
    Type(t, 0, "1,25");
    Click(t, "~2~ Вернуться");
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(TextAt(t, 31, 4, 11), "СТОЛБЕЦ - 1");
    EXPECT_EQ(EntryTexts(), (std::vector<std::string>{"   7.000", "   1.500", "   3.100"}));
    t.PushKey(kbEsc);
  });
  EXPECT_EQ(EnterColumns(Form(3, 2), arr), TMatrixExit::Cancelled);
  EXPECT_EQ(GetElem(1, 1, arr), 7.0);
  EXPECT_EQ(GetElem(2, 1, arr), 1.5);
  EXPECT_EQ(GetElem(1, 2, arr), RoundReal(1.2));
}

// "На начало ввода" stores the page and asks for the input to start again; a block of rows
// further down the array is addressed from its first row.
TEST_F(MatrixColumnFormTest, RestartStoresTheBlockBelowItsFirstRow) {
  TArrayHandle arr = NumberedArray(5, 2, false);
  TColumnForm form = Form(2, 2);
  form.FirstRow = 4;
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(TextAt(t, 3, 6, 16), "  1      4.100  ");
    Type(t, 1, "9");
    Click(t, "На начало ввода");
  });
  EXPECT_EQ(EnterColumns(form, arr), TMatrixExit::Restart);
  EXPECT_EQ(GetElem(5, 1, arr), 9.0);
  EXPECT_EQ(GetElem(4, 1, arr), RoundReal(4.1));
}

// A vector of the column form (no caption): a value below 1.0E-6 is refused with the message
// that names the vector, then the page comes back with the focus on it.
TEST_F(MatrixColumnFormTest, VectorRefusesNonPositiveValues) {
  TArrayHandle arr = NumberedArray(3, 1, false);
  TColumnForm form = Form(3, 1);
  form.ShowColumn = false;
  form.PositiveWord = "длины ";
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(Views<TStaticText>().size(), 1u);  // the prompt alone
    Type(t, 2, "0.0000009");
    t.PushKey(kbEnter);
  });
  Then([&](TVirtualTerminal& t) {
    ASSERT_EQ(Page(), nullptr);
    ASSERT_EQ(Views<TStaticText>().size(), 1u);
    EXPECT_EQ(Views<TStaticText>()[0]->Text,
              "\r\x03ОШИБКА! Задано неположительное значение длины  участка.");
    EXPECT_EQ(Top()->GetBounds().B.X - Top()->GetBounds().A.X, 50);
    t.PushKey(kbEnter);
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(FocusedEntry(), 2);
    EXPECT_EQ(EntryTexts()[2], "0.0000009");
    t.PushKey(kbCtrlY);
    t.PushText("0.000001\r");
  });
  EXPECT_EQ(EnterColumns(form, arr), TMatrixExit::Saved);
  EXPECT_EQ(GetElem(3, 1, arr), RoundReal(0.000001));
}

}  // namespace
