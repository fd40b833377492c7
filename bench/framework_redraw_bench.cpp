// Drawing the whole screen: an 80x25 desktop with two windows and a dialog of every control kind,
// drawn into the screen buffer and handed to the virtual screen (which takes every cell); and one
// keystroke in an input line with the redraw after it.
#include <benchmark/benchmark.h>

#include <memory>

#include "framework/framework.h"
#include "framework/terminal/virtual_terminal.h"

namespace {

// The terminal is declared before the application because the application takes its address: it is
// built first and, since members are destroyed in reverse order, outlives it.
struct TScene {
  TVirtualTerminal term{80, 25};
  std::unique_ptr<TApplication> app = std::make_unique<TApplication>(&term);
  TDialog* dialog = nullptr;
  TInputLine* line = nullptr;

  // The windows go in through the static TProgram::Desktop, so the application must already exist;
  // the member initialisers see to that.
  TScene() {
    TProgram::Desktop->Insert(new TWindow(TRect(2, 1, 50, 14), "Окно 1", 1));
    TProgram::Desktop->Insert(new TWindow(TRect(20, 6, 72, 20), "Окно 2", 2));
    dialog = new TDialog(TRect(4, 0, 76, 22), "ВВОД ДАННЫХ");
    dialog->Insert(
        new TStaticText(TRect(3, 1, 69, 4),
                        "\x03ВВОДИТЕ ПО СТОЛБЦАМ МАТРИЦУ УСИЛИЙ В ЕДИНИЧНЫХ СОСТОЯНИЯХ [L]\r"
                        "\x03РАЗМЕРНОСТЬЮ 12x4"));
    // Rows 5 to 12 hold one field each: i = 7 gives the rectangle from row 12 up to, not
    // including, row 13. The field is created before its label, which takes a pointer to it.
    for (int i = 0; i < 8; ++i) {
      auto* input = new TInputLine(TRect(24, 5 + i, 34, 6 + i), 10);
      input->SetText("   1.500");
      dialog->Insert(input);
      std::string caption = "Поле ";
      caption += std::to_string(i + 1);
      dialog->Insert(new TLabel(TRect(3, 5 + i, 23, 6 + i), caption, input));
      if (i == 0) line = input;
    }
    dialog->Insert(new TRadioButtons(TRect(40, 5, 70, 8),
                                     {"~Н~ет сочетаний", "~А~втоматически", "~Н~азначение"}));
    dialog->Insert(new TCheckBoxes(TRect(40, 9, 70, 12),
                                   {"~С~иловое", "~И~зменение температур", "~К~инематические"}));
    dialog->Insert(new TButton(TRect(7, 17, 24, 19), "~1~ Продолжить", cmOK, bfDefault));
    dialog->Insert(new TButton(TRect(30, 17, 45, 19), "~2~ Вернуться", 1031, bfNormal));
    dialog->Insert(new TButton(TRect(52, 17, 71, 19), "На начало ввода", cmYes, bfNormal));
    // Inserted after both windows, whose areas it overlaps: the second lies wholly inside its
    // rectangle, the first sticks out by columns 2 and 3.
    TProgram::Desktop->Insert(dialog);
    dialog->SelectNext(false);
  }
};

void BM_FullRedraw80x25(benchmark::State& state) {
  TScene scene;
  for (auto _ : state) {
    scene.app->Redraw();
    benchmark::DoNotOptimize(scene.term.Screen().Cells().data());
  }
}
BENCHMARK(BM_FullRedraw80x25);

// The backspace removes the digit just typed, so the text does not grow towards the limit of 10
// over the iterations. One iteration is therefore two key events and two redraws.
void BM_KeystrokeAndRedraw(benchmark::State& state) {
  TScene scene;
  for (auto _ : state) {
    TEvent key = TEvent::Key(kbChar, U'7');
    scene.app->HandleEvent(key);
    scene.app->Redraw();
    TEvent back = TEvent::Key(kbBack);
    scene.app->HandleEvent(back);
    scene.app->Redraw();
  }
}
BENCHMARK(BM_KeystrokeAndRedraw);

}  // namespace
