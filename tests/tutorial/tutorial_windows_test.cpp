// The tutorial's windows on the virtual screen: their layout and initial values, the texts the
// student reads, and that what they teach holds for the controls (the active button in white
// letters, end marks and scrolling of input lines, the mouse reaching every line and every
// cluster item, the arrows and Space in the clusters).
#include "tutorial/tutorial_windows.h"

#include <gtest/gtest.h>

#include <cstring>

#include "base/cp866.h"
#include "framework/text.h"
#include "tutorial_script.h"

namespace {

const std::string kSample50 = "Иванов Иван Иванович, студент группы 223. Строител";

// Runs a window modally on the desktop; each wait for input runs the next action.
uint16_t RunWindow(TTutorialFixture& f, TDialog* dialog, std::vector<TAct> acts) {
  // The actions are queued before Exec, because Exec returns only when the window has closed. One
  // of them therefore has to close it, by kbEsc or by pressing a button.
  f.Then(std::move(acts));
  const uint16_t command = f.Exec(dialog);
  // The window dies here, so pointers to it or its views are good only inside the actions. What a
  // caller needs afterwards must be copied out while the window is up, as strings for example.
  delete dialog;
  return command;
}

// The bounds are relative to the owner: the desktop for a window, the window for a control. The
// second corner lies just outside, so "(21, 2)-(70, 3)" is one row high and 49 columns wide.
std::string Bounds(const TView* v) {
  TRect r = v->GetBounds();
  return "(" + std::to_string(r.A.X) + ", " + std::to_string(r.A.Y) + ")-(" +
         std::to_string(r.B.X) + ", " + std::to_string(r.B.Y) + ")";
}

// Turns a view into one line of text, so that a whole window can be compared as a list of strings.
// Input lines are numbered from 1 in the order in which ViewsOf returns them.
std::string Describe(TDialog* d, TView* v) {
  std::vector<TInputLine*> lines = ViewsOf<TInputLine>(d);
  // A label linked to something other than an input line of this window, or to nothing, gives "?",
  // which then shows up in the failed comparison.
  auto lineNo = [&](TView* x) {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == x) return std::to_string(i + 1);
    return std::string("?");
  };
  auto items = [](const TCluster* c) {
    std::string s;
    for (const std::string& i : c->Strings) s += "|" + i;
    return s + "|";
  };
  if (auto* b = dynamic_cast<TButton*>(v))
    return "button " + Bounds(v) + " '" + b->Title + "' " + std::to_string(b->Command) +
           ((b->Flags & bfDefault) ? " default" : " normal");
  // Labels have to be tested before static texts: a TLabel is also a TStaticText, and in the other
  // order it would come out as plain "text" with its link unchecked.
  if (auto* l = dynamic_cast<TLabel*>(v))
    return "label " + Bounds(v) + " '" + l->Text + "' of line " + lineNo(l->Link);
  // Only the place is given; the wording of the texts is checked by the tests further down.
  if (dynamic_cast<TStaticText*>(v)) return "text " + Bounds(v);
  if (auto* i = dynamic_cast<TInputLine*>(v))
    return "line " + lineNo(i) + " " + Bounds(v) + " max " + std::to_string(i->MaxLen);
  if (auto* r = dynamic_cast<TRadioButtons*>(v)) return "radio " + Bounds(v) + " " + items(r);
  if (auto* c = dynamic_cast<TCheckBoxes*>(v)) return "check " + Bounds(v) + " " + items(c);
  // A view of some other kind gives an empty string. It still takes a place in the list, so an
  // unexpected view makes the comparison fail.
  return "";
}

struct TLayout {
  TDialog* (*build)();
  const char* bounds;              // on the 80x23 desktop: centred
  std::vector<std::string> views;  // in insertion order: tab order and transfer order
  // The view that is current when the window appears, in the words of Describe. It is empty for
  // the opening window, which holds nothing but static texts.
  const char* focus;
};

// The expected bounds follow from the size of the window and the 80x23 desktop, halves rounded
// down. The opening window is 42x21: (80 - 42) / 2 = 19 and (23 - 21) / 2 = 1 give (19, 1)-(61,
// 22).
TEST(TutorialWindows, LayoutControlsAndInitialFocus) {
  // Some areas overlap on purpose of the layout, such as the texts (3, 12)-(71, 16) and (3,
  // 15)-(71, 17), which share row 15. Insertion order decides which view covers the other there,
  // so it matters for drawing as well as for Tab.
  const TLayout layouts[] = {
      {NewOpeningWindow, "(19, 1)-(61, 22)", {"text (4, 1)-(38, 11)", "text (2, 11)-(40, 20)"}, ""},
      {NewButtonsLesson,
       "(2, 0)-(77, 22)",
       {"text (3, 1)-(73, 5)", "text (3, 5)-(73, 7)", "text (3, 7)-(73, 9)", "text (3, 9)-(73, 12)",
        "text (3, 12)-(73, 16)", "text (3, 16)-(73, 19)",
        "button (10, 20)-(25, 22) ' ~1~-я кнопка' 10 normal",
        "button (51, 20)-(66, 22) ' ~2~-я кнопка' 12 default"},
       "button (10, 20)-(25, 22) ' ~1~-я кнопка' 10 normal"},
      {NewFirstInputLinesWindow,
       "(4, 0)-(76, 23)",
       {"text (3, 1)-(70, 2)", "line 1 (21, 2)-(70, 3) max 50",
        "label (3, 2)-(18, 3) '1-е ПОЛЕ ВВОДА ' of line 1", "text (3, 3)-(70, 6)",
        "text (3, 6)-(68, 9)", "text (3, 9)-(71, 12)", "text (3, 12)-(71, 16)",
        "text (3, 15)-(71, 17)", "text (3, 17)-(71, 19)", "line 2 (20, 19)-(30, 20) max 10",
        "label (3, 19)-(18, 20) '2-е ПОЛЕ ВВОДА ' of line 2", "line 3 (51, 19)-(69, 20) max 20",
        "label (34, 19)-(49, 20) '3-е ПОЛЕ ВВОДА ' of line 3",
        "button (10, 21)-(27, 23) ' ~1~ Продолжить' 10 default",
        "button (41, 21)-(58, 23) ' ~2~ Вернуться' 12 normal"},
       "line 1 (21, 2)-(70, 3) max 50"},
      {NewSecondInputLinesWindow,
       "(5, 0)-(74, 22)",
       {"text (3, 1)-(68, 2)", "line 1 (21, 2)-(67, 3) max 50",
        "label (3, 2)-(18, 3) '1-е ПОЛЕ ВВОДА ' of line 1", "text (3, 3)-(68, 6)",
        "text (3, 6)-(68, 10)", "text (3, 10)-(68, 14)", "text (3, 14)-(68, 18)",
        "line 2 (20, 17)-(30, 18) max 10", "label (3, 17)-(18, 18) '2-е ПОЛЕ ВВОДА ' of line 2",
        "line 3 (51, 17)-(67, 18) max 20", "label (34, 17)-(49, 18) '3-е ПОЛЕ ВВОДА ' of line 3",
        "button (10, 19)-(27, 21) ' ~1~ Продолжить' 10 default",
        "button (41, 19)-(58, 21) ' ~2~ Вернуться' 12 normal"},
       "line 1 (21, 2)-(67, 3) max 50"},
      {NewClustersWindow,
       "(3, 0)-(76, 23)",
       {"text (3, 1)-(71, 4)", "text (3, 4)-(71, 6)", "text (3, 6)-(33, 9)",
        "radio (14, 8)-(33, 11) |~Э~кран |~П~ринтер |~Ф~айл |", "text (41, 6)-(69, 8)",
        "check (41, 8)-(69, 11) |~С~иловое (нагрузки)|~И~зменение температур|~К~инематические |",
        "text (3, 11)-(71, 13)", "text (3, 13)-(71, 15)", "text (3, 15)-(71, 17)",
        "text (3, 17)-(71, 19)", "text (3, 19)-(71, 22)",
        "button (10, 22)-(27, 24) ' ~1~ Продолжить' 10 default",
        "button (41, 22)-(58, 24) ' ~2~ Вернуться' 12 normal"},
       "radio (14, 8)-(33, 11) |~Э~кран |~П~ринтер |~Ф~айл |"},
  };
  for (const TLayout& l : layouts) {
    TTutorialFixture f;
    TDialog* dialog = l.build();
    std::vector<std::string> views;
    std::string focus;
    // The checks run while the window is up, when it has been placed on the desktop and has its
    // initial focus.
    RunWindow(f, dialog, {[&](TVirtualTerminal& t) {
                EXPECT_EQ(Bounds(dialog), l.bounds);
                EXPECT_EQ(dialog->Title, "ДИАЛОГОВОЕ ОКНО");
                // The frame is a subview like the others but not part of the lesson's content, so
                // it is left out of the list.
                for (TView* v : dialog->Subviews())
                  if (v != dialog->Frame) views.push_back(Describe(dialog, v));
                if (dialog->Current) focus = Describe(dialog, dialog->Current);
                t.PushKey(kbEsc);
              }});
    // The bounds are printed with a failure because they tell the five windows apart; all of them
    // have the same title.
    EXPECT_EQ(views, l.views) << l.bounds;
    EXPECT_EQ(focus, l.focus) << l.bounds;
  }
}

// The transfer records as the views hold them when the window is shown.
TEST(TutorialWindows, InitialValues) {
  // Checks a length-prefixed string: byte 0 holds the length, the CP866 characters follow. The
  // size test is strict because of that first byte: 50 characters need a field of at least 51
  // bytes.
  auto str = [](const uint8_t* field, size_t size, const std::string& utf8) {
    std::string cp = Utf8ToCp866(utf8);
    ASSERT_LT(cp.size(), size);
    EXPECT_EQ(field[0], cp.size()) << utf8;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(field + 1), field[0]), cp);
  };
  struct TLines {
    TDialog* (*build)();
    const char* line2;
    const char* line3;
  };
  for (const TLines& c : {TLines{NewFirstInputLinesWindow, "", ""},
                          TLines{NewSecondInputLinesWindow, "0.00", "*.dat"}}) {
    TTutorialFixture f;
    TDialog* dialog = c.build();
    // GetData is not told how large the record is, so the sizes must agree before it writes into
    // r. The ASSERT stops the test ahead of that call.
    ASSERT_EQ(dialog->DataSize(), sizeof(TInputLinesRecord));
    TInputLinesRecord r;
    dialog->GetData(&r);
    str(r.Line1, sizeof r.Line1, kSample50);
    str(r.Line2, sizeof r.Line2, c.line2);
    str(r.Line3, sizeof r.Line3, c.line3);
    delete dialog;
  }
  TTutorialFixture f;
  TDialog* dialog = NewClustersWindow();
  ASSERT_EQ(dialog->DataSize(), sizeof(TClustersRecord));
  TClustersRecord r;
  dialog->GetData(&r);
  // The words are put together low byte first. The radio value is the index of the chosen item,
  // counted from 0, so 1 means the second one, «Принтер».
  EXPECT_EQ(r.Radio[0] | r.Radio[1] << 8, 1);
  // The check boxes hold one bit an item: 1 + 2 + 4 = 7 means that all three are checked.
  EXPECT_EQ(r.Check[0] | r.Check[1] << 8, 7);
  delete dialog;
}

// Every line of every explanation is on the screen where its text puts it: nothing is cut off at
// the bottom of its area or hidden under a later view.
TEST(TutorialWindows, EveryExplanationShowsInFull) {
  for (TDialog* (*build)() : {NewOpeningWindow, NewButtonsLesson, NewFirstInputLinesWindow,
                              NewSecondInputLinesWindow, NewClustersWindow}) {
    TTutorialFixture f;
    TDialog* dialog = build();
    RunWindow(f, dialog, {[&](TVirtualTerminal& t) {
                for (TStaticText* s : TextsOf(dialog)) {
                  // The text is wrapped again here to the width of its view, which gives the lines
                  // expected on the screen and the column where each begins.
                  std::vector<TTextLine> lines = WrapStaticText(s->Text, s->Size.X);
                  EXPECT_LE(int(lines.size()), s->Size.Y) << s->Text;
                  // Bounded by the height as well, so that a text that is too long is reported
                  // once by the check above and rows below its area are not compared.
                  for (int y = 0; y < int(lines.size()) && y < s->Size.Y; ++y) {
                    TPoint at = s->MakeGlobal({lines[size_t(y)].Indent, y});
                    std::string line = U32ToUtf8(lines[size_t(y)].Text);
                    // The length is counted in characters, one screen cell each, and not in UTF-8
                    // bytes. A later view drawn over any of these cells makes the texts differ.
                    EXPECT_EQ(t.Text(at.X, at.Y, int(lines[size_t(y)].Text.size())), line)
                        << s->Text;
                  }
                }
                t.PushKey(kbEsc);
              }});
  }
}

TEST(TutorialWindows, QuotedTexts) {
  TTutorialFixture f;
  TDialog* lesson = NewButtonsLesson();
  std::vector<std::string> rows;
  RunWindow(f, lesson, {[&](TVirtualTerminal& t) {
              rows = t.Rows();
              t.PushKey(kbEsc);
            }});
  // The title of the lesson: three quoted lines, then dashes right under the three names.
  const std::u32string title[] = {
      U" ДИАЛОГОВЫЕ ОКНА - это средство", U"взаимодействия с пользователем. Они содержат",
      U"1. \"КНОПКИ УПРАВЛЕНИЯ\";  2. СТРОКИ (ПОЛЯ) ВВОДА; 3. КЛАСТЕРЫ."};
  // Stays -1 when the title is not found; the ASSERT below then stops the test before the value is
  // used as an index.
  int row = -1;
  for (size_t y = 0; y < rows.size(); ++y)
    if (rows[y].find(U32ToUtf8(title[0])) != std::string::npos) row = int(y);
  ASSERT_GE(row, 0);
  for (int i = 1; i < 3; ++i)
    EXPECT_NE(rows[size_t(row + i)].find(U32ToUtf8(title[i])), std::string::npos);
  // In UTF-32 an index is a screen column. In UTF-8 the two-byte letters of the names would shift
  // them against the dashes below.
  std::u32string names = Utf8ToU32(rows[size_t(row + 2)]);
  std::u32string dashes = Utf8ToU32(rows[size_t(row + 3)]);
  ASSERT_EQ(names.size(), dashes.size());
  for (size_t x = 0; x < dashes.size(); ++x) {
    bool underAName = false;
    for (const std::u32string name : {U"КНОПКИ УПРАВЛЕНИЯ", U"СТРОКИ (ПОЛЯ) ВВОДА", U"КЛАСТЕРЫ"}) {
      size_t at = names.find(name);
      // A name that is missing gives npos, which no x reaches, so nothing counts as lying under it
      // and its dashes are reported.
      underAName = underAName || (x >= at && x < at + name.size());
    }
    // Works both ways: a dash under every letter or space of a name, and none between the names or
    // beside them.
    EXPECT_EQ(dashes[x] == U'-', underAName) << x;
  }
  // The opening window ends with its invitation, the input-line windows start with their heading.
  TDialog* opening = NewOpeningWindow();
  std::string last = TextsOf(opening).back()->Text;
  const std::string invitation = "Закройте окно любым предложенным способом!";
  // Without this check a shorter text would make the subtraction wrap around, and substr would
  // throw.
  ASSERT_GE(last.size(), invitation.size());
  EXPECT_EQ(last.substr(last.size() - invitation.size()), invitation);
  delete opening;
  for (TDialog* (*build)() : {NewFirstInputLinesWindow, NewSecondInputLinesWindow}) {
    TDialog* d = build();
    // The \x03 at the start centres the line. The literal is split after it because a hex escape
    // takes in all hex digits that follow, and the heading begins with "2".
    EXPECT_EQ(TextsOf(d).front()->Text,
              "\x03"
              "2. СТРОКИ (ПОЛЯ) ВВОДА ДАННЫХ");
    delete d;
  }
  TDialog* clusters = NewClustersWindow();
  // The index counts static texts only: 2 is the one above the radio buttons, 3 the one above the
  // check boxes.
  EXPECT_EQ(TextsOf(clusters)[2]->Text,
            "1) предложение АЛЬТЕРНАТИВНОГО выбора  (одного из  нескольких вариантов) ");
  EXPECT_EQ(TextsOf(clusters)[3]->Text,
            "\x03"
            "2) предложение выбора ЛЮБОГО СОЧЕТАНИЯ вариантов");
  delete clusters;
}

// The active button is the one in white letters; Tab moves it and Enter presses it.
TEST(ButtonsLessonTeaching, TabMovesTheWhiteLettersEnterPressesTheActiveButton) {
  TTutorialFixture f;
  auto whiteAt = [&](TVirtualTerminal& t, const char* caption) {
    // The cell after the digit is the one examined, and only the low four bits of its attribute,
    // the letter colour. A caption that is not found counts as not white.
    TPoint at = t.Find(caption);  // the hot digit has a colour of its own: look past it
    return at.X >= 0 && (t.AttrAt(at.X + 1, at.Y) & 0x0F) == 0x0F;
  };
  uint16_t command = RunWindow(f, NewButtonsLesson(),
                               {[&](TVirtualTerminal& t) {
                                  // The second button is the default one, but the focus starts on
                                  // the first, and the white letters go with the focus.
                                  EXPECT_TRUE(whiteAt(t, "1-я кнопка"));
                                  EXPECT_FALSE(whiteAt(t, "2-я кнопка"));
                                  t.PushKey(kbTab);
                                },
                                [&](TVirtualTerminal& t) {
                                  EXPECT_FALSE(whiteAt(t, "1-я кнопка"));
                                  EXPECT_TRUE(whiteAt(t, "2-я кнопка"));
                                  t.PushKey(kbEnter);
                                }});
  // cmYes is the command of the second button, so the window was closed through it.
  EXPECT_EQ(command, cmYes);
}

// Input lines: the end marks show hidden text, the arrows and clicks on the marks scroll, Tab
// and Shift-Tab and the mouse move between the lines, a click places the cursor.
TEST(InputLineTeaching, EndMarksScrollingAndMovingBetweenLines) {
  TTutorialFixture f;
  TDialog* dialog = NewFirstInputLinesWindow();
  std::vector<TInputLine*> lines;
  TPoint at;  // line 1 on the screen
  int width = 0;
  auto shown = [&](TVirtualTerminal& t) { return t.Text(at.X + 1, at.Y, width - 2); };
  const std::u32string sample = Utf8ToU32(kSample50);
  auto part = [&](size_t from) { return U32ToUtf8(sample.substr(from, size_t(width - 2))); };
  RunWindow(f, dialog,
            {[&](TVirtualTerminal& t) {
               lines = ViewsOf<TInputLine>(dialog);
               at = lines[0]->MakeGlobal({0, 0});
               width = lines[0]->Size.X;
               // Entered with the whole text selected and the cursor at its end: the start is
               // hidden.
               EXPECT_EQ(t.CharAt(at.X, at.Y), U'◄');
               EXPECT_NE(t.CharAt(at.X + width - 1, at.Y), U'►');
               // 50 - 47 = 3: the first three characters are hidden and the last 47 are shown.
               EXPECT_EQ(shown(t), part(sample.size() - size_t(width - 2)));
               t.PushKey(kbHome);
             },
             [&](TVirtualTerminal& t) {
               EXPECT_NE(t.CharAt(at.X, at.Y), U'◄');
               EXPECT_EQ(t.CharAt(at.X + width - 1, at.Y), U'►');
               EXPECT_EQ(shown(t), part(0));
               t.PushClick({at.X + width - 1, at.Y});
             },
             [&](TVirtualTerminal& t) {
               // One click on a mark scrolls by one character. Now text is hidden at both ends, so
               // the left mark is back.
               EXPECT_EQ(shown(t), part(1));
               EXPECT_EQ(t.CharAt(at.X, at.Y), U'◄');
               t.PushClick(at);
             },
             [&](TVirtualTerminal& t) {
               EXPECT_EQ(shown(t), part(0));
               t.PushKey(kbTab);
             },
             [&](TVirtualTerminal& t) {
               EXPECT_EQ(dialog->Current, lines[1]);
               t.PushKey(kbShiftTab);
             },
             [&](TVirtualTerminal& t) {
               EXPECT_EQ(dialog->Current, lines[0]);
               t.PushClick(lines[2]->MakeGlobal({3, 0}));
             },
             [&](TVirtualTerminal& t) {
               EXPECT_EQ(dialog->Current, lines[2]);
               // A click on a label moves the focus to the line it is linked to.
               t.PushClick(t.Find("2-е ПОЛЕ ВВОДА"));
             },
             [&](TVirtualTerminal& t) {
               EXPECT_EQ(dialog->Current, lines[1]);
               t.PushClick({at.X + 6, at.Y});
             },
             [&](TVirtualTerminal& t) {
               EXPECT_EQ(dialog->Current, lines[0]);
               EXPECT_EQ(t.CursorPos(), TPoint(at.X + 6, at.Y));
               t.PushKey(kbLeft);
             },
             [&](TVirtualTerminal& t) {
               EXPECT_EQ(t.CursorPos(), TPoint(at.X + 5, at.Y));
               t.PushKey(kbEsc);
             }});
}

// Clusters: the arrows move the dot of the radio buttons and the cursor of the check boxes,
// Space checks and unchecks, a click reaches any item of either cluster.
TEST(ClusterTeaching, ArrowsSpaceAndClicks) {
  TTutorialFixture f;
  TDialog* dialog = NewClustersWindow();
  TRadioButtons* radio = nullptr;
  TCheckBoxes* check = nullptr;
  // The mark is searched for together with the caption, so one search proves the state of that
  // very item.
  auto on = [](TVirtualTerminal& t, const char* s) { return t.Find(s).X >= 0; };
  RunWindow(f, dialog,
            {[&](TVirtualTerminal& t) {
               radio = ViewsOf<TRadioButtons>(dialog)[0];
               check = ViewsOf<TCheckBoxes>(dialog)[0];
               EXPECT_EQ(dialog->Current, radio);
               EXPECT_TRUE(on(t, "(•) Принтер"));
               EXPECT_TRUE(on(t, "[X] Силовое (нагрузки)"));
               EXPECT_TRUE(on(t, "[X] Изменение температур"));
               EXPECT_TRUE(on(t, "[X] Кинематические"));
               t.PushKey(kbDown);
             },
             [&](TVirtualTerminal& t) {
               // In radio buttons the arrow itself chooses: the value goes from 1 to 2 and the
               // former item loses its dot.
               EXPECT_EQ(radio->Value, 2);
               EXPECT_TRUE(on(t, "(•) Файл"));
               EXPECT_TRUE(on(t, "( ) Принтер"));
               t.PushKey(kbTab);
               t.PushKey(kbDown);
             },
             [&](TVirtualTerminal& t) {
               EXPECT_EQ(dialog->Current, check);
               EXPECT_EQ(check->Value, 7);  // the cursor moved, nothing changed
               TPoint item = t.Find("[X] Изменение температур");
               // The cursor stands between the brackets, one cell to the right of "[".
               EXPECT_EQ(t.CursorPos(), TPoint(item.X + 1, item.Y));
               t.PushText(" ");
             },
             [&](TVirtualTerminal& t) {
               // Space clears the bit of the second item: 7 - 2 = 5. The next Space sets it again.
               EXPECT_EQ(check->Value, 5);
               EXPECT_TRUE(on(t, "[ ] Изменение температур"));
               t.PushText(" ");
             },
             [&](TVirtualTerminal& t) {
               EXPECT_EQ(check->Value, 7);
               t.PushClick(t.Find("Экран"));
             },
             [&](TVirtualTerminal& t) {
               EXPECT_EQ(dialog->Current, radio);
               // A click on the caption is enough: it moves the focus to the cluster and chooses
               // the item at once.
               EXPECT_EQ(radio->Value, 0);
               EXPECT_TRUE(on(t, "(•) Экран"));
               t.PushClick(t.Find("Кинематические"));
             },
             [&](TVirtualTerminal& t) {
               EXPECT_EQ(dialog->Current, check);
               // The third item has the bit 4, so unchecking it leaves 7 - 4 = 3.
               EXPECT_EQ(check->Value, 3);
               EXPECT_TRUE(on(t, "[ ] Кинематические"));
               t.PushClick(t.Find("Файл"));
             },
             [&](TVirtualTerminal& t) {
               EXPECT_EQ(radio->Value, 2);
               t.PushKey(kbEsc);
             }});
}

}  // namespace
