// The virtual screen of the matrix form tests: an application on an 80x25 virtual terminal with
// the complex's message box as the message sink, and a script of steps, each run when the
// program waits for input (it looks at the screen and queues the next keys).
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/arrays.h"
#include "common/dialogs/matrix_dialog.h"
#include "common/dialogs/wide_message_sink.h"
#include "common/message_sink.h"
#include "framework/button.h"
#include "framework/group.h"
#include "framework/input_line.h"
#include "framework/keys.h"
#include "framework/label.h"
#include "framework/program.h"
#include "framework/static_text.h"
#include "framework/terminal/virtual_terminal.h"

class MatrixScreenTest : public ::testing::Test {
 protected:
  using TStep = std::function<void(TVirtualTerminal&)>;

  MatrixScreenTest() {
    term.WhenIdle = [this](TVirtualTerminal& t) {
      if (next_ < steps_.size()) steps_[next_++](t);
    };
  }
  void TearDown() override { EXPECT_EQ(next_, steps_.size()) << "steps left unrun"; }

  // Queues a step; steps run in order, one each time the program waits for input.
  void Then(TStep step) { steps_.push_back(std::move(step)); }

  // The modal view the program runs now (a page, or a message box above it).
  static TGroup* Top() { return dynamic_cast<TGroup*>(TView::TheTopView); }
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
  static TButton* FindButton(const std::string& title) {
    for (TButton* b : Buttons())
      if (b->Title == title) return b;
    return nullptr;
  }
  static std::vector<std::string> ButtonTitles() {
    std::vector<std::string> titles;
    for (TButton* b : Buttons()) titles.push_back(b->Title);
    return titles;
  }
  // Clicks the button of that title on the screen.
  static void Click(TVirtualTerminal& t, const std::string& title) {
    TButton* button = FindButton(title);
    ASSERT_NE(button, nullptr) << title;
    t.PushClick(button->MakeGlobal({2, 0}));
  }
  // Focuses entry i (with a click on it) and types text over what it holds.
  static void Type(TVirtualTerminal& t, int i, const std::string& text) {
    TInputLine* line = Entries().at(size_t(i));
    t.PushClick(line->MakeGlobal({1, 0}));
    t.PushKey(kbCtrlY);
    t.PushText(text);
  }
  // The screen text at (x, y) of the running page or box, in its own coordinates.
  static std::string TextAt(const TVirtualTerminal& t, int x, int y, int length) {
    const TPoint p = Top()->MakeGlobal({x, y});
    return t.Text(p.X, p.Y, length);
  }
  // The whole row y of the running page or box, inside its frame.
  static std::string RowAt(const TVirtualTerminal& t, int y) {
    return TextAt(t, 1, y, Top()->Size.X - 2);
  }
  static bool Shows(const TVirtualTerminal& t, const std::string& text) {
    return t.Find(text).X >= 0;
  }

  TVirtualTerminal term{80, 25};
  TApplication app{&term};
  TWideMessageSink sink;
  TScopedSink scopedSink{&sink};

 private:
  std::vector<TStep> steps_;
  size_t next_ = 0;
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
