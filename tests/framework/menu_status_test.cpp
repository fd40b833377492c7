// The menu bar, menu boxes and the status line, driven through the application's event loop.
#include <gtest/gtest.h>

#include "script.h"

namespace {

// Command ids that the menu items and status keys below give and that the tests compare with what
// was recorded. cmForceNew comes both from the item in "Файл" and from F3 in the status line,
// while F3 is no menu shortcut.
constexpr uint16_t cmAbout = 1002, cmRules = 1003, cmCalculator = 1006, cmArchNew = 1012,
                   cmForceNew = 1004, cmViewResults = 1033;

TMenuBar* TestMenuBar(TRect r) {
  // Keeps the top row of the rectangle handed in; B is exclusive, so a height of 1 puts the bar on
  // row 0.
  r.B.Y = r.A.Y + 1;
  // The last argument of NewItem and NewSubMenu is the next sibling, so the nesting reads as a
  // linked list. Two items of the first box share the digit 4 on purpose: the tests rely on
  // "Правила" standing before "Калькулятор" and winning.
  return new TMenuBar(
      r,
      NewMenu(NewSubMenu(
          "~1~ Сервис", 1051,
          NewMenu(NewItem(
              "~1~ Справка", "", kbNoKey, cmAbout, 1052,
              NewItem("~4~ Правила ", "F7", kbF7, cmRules, 1053,
                      NewLine(NewItem("~4~ Калькулятор", "", kbNoKey, cmCalculator, 1054))))),
          NewSubMenu(
              "~2~ Арка", 1055,
              NewMenu(
                  NewItem("~1~ С новыми данными ...", "F4", kbF4, cmArchNew, 1057,
                          NewItem("~3~ Просмотр результатов  ...", "F6", kbF6, cmViewResults, 1061,
                                  NewLine(NewItem("~6~ Выход", "Alt-X", kbAltX, cmQuit, 1060))))),
              NewSubMenu("~Ф~айл", 1070,
                         NewMenu(NewItem("~Н~овый", "", kbNoKey, cmForceNew, 1071, nullptr)))))));
}

class THintLine : public TStatusLine {
 public:
  using TStatusLine::TStatusLine;
  // The hinted range stops at 1357, two contexts short of the narrow status definition, which runs
  // to 1359. Contexts 1358 and 1359 therefore show the F1 key with no hint beside it.
  std::string Hint(uint16_t helpCtx) override {
    return helpCtx >= 1121 && helpCtx <= 1357 ? "Tab/Shift-Tab - перемещение вниз/вверх " : "";
  }
};

TStatusLine* TestStatusLine(TRect r) {
  // Keeps the bottom row: on 25 lines this is row 24, which the status tests read and click.
  r.A.Y = r.B.Y - 1;
  // A function rather than one shared chain: it is called twice, so the first and the last
  // definition each get key nodes of their own.
  auto full = [] {
    return NewStatusKey("~F1~Помощь", kbF1, cmHelp,
                        NewStatusKey("~F10~Меню", kbF10, cmMenu,
                                     NewStatusKey("~F3~KVINT", kbF3, cmForceNew,
                                                  NewStatusKey("~Alt-X~Выход", kbAltX, cmQuit))));
  };
  // The three ranges adjoin without a gap from 0 to 65535, so every help context finds a
  // definition. F10, F3 and Alt-X are missing from the middle one.
  return new THintLine(
      r, NewStatusDef(0, 1120, full(),
                      NewStatusDef(1121, 1359, NewStatusKey("~F1~ Помощь", kbF1, cmHelp),
                                   NewStatusDef(1360, 65535, full()))));
}

// An application that records the commands it is given and the help contexts of F1.
class TRecordingApp : public TApplication {
 public:
  explicit TRecordingApp(TTerminal* t) : TApplication(t, {TestStatusLine, TestMenuBar, nullptr}) {}
  std::vector<uint16_t> Commands;
  std::vector<uint16_t> HelpAsked;
  // The base class fetches the event first, then a help command is noted with the context of the
  // current top view and cleared, so no view gets to see it. A modal dialog draws its events
  // through here too.
  void GetEvent(TEvent& event) override {
    TApplication::GetEvent(event);
    if (event.What == evCommand && event.Message.Command == cmHelp) {
      HelpAsked.push_back(TopView()->GetHelpCtx());
      ClearEvent(event);
    }
  }
  // The commands nothing in the framework took: those the complex's own code would act on.
  void HandleEvent(TEvent& event) override {
    // The base class must run first: a command it handles is cleared and no longer reads as
    // evCommand. That is why cmQuit, which ends the loop, does not show up in Commands.
    TApplication::HandleEvent(event);
    if (event.What == evCommand) Commands.push_back(event.Message.Command);
  }
};

struct TMenuFixture : test_support::TScreen {
  TRecordingApp* app = &MakeApp<TRecordingApp>();
  // Runs the loop on the keys given and returns the commands. Alt-X is added to end it, unless
  // steps run the test (the last then ends with Alt-X).
  std::vector<uint16_t> Run(const std::function<void(TVirtualTerminal&)>& keys) {
    // The input is queued before the loop starts; Run on the application returns once a quit
    // command has been handled.
    keys(Term);
    if (StepsLeft() == 0) Term.PushKey(kbAltX);
    app->Run();
    return app->Commands;
  }
};

using V = std::vector<uint16_t>;

TEST(Menu, KeyboardAndHotLetters) {
  struct TCase {
    const char* name;
    std::function<void(TVirtualTerminal&)> keys;
    V commands;
  };
  // With "Сервис" open the selection starts on "Справка", and the separator is never a stop. The
  // order of picks is thus cmAbout, cmRules, cmCalculator, and the Up and Down cases count along
  // it.
  const TCase cases[] = {
      {"Alt+1, then 4 picks the first item with that digit",
       [](TVirtualTerminal& t) {
         t.PushAlt(U'1');
         t.PushText("4");
       },
       {cmRules}},
      {"F10, Enter opens, Down, Enter",
       [](TVirtualTerminal& t) {
         t.PushKey(kbF10);
         t.PushKey(kbEnter);
         t.PushKey(kbDown);
         t.PushKey(kbEnter);
       },
       {cmRules}},
      {"Down skips the separator",
       [](TVirtualTerminal& t) {
         t.PushAlt(U'1');
         t.PushKey(kbDown);
         t.PushKey(kbDown);
         t.PushKey(kbEnter);
       },
       {cmCalculator}},
      {"Down wraps to the first",
       [](TVirtualTerminal& t) {
         // From "Справка" the three steps reach "Правила", then "Калькулятор", then "Справка"
         // again.
         t.PushAlt(U'1');
         t.PushKey(kbDown);
         t.PushKey(kbDown);
         t.PushKey(kbDown);
         t.PushKey(kbEnter);
       },
       {cmAbout}},
      {"Up wraps to the last",
       [](TVirtualTerminal& t) {
         t.PushAlt(U'1');
         t.PushKey(kbUp);
         t.PushKey(kbEnter);
       },
       {cmCalculator}},
      {"Right moves to the next submenu",
       [](TVirtualTerminal& t) {
         t.PushAlt(U'1');
         t.PushKey(kbRight);
         t.PushKey(kbEnter);
       },
       {cmArchNew}},
      {"Left from the first wraps to the last",
       [](TVirtualTerminal& t) {
         // The bar has three entries, so Left from "Сервис" lands on "Файл", whose single item
         // gives cmForceNew.
         t.PushAlt(U'1');
         t.PushKey(kbLeft);
         t.PushKey(kbEnter);
       },
       {cmForceNew}},
      {"Esc closes the box, the bar stays; Esc leaves",
       [](TVirtualTerminal& t) {
         t.PushAlt(U'2');
         t.PushKey(kbEsc);
         t.PushKey(kbEsc);
         t.PushKey(kbF6);
       },
       {cmViewResults}},
      {"F10 on the bar, a letter opens and picks",
       [](TVirtualTerminal& t) {
         t.PushKey(kbF10);
         t.PushText("2");
         t.PushText("3");
       },
       {cmViewResults}},
      {"a Cyrillic hot letter by Alt with a Russian layout",
       [](TVirtualTerminal& t) {
         t.PushAlt(U'ф');
         t.PushKey(kbEnter);
       },
       {cmForceNew}},
      {"the same by the key's Latin letter",
       [](TVirtualTerminal& t) {
         // The letters are matched by key position: on a Russian layout ф shares the key of Latin
         // a, and н that of y.
         t.PushAlt(U'a');
         t.PushText("y");
       },
       {cmForceNew}},
      {"shortcuts work without opening the menu",
       [](TVirtualTerminal& t) {
         t.PushKey(kbF7);
         t.PushKey(kbF6);
       },
       {cmRules, cmViewResults}},
      {"Alt+digit in an open box goes to the bar, not to the box's item",
       [](TVirtualTerminal& t) {
         // The open box "Арка" has an item with the digit 1 as well. Were it taken there, the
         // result would be cmArchNew instead of cmAbout.
         t.PushAlt(U'2');
         t.PushAlt(U'1');
         t.PushKey(kbEnter);
       },
       {cmAbout}},
      {"a shortcut while the menu is open",
       [](TVirtualTerminal& t) {
         // F7 belongs to an item of "Сервис" while the box of "Арка" is open, so the search for a
         // shortcut must cover the whole menu, not just the open box.
         t.PushAlt(U'2');
         t.PushKey(kbF7);
       },
       {cmRules}},
      {"a status key closes the menu and acts",
       [](TVirtualTerminal& t) {
         t.PushAlt(U'1');
         t.PushKey(kbF3);
       },
       {cmForceNew}},
  };
  for (const TCase& c : cases) {
    // A new fixture for each case, so that recorded commands and queued input do not carry over.
    TMenuFixture f;
    EXPECT_EQ(f.Run(c.keys), c.commands) << c.name;
  }
}

TEST(Menu, AltXFromTheMenuQuitsAndEmptyKeysLeaveNothing) {
  TMenuFixture f;
  // Run of the application is called directly, since the fixture's Run would queue an Alt-X and
  // hide whether the menu item itself ends the loop.
  f.Term.PushAlt(U'2');
  f.Term.PushText("6");  // "~6~ Выход" gives cmQuit: Run ends here
  f.app->Run();
  EXPECT_TRUE(f.app->Commands.empty());
}

TEST(Menu, DrawnWithTheSelectedItemAndGreyedDisabledCommands) {
  TMenuFixture f;
  // The set of enabled commands is static in TView and outlives this fixture. It has to be
  // restored at the end of the test, or later tests would find the calculator disabled.
  TView::DisableCommand(cmCalculator);
  f.Then([&](TVirtualTerminal& t) {
    // The bar: " 1 Сервис  2 Арка  Ф айл" from column 1, the open item highlighted.
    EXPECT_EQ(t.Text(1, 0, 24), " 1 Сервис  2 Арка  Файл ");
    EXPECT_EQ(t.AttrAt(2, 0), 0x24);   // selected shortcut
    // The bar's text starts at column 1: " 1 Сервис " fills columns 1 to 10, which puts the digit
    // 2 at column 12.
    EXPECT_EQ(t.AttrAt(4, 0), 0x20);   // selected
    EXPECT_EQ(t.AttrAt(12, 0), 0x74);  // a shortcut letter of the bar
    // The box under the item, with the shortcut label on the right and the separator line.
    TPoint p = t.Find("Правила");
    // Row 1 is the top frame, row 2 "Справка", row 3 "Правила", row 4 the separator and row 5
    // "Калькулятор".
    EXPECT_EQ(p.Y, 3);
    EXPECT_EQ(t.Text(1, 1, 2), " ┌");
    EXPECT_NE(t.Row(3).find("F7"), std::string::npos);
    EXPECT_NE(t.Row(4).find("├"), std::string::npos);
    TPoint calc = t.Find("Калькулятор");
    EXPECT_EQ(t.AttrAt(calc.X, calc.Y), 0x78);  // disabled
    // Up wraps from the first item to the last. A disabled item can still be selected, it just
    // cannot be chosen.
    t.PushKey(kbUp);
  });
  f.Then([&](TVirtualTerminal& t) {
    TPoint calc = t.Find("Калькулятор");
    EXPECT_EQ(t.AttrAt(calc.X, calc.Y), 0x28);  // selected disabled
    // Enter on the disabled item leaves the box open, which is what lets the following "4" still
    // reach it and give cmRules.
    t.PushKey(kbEnter);                         // not chosen
    t.PushText("4");                            // the first "4" is the rules
    t.PushKey(kbAltX);
  });
  EXPECT_EQ(f.Run([](TVirtualTerminal& t) { t.PushAlt(U'1'); }), V{cmRules});
  TView::EnableCommand(cmCalculator);
}

TEST(Menu, Mouse) {
  struct TCase {
    const char* name;
    std::function<void(TVirtualTerminal&)> act;
    V commands;
  };
  // Clicks are in screen cells: on row 0 columns 1 to 10 are "Сервис" and 11 to 18 "Арка"; the
  // items of a box start at row 2.
  const TCase cases[] = {
      {"click on the bar, click on an item",
       [](TVirtualTerminal& t) {
         t.PushClick({4, 0});
         t.PushClick({6, 3});
       },
       {cmRules}},
      {"press on the bar, drag down, release on an item",
       [](TVirtualTerminal& t) {
         t.PushMouseDown({4, 0});
         // The drag passes the separator on row 4 before it ends on row 5; the choice is made
         // where the button is released.
         for (int y = 1; y <= 5; ++y) t.PushMouseMove({6, y});
         t.PushMouseUp({6, 5});
       },
       {cmCalculator}},
      {"a click on another bar item switches the box",
       [](TVirtualTerminal& t) {
         t.PushClick({4, 0});
         t.PushClick({14, 0});
         t.PushClick({16, 2});
       },
       {cmArchNew}},
      {"a click outside closes the menu",
       [](TVirtualTerminal& t) {
         t.PushClick({4, 0});
         t.PushClick({60, 12});
         t.PushKey(kbF7);
       },
       {cmRules}},
      {"a click on the open item closes it",
       [](TVirtualTerminal& t) {
         t.PushClick({4, 0});
         t.PushClick({4, 0});
         t.PushKey(kbF6);
       },
       {cmViewResults}},
  };
  for (const TCase& c : cases) {
    TMenuFixture f;
    EXPECT_EQ(f.Run(c.act), c.commands) << c.name;
  }
}

TEST(StatusLine, DefinitionByHelpContextHintAndKeys) {
  struct TCase {
    uint16_t helpCtx;
    const char* shown;
    bool hint;
    bool quitWorks;
  };
  // The contexts sit on both sides of each limit: 1120 and 1121, 1357 and 1358, 1359 and 1360. The
  // expected text is compared as a prefix of the row.
  const TCase cases[] = {
      {0, " F1Помощь  F10Меню  F3KVINT  Alt-XВыход ", false, true},
      {1120, " F1Помощь  F10Меню ", false, true},
      {1121, " F1 Помощь │ Tab/Shift-Tab - перемещение вниз/вверх ", true, false},
      {1357, " F1 Помощь │ Tab/Shift-Tab", true, false},
      {1358, " F1 Помощь   ", false, false},
      {1359, " F1 Помощь   ", false, false},
      {1360, " F1Помощь  F10Меню ", false, true},
  };
  for (const TCase& c : cases) {
    // The declaration order matters: the dialog is destroyed before the application, and the
    // application before the terminal it was given.
    TVirtualTerminal term(80, 25);
    TRecordingApp app(&term);
    TDialog dialog(TRect(0, 0, 40, 8), "ВВОД ДАННЫХ");
    auto* line = new TInputLine(TRect(2, 2, 20, 3), 10);
    line->HelpCtx = c.helpCtx;
    dialog.Insert(line);
    dialog.Insert(new TButton(TRect(2, 5, 14, 7), "OK", cmOK, bfDefault));
    // Moves the focus to the input line, whose HelpCtx then decides the status definition and is
    // what F1 reports.
    dialog.SelectNext(false);
    std::string row;
    TScript script(term);
    script.Then([&](TVirtualTerminal& t) {
      // The row is copied while the dialog runs, because after ExecView the field no longer sets
      // the help context.
      row = t.Row(24);
      t.PushKey(kbF1);
      t.PushKey(kbAltX);  // with the narrow set: no key, the dialog goes on
      t.PushKey(kbEsc);
    });
    uint16_t end = TProgram::Desktop->ExecView(&dialog);
    EXPECT_EQ(end, cmCancel);
    EXPECT_EQ(row.substr(0, std::string(c.shown).size()), c.shown) << c.helpCtx;
    EXPECT_EQ(row.find("Tab/Shift-Tab") != std::string::npos, c.hint) << c.helpCtx;
    // F1 reaches the application's GetEvent inside the modal dialog, with the field's context.
    EXPECT_EQ(app.HelpAsked, V{c.helpCtx}) << c.helpCtx;
    // Where only F1 is in force, Alt-X is no command at all.
    if (!c.quitWorks) {
      EXPECT_TRUE(app.Commands.empty()) << c.helpCtx;
    }
  }
}

TEST(StatusLine, ClickAndKeysFromTheDesktop) {
  TMenuFixture f;
  f.Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(t.AttrAt(1, 24), 0x74);  // the key names are shortcut-coloured
    EXPECT_EQ(t.AttrAt(3, 24), 0x70);
    // " F1Помощь " takes 10 columns and " F10Меню " 9, so the third key starts at 19 and column 22
    // is the K of KVINT. The click and the key press below give one command each.
    t.PushClick({22, 24});  // "F3KVINT"
    t.PushKey(kbF3);
    t.PushKey(kbAltX);
  });
  EXPECT_EQ(f.Run([](TVirtualTerminal&) {}), (V{cmForceNew, cmForceNew}));
  // Alt-X from the status line ends Run; a Russian layout's Alt+ч is the same key.
  TMenuFixture g;
  // On a Russian layout ч is on the key of Latin x.
  g.Term.PushAlt(U'ч');
  g.app->Run();
  EXPECT_TRUE(g.app->Commands.empty());
}

}  // namespace

namespace {

TEST(Menu, ClosingMenusAndBoxesLeavesTheDesktopSelected) {
  // After a menu box or a modal box, the first click on a window must select it: the desktop
  // keeps its selection through the nested modal runs.
  for (int variant = 0; variant < 3; ++variant) {
    TMenuFixture f;
    auto* one = new TWindow(TRect(0, 0, 30, 10), "Первое", 1);
    auto* two = new TWindow(TRect(20, 5, 60, 15), "Второе", 2);
    TProgram::Desktop->Insert(one);
    TProgram::Desktop->Insert(two);
    if (variant == 0) {
      f.Term.PushAlt(U'1');
      f.Term.PushKey(kbEsc);
      f.Term.PushKey(kbEsc);
    } else if (variant == 1) {
      f.Term.PushKey(kbF10);
      f.Term.PushKey(kbEnter);
      f.Term.PushKey(kbRight);
      f.Term.PushKey(kbEsc);
      f.Term.PushKey(kbEsc);
    }
    f.Then([&](TVirtualTerminal& t) {
      if (variant == 2) {
        // Enter must be queued before the box opens: WideMessageBox does not return until its own
        // modal loop has been answered.
        t.PushKey(kbEnter);
        WideMessageBox("x", nullptr, 0x0400);
      }
      EXPECT_TRUE(TProgram::Desktop->State & sfSelected) << variant;
      // Column 2 is inside "Первое" and left of "Второе", which starts at column 20 and was
      // inserted last, so it held the selection until now.
      t.PushClick({2, 3});
    });
    f.Then([&](TVirtualTerminal& t) {
      EXPECT_EQ(TProgram::Desktop->Current, one) << variant;
      t.PushKey(kbAltX);
    });
    f.app->Run();
  }
}

}  // namespace
