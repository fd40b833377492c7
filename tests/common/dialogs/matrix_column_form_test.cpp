#include <gtest/gtest.h>

#include "common/dialogs/matrix_forms.h"
#include "matrix_test_support.h"

namespace {

class MatrixColumnFormTest : public MatrixScreenTest {};

TColumnForm Form(int rows, int cols) {
  TColumnForm form;
  form.Prompt = "ПО СТОЛБЦАМ МАТРИЦУ [L]";
  form.Rows = rows;
  form.Cols = cols;
  form.Help = PagedHelp(1244);
  return form;
}

// A column of eleven: one grid column of eleven lines, the entries and their labels where the
// grid puts them, the prompt and the caption, the one default button Save.
TEST_F(MatrixColumnFormTest, ElevenEntriesInOneGridColumn) {
  TArrayHandle arr = NumberedArray(11, 1, false);
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(Bounds(), TRect(3, 1, 78, 21));
    EXPECT_EQ(Page()->Title, kMatrixValuesTitle);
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
    EXPECT_NE(RowAt(t, 1).find("ВВОДИТЕ ПО СТОЛБЦАМ МАТРИЦУ [L]"), std::string::npos);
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

}  // namespace
