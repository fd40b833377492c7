// The matrix form tests on the support screen fixture, with the page's entries and buttons by
// kind (asked for exactly: a label is a static text too).
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/arrays.h"
#include "common/dialogs/matrix_dialog.h"
#include "common/message_sink.h"
#include "framework/button.h"
#include "framework/group.h"
#include "framework/input_line.h"
#include "framework/keys.h"
#include "framework/label.h"
#include "framework/program.h"
#include "framework/static_text.h"
#include "framework/terminal/virtual_terminal.h"
#include "screen_fixture.h"

class MatrixScreenTest : public test_support::TScreenTest {
 protected:
  void TearDown() override { EXPECT_EQ(StepsLeft(), 0u) << "steps left unrun"; }

  // The page the program runs now (nullptr when a message box is above it).
  static TMatrixDialog* Page() { return dynamic_cast<TMatrixDialog*>(TView::TheTopView); }
  static TRect Bounds() { return Top()->GetBounds(); }

  template <class T>
  static std::vector<T*> Views() {
    std::vector<T*> views;
    for (TView* v : Top()->Subviews()) {
      // A label is a static text too; each kind is asked for exactly.
      if (typeid(*v) == typeid(T)) views.push_back(static_cast<T*>(v));
    }
    return views;
  }
  static std::vector<TInputLine*> Entries() { return Views<TInputLine>(); }
  static std::vector<std::string> EntryTexts() {
    std::vector<std::string> texts;
    for (TInputLine* line : Entries()) texts.push_back(line->GetText());
    return texts;
  }
  // The index of the focused input line among the entries, -1 when the focus is elsewhere.
  static int FocusedEntry() {
    const std::vector<TInputLine*> lines = Entries();
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == Top()->Current) return static_cast<int>(i);
    return -1;
  }
  static std::vector<TButton*> Buttons() { return Views<TButton>(); }
  // Clicks the button of that title on the screen.
  static void Click(TVirtualTerminal& t, const std::string& title) { ClickButton(t, title); }
  // Focuses entry i (with a click on it) and types text over what it holds.
  static void Type(TVirtualTerminal& t, int i, const std::string& text) {
    TypeInto(t, Entries().at(size_t(i)), text);
  }
  // The screen text at (x, y) of the running page or box, in its own coordinates.
  std::string TextAt(const TVirtualTerminal&, int x, int y, int length) const {
    return TopText(x, y, length);
  }
  // The whole row y of the running page or box, inside its frame.
  std::string RowAt(const TVirtualTerminal&, int y) const { return TopRow(y); }
  static bool Shows(const TVirtualTerminal& t, const std::string& text) {
    return t.Find(text).X >= 0;
  }
};

// An array of rows x cols with element (i, j) = 10 i + j (integers, or reals over 10).
inline TArrayHandle NumberedArray(int rows, int cols, bool isInteger) {
  TArrayHandle arr;
  NewArray(arr, rows, cols, isInteger, 10);
  for (int i = 1; i <= rows; ++i)
    for (int j = 1; j <= cols; ++j) {
      if (isInteger)
        SetIntElem(i, j, int16_t(10 * i + j), arr);
      else
        SetElem(i, j, (10 * i + j) / 10.0, arr);
    }
  return arr;
}
