// The demonstration program of the windowing layer: a menu bar, a status line, two overlapping
// windows on the desktop and a modal dialog with every kind of control. Not installed; the tmux
// test drives it.
//
//   framework_demo [--pidfile FILE]
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "base/cp866.h"
#include "framework/framework.h"

namespace {

constexpr uint16_t cmDemoDialog = 2001;
// Handled in two places: the dialog answers it with the typed name, and the application, when it
// comes from the menu, with a question.
constexpr uint16_t cmDemoMessage = 2002;
constexpr uint16_t cmDemoWindow = 2003;
constexpr uint16_t cmDemoAbout = 2004;

// Lines of text in a window, scrolled by its bars.
class TTextView : public TScroller {
 public:
  TTextView(const TRect& r, TScrollBar* h, TScrollBar* v, std::vector<std::string> lines)
      : TScroller(r, h, v), lines_(std::move(lines)) {
    GrowMode = gfGrowHiX | gfGrowHiY;
    int width = 0;
    // Measures the member and not the parameter, which is empty of use once its contents have been
    // moved into lines_.
    for (const std::string& l : lines_) width = std::max(width, TextWidth(l));
    SetLimit(width, int(lines_.size()));
  }
  void Draw() override {
    uint8_t color = MapColor(1);
    for (int y = 0; y < Size.Y; ++y) {
      TDrawBuffer b(Size.X);
      // The whole row is blanked first, so a short line, or a row below the last line, wipes what
      // was shown there before scrolling.
      b.MoveChar(0, U' ', color, Size.X);
      int line = Delta.Y + y;
      if (line < int(lines_.size())) {
        // Decoded to code points, so that Delta.X skips whole characters. Cutting the UTF-8 bytes
        // could split a Cyrillic letter.
        std::u32string text = Utf8ToU32(lines_[size_t(line)]);
        // A line can be shorter than the horizontal offset. Without this test substr would throw
        // out_of_range for an offset past its end.
        if (Delta.X < int(text.size()))
          b.MoveBuf(0, std::u32string_view(text).substr(size_t(Delta.X)), color, Size.X);
      }
      WriteLine(0, y, Size.X, 1, b);
    }
  }

 private:
  std::vector<std::string> lines_;
};

TWindow* TextWindow(const TRect& r, const std::string& title, int16_t number,
                    std::vector<std::string> lines) {
  auto* w = new TWindow(r, title, number);
  w->Options |= ofTileable;
  // The bars come first because the text view takes them in its constructor.
  TScrollBar* v = w->StandardScrollBar(sbVertical | sbHandleKeyboard);
  TScrollBar* h = w->StandardScrollBar(sbHorizontal | sbHandleKeyboard);
  TRect inner = w->GetExtent();
  // Shrinks the area by one cell on each side, which keeps the text off the frame and the bars: a
  // 48 by 13 window leaves 46 by 11.
  inner.Grow(-1, -1);
  w->Insert(new TTextView(inner, h, v, std::move(lines)));
  return w;
}

// The dialog with every control; "~С~ообщение" shows a message box without leaving it.
class TDemoDialog : public TDialog {
 public:
  TDemoDialog() : TDialog(TRect(0, 0, 72, 22), "ВСЕ ЭЛЕМЕНТЫ") {
    Options |= ofCentered;
    Insert(new TStaticText(TRect(3, 1, 69, 3),
                           "\x03Диалоговое окно: строки ввода, кластеры, список и кнопки.\r"
                           "\x03Tab/Shift-Tab - перемещение, Enter - кнопка по умолчанию."));
    // The field must exist before the history button and the label that take its pointer. The
    // order of the Insert calls is also the tab order.
    name = new TInputLine(TRect(20, 4, 50, 5), 40);
    Insert(name);
    Insert(new THistory(TRect(50, 4, 53, 5), name, 1));
    Insert(new TLabel(TRect(2, 4, 19, 5), "~Ф~амилия:", name));
    number = new TInputLine(TRect(20, 6, 30, 7), 8);
    Insert(number);
    Insert(new TLabel(TRect(2, 6, 19, 7), "~Ч~исло:", number));
    Insert(new TStaticText(TRect(3, 8, 30, 9), "ОЧЕРТАНИЕ АРКИ:"));
    shape = new TRadioButtons(TRect(3, 9, 30, 14), {"~П~арабола", "~О~кружность", "~Э~ллипс",
                                                    "~С~инусоида", "~Ц~епная линия"});
    Insert(shape);
    Insert(new TStaticText(TRect(33, 8, 70, 9), "ВИДЫ ВОЗДЕЙСТВИЙ:"));
    kinds = new TCheckBoxes(TRect(33, 9, 70, 12),
                            {"~И~зменение температур", "~К~инематические", "~~Aвтоматически"});
    Insert(kinds);
    auto* bar = new TScrollBar(TRect(66, 13, 67, 18));
    Insert(bar);
    list = new TListBox(TRect(33, 13, 66, 18), 1, bar);
    list->NewList({"первый элемент", "второй элемент", "третий элемент", "четвертый элемент",
                   "пятый элемент", "шестой элемент", "седьмой элемент"});
    Insert(list);
    Insert(new TLabel(TRect(3, 15, 30, 16), "~Р~езультат:", list));
    Insert(new TButton(TRect(3, 19, 17, 21), "~Г~отово", cmOK, bfDefault));
    Insert(new TButton(TRect(19, 19, 36, 21), "~С~ообщение", cmDemoMessage, bfNormal));
    Insert(new TButton(TRect(38, 19, 50, 21), "Отказ", cmCancel, bfNormal));
    // The last inserted control is current, so one forward step wraps to the first input line,
    // where typing should start.
    SelectNext(false);
  }
  void HandleEvent(TEvent& event) override {
    TDialog::HandleEvent(event);
    if (event.What == evCommand && event.Message.Command == cmDemoMessage) {
      // Cleared before the box opens. The application answers the same command with a box of its
      // own, so the event must not travel on.
      ClearEvent(event);
      WideMessageBox("\r\x03Фамилия: %s", std::vector<std::string>{name->GetText()},
                     mfInformation | mfOKButton);
    }
  }
  TInputLine* name;
  TInputLine* number;
  TRadioButtons* shape;
  TCheckBoxes* kinds;
  TListBox* list;
};

class TDemoApp : public TApplication {
 public:
  // The bar builders are static members because their addresses go to the base constructor, which
  // runs before this object is complete. The windows go in afterwards, once the desktop exists.
  TDemoApp() : TApplication(nullptr, {&TDemoApp::StatusLine, &TDemoApp::MenuBar, nullptr}) {
    TProgram::Desktop->Insert(TextWindow(TRect(2, 1, 50, 14), "Окно 1", 1, Sample(1)));
    TProgram::Desktop->Insert(TextWindow(TRect(20, 6, 72, 20), "Окно 2", 2, Sample(2)));
  }

  static std::vector<std::string> Sample(int n) {
    std::vector<std::string> lines = {
        "Окно " + std::to_string(n) + ": текст на русском языке",
        "╔══════════ В Н И М А Н И Е ! ══════════╗",
        "║ Это окно появляется только один раз - ║",
        "╚═══════════════════════════════════════╝",
        "Рамки: ┌─┬─┐ ├─┼─┤ └─┴─┘  Тени: ░▒▓█▀▄",
    };
    // Thirty more lines after the five above make 35, more than either starting window can show,
    // so there is something to scroll.
    for (int i = 1; i <= 30; ++i)
      lines.push_back("Строка " + std::to_string(i) + " окна " + std::to_string(n));
    return lines;
  }

  static TMenuBar* MenuBar(TRect r) {
    r.B.Y = r.A.Y + 1;
    TMenu* file =
        NewMenu(NewItem("~Д~иалог...", "F3", kbF3, cmDemoDialog, 0,
                        NewItem("~С~ообщение", "F4", kbF4, cmDemoMessage, 0,
                                NewLine(NewItem("~В~ыход", "Alt-X", kbAltX, cmQuit, 0)))));
    TMenu* windows =
        NewMenu(NewItem("~Н~овое окно", "F5", kbF5, cmDemoWindow, 0,
                        NewItem("~К~аскад", "", kbNoKey, cmCascade, 0,
                                NewItem("~М~озаика", "", kbNoKey, cmTile, 0,
                                        NewItem("~З~акрыть", "F2", kbF2, cmClose, 0)))));
    TMenu* about = NewMenu(NewItem("~О~ программе", "", kbNoKey, cmDemoAbout, 0));
    return new TMenuBar(
        r, NewMenu(NewSubMenu("~Ф~айл", 0, file,
                              NewSubMenu("~О~кна", 0, windows, NewSubMenu("~?~", 0, about)))));
  }

  static TStatusLine* StatusLine(TRect r) {
    // The lower edge is exclusive, so in a 25-row area this gives row 24, the bottom one.
    r.A.Y = r.B.Y - 1;
    return new TStatusLine(
        r, NewStatusDef(0, 0xFFFF,
                        NewStatusKey("~F3~ Диалог", kbF3, cmDemoDialog,
                                     NewStatusKey("~F2~ Закрыть", kbF2, cmClose,
                                                  NewStatusKey("~F10~ Меню", kbF10, cmMenu,
                                                               NewStatusKey("~Alt-X~ Выход", kbAltX,
                                                                            cmQuit))))));
  }

  void HandleEvent(TEvent& event) override {
    TApplication::HandleEvent(event);
    if (event.What != evCommand) return;
    switch (event.Message.Command) {
      case cmDemoDialog: {
        auto* dialog = new TDemoDialog;
        uint16_t command = TProgram::Desktop->ExecView(dialog);
        // ExecView has returned but the dialog still exists, so its values are copied out now.
        // After the delete below, its controls must not be read.
        std::string name = dialog->name->GetText();
        int shape = dialog->shape->Value;
        int kinds = dialog->kinds->Value;
        std::string item = dialog->list->List()[size_t(dialog->list->Focused)];
        delete dialog;
        std::string report = "команда " + std::to_string(command) + ", фамилия '" + name +
                             "', очертание " + std::to_string(shape) + ", воздействия " +
                             std::to_string(kinds) + ", " + item;
        std::fprintf(stderr, "демо: %s\n", report.c_str());
        WideMessageBox("\r\x03Диалог закрыт:\r\x03%s", std::vector<std::string>{report},
                       mfInformation | mfOKButton);
        break;
      }
      case cmDemoMessage:
        WideMessageBox("\r\x03Сохранить результат?", nullptr,
                       mfConfirmation | mfYesButton | mfNoButton);
        break;
      case cmDemoWindow: {
        // Static, so the count goes on between calls. It starts at 3 because the constructor has
        // used 1 and 2.
        static int16_t next = 3;
        int16_t n = next++;
        // Each window is shifted by two columns and one row: n = 3 gives (6, 3) to (46, 15). From
        // the tenth on the window number is 0.
        InsertWindow(TextWindow(TRect(n * 2, n, n * 2 + 40, n + 12), "Окно " + std::to_string(n),
                                n < 10 ? n : 0, Sample(n)));
        break;
      }
      case cmDemoAbout:
        MessageBox("\x03Демонстрация оконного слоя", nullptr, mfInformation | mfOKButton);
        break;
      default:
        // Returns without clearing, so commands not handled here stay in the event. The cases
        // above break out to ClearEvent.
        return;
    }
    ClearEvent(event);
  }
};

}  // namespace

int main(int argc, char** argv) {
  // The bound i + 1 < argc guarantees a value after the option; a final --pidfile with none is
  // ignored. The temporary stream closes at the end of the statement, so the process number is
  // written before the program starts.
  for (int i = 1; i + 1 < argc; ++i)
    if (std::strcmp(argv[i], "--pidfile") == 0) std::ofstream(argv[i + 1]) << getpid() << "\n";
  try {
    // Lives inside the try block, so its destructor has run before either message below goes to
    // stderr.
    TDemoApp app;
    app.Run();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "framework_demo: %s\n", e.what());
    return 1;
  }
  std::fprintf(stderr, "демо: конец\n");
  return 0;
}
