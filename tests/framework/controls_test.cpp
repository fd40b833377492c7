// Controls in dialogs on the virtual screen: tab order, data transfer, input lines, labels,
// buttons and the default, clusters and hot letters of both layouts.
#include <gtest/gtest.h>

#include <cstring>

#include "script.h"

namespace {

// The controls of the arch geometry dialog, in tab order.
struct TGeometry : TDialogFixture {
  TInputLine *group, *surname, *span;
  TRadioButtons *shape, *tie;
  TCheckBoxes* kinds;
  TButton *ok, *cancel;
  TLabel* groupLabel;
  // The order of the Add calls is a contract: it sets both the tab order and the layout of the
  // transfer record the tests below count through. Each linked input line is made before its
  // label, because the label's constructor takes the pointer.
  TGeometry() {
    Make(TRect(5, 0, 63, 22), "ВВОД ДАННЫХ");
    group = Add(new TInputLine(TRect(22, 1, 27, 2), 5));
    groupLabel = Add(new TLabel(TRect(4, 1, 21, 2), "Студент ~г~руппы: ", group));
    surname = Add(new TInputLine(TRect(41, 1, 55, 2), 15));
    Add(new TLabel(TRect(30, 1, 40, 2), "Фамилия: ", surname));
    shape = Add(new TRadioButtons(TRect(6, 4, 24, 9), {"~П~арабола", "~О~кружность", "~Э~ллипс",
                                                       "~С~инусоида", "~Ц~епная линия"}));
    Add(new TStaticText(TRect(8, 3, 29, 4), "ОЧЕРТАНИЕ АРКИ:"));
    tie =
        Add(new TRadioButtons(TRect(30, 4, 40, 6), NewSItem("~Н~ет", NewSItem("~Е~сть", nullptr))));
    kinds =
        Add(new TCheckBoxes(TRect(2, 10, 40, 13), {"~С~иловое (нагрузки)", "~И~зменение температур",
                                                   "~К~инематические (смещения связей)"}));
    span = Add(new TInputLine(TRect(29, 15, 37, 16), 8));
    Add(new TLabel(TRect(4, 15, 28, 16), "ДЛИНА ПРОЛЕТА АРКИ L(м)", span));
    ok = Add(new TButton(TRect(12, 19, 29, 21), " ~1~ Продолжить", cmOK, bfDefault));
    cancel = Add(new TButton(TRect(34, 19, 45, 21), " Отказ", cmCancel, bfNormal));
  }
  // Must list the controls in the order the constructor adds them. Labels and static texts are
  // left out because focus passes over them, so index k - 1 is where k forward steps from the last
  // control should land.
  std::vector<TView*> TabOrder() { return {group, surname, shape, tie, kinds, span, ok, cancel}; }
};

TEST(Dialog, LastInsertedControlIsCurrentAndForwardStepsReachControlK) {
  for (int k = 1; k <= 8; ++k) {
    // A fresh dialog for each k, so every round starts from the last control. One step wraps to
    // the first control, and eight steps come full circle to the Cancel button.
    TGeometry g;
    EXPECT_EQ(g.dialog->Current, g.cancel);
    for (int i = 0; i < k; ++i) g.dialog->SelectNext(false);
    EXPECT_EQ(g.dialog->Current, g.TabOrder()[size_t(k - 1)]) << k;
  }
  // Tab walks forwards, Shift-Tab backwards, both wrap; labels and texts are skipped.
  TGeometry g;
  g.dialog->SelectNext(false);
  std::vector<TView*> seen;
  TScript script(g.Term);
  // Each step notes the current control before it sends Tab, so nine steps record the eight
  // controls and then the first one again. The ninth Tab leaves the focus on the surname, from
  // where two Shift-Tabs pass the group and wrap to the Cancel button.
  for (int i = 0; i < 9; ++i)
    script.Then([&](TVirtualTerminal& t) {
      seen.push_back(g.dialog->Current);
      t.PushKey(kbTab);
    });
  script.Then([&](TVirtualTerminal& t) {
    t.PushKey(kbShiftTab);
    t.PushKey(kbShiftTab);
  });
  script.Then([&](TVirtualTerminal& t) {
    seen.push_back(g.dialog->Current);
    t.PushKey(kbEsc);
  });
  EXPECT_EQ(g.Run(), cmCancel);
  std::vector<TView*> expected = g.TabOrder();
  expected.push_back(g.group);
  expected.push_back(g.cancel);
  EXPECT_EQ(seen, expected);
}

TEST(Dialog, TransferRecordRoundTripInInsertionOrder) {
  TGeometry g;
  // group string[5], surname string[15], shape word, tie word, kinds word, span string[8]
  EXPECT_EQ(g.dialog->DataSize(), 6u + 16u + 2u + 2u + 2u + 9u);
  // The filler 0xEE makes untouched bytes recognisable. The record has 37 bytes: a string takes
  // its length byte plus its full capacity, whatever it holds, and a cluster takes a two-byte
  // word.
  std::vector<uint8_t> record(g.dialog->DataSize(), 0xEE);
  size_t p = 0;
  record[p] = 3;
  std::memcpy(&record[p + 1], "\x8f\x91\x2d", 3);  // "ПС-" in CP866, stale bytes after it
  p += 6;
  record[p] = 0;
  p += 16;
  // Words are stored low byte first. A radio word is the index of the chosen item, counted from 0.
  record[p] = 3, record[p + 1] = 0;  // sinusoid
  p += 2;
  record[p] = 1, record[p + 1] = 0;
  p += 2;
  // A check box word holds one bit for each box: 5 is 1 + 4, so the first and third boxes are
  // checked.
  record[p] = 5, record[p + 1] = 0;
  p += 2;
  record[p] = 2;
  std::memcpy(&record[p + 1], "30", 2);
  g.dialog->SetData(record.data());
  EXPECT_EQ(g.group->GetText(), "ПС-");
  EXPECT_EQ(g.shape->Value, 3);
  EXPECT_EQ(g.kinds->Value, 5);
  EXPECT_EQ(g.span->GetText(), "30");
  // The buffer starts as a copy of the record, not as zeros, because GetData leaves the bytes
  // after a string's length alone. With a zeroed buffer the stale 0xEE bytes would be missing and
  // the comparison would fail.
  std::vector<uint8_t> back = record;
  g.dialog->GetData(back.data());
  EXPECT_EQ(back, record);  // nothing changed: every byte, the ones after the lengths too
  // Typing into the surname field and choosing a shape change only their parts.
  g.Term.PushKey(kbTab);
  g.Term.PushText("Иванов");
  g.Term.PushAlt(U'g');  // ~П~арабола through the key of G
  g.Term.PushKey(kbEnter);
  // This takes effect at once, while the keys above only wait in the queue until Run. So the focus
  // goes from the Cancel button to the group first, and the queued Tab then carries it on to the
  // surname.
  g.dialog->SelectNext(false);
  EXPECT_EQ(g.Run(), cmOK);
  g.dialog->GetData(back.data());
  // Offset 6 is the surname's length byte, after the six bytes of the group. Its six letters fill
  // offsets 7 to 12, so offset 13 is the first stale byte.
  EXPECT_EQ(back[6], 6);
  EXPECT_EQ(std::string(back.begin() + 7, back.begin() + 13), "\x88\xa2\xa0\xad\xae\xa2");
  EXPECT_EQ(back[6 + 7], 0xEE);  // the byte after the new length is left as it was
  // Offset 22 is 6 + 16, the low byte of the shape word: it held 3 and is now 0, the first item.
  EXPECT_EQ(back[22], 0);
  EXPECT_EQ(std::vector<uint8_t>(back.begin(), back.begin() + 6),
            std::vector<uint8_t>(record.begin(), record.begin() + 6));
}

// Runs keys in an input line that starts with `text` and is entered by Tab.
std::string Edit(const std::string& text, int maxLen,
                 const std::function<void(TVirtualTerminal&)>& keys) {
  TDialogFixture f;
  f.Make(TRect(0, 0, 60, 10));
  f.Add(new TButton(TRect(2, 6, 14, 8), "O~K~", cmOK, bfDefault));
  auto* line = f.Add(new TInputLine(TRect(3, 2, 20, 3), maxLen));
  line->SetText(text);
  // The line was added last and is already current, so this step wraps to the button. Only then
  // does the queued Tab really enter the line, which selects its whole text; the cases rely on
  // that selection.
  f.dialog->SelectNext(false);  // the button
  f.Term.PushKey(kbTab);        // enter the line
  keys(f.Term);
  // Enter presses the default button, which closes the dialog and lets Run return. The keys of a
  // case must therefore leave the dialog open.
  f.Term.PushKey(kbEnter);
  f.Run();
  return line->GetText();
}

TEST(InputLine, EditingKeys) {
  struct TCase {
    const char* name;
    std::string text;
    int maxLen;
    std::function<void(TVirtualTerminal&)> keys;
    std::string expected;
  };
  auto keys = [](std::initializer_list<uint16_t> list, std::string typed = "") {
    // The codes are copied into a vector because the array behind an initializer_list is gone by
    // the time the returned function runs.
    return [codes = std::vector<uint16_t>(list), typed](TVirtualTerminal& t) {
      for (uint16_t c : codes) t.PushKey(c);
      t.PushText(typed);
    };
  };
  // Every case starts with the whole text selected and the cursor at its end. That is why Left in
  // "abc" goes from position 3 to 2 and typing x gives "abxc", and why cases that must not replace
  // the text begin with a cursor key.
  const TCase cases[] = {
      {"typing replaces the text selected on entering", "0.00", 10, keys({}, "25.7"), "25.7"},
      {"after Home it inserts", "abc", 10, keys({kbHome}, "x"), "xabc"},
      {"after End it appends", "abc", 10, keys({kbEnd}, "x"), "abcx"},
      {"Left moves back one", "abc", 10, keys({kbLeft}, "x"), "abxc"},
      {"Right from the start", "abc", 10, keys({kbHome, kbRight}, "x"), "axbc"},
      {"only the asterisk removed", "*.dat", 20, keys({kbHome, kbDel}, "alfa"), "alfa.dat"},
      {"Backspace deletes the selection", "abc", 10, keys({kbBack}), ""},
      {"Backspace at the end", "abc", 10, keys({kbEnd, kbBack}), "ab"},
      {"Del at the end does nothing", "abc", 10, keys({kbEnd, kbDel}), "abc"},
      {"Ins overwrites", "abc", 10, keys({kbHome, kbIns}, "xy"), "xyc"},
      {"Shift+Left selects for replacing", "abcd", 10,
       [](TVirtualTerminal& t) {
         // End drops the selection made on entering. Two Shift+Left then select just "cd", which
         // the typed letter replaces.
         t.PushKey(kbEnd);
         t.PushKey(kbLeft, 0, kbLeftShift);
         t.PushKey(kbLeft, 0, kbLeftShift);
         t.PushText("Z");
       },
       "abZ"},
      {"at most maxLen characters", "abcde", 5, keys({kbEnd}, "f"), "abcde"},
      {"a selection makes room", "abcde", 5, keys({}, "Ж"), "Ж"},
      {"characters without CP866 form are refused", "ab", 10, keys({kbEnd}, "中€x"), "abx"},
      {"Ctrl+Y clears", "abc", 10, keys({kbHome, kbCtrlY}), ""},
      {"Ctrl+Right jumps a word", "ab cd", 10, keys({kbHome, kbCtrlRight}, "x"), "ab xcd"},
      {"paste replaces the selection", "0.00", 10,
       [](TVirtualTerminal& t) { t.PushPaste("12\r\n3"); }, "12  3"},
      {"paste is cut at maxLen", "", 4, [](TVirtualTerminal& t) { t.PushPaste("123456"); }, "1234"},
  };
  for (const TCase& c : cases) EXPECT_EQ(Edit(c.text, c.maxLen, c.keys), c.expected) << c.name;
}

TEST(InputLine, LongTextScrollsWithEndMarksAndTheMouse) {
  const std::string sample = "Иванов Иван Иванович, студент группы 223. Строительный факультет.";
  TDialogFixture f;
  f.Make(TRect(0, 0, 72, 23));
  auto* button = f.Add(new TButton(TRect(10, 21, 27, 23), " ~1~ Продолжить", cmOK, bfDefault));
  auto* line = f.Add(new TInputLine(TRect(21, 2, 70, 3), 50));
  // Cut to the 50 characters the line may hold, so the line is exactly full and a plain insertion
  // would be refused.
  line->SetText(TextLeft(sample, 50));
  (void)button;
  TPoint left = f.At(line, 0), right = f.At(line, 48);
  std::vector<std::string> rows;
  TScript script(f.Term);
  script.Then([&](TVirtualTerminal& t) {
    // Entered: all selected, the cursor after the end, the start scrolled out.
    EXPECT_EQ(line->SelStart, 0);
    EXPECT_EQ(line->SelEnd, 50);
    // The line is 49 columns wide and its first and last columns are kept for the marks, which
    // leaves 47 for text. With the cursor after character 50, the first visible position is 50 -
    // 47 = 3.
    EXPECT_EQ(line->FirstPos, 3);
    EXPECT_EQ(t.CharAt(left.X, left.Y), U'◄');
    EXPECT_EQ(t.CharAt(right.X - 1, right.Y), U'л');
    // The end of the text is in view, so there is no right mark. The cursor stands in that column
    // instead: 1 + (50 - 3) = 48.
    EXPECT_EQ(t.CharAt(right.X, right.Y), U' ');
    EXPECT_EQ(t.CursorPos(), f.At(line, 48));
    EXPECT_EQ(t.CursorShape(), TCursorShape::Normal);
    // The selected text has its own colour.
    EXPECT_EQ(t.AttrAt(left.X + 1, left.Y), 0x2F);
    t.PushKey(kbHome);
  });
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(line->FirstPos, 0);
    EXPECT_EQ(t.CharAt(right.X, right.Y), U'►');
    EXPECT_EQ(t.Text(left.X + 1, left.Y, 6), "Иванов");
    EXPECT_EQ(t.AttrAt(left.X + 1, left.Y), 0x1F);
    // A click on the right mark scrolls by one.
    t.PushClick(right);
  });
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(line->FirstPos, 1);
    // A click inside puts the cursor there (the line is full: Del makes room, typing inserts).
    t.PushClick(f.At(line, 7));
    // With FirstPos at 1, column 7 is text position 1 + 7 - 1 = 7, the first letter of the second
    // word. Del takes that letter out.
    t.PushKey(kbDel);
  });
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(TextLeft(line->GetText(), 11), "Иванов ван ");
    // A drag selects; typing replaces the selection.
    t.PushDrag(f.At(line, 1), f.At(line, 4));
    // FirstPos is still 1, so columns 1 and 4 are positions 1 and 4. The drag selects positions 1
    // to 3, and those three letters give way to the one typed character.
    t.PushText("#");
  });
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(TextLeft(line->GetText(), 8), "И#ов ван");
    t.PushKey(kbEnter);
  });
  EXPECT_EQ(f.Run(), cmOK);
  // Checks that all five steps ran. Without it, a dialog that closed early would skip the
  // expectations inside the later steps and the test could still pass.
  EXPECT_EQ(script.Done(), 5u);
}

TEST(Label, ClickOrHotLetterFocusesTheLinkAndItLightsWithIt) {
  TGeometry g;
  g.dialog->SelectNext(false);
  // Two steps from the Cancel button: first the group, then the surname. The group must not have
  // the focus at the start, or neither the click nor the dark label would prove anything.
  g.dialog->SelectNext(false);  // surname
  TPoint labelCell = TDialogFixture::At(g.groupLabel, 1);
  uint8_t dark = 0, light = 0;
  TScript script(g.Term);
  script.Then([&](TVirtualTerminal& t) {
    // The colour is read before the click is sent, while the link is unfocused. The next step
    // reads it again after the click has been handled.
    dark = t.AttrAt(labelCell.X, labelCell.Y);
    t.PushClick(labelCell);
  });
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(g.dialog->Current, g.group);
    light = t.AttrAt(labelCell.X, labelCell.Y);
    // Tab first takes the focus away from the group, so that the hot letter queued behind it has
    // to bring it back.
    t.PushKey(kbTab);
    t.PushAlt(U'г');  // the label's hot letter, Russian layout
  });
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(g.dialog->Current, g.group);
    t.PushKey(kbTab);
    t.PushAlt(U'u');  // the same key with a Latin layout
  });
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(g.dialog->Current, g.group);
    t.PushKey(kbEsc);
  });
  g.Run();
  EXPECT_EQ(dark, 0x70);   // label normal
  EXPECT_EQ(light, 0x7F);  // label selected
  // The label's text starts in its second column.
  EXPECT_EQ(script.Done(), 4u);
}

TEST(Button, TheLessonOfButtons) {
  struct TCase {
    const char* name;
    // Gets the terminal, then the first and the second button, so a case can aim its clicks at
    // them. It only queues input; the input is handled later in Run.
    std::function<void(TVirtualTerminal&, TButton*, TButton*)> act;
    uint16_t expected;
  };
  // The second button is created as the default, but the first one has the focus. Enter at once
  // gives cmOK all the same, since a focused button takes over the default.
  const TCase cases[] = {
      {"Enter at once presses the focused first button",
       [](TVirtualTerminal& t, TButton*, TButton*) { t.PushKey(kbEnter); }, cmOK},
      {"Tab then Enter presses the second",
       [](TVirtualTerminal& t, TButton*, TButton*) {
         t.PushKey(kbTab);
         t.PushKey(kbEnter);
       },
       cmYes},
      {"a click presses any button",
       [](TVirtualTerminal& t, TButton*, TButton* second) {
         t.PushClick(TDialogFixture::At(second, 3));
       },
       cmYes},
      {"a click on the shadow does not",
       [](TVirtualTerminal& t, TButton*, TButton* second) {
         // Row 1 of the two-row button is its shadow. The click leaves the dialog open, so Esc has
         // to follow to end it, and the result is cmCancel instead of cmYes.
         t.PushClick(TDialogFixture::At(second, 3, 1));
         t.PushKey(kbEsc);
       },
       cmCancel},
      {"a press released elsewhere does not",
       [](TVirtualTerminal& t, TButton* first, TButton* second) {
         t.PushDrag(TDialogFixture::At(second, 3), TDialogFixture::At(first, 3, 3));
         t.PushKey(kbEsc);
       },
       cmCancel},
      {"Alt+hot letter", [](TVirtualTerminal& t, TButton*, TButton*) { t.PushAlt(U'2'); }, cmYes},
      {"the plain hot letter while a button has the focus",
       [](TVirtualTerminal& t, TButton*, TButton*) { t.PushText("2"); }, cmYes},
      {"Space presses the focused button",
       [](TVirtualTerminal& t, TButton*, TButton*) {
         t.PushKey(kbTab);
         t.PushText(" ");
       },
       cmYes},
      {"Esc", [](TVirtualTerminal& t, TButton*, TButton*) { t.PushKey(kbEsc); }, cmCancel},
  };
  for (const TCase& c : cases) {
    TDialogFixture f;
    f.Make(TRect(0, 0, 75, 22), "ДИАЛОГОВОЕ ОКНО");
    auto* first = f.Add(new TButton(TRect(10, 20, 25, 22), " ~1~-я кнопка", cmOK, bfNormal));
    auto* second = f.Add(new TButton(TRect(51, 20, 66, 22), " ~2~-я кнопка", cmYes, bfDefault));
    // The second button was added last and is current, so one step wraps to the first.
    f.dialog->SelectNext(false);
    c.act(f.Term, first, second);
    EXPECT_EQ(f.Run(), c.expected) << c.name;
  }
}

TEST(Button, DefaultMovesToTheFocusedButtonAndBack) {
  TDialogFixture f;
  f.Make(TRect(0, 0, 60, 12));
  auto* line = f.Add(new TInputLine(TRect(2, 2, 20, 3), 10));
  auto* ok = f.Add(new TButton(TRect(2, 8, 14, 10), "~O~K", cmOK, bfDefault));
  auto* other = f.Add(new TButton(TRect(20, 8, 32, 10), "~Д~ругое", cmYes, bfNormal));
  f.dialog->SelectNext(false);
  TScript script(f.Term);
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(f.dialog->Current, line);
    EXPECT_TRUE(ok->AmDefault);
    EXPECT_FALSE(other->AmDefault);
    // The line is first in the tab order, so going backwards wraps to the last control, the normal
    // button.
    t.PushKey(kbShiftTab);  // to the normal button
  });
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_FALSE(ok->AmDefault);
    EXPECT_TRUE(other->AmDefault);
    t.PushKey(kbTab);  // back to the input line: the default goes home
  });
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_TRUE(ok->AmDefault);
    EXPECT_FALSE(other->AmDefault);
    // Typed into the line, the hot letters of the buttons are plain text.
    t.PushText("дo");
    // Both typed characters are hot letters of the buttons, yet the dialog must still be open
    // here. Enter then gives cmOK and not cmYes, because the default has returned to its own
    // button.
    t.PushKey(kbEnter);
  });
  EXPECT_EQ(f.Run(), cmOK);
  EXPECT_EQ(line->GetText(), "дo");
}

TEST(Button, ArrowsMoveToTheNearestButtonOnThatSide) {
  // A row of three buttons (the middle one greyed by its command) and a column of two at the right;
  // an input line keeps its arrows for its cursor.
  TDialogFixture f;
  // Disabled before the button is made, so the button is grey from the start. The set of enabled
  // commands outlives this dialog, so the end of the test enables the command again.
  TView::DisableCommand(1002);
  f.Make(TRect(0, 0, 60, 14));
  auto* line = f.Add(new TInputLine(TRect(2, 2, 20, 3), 10));
  auto* left = f.Add(new TButton(TRect(2, 10, 12, 12), "Один", cmOK, bfDefault));
  f.Add(new TButton(TRect(14, 10, 24, 12), "Два", 1002, bfNormal));
  auto* right = f.Add(new TButton(TRect(26, 10, 36, 12), "Три", cmNo, bfNormal));
  auto* top = f.Add(new TButton(TRect(44, 2, 56, 4), "Верх", cmYes, bfNormal));
  auto* bottom = f.Add(new TButton(TRect(44, 5, 56, 7), "Низ", cmYes, bfNormal));
  f.dialog->SelectNext(false);
  struct TCase {
    TView* from;
    uint16_t key;
    TView* to;
  };
  // Where source and target are equal, no button lies that way in the same row or column. The two
  // buttons of the column do not count as right of the row, nor as above it, and the input line is
  // no target for an arrow.
  const TCase cases[] = {
      {left, kbRight, right},  // past the disabled one
      {right, kbLeft, left},  {right, kbRight, right}, {left, kbUp, left},
      {top, kbDown, bottom},  {bottom, kbUp, top},     {top, kbLeft, top},
  };
  for (const TCase& c : cases) {
    c.from->Focus();
    // The event goes straight to the dialog without the event loop, so the focus can be checked
    // right after the call.
    TEvent event = TEvent::Key(c.key);
    f.dialog->HandleEvent(event);
    // The cast to TButton relies on every `from` in the table being a button. A control of another
    // type there would make reading Title undefined.
    EXPECT_EQ(f.dialog->Current, c.to) << static_cast<TButton*>(c.from)->Title << " " << c.key;
    EXPECT_EQ(event.What, evNothing);  // taken by the dialog
  }
  // From the input line the arrows move its cursor, not the focus.
  line->Focus();
  line->SetText("abc");
  TEvent event = TEvent::Key(kbRight);
  f.dialog->HandleEvent(event);
  EXPECT_EQ(f.dialog->Current, line);
  // Enter after an arrow presses the button the arrow went to.
  left->Focus();
  TScript script(f.Term);
  script.Then([](TVirtualTerminal& t) { t.PushKey(kbRight); });
  // Enter waits for a step of its own, so that the focus and the default can be checked between
  // the arrow and the press.
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(f.dialog->Current, right);
    EXPECT_TRUE(right->AmDefault);
    t.PushKey(kbEnter);
  });
  EXPECT_EQ(f.Run(), cmNo);
  // The expectations above do not leave the function when they fail, so this line is still reached
  // and later tests find the command enabled.
  TView::EnableCommand(1002);
}

TEST(Button, DisabledCommandGreysAndDoesNotPress) {
  TDialogFixture f;
  TView::DisableCommand(1030);
  f.Make(TRect(0, 0, 60, 12));
  auto* save = f.Add(new TButton(TRect(2, 8, 20, 10), "~2~ Сохранить", 1030, bfNormal));
  f.Add(new TButton(TRect(22, 8, 34, 10), "Отказ", cmCancel, bfNormal));
  EXPECT_TRUE(save->State & sfDisabled);
  f.Term.PushAlt(U'2');
  // The hot letter and the click come before Esc in the queue. Both must pass without effect for
  // Run to end with cmCancel.
  f.Term.PushClick(TDialogFixture::At(save, 2));
  f.Term.PushKey(kbEsc);
  EXPECT_EQ(f.Run(), cmCancel);
  TView::EnableCommand(1030);
}

TEST(Button, FollowsTheCommandSetWhileShown) {
  TDialogFixture f;
  f.Make(TRect(0, 0, 60, 12));
  auto* save = f.Add(new TButton(TRect(2, 8, 20, 10), "~2~ Вернуться", cmYes, bfNormal));
  f.Add(new TButton(TRect(22, 8, 34, 10), "Отказ", cmCancel, bfNormal));
  TScript script(f.Term);
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_FALSE(save->State & sfDisabled);
    TView::DisableCommand(cmYes);
    // Changing the command set does not touch the button at once. Its sfDisabled flag follows on
    // an idle pass, so the step has to let one happen before the next step looks.
    t.PushWait(1);  // the next idle pass tells the views
  });
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_TRUE(save->State & sfDisabled);
    EXPECT_EQ(t.AttrAt(TDialogFixture::At(save, 3).X, TDialogFixture::At(save, 3).Y), 0x78);
    // The key is only queued here, and the command is enabled before it is handled. It still does
    // not press, since the button stays disabled until the idle pass that follows.
    t.PushAlt(U'2');
    TView::EnableCommand(cmYes);
    t.PushWait(1);
  });
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_FALSE(save->State & sfDisabled);
    t.PushAlt(U'2');
  });
  EXPECT_EQ(f.Run(), cmYes);
  // The third step can run only if the hot letter sent in the second did not close the dialog.
  EXPECT_EQ(script.Done(), 3u);
}

TEST(Cluster, KeysSpaceMouseAndRecords) {
  TGeometry g;
  for (int i = 0; i < 3; ++i) g.dialog->SelectNext(false);  // the shapes
  TScript script(g.Term);
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(g.dialog->Current, g.shape);
    t.PushKey(kbDown);
    t.PushKey(kbDown);
  });
  script.Then([&](TVirtualTerminal& t) {
    // Two Downs from item 0 reach item 2. The arrows choose as they move, without Space.
    EXPECT_EQ(g.shape->Value, 2);  // the dot follows the arrows
    // The screen: " (•) Эллипс" in the third row of the cluster.
    TPoint at = TDialogFixture::At(g.shape, 0, 2);
    EXPECT_EQ(t.Text(at.X, at.Y, 11), " (•) Эллипс");
    // The cursor stands in column 2, between the brackets of the current item.
    EXPECT_EQ(t.CursorPos(), TDialogFixture::At(g.shape, 2, 2));
    t.PushKey(kbUp);
    t.PushKey(kbUp);
    t.PushKey(kbUp);  // wraps to the last
  });
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(g.shape->Value, 4);
    // Row 1 is the second box. The click both focuses the cluster and toggles bit 1, which makes
    // the value 2.
    t.PushClick(TDialogFixture::At(g.kinds, 8, 1));  // "Изменение температур"
  });
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(g.dialog->Current, g.kinds);
    EXPECT_EQ(g.kinds->Value, 2);
    // Down goes from item 1 to item 2, where Space adds 4 and makes 6. Two Ups reach item 0, where
    // Space adds 1 and makes 7.
    t.PushKey(kbDown);
    t.PushText(" ");
    t.PushKey(kbUp);
    t.PushKey(kbUp);
    t.PushText(" ");
  });
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(g.kinds->Value, 7);
    TPoint at = TDialogFixture::At(g.kinds, 0, 0);
    EXPECT_EQ(t.Text(at.X, at.Y, 25), " [X] Силовое (нагрузки)  ");
    // Item 0 is still current, so Space clears its bit: 7 becomes 6. Esc does not undo the change,
    // as the check after Run shows.
    t.PushText(" ");
    t.PushKey(kbEsc);
  });
  g.Run();
  EXPECT_EQ(g.kinds->Value, 6);
  uint8_t word[2];
  g.kinds->GetData(word);
  EXPECT_EQ(word[0], 6);
  EXPECT_EQ(word[1], 0);
}

TEST(Cluster, HotLettersOfBothLayoutsFirstMatchWins) {
  struct TCase {
    const char* name;
    std::function<void(TVirtualTerminal&)> keys;
    // The values expected afterwards; 9 means the cluster was left alone.
    uint16_t shape, via, combinations;
  };
  // Two rules meet here: the typed character itself is tried before the key it sits on, and among
  // equal matches the first in order wins. So Latin c passes over the Cyrillic letter on the same
  // key and takes item 1 of `via`, while Alt+н takes item 0 of `comb`, not item 2.
  const TCase cases[] = {
      {"Alt+G chooses the parabola", [](TVirtualTerminal& t) { t.PushAlt(U'g'); }, 0, 9, 9},
      {"Alt+Э with a Russian layout", [](TVirtualTerminal& t) { t.PushAlt(U'э'); }, 2, 9, 9},
      {"Alt+' is the key of Э", [](TVirtualTerminal& t) { t.PushAlt(U'\''); }, 2, 9, 9},
      {"Alt+Ц", [](TVirtualTerminal& t) { t.PushAlt(U'Ц'); }, 4, 9, 9},
      // Cyrillic С is in the shapes before the Latin C of the second cluster: with a Russian
      // layout the Cyrillic letter itself matches first, so the shapes win.
      {"Alt+с (Russian)", [](TVirtualTerminal& t) { t.PushAlt(U'с'); }, 3, 9, 9},
      // With a Latin layout the Latin C itself matches first: the second item of ForcesVia.
      {"Alt+c (Latin)", [](TVirtualTerminal& t) { t.PushAlt(U'c'); }, 9, 1, 9},
      {"Alt+н: the first of two equal letters", [](TVirtualTerminal& t) { t.PushAlt(U'н'); }, 9, 9,
       0},
      {"Alt+a: an empty mark never matches", [](TVirtualTerminal& t) { t.PushAlt(U'a'); }, 9, 9, 9},
      {"Alt+f is the key of А", [](TVirtualTerminal& t) { t.PushAlt(U'f'); }, 9, 9, 1},
  };
  for (const TCase& c : cases) {
    TDialogFixture f;
    f.Make(TRect(2, 0, 76, 22));
    auto* ok = f.Add(new TButton(TRect(12, 20, 29, 22), " ~1~ Продолжить", cmOK, bfDefault));
    auto* shape =
        f.Add(new TRadioButtons(TRect(6, 2, 24, 7), {"~П~арабола", "~О~кружность", "~Э~ллипс",
                                                     "~С~инусоида", "~Ц~епная линия"}));
    auto* via = f.Add(new TRadioButtons(TRect(21, 8, 72, 10),
                                        {"~С~ использованием матрицы жесткости [K]",
                                         "~C~ исп. матрицы единичных концевых усилий [So]"}));
    auto* comb =
        f.Add(new TRadioButtons(TRect(25, 10, 71, 13), {"~Н~ет сочетаний воздействий",
                                                        "~А~втоматическое формирование сочетаний",
                                                        "~Н~азначение сочетаний \"вручную\""}));
    auto* stiff =
        f.Add(new TRadioButtons(TRect(53, 18, 71, 20), {"~~Aвтоматически", "~~\"Вручную\""}));
    // No cluster has an item 9, so any choice shows, even one of item 0.
    shape->Value = via->Value = comb->Value = 9;
    // Starts on the second item, so a wrong match with the empty mark of the first would change
    // the value to 0.
    stiff->Value = 1;
    f.dialog->SelectNext(false);
    (void)ok;
    c.keys(f.Term);
    f.Term.PushKey(kbEsc);
    f.Run();
    EXPECT_EQ(shape->Value, c.shape) << c.name;
    EXPECT_EQ(via->Value, c.via) << c.name;
    EXPECT_EQ(comb->Value, c.combinations) << c.name;
    EXPECT_EQ(stiff->Value, 1) << c.name;
  }
}

TEST(Cluster, PlainLetterWhenFocusedButNotFromAnInputLine) {
  TDialogFixture f;
  f.Make(TRect(0, 0, 60, 12));
  auto* line = f.Add(new TInputLine(TRect(2, 1, 20, 2), 10));
  auto* radio = f.Add(new TRadioButtons(TRect(2, 3, 20, 6), {"~Э~кран ", "~П~ринтер ", "~Ф~айл "}));
  radio->Value = 1;
  f.dialog->SelectNext(false);
  // This is also the hot letter of the third radio item. The check of the line's text shows that
  // the letter went there and not to the cluster.
  f.Term.PushText("ф");  // into the line
  f.Term.PushKey(kbTab);
  f.Term.PushText("Ф");  // now to the radio buttons
  f.Term.PushKey(kbEsc);
  f.Run();
  EXPECT_EQ(line->GetText(), "ф");
  EXPECT_EQ(radio->Value, 2);
}

TEST(StaticText, DrawnInItsRectangleWithTheDialogColour) {
  TDialogFixture f;
  f.Make(TRect(0, 0, 60, 12));
  // A leading \x03 centres its line and \r ends it. The second line has no \x03 of its own, so it
  // is set from the left and wrapped at the words.
  auto* text = f.Add(
      new TStaticText(TRect(3, 1, 23, 5), "\x03ВИДЫ ВОЗДЕЙСТВИЙ:\rпервая вторая третья четвертая"));
  f.Add(new TButton(TRect(2, 8, 14, 10), "OK", cmOK, bfDefault));
  TScript script(f.Term);
  script.Then([&](TVirtualTerminal& t) {
    TPoint a = TDialogFixture::At(text);
    // The heading has 17 characters in 20 columns. Of the three spare columns one goes to the left
    // and two to the right.
    EXPECT_EQ(t.Text(a.X, a.Y, 20), " ВИДЫ ВОЗДЕЙСТВИЙ:  ");
    // Three words and two spaces fill the 20 columns exactly, so the fourth word moves to the next
    // row.
    EXPECT_EQ(t.Text(a.X, a.Y + 1, 20), "первая вторая третья");
    EXPECT_EQ(t.Text(a.X, a.Y + 2, 20), "четвертая           ");
    EXPECT_EQ(t.AttrAt(a.X + 2, a.Y), 0x70);
    // Nothing of it outside its rectangle.
    EXPECT_EQ(t.Text(a.X + 20, a.Y + 1, 1), " ");
    t.PushKey(kbEnter);
  });
  EXPECT_EQ(f.Run(), cmOK);
}

}  // namespace
