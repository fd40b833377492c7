// The web page's input records to the events the terminal backend gives for the same keys.
#include "framework/terminal/browser_input.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/keys.h"

namespace {

// One key record and the event it must give. With kbNoKey the record must give no event, and Ch
// and State are not compared.
struct TKeyCase {
  const char* Record;  // K<mods>\t<code>\t<key>: 1 Shift, 2 Ctrl, 4 Alt, 8 Meta
  uint16_t Key;
  // 0 for a key that types nothing, such as F1 or Ctrl+Y.
  char32_t Ch;
  uint16_t State;
};

// Neither field of a record is enough alone. Numpad7 is Home or the character 7 depending on the
// key text, while Ctrl+Y is found by its code, since the text may be "y" or "н". Modifiers add up:
// 5 is Alt with Shift, and both appear in the state. 6, Ctrl with Alt, gives a plain character
// with state 0, and so does Shift with a letter, whose case already shows it.
TEST(BrowserInput, KeysAsTheTerminalGivesThem) {
  const TKeyCase cases[] = {
      {"K0\tF1\tF1", kbF1, 0, 0},
      {"K0\tF10\tF10", kbF10, 0, 0},
      {"K0\tF12\tF12", kbF12, 0, 0},
      {"K1\tF3\tF3", kbShiftF3, 0, kbLeftShift},
      {"K2\tF5\tF5", kbCtrlF5, 0, kbCtrlShift},
      {"K4\tF4\tF4", kbAltF4, 0, kbAltShift},
      {"K0\tEscape\tEscape", kbEsc, 0, 0},
      {"K0\tTab\tTab", kbTab, 0, 0},
      {"K1\tTab\tTab", kbShiftTab, 0, kbLeftShift},
      {"K0\tEnter\tEnter", kbEnter, 0, 0},
      {"K0\tNumpadEnter\tEnter", kbEnter, 0, 0},
      {"K2\tEnter\tEnter", kbCtrlEnter, 0, kbCtrlShift},
      {"K0\tBackspace\tBackspace", kbBack, 0, 0},
      {"K0\tArrowUp\tArrowUp", kbUp, 0, 0},
      {"K2\tArrowLeft\tArrowLeft", kbCtrlLeft, 0, kbCtrlShift},
      {"K1\tArrowRight\tArrowRight", kbRight, 0, kbLeftShift},
      {"K0\tPageDown\tPageDown", kbPgDn, 0, 0},
      {"K2\tPageUp\tPageUp", kbCtrlPgUp, 0, kbCtrlShift},
      {"K2\tHome\tHome", kbCtrlHome, 0, kbCtrlShift},
      {"K0\tInsert\tInsert", kbIns, 0, 0},
      {"K1\tDelete\tDelete", kbShiftDel, 0, kbLeftShift},
      {"K0\tNumpad7\tHome", kbHome, 0, 0},  // the keypad without NumLock
      {"K0\tNumpad7\t7", kbChar, U'7', 0},
      {"K0\tKeyG\tg", kbChar, U'g', 0},
      {"K1\tKeyG\tG", kbChar, U'G', 0},
      {"K0\tSemicolon\tж", kbChar, U'ж', 0},
      {"K0\tSpace\t ", kbChar, U' ', 0},
      {"K0\tPeriod\t.", kbChar, U'.', 0},
      {"K2\tKeyY\ty", kbCtrlY, 0, kbCtrlShift},
      {"K2\tKeyY\tн", kbCtrlY, 0, kbCtrlShift},  // Ctrl+Y with the Russian layout on
      // Alt with a letter: the key's position, the letter as the layout typed it.
      {"K4\tKeyX\tx", kbAltX, U'x', kbAltShift},
      {"K5\tKeyX\tX", kbAltX, U'X', kbAltShift | kbLeftShift},
      {"K4\tKeyX\tч", kbAltX, U'ч', kbAltShift},
      {"K4\tKeyX\t≈", kbAltX, U'x', kbAltShift},  // macOS's Option+X
      {"K4\tDigit3\t3", kbAlt3, U'3', kbAltShift},
      {"K4\tDigit1\t¡", kbAlt1, U'1', kbAltShift},
      {"K4\t\tч", kbAltX, U'ч', kbAltShift},  // an on-screen keyboard gives no code
      {"K4\tEnter\tEnter", kbEnter, 0, kbAltShift},
      {"K6\tKeyQ\t@", kbChar, U'@', 0},  // AltGr
      // No event: a lone modifier, a Command combination (the browser's), keys of no use.
      {"K1\tShiftLeft\tShift", kbNoKey, 0, 0},
      {"K0\tCapsLock\tCapsLock", kbNoKey, 0, 0},
      {"K8\tKeyC\tc", kbNoKey, 0, 0},
      {"K2\tDigit1\t1", kbNoKey, 0, 0},
      {"K4\tSemicolon\tж", kbNoKey, 0, 0},
      {"K0\tF13\tF13", kbNoKey, 0, 0},
      {"K0\tKeyA\tDead", kbNoKey, 0, 0},
      {"Kx\tKeyA\ta", kbNoKey, 0, 0},
      {"K0\tKeyA", kbNoKey, 0, 0},
  };
  for (const TKeyCase& c : cases) {
    // Fresh for each record, so a field the translation leaves unset cannot pass on the value of
    // the record before.
    TEvent e;
    TPoint size;
    const TBrowserInput result = TranslateBrowserInput(c.Record, e, size);
    // These records must be refused outright; the event is not looked at.
    if (c.Key == kbNoKey) {
      EXPECT_EQ(result, TBrowserInput::None) << c.Record;
      continue;
    }
    // Stops the test here, because the fields below mean something only when an event was given.
    ASSERT_EQ(result, TBrowserInput::Event) << c.Record;
    EXPECT_EQ(e.What, evKeyDown) << c.Record;
    EXPECT_EQ(e.KeyDown.KeyCode, c.Key) << c.Record;
    EXPECT_EQ(e.KeyDown.CharCode, c.Ch) << c.Record;
    EXPECT_EQ(e.KeyDown.ControlKeyState, c.State) << c.Record;
  }
}

// A mouse record is a letter with a number, then column, row and modifiers, separated by tabs.
// Cells count from 0 and pass through unchanged: 12 and 3 give the point (12, 3). One event is
// reused throughout, so each result is asserted before its fields are read.
TEST(BrowserInput, MouseRecordsInCells) {
  TEvent e;
  TPoint size;
  ASSERT_EQ(TranslateBrowserInput("D0\t12\t3\t0", e, size), TBrowserInput::Event);
  EXPECT_EQ(e.What, evMouseDown);
  EXPECT_EQ(e.Mouse.Where, (TPoint{12, 3}));
  EXPECT_EQ(e.Mouse.Buttons, mbLeftButton);
  // Button 2 is the right one, and the last field, 1, arrives as Shift in the key state.
  ASSERT_EQ(TranslateBrowserInput("U2\t0\t24\t1", e, size), TBrowserInput::Event);
  EXPECT_EQ(e.What, evMouseUp);
  EXPECT_EQ(e.Mouse.Buttons, mbRightButton);
  EXPECT_EQ(e.Mouse.ControlKeyState, kbLeftShift);
  // After D the number names one button: 0 left, 1 middle, 2 right.
  ASSERT_EQ(TranslateBrowserInput("D1\t5\t5\t0", e, size), TBrowserInput::Event);
  EXPECT_EQ(e.Mouse.Buttons, mbMiddleButton);
  // After M the same number 1 means the left button, not the middle one. This matches the
  // browser's own split between the button that changed and the set of buttons held down.
  ASSERT_EQ(TranslateBrowserInput("M1\t13\t3\t0", e, size), TBrowserInput::Event);
  EXPECT_EQ(e.What, evMouseMove);
  EXPECT_EQ(e.Mouse.Buttons, mbLeftButton);
  // Only the sign gives the direction here: -1 is up, 1 is down, and 0 is refused below.
  ASSERT_EQ(TranslateBrowserInput("W-1\t40\t10\t0", e, size), TBrowserInput::Event);
  EXPECT_EQ(e.What, evMouseWheel);
  EXPECT_EQ(e.Mouse.Wheel, mwUp);
  ASSERT_EQ(TranslateBrowserInput("W1\t40\t10\t0", e, size), TBrowserInput::Event);
  EXPECT_EQ(e.Mouse.Wheel, mwDown);
  // In order: an unknown button, a negative column, a missing modifiers field, a wheel that did
  // not turn, an unknown letter and an empty record.
  for (const char* bad :
       {"D3\t1\t1\t0", "D0\t-1\t1\t0", "D0\t1\t1", "W0\t1\t1\t0", "X0\t1\t1\t0", ""}) {
    EXPECT_EQ(TranslateBrowserInput(bad, e, size), TBrowserInput::None) << bad;
  }
}

// These two kinds end differently: a paste comes as a key event with its text, a resize fills only
// the size and has its own result.
TEST(BrowserInput, PasteAndResize) {
  TEvent e;
  TPoint size;
  // Everything after P is the text. Its tab must not be taken for a field separator, and its line
  // break stays.
  ASSERT_EQ(TranslateBrowserInput("P12.5\tа\nб", e, size), TBrowserInput::Event);
  EXPECT_EQ(e.What, evKeyDown);
  EXPECT_EQ(e.KeyDown.KeyCode, kbPaste);
  EXPECT_EQ(e.KeyDown.Text, "12.5\tа\nб");
  // Columns come first, then rows, so 100 and 30 give the point (100, 30).
  ASSERT_EQ(TranslateBrowserInput("R100\t30", e, size), TBrowserInput::Resized);
  EXPECT_EQ(size, (TPoint{100, 30}));
  // A screen without columns is refused, and so is a record that lacks the rows.
  EXPECT_EQ(TranslateBrowserInput("R0\t30", e, size), TBrowserInput::None);
  EXPECT_EQ(TranslateBrowserInput("R100", e, size), TBrowserInput::None);
}

}  // namespace
