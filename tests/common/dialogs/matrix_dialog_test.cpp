#include <gtest/gtest.h>

#include "common/dialogs/matrix_forms.h"
#include "matrix_test_support.h"

namespace {

class MatrixDialogTest : public MatrixScreenTest {
 protected:
  void TearDown() override {
    TView::EnableCommands({cmMatrixSave, cmMatrixBack, cmMatrixNext});
    MatrixScreenTest::TearDown();
  }
  static bool Greyed(const std::string& title) {
    TButton* button = FindButton(title);
    return button == nullptr || (button->State & sfDisabled) != 0;
  }
};

// The page commands share their numbers with menu commands (the stability and displacement
// instructions). A disabled menu command greys no page button, whether it was disabled before
// the page was built or while the page is shown, and the page leaves the command set as it was.
TEST_F(MatrixDialogTest, DisabledMenuCommandsGreyNoPageButton) {
  TArrayHandle arr = NumberedArray(1, 2, false);
  TColumnForm form;
  form.Rows = 1;
  form.Cols = 2;
  TView::DisableCommands({cmMatrixSave, cmMatrixBack, cmMatrixNext});
  Then([&](TVirtualTerminal& t) {
    EXPECT_FALSE(Greyed("~1~ Продолжить"));
    Click(t, "~1~ Продолжить");
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(EntryTexts(), std::vector<std::string>{"   1.200"});  // column 2
    EXPECT_FALSE(Greyed("~2~ Вернуться"));
    Click(t, "~2~ Вернуться");
  });
  // Enabled and disabled again while the page is shown: the change reaches the buttons.
  Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(EntryTexts(), std::vector<std::string>{"   1.100"});
    TView::EnableCommands({cmMatrixSave, cmMatrixBack, cmMatrixNext});
    t.PushWait(1);
  });
  Then([&](TVirtualTerminal& t) {
    TView::DisableCommands({cmMatrixSave, cmMatrixBack, cmMatrixNext});
    t.PushWait(1);
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_FALSE(Greyed("~1~ Продолжить"));
    t.PushKey(kbEnter);
  });
  Then([&](TVirtualTerminal& t) {
    EXPECT_FALSE(Greyed("~1~ Сохранить "));
    EXPECT_FALSE(Greyed("~2~ Вернуться"));
    Type(t, 0, "7");
    Click(t, "~1~ Сохранить ");
  });
  EXPECT_EQ(EnterColumns(form, arr), TMatrixExit::Saved);
  EXPECT_EQ(GetElem(1, 2, arr), 7.0);
  EXPECT_FALSE(TView::CommandEnabled(cmMatrixSave));
  EXPECT_FALSE(TView::CommandEnabled(cmMatrixBack));
  EXPECT_FALSE(TView::CommandEnabled(cmMatrixNext));
}

}  // namespace
