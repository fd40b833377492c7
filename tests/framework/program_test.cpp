// The application object, palettes, placement, event routing, modal runs, windows, resize.
#include <gtest/gtest.h>

#include "script.h"

namespace {

TEST(Palette, ApplicationPaletteLayout) {
  const TPalette& color = StandardAppPalette(apColor);
  // An assertion that stops the test, because the lookups below index up to position 71.
  ASSERT_EQ(color.size(), 71u);
  // Palette positions count from 1 and string indexes from 0. The cast keeps values above 0x7F
  // from turning negative where char is signed.
  auto at = [&](const TPalette& p, int position) { return uint8_t(p[size_t(position - 1)]); };
  // The dialog roles the complex retunes.
  EXPECT_EQ(at(color, 37), 0x70);
  EXPECT_EQ(at(color, 39), 0x7F);
  EXPECT_EQ(at(color, 50), 0x1F);
  EXPECT_EQ(at(color, 51), 0x2F);
  // Index 63 is position 64, so these are the 8 entries that follow the dialog block, up to
  // position 71.
  EXPECT_EQ(color.substr(63), std::string("\x37\x3F\x3A\x13\x13\x30\x3E\x1E"));
  EXPECT_EQ(StandardAppPalette(apBlackWhite).size(), 71u);
  EXPECT_EQ(StandardAppPalette(apMonochrome).size(), 71u);
  // A dialog's palette maps its 32 roles to positions 32-63.
  EXPECT_EQ(uint8_t(DialogPalette()[5]), 37);
  // Role n sits at index n - 1 and maps to position 31 + n: role 20 gives 51. The retuned
  // positions 37, 39, 50 and 51 are thus roles 6, 8, 19 and 20.
  EXPECT_EQ(uint8_t(DialogPalette()[19]), 51);
}

// An application that retunes four dialog roles of the colour palette, as the complex does.
class TTunedApp : public TApplication {
 public:
  using TApplication::TApplication;
  const TPalette* GetPalette() const override {
    // On the other two palettes nothing is retuned; the black-and-white case below expects the
    // standard values even from this class.
    if (AppPalette != apColor) return TApplication::GetPalette();
    // Static because a pointer to it is returned and must stay valid after the call. It is filled
    // anew from the standard palette each time, and indexes 36, 38, 49 and 50 are positions 37,
    // 39, 50 and 51.
    static TPalette tuned;
    tuned = StandardAppPalette(apColor);
    tuned[36] = char(0x74);
    tuned[38] = char(0x3E);
    tuned[49] = char(0x3F);
    tuned[50] = char(0x31);
    return &tuned;
  }
};

TEST(Palette, RolesReachTheViewsThroughTheChainAndFollowTheTerminal) {
  struct TCase {
    int mode;
    bool tuned;
    uint8_t text, labelLit, input, inputSelected;
  };
  // The expected values for the other modes are read from the standard palettes at the same four
  // indexes, so these rows check the mapping and not fixed colours.
  const TCase cases[] = {
      {apColor, false, 0x70, 0x7F, 0x1F, 0x2F},
      {apColor, true, 0x74, 0x3E, 0x3F, 0x31},
      {apBlackWhite, true, uint8_t(StandardAppPalette(apBlackWhite)[36]),
       uint8_t(StandardAppPalette(apBlackWhite)[38]), uint8_t(StandardAppPalette(apBlackWhite)[49]),
       uint8_t(StandardAppPalette(apBlackWhite)[50])},
      {apMonochrome, false, uint8_t(StandardAppPalette(apMonochrome)[36]),
       uint8_t(StandardAppPalette(apMonochrome)[38]), uint8_t(StandardAppPalette(apMonochrome)[49]),
       uint8_t(StandardAppPalette(apMonochrome)[50])},
  };
  for (const TCase& c : cases) {
    TVirtualTerminal term(80, 25, c.mode);
    std::unique_ptr<TApplication> app =
        c.tuned ? std::make_unique<TTunedApp>(&term) : std::make_unique<TApplication>(&term);
    EXPECT_EQ(TProgram::AppPalette, c.mode);
    TDialog dialog(TRect(0, 0, 40, 10), "D");
    auto* text = new TStaticText(TRect(2, 1, 20, 2), "текст");
    auto* line = new TInputLine(TRect(2, 3, 20, 4), 10);
    // The label is tied to the input line and is drawn lit while that line has the focus, hence
    // labelLit below.
    auto* label = new TLabel(TRect(21, 3, 30, 4), "метка", line);
    dialog.Insert(text);
    dialog.Insert(line);
    dialog.Insert(label);
    line->SetText("abc");
    TScript script(term);
    script.Then([&](TVirtualTerminal& t) {
      TPoint a = text->MakeGlobal({0, 0});
      EXPECT_EQ(t.AttrAt(a.X, a.Y), c.text) << c.mode;
      TPoint l = label->MakeGlobal({1, 0});
      EXPECT_EQ(t.AttrAt(l.X, l.Y), c.labelLit) << c.mode;
      TPoint i = line->MakeGlobal({1, 0});
      EXPECT_EQ(t.AttrAt(i.X, i.Y), c.inputSelected) << c.mode;  // selected on entering
      // The text "abc" covers columns 1 to 3 of the field, so column 6 lies past the selection and
      // shows the plain input colour.
      EXPECT_EQ(t.AttrAt(i.X + 5, i.Y), c.input) << c.mode;
      t.PushKey(kbEsc);
    });
    TProgram::Desktop->ExecView(&dialog);
  }
}

TEST(Placement, ViewsStandWhereTheirRectanglesSay) {
  TAppFixture f;
  // A 54x22 dialog centred on the 80x23 desktop; a text from column 1 to 53 of rows 1-5.
  TDialog dialog(TRect(0, 0, 54, 22), "Справка");
  // Centring gives (80 - 54) / 2 = 13 and (23 - 22) / 2 = 0. The desktop starts on screen row 1,
  // so screen rows are one more than desktop rows.
  dialog.Options |= ofCentered;
  auto* text = new TStaticText(TRect(1, 1, 53, 5), "\x03╔══ В Н И М А Н И Е ! ══╗");
  dialog.Insert(text);
  auto* button = new TButton(TRect(22, 21, 33, 23), "~Д~алее", cmOK, bfDefault);
  dialog.Insert(button);
  auto* framed = new TStaticText(TRect(10, 10, 20, 12), "в рамке");
  framed->Options |= ofFramed;
  dialog.Insert(framed);
  TScript script(f.Term);
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(dialog.Origin, TPoint(13, 0));
    EXPECT_EQ(text->MakeGlobal({0, 0}), TPoint(14, 2));
    // The button stands at (22, 21) in the dialog, which is (35, 22) on the screen; (36, 23) is
    // one cell further both ways.
    EXPECT_EQ(button->MakeLocal({36, 23}), TPoint(1, 1));
    // The frame: a double line while active, the title centred, the close icon.
    EXPECT_EQ(t.Text(13, 1, 6), "╔═[■]═");
    // The title with its blanks is 9 wide: (54 - 9) / 2 = 22, plus the origin 13, gives column 35.
    EXPECT_EQ(t.Text(35, 1, 9), " Справка ");
    EXPECT_EQ(t.Text(66, 1, 1), "╗");
    EXPECT_EQ(t.Text(13, 22, 1), "╚");
    // Centred text: (52 - 25) / 2 = 13 columns in.
    EXPECT_EQ(t.Text(14 + 13, 2, 25), "╔══ В Н И М А Н И Е ! ══╗");
    // The button's first row is the dialog's bottom frame line: it is drawn over the frame;
    // its shadow row lies outside the dialog and is clipped.
    TPoint b = button->MakeGlobal({0, 0});
    EXPECT_EQ(b, TPoint(35, 22));
    EXPECT_NE(t.Text(35, 22, 11).find("Далее"), std::string::npos);
    // Row 23 is just below the dialog, whose own shadow falls there and keeps the desktop's
    // character.
    EXPECT_EQ(t.CharAt(38, 23), U'░');
    // The dialog's shadow: two columns to the right, one row below, characters kept.
    EXPECT_EQ(t.AttrAt(67, 5), kShadowAttr);
    EXPECT_EQ(t.CharAt(67, 5), U'░');
    EXPECT_EQ(t.AttrAt(20, 23), kShadowAttr);
    // The dialog ends at column 66, its shadow takes 67 and 68, and 69 is the first untouched
    // column.
    EXPECT_EQ(t.AttrAt(69, 5), 0x71);  // the desktop beyond it
    // A framed view: a single line just outside its rectangle.
    TPoint fa = framed->MakeGlobal({-1, -1});
    EXPECT_EQ(t.Text(fa.X, fa.Y, 12), "┌──────────┐");
    EXPECT_EQ(t.Text(fa.X, fa.Y + 1, 12), "│в рамке   │");
    EXPECT_EQ(t.Text(fa.X, fa.Y + 3, 12), "└──────────┘");
    // Enter presses the default button, though the focus was never set by hand; its cmOK becomes
    // the result of ExecView.
    t.PushKey(kbEnter);
  });
  EXPECT_EQ(TProgram::Desktop->ExecView(&dialog), cmOK);
  // The desktop and its pattern.
  EXPECT_EQ(f.Term.CharAt(0, 1), U'░');
  EXPECT_EQ(f.Term.AttrAt(0, 1), 0x71);
}

// A view that records the phases it sees events in.
class TProbe : public TView {
 public:
  // The log is held by reference and shared by all probes of a group, so its order is the order of
  // delivery. Broadcasts are added to the event mask so that the probe receives them.
  TProbe(const TRect& r, std::string name, std::vector<std::string>& log, uint16_t options)
      : TView(r), name_(std::move(name)), log_(log) {
    Options |= options;
    EventMask |= evBroadcast;
  }
  void HandleEvent(TEvent& event) override {
    TView::HandleEvent(event);
    if (event.What == evNothing) return;
    // The phase is read from the owner at the moment of delivery. Mouse events and broadcasts
    // arrive with the phase at "focused", whatever the probe's options are.
    const char* phase = Owner->Phase == TPhase::PreProcess    ? "pre"
                        : Owner->Phase == TPhase::PostProcess ? "post"
                                                              : "focused";
    log_.push_back(name_ + ":" + phase);
    // The single case in which a probe takes an event: x in the focused one, to show that the
    // post-process phase is then skipped.
    if (event.What == evKeyDown && event.KeyDown.CharCode == U'x' && name_ == "focused")
      ClearEvent(event);
  }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

TEST(Routing, ThreePhasesTopmostForTheMouseAllForBroadcasts) {
  TAppFixture f;
  std::vector<std::string> log;
  TGroup group(TRect(0, 0, 40, 10));
  // The group has no owner that would select or focus it, so the test sets both state bits itself.
  group.State |= sfSelected;
  // Insertion order is stacking order: "pre" goes in last and is topmost, while a broadcast visits
  // the views from the first inserted to the last.
  group.Insert(new TProbe(TRect(0, 0, 10, 5), "post", log, ofPostProcess));
  group.Insert(new TProbe(TRect(5, 0, 20, 5), "focused", log, ofSelectable));
  group.Insert(new TProbe(TRect(0, 0, 40, 1), "pre", log, ofPreProcess));
  group.State |= sfFocused;
  TEvent key = TEvent::Key(kbChar, U'y');
  group.HandleEvent(key);
  EXPECT_EQ(log, (std::vector<std::string>{"pre:pre", "focused:focused", "post:post"}));
  log.clear();
  key = TEvent::Key(kbChar, U'x');  // taken by the focused view: no post-process
  group.HandleEvent(key);
  EXPECT_EQ(log, (std::vector<std::string>{"pre:pre", "focused:focused"}));
  log.clear();
  TEvent mouse;
  mouse.What = evMouseDown;
  mouse.Mouse.Where = {6, 0};  // all three hold the point: the topmost gets it
  group.HandleEvent(mouse);
  // Row 2 is outside "pre", which is one row high. Of the other two, "focused" was inserted later
  // and lies above "post" at column 6.
  mouse.Mouse.Where = {6, 2};
  group.HandleEvent(mouse);
  EXPECT_EQ(log, (std::vector<std::string>{"pre:focused", "focused:focused"}));
  log.clear();
  TEvent b = TEvent::Broadcast(cmCommandSetChanged);
  group.HandleEvent(b);
  EXPECT_EQ(log, (std::vector<std::string>{"post:focused", "focused:focused", "pre:focused"}));
}

// A dialog whose button opens a second dialog from its handler.
class TOuter : public TDialog {
 public:
  using TDialog::TDialog;
  uint16_t inner = 0;
  // The button's command comes back as an event that the base class leaves alone. It is cleared
  // before the nested box runs, and only the answer cmNo ends this dialog, with 2002 as its
  // result; any other answer leaves it open.
  void HandleEvent(TEvent& event) override {
    TDialog::HandleEvent(event);
    if (event.What == evCommand && event.Message.Command == 2001) {
      ClearEvent(event);
      inner = WideMessageBox("\x03Вложенный?", nullptr, 0x0300);
      if (inner == cmNo) EndModal(2002);
    }
  }
};

TEST(Modal, NestedRunsAndEndModalAndNothingBehindReacts) {
  TAppFixture f;
  auto* window = new TWindow(TRect(0, 0, 30, 10), "Окно", 1);
  TProgram::Desktop->Insert(window);
  TOuter outer(TRect(20, 5, 60, 15), "Внешний");
  auto* open = new TButton(TRect(2, 2, 16, 4), "~О~ткрыть", 2001, bfDefault);
  outer.Insert(open);
  TScript script(f.Term);
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(TView::TheTopView, &outer);
    // A click on the window behind does nothing while the dialog runs.
    t.PushClick({3, 3});
    t.PushKey(kbEnter);  // opens the box
  });
  // This step runs inside the nested box's loop, itself inside the outer dialog's handler, so the
  // top view is now the box.
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_NE(TView::TheTopView, &outer);
    EXPECT_EQ(TProgram::Desktop->Current, TView::TheTopView);
    // Tab leaves the first button for the second, so that Enter answers cmNo.
    t.PushKey(kbTab);
    t.PushKey(kbEnter);  // "Нет": the outer dialog ends with its own command
  });
  EXPECT_EQ(TProgram::Desktop->ExecView(&outer), 2002);
  EXPECT_EQ(outer.inner, cmNo);
  // The dialog lives on the stack, so it must have no owner left when the test returns.
  EXPECT_EQ(outer.Owner, nullptr);  // taken out again
  EXPECT_EQ(TView::TheTopView, nullptr);
  EXPECT_EQ(TProgram::Desktop->Current, window);
  EXPECT_TRUE(window->State & sfActive);
  EXPECT_EQ(outer.State & sfModal, 0);
}

TEST(Modal, ExecuteDialogTransfersDataAndDeletes) {
  TAppFixture f;
  auto* dialog = new TDialog(TRect(0, 0, 40, 8), "D");
  auto* line = new TInputLine(TRect(2, 2, 12, 3), 5);
  dialog->Insert(line);
  dialog->Insert(new TButton(TRect(2, 5, 12, 7), "OK", cmOK, bfDefault));
  dialog->SelectNext(false);
  // The record is a length byte followed by room for 5 characters, the limit given to the input
  // line: 2, 'a', 'b' reads as "ab".
  uint8_t record[6] = {2, 'a', 'b', 0, 0, 0};
  // End drops the selection made on entering the field; otherwise the typed c would replace "ab"
  // instead of making "abc" with length 3.
  f.Term.PushKey(kbEnd);
  f.Term.PushText("c");
  f.Term.PushKey(kbEnter);
  EXPECT_EQ(f.App->ExecuteDialog(dialog, record), cmOK);
  EXPECT_EQ(record[0], 3);
  EXPECT_EQ(record[3], 'c');
  // Cancelled: the record stays.
  dialog = new TDialog(TRect(0, 0, 40, 8), "D");
  dialog->Insert(new TInputLine(TRect(2, 2, 12, 3), 5));
  f.Term.PushText("zz");
  f.Term.PushKey(kbEsc);
  // The typed "zz" is in the field, but on cmCancel it is not copied back.
  EXPECT_EQ(f.App->ExecuteDialog(dialog, record), cmCancel);
  EXPECT_EQ(record[0], 3);
}

class TTracked : public TDialog {
 public:
  // The flag is a reference to the caller's variable, so the test can read it after the object is
  // gone; the variable must outlive the dialog.
  TTracked(bool valid, bool& deleted)
      : TDialog(TRect(0, 0, 20, 6), ""), valid_(valid), deleted_(deleted) {}
  ~TTracked() override { deleted_ = true; }
  // ValidView asks with cmValid, and that question alone gets the canned answer.
  bool Valid(uint16_t command) override {
    return command == cmValid ? valid_ : TDialog::Valid(command);
  }

 private:
  bool valid_;
  bool& deleted_;
};

TEST(Program, ValidViewRefusesInvalidViewsAndLowMemory) {
  TAppFixture f;
  bool deleted = false;
  auto* ok = new TTracked(true, deleted);
  EXPECT_EQ(f.App->ValidView(ok), ok);
  EXPECT_FALSE(deleted);
  // An accepted view still belongs to the caller, so the test deletes it; a refused one has
  // already been deleted by ValidView.
  delete ok;
  deleted = false;
  EXPECT_EQ(f.App->ValidView(new TTracked(false, deleted)), nullptr);
  EXPECT_TRUE(deleted);
  // Low memory: deleted, and the framework says so in a box.
  deleted = false;
  f.App->LowMemoryFlag = true;
  bool boxShown = false;
  TScript script(f.Term);
  script.Then([&](TVirtualTerminal& t) {
    boxShown = t.Find("Not enough memory").Y > 0;
    t.PushKey(kbEnter);
  });
  // The second step answers another memory box, the one raised by ExecuteDialog at the end while
  // the flag is still set.
  script.Then([&](TVirtualTerminal& t) { t.PushKey(kbEnter); });
  // The dialog itself would pass as valid, so the refusal comes from the memory flag.
  EXPECT_EQ(f.App->ValidView(new TTracked(true, deleted)), nullptr);
  EXPECT_TRUE(deleted);
  EXPECT_TRUE(boxShown);
  EXPECT_EQ(f.App->ExecuteDialog(new TDialog(TRect(0, 0, 20, 6), ""), nullptr), cmCancel);
}

TEST(Windows, TopSelectDragCloseAndNumbers) {
  TAppFixture f;
  auto* one = new TWindow(TRect(0, 0, 30, 10), "Первое", 1);
  auto* two = new TWindow(TRect(10, 4, 50, 14), "Второе", 2);
  TProgram::Desktop->Insert(one);
  TProgram::Desktop->Insert(two);
  EXPECT_EQ(TProgram::Desktop->Current, two);
  EXPECT_TRUE(TView::CommandEnabled(cmClose));
  TScript script(f.Term);
  script.Then([&](TVirtualTerminal& t) {
    // The inactive window has a single line frame, the active one a double line and its number.
    EXPECT_EQ(t.Text(0, 1, 1), "┌");
    EXPECT_EQ(t.Text(10, 5, 1), "╔");
    // The window is 40 wide from column 10 and its number stands 7 columns before the right edge,
    // at column 43.
    EXPECT_EQ(t.Text(10 + 40 - 7, 5, 1), "2");
    t.PushClick({2, 3});  // a click on the window below brings it up
  });
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(TProgram::Desktop->Current, one);
    EXPECT_EQ(TProgram::Desktop->Last(), one);
    EXPECT_EQ(t.Text(0, 1, 1), "╔");
    // Dragging by the top line moves it.
    t.PushDrag({12, 1}, {20, 6});
  });
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(one->Origin, TPoint(8, 5));
    // Not above the desktop's top.
    t.PushDrag({20, 6}, {20, 0});
  });
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(one->Origin.Y, 0);
    t.PushAlt(U'2');  // Alt+number selects window 2
  });
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(TProgram::Desktop->Current, two);
    // The icon takes the third to fifth cells of the top line, columns 12 to 14, and the line is
    // on screen row 5.
    t.PushClick({13, 5});  // its close icon
  });
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(ViewsOf<TWindow>(TProgram::Desktop).size(), 1u);
    EXPECT_EQ(TProgram::Desktop->Current, one);
    t.PushKey(kbAltX);
  });
  f.App->Run();
  // The checks sit inside the steps, so a step that never ran would pass unnoticed without this
  // count.
  EXPECT_EQ(script.Done(), 6u);
}

TEST(Screen, ResizeFollowsAndSmallScreensClip) {
  TAppFixture f;
  TDialog dialog(TRect(0, 0, 72, 23), "ДИАЛОГОВОЕ ОКНО");
  auto* line = new TInputLine(TRect(21, 2, 70, 3), 50);
  dialog.Insert(line);
  dialog.Insert(new TButton(TRect(10, 21, 27, 23), " ~1~ Продолжить", cmOK, bfDefault));
  dialog.SelectNext(false);
  TScript script(f.Term);
  script.Then([&](TVirtualTerminal& t) { t.PushResize(40, 12); });
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(t.Size(), TPoint(40, 12));
    // Of the 12 rows the menu bar keeps the first and the status line the last, which leaves rows
    // 1 to 10.
    EXPECT_EQ(TProgram::Desktop->GetBounds(), TRect(0, 1, 40, 11));
    EXPECT_EQ(TProgram::StatusLine->Origin, TPoint(0, 11));
    EXPECT_EQ(TextLeft(t.Row(11), 12), " Alt-X Выход");
    EXPECT_EQ(t.Text(0, 1, 3), "╔═[");
    // The field starts at column 21 and its text one column in; dialog row 2 is screen row 3.
    EXPECT_EQ(t.CursorPos(), TPoint(22, 3));
    t.PushText("typing still works");
    t.PushResize(80, 25);
  });
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(TProgram::Desktop->GetBounds(), TRect(0, 1, 80, 24));
    EXPECT_NE(t.Row(24).find("Alt-X"), std::string::npos);
    // Degenerate sizes leave no room between bar and status line. They must pass without
    // disturbing the dialog, as the next step finds its bounds unchanged.
    t.PushResize(1, 1);
    t.PushResize(0, 0);
    t.PushResize(80, 25);
  });
  script.Then([&](TVirtualTerminal& t) {
    // The dialog was clipped, not shrunk: it is whole again, and its button takes a click.
    EXPECT_EQ(dialog.GetBounds(), TRect(0, 0, 72, 23));
    EXPECT_EQ(t.Text(0, 23, 1), "╚");
    t.PushClick({12, 22});
  });
  EXPECT_EQ(TProgram::Desktop->ExecView(&dialog), cmOK);
  EXPECT_EQ(line->GetText(), "typing still works");
}

TEST(Screen, CentredDialogOpenedOnASmallTerminalIsCentredAgainWhenItGrows) {
  TAppFixture f(40, 12);
  TDialog dialog(TRect(0, 0, 75, 22), "ДИАЛОГОВОЕ ОКНО");
  dialog.Options |= ofCentered;
  dialog.Insert(new TButton(TRect(51, 20, 66, 22), " ~2~-я кнопка", cmYes, bfDefault));
  TScript script(f.Term);
  script.Then([&](TVirtualTerminal& t) {
    // (40 - 75) / 2 and (10 - 22) / 2 on the 40x10 desktop: the close icon is off the screen.
    EXPECT_EQ(dialog.Origin, TPoint(-17, -6));
    t.PushResize(80, 25);
  });
  script.Then([&](TVirtualTerminal& t) {
    // On the 80x23 desktop the origin becomes (80 - 75) / 2 = 2 and (23 - 22) / 2 = 0.
    EXPECT_EQ(dialog.GetBounds(), TRect(2, 0, 77, 22));
    EXPECT_EQ(t.Text(2, 1, 5), "╔═[■]");
    t.PushClick({4, 1});  // the close icon
  });
  EXPECT_EQ(TProgram::Desktop->ExecView(&dialog), cmCancel);
  EXPECT_EQ(script.Done(), 2u);
}

// Records the mouse events it is given.
class TMouseProbe : public TView {
 public:
  explicit TMouseProbe(const TRect& r) : TView(r) {
    // Auto-repeat, release and wheel events are added to the mask so that the view is sent them.
    EventMask |= evMouseAuto | evMouseUp | evMouseWheel;
  }
  std::vector<TEvent> seen;
  void HandleEvent(TEvent& event) override {
    if (event.What & evMouse) {
      seen.push_back(event);
      // After a press the probe pulls events itself through MouseEvent until the button is
      // released, and then stores the event that ended the loop. A press, its repeats and its
      // release are therefore all handled in one call.
      if (event.What == evMouseDown) {
        while (MouseEvent(event, evMouseAuto | evMouseMove)) seen.push_back(event);
        seen.push_back(event);
      }
      ClearEvent(event);
    }
  }
};

TEST(Mouse, DoubleClicksAutoRepeatAndWheel) {
  TAppFixture f;
  auto* probe = new TMouseProbe(TRect(0, 0, 20, 5));
  TProgram::Desktop->Insert(probe);
  f.Term.PushClick({3, 3});
  f.Term.PushClick({3, 3});
  // Just over the double-click time, so the third click at the same place counts as a single one.
  f.Term.PushWait(TProgram::DoubleDelayMs + 10);
  f.Term.PushClick({3, 3});
  f.Term.PushMouseDown({4, 3});
  // The first repeat comes after RepeatDelayMs and the next ones every AutoRepeatMs, which makes
  // about four. The check allows 3 to 5.
  f.Term.PushWait(TProgram::RepeatDelayMs + 3 * TProgram::AutoRepeatMs + 5);
  f.Term.PushMouseUp({4, 3});
  f.Term.PushWheel({5, 2}, false);
  f.Term.PushKey(kbAltX);
  f.App->Run();
  std::vector<uint8_t> downFlags;
  int autos = 0, wheels = 0;
  for (const TEvent& e : probe->seen) {
    if (e.What == evMouseDown) downFlags.push_back(e.Mouse.EventFlags & meDoubleClick);
    if (e.What == evMouseAuto) ++autos;
    if (e.What == evMouseWheel) {
      ++wheels;
      EXPECT_EQ(e.Mouse.Wheel, mwDown);
    }
  }
  // Four presses: a click, its double, one after the pause, and the held press at another column,
  // which is no double click either.
  EXPECT_EQ(downFlags, (std::vector<uint8_t>{0, meDoubleClick, 0, 0}));
  EXPECT_GE(autos, 3);
  EXPECT_LE(autos, 5);
  EXPECT_EQ(wheels, 1);
}

class TIdleCounter : public TApplication {
 public:
  using TApplication::TApplication;
  int idles = 0;
  std::vector<long> timers;
  void Idle() override {
    ++idles;
    TApplication::Idle();
  }
  void HandleEvent(TEvent& event) override {
    // The timer id travels in InfoLong and is stored before the base class handles the event.
    if (event.What == evBroadcast && event.Message.Command == cmTimerExpired)
      timers.push_back(event.Message.InfoLong);
    TApplication::HandleEvent(event);
  }
};

TEST(Idle, WaitsTimeOutAtTheNextSecondAndTimersFire) {
  TVirtualTerminal term(80, 25);
  TIdleCounter app(&term);
  // Within 3000 ms the one-shot timer fires at 1500, and the periodic one at 700, 1400, 2100 and
  // 2800, hence the counts 1 and 4. The third is removed before the loop starts.
  long once = app.SetTimer(1500);
  long periodic = app.SetTimer(700, 700);
  long killed = app.SetTimer(100);
  app.KillTimer(killed);
  term.PushWait(3000);
  term.PushKey(kbAltX);
  app.Run();
  // 3000 ms of idling in steps that end at whole seconds and at timers: several idle passes.
  EXPECT_GE(app.idles, 6);
  EXPECT_EQ(std::count(app.timers.begin(), app.timers.end(), once), 1);
  EXPECT_EQ(std::count(app.timers.begin(), app.timers.end(), periodic), 4);
  EXPECT_EQ(std::count(app.timers.begin(), app.timers.end(), killed), 0);
}

TEST(Screen, CursorHiddenWhenCoveredAndRedrawOnlyWhenAsked) {
  TAppFixture f;
  auto* window = new TDialog(TRect(0, 0, 40, 8), "Окно");
  auto* line = new TInputLine(TRect(2, 2, 20, 3), 10);
  window->Insert(line);
  TProgram::Desktop->Insert(window);
  TScript script(f.Term);
  int writes = 0;
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(t.CursorShape(), TCursorShape::Normal);
    EXPECT_EQ(t.CursorPos(), line->MakeGlobal({1, 0}));
    // Another window over the cursor, not taking the focus.
    auto* cover = new TWindow(TRect(1, 1, 30, 6), "Над", 0);
    // Clearing the bit before the insertion keeps the focus on the input line. The cursor then has
    // an owner but is covered, which is the state under test.
    cover->Options &= uint16_t(~ofSelectable);
    TProgram::Desktop->Insert(cover);
    t.PushWait(10);
  });
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(t.CursorShape(), TCursorShape::Hidden);
    // The write count is a baseline taken once the covering window has been painted; the next step
    // expects the same number after two seconds of idling.
    writes = t.WriteCount();
    t.PushWait(2000);  // idle passes with nothing changed write nothing
  });
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(t.WriteCount(), writes);
    t.PushKey(kbIns);  // overwrite mode: a block cursor
    t.PushKey(kbAltX);
  });
  f.App->Run();
}

TEST(ScrollBar, ArrowsPagesThumbAndWheelMoveTheScroller) {
  TAppFixture f;
  auto* window = new TWindow(TRect(0, 0, 40, 12), "Текст", 1);
  TScrollBar* v = window->StandardScrollBar(sbVertical | sbHandleKeyboard);
  TScrollBar* h = window->StandardScrollBar(sbHorizontal);
  // The bars lie on the window's frame: the vertical one in the last column, the horizontal one in
  // the bottom row, both clear of the corners.
  EXPECT_EQ(v->GetBounds(), TRect(39, 1, 40, 11));
  EXPECT_EQ(h->GetBounds(), TRect(2, 11, 38, 12));
  auto* scroller = new TScroller(TRect(1, 1, 39, 11), h, v);
  window->Insert(scroller);
  scroller->SetLimit(100, 50);
  TProgram::Desktop->Insert(window);
  // The view shows 10 of 50 lines, so the last scroll position is 50 - 10 = 40, and a page is 10 -
  // 1 = 9 lines.
  EXPECT_EQ(v->MaxVal, 40);
  EXPECT_EQ(v->PgStep, 9);
  TPoint top = v->MakeGlobal({0, 0});
  TScript script(f.Term);
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(t.CharAt(top.X, top.Y), U'▲');
    EXPECT_EQ(t.CharAt(top.X, top.Y + 1), U'■');
    t.PushClick({top.X, top.Y + 9});  // down arrow
    t.PushClick({top.X, top.Y + 9});
  });
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(scroller->Delta, TPoint(0, 2));
    // A page of 9 lines from position 2 leads to 11.
    t.PushClick({top.X, top.Y + 7});  // page down, below the thumb
  });
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(scroller->Delta.Y, 11);
    t.PushKey(kbDown);  // the keyboard through the scroll bar
    // Down adds one line and a wheel notch three: 11 + 1 + 3 = 15.
    t.PushWheel({10, 5}, false);
  });
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(scroller->Delta.Y, 15);
    // MakeLocal of the bar's own corner gives 0, so the grab is at row 4 of the bar, where the
    // thumb stands for the value 15. Row 8 is the last one above the down arrow and means 40.
    t.PushDrag({top.X, top.Y + v->MakeLocal({top.X, top.Y}).Y + 4},
               {top.X, top.Y + 8});  // the thumb to the end
  });
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(v->Value, 40);
    EXPECT_EQ(t.CharAt(top.X, top.Y + 8), U'■');
    t.PushKey(kbAltX);
  });
  f.App->Run();
  EXPECT_EQ(script.Done(), 5u);
}

TEST(History, RecordedOnLeavingAndPickedFromTheList) {
  TDialogFixture f;
  // The history lists are shared by the whole process, so entries of earlier tests have to go
  // first.
  ClearHistory();
  f.Make(TRect(0, 0, 60, 14));
  auto* line = f.Add(new TInputLine(TRect(3, 2, 30, 3), 40));
  auto* history = f.Add(new THistory(TRect(30, 2, 33, 3), line, 100));
  auto* other = f.Add(new TInputLine(TRect(3, 5, 30, 6), 40));
  f.Add(new TButton(TRect(3, 10, 15, 12), "OK", cmOK, bfDefault));
  (void)history;
  (void)other;
  f.dialog->SelectNext(false);
  f.Term.PushText("первый");
  f.Term.PushKey(kbTab);  // leaving records it
  f.Term.PushKey(kbShiftTab);
  // Coming back selects the field's text, so typing replaces "первый" instead of adding to it.
  f.Term.PushText("второй");
  f.Term.PushKey(kbDown);  // opens the list: newest first
  // Opening the list has recorded "второй" too, as the newest entry on top; one step down is
  // "первый".
  f.Term.PushKey(kbDown);
  f.Term.PushKey(kbEnter);  // picks "первый"
  f.Term.PushKey(kbEnter);
  EXPECT_EQ(f.Run(), cmOK);
  EXPECT_EQ(line->GetText(), "первый");
  EXPECT_EQ(HistoryCount(100), 2);
  // Pressing OK recorded the picked entry again: it moved to the end.
  EXPECT_EQ(HistoryStr(100, 0), "второй");
  EXPECT_EQ(HistoryStr(100, 1), "первый");
  // Adding a text that is already there moves it to the end, so the count does not grow by a
  // duplicate.
  HistoryAdd(100, "второй");
  EXPECT_EQ(HistoryStr(100, 1), "второй");
  for (int i = 0; i < 40; ++i) HistoryAdd(101, std::to_string(i));
  EXPECT_EQ(HistoryCount(101), HistoryLimit);
  // Forty entries "0" to "39" were added and the oldest dropped: with "8" now first, 32 remain.
  EXPECT_EQ(HistoryStr(101, 0), "8");
}

TEST(ListBox, KeysMouseAndSelection) {
  TDialogFixture f;
  f.Make(TRect(0, 0, 40, 12));
  auto* bar = f.Add(new TScrollBar(TRect(30, 1, 31, 6)));
  auto* list = f.Add(new TListBox(TRect(2, 1, 30, 6), 1, bar));
  std::vector<std::string> items;
  for (int i = 0; i < 12; ++i) items.push_back("элемент " + std::to_string(i));
  list->NewList(items);
  int selected = -1;
  TScript script(f.Term);
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(t.Text(2, 2, 10), " элемент 0");
    // The list shows 5 rows: a page takes the focus from 0 to 5 and Down to 6. Item 6 on the last
    // row puts item 2 on top.
    t.PushKey(kbPgDn);
    t.PushKey(kbDown);
  });
  script.Then([&](TVirtualTerminal& t) {
    EXPECT_EQ(list->Focused, 6);
    EXPECT_EQ(list->TopItem, 2);
    EXPECT_EQ(bar->Value, 6);
    // Row 0 of the list now holds item 2, so that is what the two clicks focus.
    t.PushClick(TDialogFixture::At(list, 4, 0));
    t.PushClick(TDialogFixture::At(list, 4, 0));  // a double click selects
  });
  script.Then([&](TVirtualTerminal& t) {
    // Copied here because Ctrl-PgDn below moves the focus on to item 11, with 12 - 5 = 7 on top.
    selected = list->Focused;
    t.PushKey(kbCtrlPgDn);
    t.PushKey(kbEsc);
  });
  f.Run();
  EXPECT_EQ(selected, 2);
  EXPECT_EQ(list->Focused, 11);
  EXPECT_EQ(list->TopItem, 7);
}

}  // namespace

namespace {

TEST(Desktop, TileAndCascadeTheTileableWindows) {
  TAppFixture f;
  std::vector<TWindow*> windows;
  for (int i = 0; i < 4; ++i) {
    auto* w = new TWindow(TRect(0, 0, 20, 8), "Окно", int16_t(i + 1));
    w->Options |= ofTileable;
    TProgram::Desktop->Insert(w);
    windows.push_back(w);
  }
  // This window lacks ofTileable, so both arrangements must leave its bounds alone.
  auto* fixed = new TWindow(TRect(5, 5, 25, 12), "Своё место", 0);
  TProgram::Desktop->Insert(fixed);
  TProgram::Desktop->Tile(TProgram::Desktop->GetExtent());
  // 80x23 in two columns and two rows; every cell of the desktop covered once.
  EXPECT_EQ(windows[0]->GetBounds(), TRect(0, 0, 40, 11));
  EXPECT_EQ(windows[1]->GetBounds(), TRect(40, 0, 80, 11));
  // The 23 rows do not halve evenly: the upper windows get 11 and the lower ones 12.
  EXPECT_EQ(windows[2]->GetBounds(), TRect(0, 11, 40, 23));
  EXPECT_EQ(windows[3]->GetBounds(), TRect(40, 11, 80, 23));
  EXPECT_EQ(fixed->GetBounds(), TRect(5, 5, 25, 12));
  TProgram::Desktop->Cascade(TProgram::Desktop->GetExtent());
  // In a cascade each window starts one cell further right and down than the one before, and all
  // reach the lower right corner.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(windows[size_t(i)]->GetBounds(), TRect(i, i, 80, 23));
}

}  // namespace
