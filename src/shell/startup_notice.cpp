/*
 * Shows a modal window of four numbered notes under a heading framed with line-drawing characters,
 * and returns when it is closed. Nothing here remembers an earlier showing, so keeping to the
 * single appearance that the heading promises is up to the caller.
 */
#include "shell/startup_notice.h"

#include "base/message_text.h"
#include "framework/button.h"
#include "framework/dialog.h"
#include "framework/program.h"
#include "framework/static_text.h"

void ShowStartupNotice() {
  auto* dialog = new TDialog(TRect(0, 0, 54, 22), "Справка");
  dialog->Options |= ofCentered;
  const std::string quote = "\"";
  // The bottom bound is exclusive: rows 1 to 4 hold exactly the four lines of the frame, so
  // another line would need a taller rectangle and the notes moved down.
  dialog->Insert(new TStaticText(TRect(1, 1, 53, 5),
                                 CentredText({"╔══════════ В Н И М А Н И Е ! ══════════╗",
                                              "║ Это окно появляется только один раз - ║",
                                              "║     сразу после запуска КОМПЛЕКСА     ║",
                                              "╚═══════════════════════════════════════╝"})));
  dialog->Insert(new TStaticText(TRect(1, 5, 53, 7),
                                 CentredText({" 1. Если Вы впервые имеете дело с этим КОМПЛЕКСОМ,",
                                              "то начните с изучения ПРАВИЛ РАБОТЫ С НИМ."})));
  dialog->Insert(new TStaticText(
      TRect(1, 7, 53, 9),
      CentredText({"Для вызова ПРАВИЛ последовательно ", " нажмите клавиши  <ENTER>, <F7>. "})));
  // The first string is wider than the 52 columns and wraps, so this note takes three rows, 10 to
  // 12.
  dialog->Insert(new TStaticText(
      TRect(1, 10, 53, 15),
      CentredText(
          {" 2. КАТАЛОГ программных средств,включенных в данный КОМПЛЕКС, приведен в блоке " +
               quote + " 1 СЕРВИС" + quote + ".",
           "Вызвать КАТАЛОГ можно из МЕНЮ этого блока."})));
  // Starts on row 14, which the rectangle above also covers; that note must not grow down to it.
  dialog->Insert(new TStaticText(TRect(1, 14, 53, 16),
                                 CentredText({" 3. ИНСТРУКЦИИ к программам, входящим в КОМПЛЕКС, "
                                              "могут быть вызваны из МЕНЮ программ."})));
  dialog->Insert(new TStaticText(
      TRect(1, 17, 53, 21),
      CentredText({" 4. Описание техники работы с ОКНАМИ дано ",
                   "в разделе " + quote + "ДИАЛОГОВЫЕ ОКНА" + quote + ".",
                   " Его можно вызвать из МЕНЮ блока " + quote + "1 СЕРВИС" + quote + "."})));
  // The button stands on the dialog's last row, over its frame.
  dialog->Insert(new TButton(TRect(22, 21, 33, 23), "~Д~алее", cmOK, bfDefault));
  // The result is ignored: however the window is closed, the program simply goes on.
  TProgram::Application->ExecuteDialog(dialog, nullptr);
}
