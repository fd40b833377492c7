// What the complex puts on the screen before any program runs: the start-up notice, the clock
// and free-memory gadgets in the corners, and the colours of its dialogs.
#include "base/cp866.h"
#include "framework/gadgets.h"
#include "framework/status_line.h"
#include "framework/window.h"
#include "shell/shell_commands.h"
#include "shell_fixture.h"

namespace {

// Checks what the application shows without a program running: the corner gadgets, the start-up
// notice, the palettes and the message box behind the programs' messages. A test either builds the
// application on the fixture's terminal with MakeApp, or resets App and constructs a TComplexApp
// on a terminal of its own. A notice waits for a key inside the constructor, so the Script step or
// WhenIdle callback that answers it must be set beforehand. That callback copies what it sees into
// locals, and the assertions follow once the box has closed.
class DesktopTest : public TShellTest {};

TEST_F(DesktopTest, TheGadgetsCoverTheRightEndsOfTheBarsAndFollowTheScreen) {
  TComplexApp& app = MakeApp();
  std::time_t now = 1700000000;
  // The clock reads `now` by reference, so adding to the variable later moves the time without any
  // real waiting.
  app.Clock->Now = [&] { return now; };
  app.Heap->FreeBytes = [] { return uint64_t{123456}; };
  app.Idle();
  app.Redraw();
  EXPECT_EQ(app.Clock->GetBounds(), TRect(71, 0, 80, 1));
  EXPECT_EQ(app.Heap->GetBounds(), TRect(71, 24, 80, 25));
  ASSERT_EQ(Utf8Length(app.Clock->Text()), 9u);
  EXPECT_EQ(Term.Text(71, 0, 9), app.Clock->Text());
  EXPECT_EQ(Term.Text(71, 24, 9), app.Heap->Text());
  EXPECT_NE(app.Heap->Text().find("123456"), std::string::npos);
  // The clock ticks on the idle pass.
  const std::string before = Term.Text(71, 0, 9);
  now += 1;
  app.Idle();
  app.Redraw();
  EXPECT_NE(Term.Text(71, 0, 9), before);
  EXPECT_EQ(Term.Text(71, 0, 9), app.Clock->Text());
  // A larger screen keeps them in its corners.
  Term.PushResize(100, 30);
  // The key marks the end of the input: once GetEvent hands it out, the resize queued before it
  // has been taken in. The loop needs it to stop.
  Term.PushKey(kbF12);
  TEvent event;
  while (event.What != evKeyDown) app.GetEvent(event);
  EXPECT_EQ(app.Clock->GetBounds(), TRect(91, 0, 100, 1));
  EXPECT_EQ(app.Heap->GetBounds(), TRect(91, 29, 100, 30));
}

TEST_F(DesktopTest, TheMemoryGadgetLeavesEveryKeyOfTheStatusLineWhole) {
  TComplexApp& app = MakeApp();
  app.Heap->FreeBytes = [] { return uint64_t{23493668} * 1024; };
  // A results window with diagrams names F11 as well: its keys fill 79 of the 80 columns.
  TWindow* results = new TWindow(TRect(0, 1, 80, 23), "results", 1);
  results->HelpCtx = hcResultsWithDiagrams;
  TProgram::Desktop->Insert(results);
  TProgram::StatusLine->Update();
  app.Idle();
  app.Redraw();
  EXPECT_EQ(Term.Text(0, 24, 80),
            " F11Эпюры  F1Помощь  F10Меню  F4ZEBR  F3KVINT  F2Закрыть  F5Печать  Alt-XВыход  ");
  EXPECT_FALSE(app.Heap->State & sfVisible);
  // Back on the desktop the keys leave it its nine columns again.
  TProgram::Desktop->Delete(results);
  TProgram::StatusLine->Update();
  app.Idle();
  app.Redraw();
  EXPECT_TRUE(app.Heap->State & sfVisible);
  EXPECT_EQ(app.Heap->GetBounds(), TRect(71, 24, 80, 25));
  EXPECT_EQ(Term.Text(71, 24, 9), "23493668K");
}

TEST_F(DesktopTest, TheStartupNoticeIsShownOnceBeforeTheLoop) {
  std::vector<std::string> rows;
  TRect bounds;
  std::vector<TRect> texts;
  TRect button;
  std::string buttonTitle;
  uint8_t textAttr = 0;
  Script({[&] {
    auto* dialog = dynamic_cast<TDialog*>(Top());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Title, "Справка");
    bounds = dialog->GetBounds();
    for (TView* v : dialog->Subviews()) {
      if (dynamic_cast<TStaticText*>(v)) texts.push_back(v->GetBounds());
      if (auto* b = dynamic_cast<TButton*>(v)) {
        button = b->GetBounds();
        buttonTitle = b->Title;
        EXPECT_EQ(b->Command, cmOK);
        EXPECT_TRUE(b->Flags & bfDefault);
      }
    }
    rows = Term.Rows();
    const TPoint first = Term.Find("╔══════════ В Н И М А Н И Е ! ══════════╗");
    textAttr = Term.AttrAt(first.X, first.Y);
    Term.PushKey(kbEnter);
  }});
  MakeApp(true);
  ExpectScriptDone();
  // 54x22 in the middle of the 80x23 desktop.
  EXPECT_EQ(bounds, TRect(13, 0, 67, 22));
  // Relative to the dialog: columns 1 to 53 leave 52 for the text, and the order is that of
  // Subviews.
  EXPECT_EQ(texts,
            (std::vector<TRect>{TRect(1, 1, 53, 5), TRect(1, 5, 53, 7), TRect(1, 7, 53, 9),
                                TRect(1, 10, 53, 15), TRect(1, 14, 53, 16), TRect(1, 17, 53, 21)}));
  EXPECT_EQ(button, TRect(22, 21, 33, 23));
  EXPECT_EQ(buttonTitle, "~Д~алее");
  // Every line centred in the 52 columns of its text, the dialog's interior starting at screen
  // column 14 and its first row on screen row 2.
  auto centredAt = [&](const std::string& line, int screenRow) {
    // A 42-character line gets (52 - 42) / 2 = 5 and starts at screen column 19; an odd remainder
    // rounds down.
    const int indent = (52 - int(Utf8Length(line))) / 2;
    const std::string row = rows[size_t(screenRow)];
    // The row is UTF-8, where Cyrillic letters and frame characters take several bytes, so columns
    // can be counted only after conversion.
    const std::u32string wide = Utf8ToU32(row);
    EXPECT_EQ(U32ToUtf8(wide.substr(size_t(14 + indent), Utf8Length(line))), line) << row;
  };
  centredAt("╔══════════ В Н И М А Н И Е ! ══════════╗", 2);
  centredAt("╚═══════════════════════════════════════╝", 5);
  centredAt("то начните с изучения ПРАВИЛ РАБОТЫ С НИМ.", 7);
  centredAt("Вызвать КАТАЛОГ можно из МЕНЮ этого блока.", 13);
  centredAt(std::string("в разделе ") + "\"" + "ДИАЛОГОВЫЕ ОКНА" + "\".", 19);
  // The leading blank counts as text: 44 characters give indent 4, which puts the first letter on
  // column 19.
  centredAt(std::string(" Его можно вызвать из МЕНЮ блока ") + "\"" + "1 СЕРВИС" + "\".", 20);
  // Static texts of dialogs are red on light grey.
  EXPECT_EQ(textAttr, 0x74);
  // Nothing is left on the desktop.
  EXPECT_EQ(Windows<TDialog>().size(), 0u);
}

TEST_F(DesktopTest, TheColourPaletteCarriesFourChangesTheOthersNone) {
  TComplexApp& app = MakeApp();
  const TPalette standard = StandardAppPalette(apColor);
  const TPalette& palette = *app.GetPalette();
  ASSERT_EQ(palette.size(), 71u);
  for (size_t i = 0; i < palette.size(); ++i) {
    // Palette positions count from 1, so index 36 is position 37, the static text colour that the
    // notice shows as 0x74.
    const int position = int(i) + 1;
    const int expected = position == 37   ? 0x74
                         : position == 39 ? 0x3E
                         : position == 50 ? 0x3F
                         : position == 51 ? 0x31
                                          : uint8_t(standard[i]);
    EXPECT_EQ(uint8_t(palette[i]), expected) << "position " << position;
  }
  for (int variant : {apBlackWhite, apMonochrome}) {
    TProgram::AppPalette = variant;
    EXPECT_EQ(*app.GetPalette(), StandardAppPalette(variant));
  }
  // AppPalette is static and outlives this test, so colour is put back for the tests that follow.
  TProgram::AppPalette = apColor;
}

TEST_F(DesktopTest, WithTheBlackAndWhitePaletteStaticTextsKeepTheFrameworksColours) {
  TVirtualTerminal mono(80, 25, apBlackWhite);
  uint8_t textAttr = 0;
  mono.WhenIdle = [&](TVirtualTerminal& t) {
    const TPoint first = t.Find("╔══════════ В Н И М А Н И Е ! ══════════╗");
    textAttr = t.AttrAt(first.X, first.Y);
    t.PushKey(kbEnter);
  };
  // TProgram keeps static state, so an application still held by the fixture goes before another
  // is built.
  App.reset();
  TComplexApp app(&mono, true);
  // The notice has been answered by now; later idle passes must not push more keys.
  mono.WhenIdle = nullptr;
  EXPECT_EQ(textAttr, uint8_t(StandardAppPalette(apBlackWhite)[37 - 1]));
}

TEST_F(DesktopTest, TheProgramsSpeakThroughTheComplexsMessageBoxWhileItRuns) {
  MakeApp();
  EXPECT_NE(dynamic_cast<TWideMessageSink*>(&CurrentSink()), nullptr);
  std::string title;
  std::string text;
  Script({[&] {
    title = TopTitle();
    text = BoxText();
    Yes();
  }});
  EXPECT_EQ(ShowMessage("\r\003%s", mfError | mfOKButton, {"Ошибка в данных"}), cmOK);
  ExpectScriptDone();
  EXPECT_EQ(title, "Ошибка");
  // BoxText gives the text before layout, with the line break and the centring mark still in it.
  EXPECT_EQ(text, "\r\003Ошибка в данных");
  App.reset();
  // The application's sink goes with it, and messages fall back to stderr.
  EXPECT_NE(dynamic_cast<TStderrSink*>(&CurrentSink()), nullptr);
}

TEST_F(DesktopTest, AScreenSmallerThan80x25IsToldOnceAndTheGadgetsLeaveTheBars) {
  TVirtualTerminal small(60, 20);
  App.reset();
  int told = 0;
  small.WhenIdle = [&](TVirtualTerminal& t) {
    // The notice is one short line, whole on the screen.
    if (t.Find("Нужен экран 80x25, сейчас 60x20").X >= 0) ++told;
    // Enter is pushed on every idle call, found or not, so no box can keep the constructor
    // waiting.
    t.PushKey(kbEnter);
  };
  // Without the start-up notice, the screen size notice is the one being counted.
  TComplexApp app(&small, false);
  app.Idle();
  EXPECT_EQ(told, 1);
  small.WhenIdle = nullptr;
  app.Idle();
  app.Redraw();
  // The free-memory gadget does not overprint the status line's keys.
  EXPECT_FALSE(app.Heap->State & sfVisible);
  EXPECT_FALSE(app.Clock->State & sfVisible);
  // The gadget's nine cells would be columns 51 to 59 of the last row, 19.
  EXPECT_EQ(small.Text(51, 19, 9).find(app.Heap->Text()), std::string::npos);
  // At 80x25 they come back; smaller again, nothing more is said.
  small.PushResize(80, 25);
  small.PushKey(kbF12);
  TEvent event;
  while (event.What != evKeyDown) app.GetEvent(event);
  EXPECT_TRUE(app.Heap->State & sfVisible);
  EXPECT_EQ(app.Heap->GetBounds(), TRect(71, 24, 80, 25));
  // One short dimension is enough: 70 columns hide the gadgets although the 25 rows suffice.
  small.PushResize(70, 25);
  small.PushKey(kbF12);
  // The event still holds the previous F12; uncleared, the loop would end before reading the
  // resize.
  event = {};
  while (event.What != evKeyDown) app.GetEvent(event);
  EXPECT_FALSE(app.Heap->State & sfVisible);
  EXPECT_EQ(told, 1);
}

// A screen of one row (or one cell) and then of 80x25 again: the status line below the desktop
// as before, and the notice that the small screen brought whole in the middle, where Enter
// closes it.
TEST_F(DesktopTest, AfterOneRowTheStatusLineAndTheNoticeAreWholeAgain) {
  for (const TPoint tiny : {TPoint(80, 1), TPoint(1, 1)}) {
    const std::string name = std::to_string(tiny.X) + "x" + std::to_string(tiny.Y);
    TVirtualTerminal term(80, 25);
    App.reset();
    TComplexApp app(&term, false);
    int told = 0;
    term.WhenIdle = [&](TVirtualTerminal& t) {
      if (t.Size() == tiny) {
        t.PushResize(80, 25);
        return;
      }
      const TPoint at = t.Find("Нужен экран 80x25, сейчас " + name);
      if (at.Y < 0) {
        t.PushKey(kbF12);  // the notice closed: the end of the test's loop
        return;
      }
      ++told;
      EXPECT_EQ(at.Y, 10) << name << "\n" << t.Dump();
      EXPECT_EQ(t.Text(20, 9, 1), "╔") << name << "\n" << t.Dump();
      t.PushKey(kbEnter);
    };
    term.PushResize(tiny.X, tiny.Y);
    TEvent event;
    while (event.What != evKeyDown) app.GetEvent(event);
    term.WhenIdle = nullptr;
    EXPECT_EQ(told, 1) << name;
    app.Idle();
    app.Redraw();
    EXPECT_EQ(TProgram::Desktop->GetBounds(), TRect(0, 1, 80, 24)) << name;
    EXPECT_NE(term.Row(24).find("Alt-X"), std::string::npos) << name << "\n" << term.Dump();
  }
}

TEST_F(DesktopTest, AScreenSmallerThanTheNoticeClipsIt) {
  for (const TPoint size : {TPoint(40, 12), TPoint(20, 5), TPoint(1, 1)}) {
    TVirtualTerminal small(size.X, size.Y);
    small.WhenIdle = [](TVirtualTerminal& t) { t.PushKey(kbEnter); };
    App.reset();
    TComplexApp app(&small, true);
    small.WhenIdle = nullptr;
    app.Idle();
    app.Redraw();
    // The lower-right corner is exclusive, so B.X equal to the width means the clock ends at the
    // screen's edge, even on a single column.
    EXPECT_EQ(app.Clock->GetBounds().B, TPoint(size.X, 1));
  }
}

}  // namespace
