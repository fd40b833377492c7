// The entry forms through which every matrix and vector of a task is typed in, page by page,
// as a program's input driver sees them: the parameters of each form and one small interface
// with a method per form. The screen implements it with the dialogs of common/dialogs; a test
// implements it with a script, so that an input driver runs without a screen.
//
// The forms: the column form (a real matrix column by column, or a real vector), the vector form
// (integer or real values, four to a line) and the square-block form (one small square matrix on
// one page; the element stiffness matrices of the displacement method, up to order 12, on pages
// of six columns). A driver makes the array the right size (EnsureArray), fills in the form's
// parameters and calls it; the values the student confirms page by page are stored into the
// array, rounded to Real.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/arrays.h"
#include "common/matrix_checks.h"

// A place on a form's page: the corners as the dialog's own coordinates.
struct TFormRect {
  int AX = 0, AY = 0, BX = 0, BY = 0;
};

// How a form ends.
enum class TMatrixExit {
  Saved,      // "Сохранить" on the last page: the driver goes on (OK)
  Restart,    // "На начало ввода": the driver starts its input again (OK and Restart)
  Back,       // square-block form: the previous block is wanted (OK and Back)
  Cancelled,  // Esc or the close box: the input is abandoned (OK cleared)
};

// Captions of the pages.
inline const std::string kMatrixValuesTitle = "ЗНАЧЕНИЯ ЭЛЕМЕНТОВ МАТРИЦЫ";
inline const std::string kInputDataTitle = "ВВОД  ДАННЫХ";

// What an entry of a page stands for in the task (the section, the element, the unknown, the
// action), told by the program and shown on the hint line of the page while the entry has the
// focus; an empty text names nothing.
using TCellHint = std::function<std::string(int row, int column)>;
// The hint of a row or of a column alone.
using TLineHint = std::function<std::string(int)>;
// A hint of the row and one of the column, told together ("участок 2, сечение 1 из 3;
// неизвестное X1"), or the one that names something.
TCellHint RowAndColumnHint(TLineHint row, TLineHint column);
// A row or a column named by its number after a head ("сочетание 3", "неизвестное Z4").
TLineHint NumberedHint(std::string head);
// Rows that go block by block (the sections of a segment, the end-section components of an
// element), block i (from 1) holding sizes[i - 1] rows: each named from its block, its place in
// the block and the block's size. Rows beyond the blocks name nothing.
TLineHint BlockRowsHint(std::vector<int> sizes,
                        std::function<std::string(int block, int place, int size)> name);

// Help contexts of the input lines and of the buttons of a form.
struct TMatrixHelp {
  uint16_t Entry = 0;
  uint16_t Next = 0;  // "~1~ Продолжить"
  uint16_t Save = 0;
  uint16_t Back = 0;
  uint16_t Restart = 0;  // "На начало ввода"
};
// The buttons of the paged forms (column and vector) and of the square-block form as the shared
// dialog has them. Each program gives the help context of its input lines, and its own buttons'
// where they differ, in its <program>_forms.h.
inline constexpr TMatrixHelp kPagedFormHelp{0, 1264, 1263, 1265, 1266};
inline constexpr TMatrixHelp kBlockFormHelp{0, 0, 1267, 1269, 1268};

// Column form: Rows entries of each of Cols columns, 48 to a page in up to four grid columns of
// twelve filled downwards. Column c of the form is column c of the array; entry r goes to array
// row FirstRow + r - 1 (the force method's row blocks start at 1, M + 1 and M + SumT + 1).
// Back from the first page of a column goes to the first page of the column before, and
// leaves a page that cannot be read without storing it.
struct TColumnForm {
  std::string Title = kMatrixValuesTitle;
  std::string Prompt;  // shown after "ВВОДИТЕ ", centred
  int Rows = 0;
  int Cols = 1;
  int FirstRow = 1;
  // Shows the column caption. Without it the form enters a vector, whose values must be at
  // least 1.0E-6 ("ОШИБКА! Задано неположительное значение " + PositiveWord + " участка.").
  bool ShowColumn = true;
  std::string PositiveWord;
  int Decimals = 3;
  TMatrixHelp Help = kPagedFormHelp;
  TCellHint Hint;  // the row within the form (1..Rows) and the column
};

// Vector form: the entries four to a line, 48 to a page. Entry k stands for element
// Elements[k] (by default element k), shown in its label, prefilled from and stored into the
// array's element at that linear position (so an n x 1 and a 1 x n array serve alike). The
// array's kind decides between integer and real entries. Unreadable entries are always
// refused; the checks run on the exits they name.
struct TVectorForm {
  std::string Title = kMatrixValuesTitle;
  std::string Prompt;
  TFormRect PromptBounds{2, 1, 73, 3};
  std::string Continuation = "  продолжение";  // from the second page on
  TFormRect ContinuationBounds{31, 3, 48, 4};
  int Count = 0;              // used when Elements is empty
  std::vector<int> Elements;  // the element of each entry
  int Decimals = 3;           // real entries
  std::vector<TEntryCheck> Checks;
  TMatrixHelp Help = kPagedFormHelp;
};

// Square-block form: one page of a square matrix of order Order, the columns FirstColumn ..
// FirstColumn + Columns - 1 of it with all its rows; entry (r, c) is element (FirstRow + r - 1,
// c) of the array. A refused page is shown again on every exit but cancel.
enum class TBlockStyle {
  // The force method's flexibility blocks: the entries row by row.
  Flexibility,
  // The displacement method's element stiffness matrices: a compacter page, the buttons one row
  // higher, the entries inserted column by column.
  Stiffness,
};
struct TBlockForm {
  TBlockStyle Style = TBlockStyle::Flexibility;
  std::string Title = kMatrixValuesTitle;
  std::string Prompt;  // shown after "ВВОДИТЕ  ", centred
  int Order = 1;
  int FirstRow = 1;
  int FirstColumn = 1;  // 1 or 7
  int Columns = 0;      // 0: all Order columns
  bool HasBack = false;
  // The questions on a diagonal below 1.0E-6 and on an unsymmetric pair.
  bool CheckFlexibility = false;
  // A zero on the diagonal is refused.
  bool NonZeroDiagonal = false;
  TMatrixHelp Help = kBlockFormHelp;
  TCellHint Hint;  // the row and the column within the block
};

// The element stiffness matrices K(1) .. K(m) of the displacement method, stacked in the array:
// element j occupies the Orders[j - 1] rows after those of the elements before it. An order
// above 6 takes two pages (columns 1..6, then 7..). Save goes on to the next page or element,
// Back (from the second element on) to the first page of this element or of the one before.
struct TElementMatricesForm {
  std::string Title = kInputDataTitle;
  std::vector<int> Orders;
  std::function<std::string(int element, int order)> Prompt;
  TMatrixHelp Help = kBlockFormHelp;
  // The element, and the row and the column within its matrix.
  std::function<std::string(int element, int row, int column)> Hint;
};

// The forms as one interface, a method per form; each returns how the form ended.
class TMatrixForms {
 public:
  virtual ~TMatrixForms() = default;
  virtual TMatrixExit EnterColumns(const TColumnForm& form, TArrayHandle& arr) = 0;
  virtual TMatrixExit EnterVector(const TVectorForm& form, TArrayHandle& arr) = 0;
  virtual TMatrixExit EnterBlock(const TBlockForm& form, TArrayHandle& arr) = 0;
  virtual TMatrixExit EnterElementMatrices(const TElementMatricesForm& form, TArrayHandle& arr) = 0;
};
