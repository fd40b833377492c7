// The interactive sink: the messages of the headless code come up in the complex's wide box and
// the button pressed is the answer.
#include "common/dialogs/wide_message_sink.h"

#include <gtest/gtest.h>

#include "framework/keys.h"
#include "framework/program.h"
#include "framework/terminal/virtual_terminal.h"

namespace {

TEST(WideMessageSink, HeadlessMessagesGoThroughTheWideBox) {
  TVirtualTerminal term(80, 25);
  TApplication app(&term);
  TWideMessageSink sink;
  TScopedSink scoped(&sink);
  term.PushKey(kbTab);
  term.PushKey(kbEnter);
  EXPECT_EQ(ShowMessage("\x03Файл %s уже существует!", mfYesButton | mfNoButton, {"a.dat"}), cmNo);
  term.PushKey(kbEnter);
  EXPECT_EQ(ShowMessage("\x03Готово", mfOKButton), cmOK);
}

}  // namespace
