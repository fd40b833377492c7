/*
 * Drives the vector entry form, EnterVector, through a scripted terminal and compares the screen,
 * the stored elements and the way the form ended. A test queues its steps with Then and calls
 * EnterVector last: that call shows the pages and uses up the steps one after another, and a step
 * left over fails in TearDown. The steps capture locals by reference, so the form and the array
 * have to live until EnterVector returns. Entry indexes count from 0 on the page shown, array
 * elements from 1: with 48 entries to a page, entry 0 of the second page is element 49.
 */
#include <gtest/gtest.h>

#include "common/dialogs/matrix_forms.h"
#include "displacements/displacements_forms.h"
#include "forces/forces_forms.h"
#include "framework/window.h"
#include "matrix_test_support.h"
#include "stability/stability_forms.h"

namespace {

class MatrixVectorFormTest : public MatrixScreenTest {};

// n orders 2, 3, 4, 5, 6, 1, 2, ...
TArrayHandle Orders(int n) {
  TArrayHandle arr;
  NewArray(arr, n, 1, true, 10);
  // i % 6 + 1 stays within 1 to 6, so the starting values pass the order check; element 49 gets 2
  // and element 50 gets 3.
  for (int i = 1; i <= n; ++i) SetIntElem(i, 1, int16_t(i % 6 + 1), arr);
  return arr;
}

// The force method's orders: integers four to a line; 0 or 7 is refused on Continue and Save
// with its message and the focus on it, but taken as typed on Back.
TEST_F(MatrixVectorFormTest, OrdersRefusedForwardAndTakenOnBack) {
  TArrayHandle orders = Orders(50);
  TVectorForm form;
  form.Prompt = "ПОРЯДКИ МАТРИЦ УПРУГОЙ ПОДАТЛИВОСТИ УЧАСТКОВ:\r\x03П(1),П(2),...,П(50)";
  form.Count = 50;
  form.Checks = {ForceOrderCheck()};
  form.Help = ForcePagedHelp(1242);
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(Bounds(), TRect(3, 1, 78, 22));
    const std::vector<TInputLine*> lines = Entries();
    // A page holds 48 entries, four to a line on rows 5 to 16, so two of the 50 orders are left
    // for a second page.
    ASSERT_EQ(lines.size(), 48u);
    EXPECT_EQ(lines[3]->GetBounds(), TRect(62, 5, 72, 6));
    EXPECT_EQ(lines[4]->GetBounds(), TRect(8, 6, 18, 7));
    EXPECT_EQ(lines[47]->GetBounds(), TRect(62, 16, 72, 17));
    EXPECT_EQ(lines[0]->HelpCtx, 1242);
    EXPECT_EQ(Views<TStaticText>()[0]->GetBounds(), TRect(2, 1, 73, 3));
    EXPECT_EQ(Views<TStaticText>().size(), 1u);  // no continuation on the first page
    EXPECT_EQ(Views<TLabel>()[0]->GetBounds(), TRect(3, 4, 74, 5));
    EXPECT_EQ(TextAt(t, 3, 4, 71),
              "  N    Значение     N    Значение     N    Значение     N    Значение  ");
    // The label of element 4 and its prefilled value, 4 % 6 + 1 = 5.
    EXPECT_EQ(TextAt(t, 54, 5, 18), "     4          5 ");
    EXPECT_EQ(FindButton("~1~ Продолжить")->GetBounds(), TRect(7, 18, 24, 20));
    EXPECT_EQ(FindButton("На начало ввода")->GetBounds(), TRect(52, 18, 71, 20));
    // The first page has nothing before it, so it has no Back button.
    EXPECT_EQ(FindButton("~2~ Вернуться"), nullptr);
    Type(t, 1, "7");
    t.PushKey(kbEnter);
  });
  Then([&](TVirtualTerminal& t) {
    // Page() is null while a message box is on top, which tells a refusal from a change of page.
    ASSERT_EQ(Page(), nullptr);
    EXPECT_EQ(Views<TStaticText>()[0]->Text, "\r\x03Задан недопустимый порядок матрицы");
    t.PushKey(kbEnter);
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(FocusedEntry(), 1);
    EXPECT_EQ(EntryTexts()[1], "7");
    // Element 2 still has its starting value, 2 % 6 + 1 = 3, although its entry shows the refused
    // 7.
    EXPECT_EQ(orders->IntItem(3), 3);  // nothing of the page stored
    // The refused text stays in the entry, so Ctrl-Y clears it before the new one is typed; the \r
    // then presses Continue.
    t.PushKey(kbCtrlY);
    t.PushText("6\r");
  });
  Then([&](TVirtualTerminal& t) {
    // One line of entries instead of twelve makes this page 11 rows shorter, and the buttons move
    // up by the same 11 rows, from 18 to 7.
    EXPECT_EQ(Bounds(), TRect(3, 1, 78, 11));
    ASSERT_EQ(Entries().size(), 2u);
    EXPECT_EQ(Entries()[1]->GetBounds(), TRect(26, 5, 36, 6));
    EXPECT_EQ(TextAt(t, 21, 5, 4), " 50 ");
    ASSERT_EQ(Views<TStaticText>().size(), 2u);
    EXPECT_EQ(Views<TStaticText>()[1]->GetBounds(), TRect(31, 3, 48, 4));
    EXPECT_EQ(TextAt(t, 31, 3, 13), "  продолжение");
    EXPECT_EQ(FindButton("~1~ Сохранить ")->GetBounds(), TRect(7, 7, 24, 9));
    EXPECT_EQ(FindButton("~2~ Вернуться")->GetBounds(), TRect(30, 7, 45, 9));
    EXPECT_EQ(FindButton("На начало ввода")->GetBounds(), TRect(52, 7, 71, 9));
    Type(t, 0, "0");
    Click(t, "~1~ Сохранить ");
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(Views<TStaticText>()[0]->Text, "\r\x03Задан недопустимый порядок матрицы");
    t.PushKey(kbEnter);
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(FocusedEntry(), 0);
    Click(t, "~2~ Вернуться");
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(Entries().size(), 48u);
    EXPECT_EQ(EntryTexts()[1], "       6");
    t.PushKey(kbEsc);
  });
  EXPECT_EQ(EnterVector(form, orders), TMatrixExit::Cancelled);
  // Escape does not undo pages already left: element 2 keeps the 6 taken on Continue and element
  // 49 the 0 taken on Back. Element 50 was not retyped and stays 50 % 6 + 1 = 3.
  EXPECT_EQ(GetIntElem(2, 1, orders), 6);
  EXPECT_EQ(GetIntElem(49, 1, orders), 0);
  EXPECT_EQ(GetIntElem(50, 1, orders), 3);
}

// "На начало ввода" counts as a forward exit for some programs and not for others.
TEST_F(MatrixVectorFormTest, RestartChecksOnlyWhereTheProgramAsks) {
  struct TCase {
    TEntryCheck Check;
    // True where the check also runs on the restart button, so that 13 is refused; otherwise the
    // page is stored and the form ends with Restart.
    bool Refused;
  };
  TCase cases[] = {
      {ForceOrderCheck(), false},
      {RangeCheck(1, 12, {"Задан недопустимый порядок "}), true},
  };
  for (TCase& c : cases) {
    TArrayHandle orders = Orders(3);
    TVectorForm form;
    form.Title = kInputDataTitle;
    form.Count = 3;
    form.Checks = {c.Check};
    Then([&](TVirtualTerminal& t) {
      EXPECT_EQ(Page()->Title, "ВВОД  ДАННЫХ");
      Type(t, 2, "13");
      Click(t, "На начало ввода");
    });
    // Only a refusal opens a box, so these steps are queued for that case alone; in the other they
    // would stay unrun and fail TearDown.
    if (c.Refused) {
      Then([&](TVirtualTerminal& t) {
        EXPECT_EQ(Views<TStaticText>()[0]->Text, "\r\x03Задан недопустимый порядок ");
        t.PushKey(kbEnter);
      });
      Then([&](TVirtualTerminal& t) {
        EXPECT_EQ(FocusedEntry(), 2);
        t.PushKey(kbEsc);
      });
    }
    EXPECT_EQ(EnterVector(form, orders), c.Refused ? TMatrixExit::Cancelled : TMatrixExit::Restart);
    // A refused page leaves element 3 at its starting value, 3 % 6 + 1 = 4.
    EXPECT_EQ(GetIntElem(3, 1, orders), c.Refused ? 4 : 13);
  }
}

// The stability program's rigidities: a row of reals prefilled with two decimals, a negative
// one asked about (No keeps the page, Yes takes it and the check goes on), a zero refused.
TEST_F(MatrixVectorFormTest, StabilityRigiditiesAskAboutNegativeAndRefuseZero) {
  TArrayHandle rigidities;
  // The form goes by linear position, so a single row serves as well as a single column: entry 1
  // is GetElem(1, 2).
  NewArray(rigidities, 1, 5, false, 1);  // one row of M values
  SetElem(1, 1, 1.5, rigidities);
  TVectorForm form;
  form.Prompt =
      "ОТНОСИТЕЛЬНЫЕ ПОГОННЫЕ ЖЕСТКОСТИ ЭЛЕМЕНТОВ\r\x03"
      "Cj=ij/i0,j=1,...,5  (i0-ведущий параметр погонной жесткости)";
  form.Count = 5;
  form.Decimals = 2;
  form.Checks = {RigidityCheck()};
  form.Help = StabilityPagedHelp(1278);
  const std::string question =
      "\r\x03Введены неположительные жесткости 5элементов \r\x03Это действительно требуется по "
      "условиям Вашей задачи?";
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(Bounds(), TRect(3, 1, 78, 12));
    EXPECT_EQ(EntryTexts(), (std::vector<std::string>{"    1.50", "    0.00", "    0.00",
                                                      "    0.00", "    0.00"}));
    EXPECT_EQ(Entries()[4]->GetBounds(), TRect(8, 6, 18, 7));
    EXPECT_EQ(Entries()[4]->HelpCtx, 1278);
    // A negative and a zero on one page: element 2 is asked about before the check gets to the
    // zero in element 3.
    Type(t, 1, "-1");
    Type(t, 2, "0");
    Type(t, 3, "2");
    Type(t, 4, "3");
    t.PushKey(kbEnter);
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(Views<TStaticText>()[0]->Text, question);
    EXPECT_EQ(dynamic_cast<TWindow*>(Top())->Title, "Ошибка");
    Click(t, "Нет");
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(FocusedEntry(), 1);
    // No stores nothing: the 2 typed for element 4 is so far only on the screen.
    EXPECT_EQ(GetElem(1, 4, rigidities), 0.0);
    // The typed texts are still in the entries, so Enter runs the same check again and meets -1
    // first.
    t.PushKey(kbEnter);
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(Views<TStaticText>()[0]->Text, question);
    t.PushKey(kbEnter);  // "Да"
  });
  // Yes accepts the -1 alone. The check goes on to element 3, whose zero gets a plain message
  // instead of a question.
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(Views<TStaticText>()[0]->Text,
              "\r\x03Введенa жесткость равная нулю. Решение будет невозможно!");
    t.PushKey(kbEnter);
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(FocusedEntry(), 2);
    t.PushKey(kbCtrlY);
    t.PushText("0.5\r");
  });
  // After the correction the check starts over, and the earlier Yes is not remembered, so the
  // question about -1 comes again.
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(Views<TStaticText>()[0]->Text, question);
    t.PushKey(kbEnter);
  });
  EXPECT_EQ(EnterVector(form, rigidities), TMatrixExit::Saved);
  EXPECT_EQ(GetElem(1, 2, rigidities), -1.0);
  EXPECT_EQ(GetElem(1, 3, rigidities), 0.5);
  EXPECT_EQ(GetElem(1, 5, rigidities), 3.0);
}

// The stability program's lengths and coefficients on a second page: their continuation texts
// and prompt sizes; the length check skipped on Back.
TEST_F(MatrixVectorFormTest, StabilityContinuationTextsAndLengthsOnBack) {
  TArrayHandle lengths;
  NewArray(lengths, 1, 49, false, 1);
  TVectorForm form;
  form.Prompt = "ДЛИНЫ  ЭЛЕМЕНТОВ ";
  form.Count = 49;
  form.Decimals = 2;
  form.Continuation = " продолжение";
  form.ContinuationBounds = TFormRect{31, 3, 73, 4};
  form.Checks = {PositiveCheck({"Длины элементов заданы неверно (неположительные). "})};
  Then([&](TVirtualTerminal& t) { t.PushKey(kbEnter); });  // zeros: refused
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(Views<TStaticText>()[0]->Text,
              "\r\x03Длины элементов заданы неверно (неположительные). ");
    t.PushKey(kbEnter);
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(FocusedEntry(), 0);
    // One step queues the keys for the whole page: clear, type, Tab to the next entry. The values
    // 1 to 48 pass the check and tell the entries apart.
    for (int i = 0; i < 48; ++i) {
      t.PushKey(kbCtrlY);
      t.PushText(std::to_string(i + 1));
      t.PushKey(kbTab);
    }
    t.PushKey(kbEnter);
  });
  Then([&](TVirtualTerminal& t) {
    ASSERT_EQ(Views<TStaticText>().size(), 2u);
    EXPECT_EQ(Views<TStaticText>()[1]->GetBounds(), TRect(31, 3, 73, 4));
    // This text has one leading space and 12 characters, so the 13 read here end in a blank; the
    // default text has two leading spaces and fills all 13.
    EXPECT_EQ(TextAt(t, 31, 3, 13), " продолжение ");
    Type(t, 0, "-1");
    Click(t, "~2~ Вернуться");
  });
  Then([&](TVirtualTerminal& t) {
    // Entry 47 is element 48, prefilled again from the array with two decimals.
    EXPECT_EQ(EntryTexts()[47], "   48.00");
    t.PushKey(kbEsc);
  });
  EXPECT_EQ(EnterVector(form, lengths), TMatrixExit::Cancelled);
  // Back took the -1 without the length check, and the Escape after it left the element as it was.
  EXPECT_EQ(GetElem(1, 49, lengths), -1.0);

  TArrayHandle coefficients;
  NewArray(coefficients, 1, 49, false, 1);
  TVectorForm coefficientForm;
  coefficientForm.Prompt =
      "КОЭФФИЦИЕНТЫ, ВЫРАЖАЮЩИЕ ПРОДОЛЬНЫЕ СИЛЫ В ЭЛЕМЕНТАХ ЧЕРЕЗ ПАРАМЕТР НАГРУЗКИ F (для сжатых "
      "стержней коэффициенты положительные, для растянутых - отрицательные)";
  // The longer prompt takes three rows, 1 to 3, instead of two, so its continuation text is put at
  // the right end of row 3.
  coefficientForm.PromptBounds = TFormRect{2, 1, 73, 4};
  coefficientForm.Count = 49;
  coefficientForm.Decimals = 2;
  coefficientForm.Continuation = " продолжение";
  coefficientForm.ContinuationBounds = TFormRect{60, 3, 73, 4};
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(Views<TStaticText>()[0]->GetBounds(), TRect(2, 1, 73, 4));
    // This form has no checks, so the zeros of the first page pass here and a negative value
    // passes on the second.
    t.PushKey(kbEnter);
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(Views<TStaticText>()[1]->GetBounds(), TRect(60, 3, 73, 4));
    EXPECT_EQ(TextAt(t, 60, 3, 13), " продолжение ");
    Type(t, 0, "-1E3");
    t.PushKey(kbEnter);
  });
  EXPECT_EQ(EnterVector(coefficientForm, coefficients), TMatrixExit::Saved);
  EXPECT_EQ(GetElem(1, 49, coefficients), -1000.0);
}

// The displacement method's types: the range check, then the type-order check, which keeps the
// types before the refused element and the page on the screen.
TEST_F(MatrixVectorFormTest, DisplacementTypesAgainstOrders) {
  TArrayHandle orders;
  NewArray(orders, 3, 1, true, 10);
  SetIntElem(1, 1, 6, orders);
  SetIntElem(2, 1, 6, orders);
  SetIntElem(3, 1, 3, orders);
  TArrayHandle types;
  NewArray(types, 3, 1, true, 10);
  TVectorForm form;
  form.Title = kInputDataTitle;
  form.Prompt = "НОМЕРА ТИПОВ ЭЛЕМЕНТОВ ОСМП (числа от 1 до 4):\r\x03Т(1),Т(2),...,T(3)";
  form.Count = 3;
  form.Checks = {RangeCheck(1, 4, {"Задан недопустимый тип элемента"}),
                 DisplacementTypeOrderCheck(orders)};
  form.Help = DisplacementPagedHelp(1286);
  Then([&](TVirtualTerminal& t) {
    // The buttons have help numbers of their own; the 1286 given to the form goes to the entries.
    EXPECT_EQ(FindButton("~1~ Сохранить ")->HelpCtx, 1303);
    EXPECT_EQ(FindButton("На начало ввода")->HelpCtx, 1304);
    EXPECT_EQ(Entries()[0]->HelpCtx, 1286);
    Type(t, 0, "1");
    Type(t, 1, "5");
    Type(t, 2, "1");
    t.PushKey(kbEnter);
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(Views<TStaticText>()[0]->Text, "\r\x03Задан недопустимый тип элемента");
    t.PushKey(kbEnter);
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(FocusedEntry(), 1);
    // Element 1 would pass both checks but is still 0: the range check refused the page before the
    // second check could store anything.
    EXPECT_EQ(GetIntElem(1, 1, types), 0);
    t.PushKey(kbCtrlY);
    // 2 lies within 1 to 4, so the range check lets it through and the second check refuses it for
    // order 6.
    t.PushText("2\r");
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(Views<TStaticText>()[0]->Text,
              "\r\x03Для данного элементва задано недопустимое значение порядка матрицы жесткости, "
              "что делает НЕВОЗМОЖНЫМ автоматическое формирование этих матриц. rr= 6tip= 2");
    t.PushKey(kbEnter);
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(FocusedEntry(), 1);
    EXPECT_EQ(GetIntElem(1, 1, types), 1);  // the element before the refused one is taken
    // Element 3 comes after the refused one, so its typed 1 waits for the next attempt.
    EXPECT_EQ(GetIntElem(3, 1, types), 0);
    t.PushKey(kbCtrlY);
    t.PushText("1\r");
  });
  EXPECT_EQ(EnterVector(form, types), TMatrixExit::Saved);
  EXPECT_EQ(GetIntElem(2, 1, types), 1);
  EXPECT_EQ(GetIntElem(3, 1, types), 1);
}

// The tension rigidities: only the flagged elements, each label showing the element's number,
// each entry prefilled from and stored into that element.
TEST_F(MatrixVectorFormTest, TensionRigiditiesCarryElementNumbers) {
  TArrayHandle rigidities;
  NewArray(rigidities, 3, 1, false, 10);
  SetElem(3, 1, 2.5, rigidities);
  TVectorForm form;
  form.Title = kInputDataTitle;
  form.Prompt =
      "ДОПОЛНИТЕЛЬНО ВВЕДИТЕ ЗНАЧЕНИЯ ОТНОСИТЕЛЬНЫХ ЖЕСТКОСТЕЙ BN(J) ПРИ РАСТЯЖЕНИИ-СЖАТИИ ДЛЯ "
      "ЭЛЕМЕНТОВ СО СЛЕДУЮЩИМИ НОМЕРАМИ:";
  // The list takes the place of Count: two entries are built, entry 0 for element 1 and entry 1
  // for element 3.
  form.Elements = {1, 3};
  form.Help = DisplacementPagedHelp(1284);
  Then([&](TVirtualTerminal& t) {
    ASSERT_EQ(Entries().size(), 2u);
    EXPECT_EQ(EntryTexts(), (std::vector<std::string>{"   0.000", "   2.500"}));
    // Label 0 is the heading and label 1 belongs to the first entry, so label 2 is the one that
    // shows number 3.
    EXPECT_EQ(Views<TLabel>()[2]->GetBounds(), TRect(21, 5, 25, 6));
    EXPECT_EQ(TextAt(t, 3, 5, 33), "  1      0.000      3      2.500 ");
    Type(t, 1, "4");
    t.PushKey(kbEnter);
  });
  EXPECT_EQ(EnterVector(form, rigidities), TMatrixExit::Saved);
  EXPECT_EQ(GetElem(3, 1, rigidities), 4.0);
  // Had entry 1 been stored by its place on the page instead of its element number, the 4 would
  // have landed here.
  EXPECT_EQ(GetElem(2, 1, rigidities), 0.0);
}

}  // namespace
