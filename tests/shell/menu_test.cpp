// The menu bar, its submenus and the status line of the complex, as the student sees and uses
// them: texts, shortcut labels, hot digits, keys and help contexts.
#include <algorithm>
#include <utility>

#include "base/cp866.h"
#include "framework/menu_box.h"
#include "shell/hint_status_line.h"
#include "shell/shell_commands.h"
#include "shell_fixture.h"

namespace {

// Records the complex's commands (and quitting) instead of carrying them out.
class TRecordingApp : public TComplexApp {
 public:
  using TComplexApp::TComplexApp;
  // Kept in the order the commands arrived, so a test can compare the sequence as well as the set.
  std::vector<uint16_t> Commands;
  // A recorded command is cleared before the base class can see it, so no program starts and
  // quitting leaves the test's application alive. cmQuit is tested by name beside the range above
  // 1000. Other events, the menu keys among them, go on to TComplexApp, which is why the real
  // menus still turn keys into commands here.
  void HandleEvent(TEvent& event) override {
    if (event.What == evCommand &&
        (event.Message.Command > 1000 || event.Message.Command == cmQuit)) {
      Commands.push_back(event.Message.Command);
      ClearEvent(event);
      return;
    }
    TComplexApp::HandleEvent(event);
  }
};

// One expected row of a dropdown. An empty Label means that no shortcut text is looked for.
struct TItem {
  std::string Text;  // empty: a separator line
  std::string Label;
  uint16_t Command;
  uint16_t HelpCtx;
};

// The zeros are placeholders: the tests skip rows with empty text before they look at Command or
// HelpCtx.
const TItem kLine{"", "", 0, 0};

std::vector<TItem> ProgramItems(const std::string& newLabel, uint16_t newCommand, uint16_t newHelp,
                                uint16_t oldCommand, uint16_t oldHelp,
                                const std::string& instrLabel, uint16_t instrCommand,
                                bool diagrams = false) {
  std::vector<TItem> items = {{"~1~ С новыми данными ...", newLabel, newCommand, newHelp},
                              {"~2~ Со старыми данными...", "", oldCommand, oldHelp},
                              kLine,
                              {"~3~ Просмотр результатов  ...", "F6", cmViewResults, 1061},
                              {"~4~ Печать  результатов...", "F5", cmPrintResults, 1058},
                              kLine,
                              {"~5~ Инструкция ", instrLabel, instrCommand, 1062},
                              kLine,
                              {"~6~ Выxод", "Alt-X", cmQuit, 1060}};
  // The programs that draw diagrams offer those of a data file, last, so that the digits
  // follow the places.
  if (diagrams) {
    items.push_back(kLine);
    items.push_back({"~7~ Эпюры по файлу данных...", "", cmDiagramsOfFile, hcDiagramsItem});
  }
  return items;
}

struct TSubmenu {
  std::string Title;
  uint16_t HelpCtx;
  std::vector<TItem> Items;
};

// The order is part of the expectation: entry m is the menu opened by Alt and the digit m + 1, and
// the bar must list the titles in the same sequence. The table is built on the first call and then
// shared, so references into it stay valid for the steps of a script.
const std::vector<TSubmenu>& Submenus() {
  static const std::vector<TSubmenu> menus = {
      {"~1~ Сервис",
       1051,
       {{"~1~ Справка", "", cmAbout, 1052},
        {"~2~ Каталог программ", "", cmCatalogue, 1065},
        {"~3~ Диалоговые окна", "", cmTutorial, 1066},
        {"~4~ Правила ", "F7", cmRules, 1053},
        kLine,
        {"~5~ Сменить каталог...", "", cmChangeDir, 1059},
        kLine,
        {"~4~ Калькулятор", "", cmCalculator, 1054}}},
      {"~2~ Арка", 1055,
       ProgramItems("F4", cmArchNew, 1057, cmArchOld, 1056, "F8", cmArchInstr, true)},
      {"~3~ Метод сил", 1064,
       ProgramItems("F3", cmForceNew, 1057, cmForceOld, 1056, "F9", cmForceInstr)},
      {"~4~ Метод перемещений", 1065,
       ProgramItems("", cmDisplNew, 1066, cmDisplOld, 1067, "", cmDisplInstr)},
      {"~5~ Устойчивость", 1065,
       ProgramItems("", cmStabilityNew, 1057, cmStabilityOld, 1056, "", cmStabilityInstr, true)},
  };
  return menus;
}

class MenuTest : public TShellTest {
 protected:
  MenuTest() {
    for (const TProgramScreen* program : ComplexPrograms()) UseFake(*program, Program);
    Recorder = &MakeApp<TRecordingApp>();
  }
  // Handles the events of the keys queued (and of the steps) until the end of the script.
  void Pump(std::vector<TStep> steps = {}) {
    steps.push_back([this] { Term.PushKey(kbF12); });
    Script(std::move(steps));
    for (;;) {
      TEvent event;
      App->GetEvent(event);
      if (event.What == evKeyDown && event.KeyDown.KeyCode == kbF12) break;
      App->HandleEvent(event);
    }
    ExpectScriptDone();
  }
  std::vector<uint16_t> Take() { return std::exchange(Recorder->Commands, {}); }

  TFakeProgram Program;
  // Must be set again whenever a test makes another application, since Take() reads through it.
  TRecordingApp* Recorder = nullptr;
};

TEST_F(MenuTest, TheMenuBarShowsTheFiveMenusWithTheirHotDigits) {
  App->Redraw();
  const std::string row = Term.Row(0);
  size_t at = 0;
  const TMenuItem* item = TProgram::MenuBar->Menu->Items;
  for (const TSubmenu& menu : Submenus()) {
    SCOPED_TRACE(menu.Title);
    const std::string shown = StripTildes(menu.Title);
    // The search resumes at the previous match, so the titles must appear from left to right in
    // the expected order.
    at = row.find(shown, at);
    ASSERT_NE(at, std::string::npos) << row;
    // The digit is drawn in the shortcut colour, the rest in the normal one.
    const int x = int(Utf8Length(row.substr(0, at)));
    // x counts characters, not bytes, because Cyrillic letters take two bytes each in UTF-8. In "1
    // Сервис" x is the digit, x + 1 the blank and x + 2 the first letter.
    EXPECT_NE(Term.AttrAt(x, 0), Term.AttrAt(x + 2, 0));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Name, menu.Title);
    EXPECT_EQ(item->HelpCtx, menu.HelpCtx);
    item = item->Next;
  }
  // The list must end together with the table: a further menu on the bar would fail here.
  EXPECT_EQ(item, nullptr);
}

TEST_F(MenuTest, EverySubmenuShowsItsItemsLabelsAndHelpContexts) {
  for (size_t m = 0; m < Submenus().size(); ++m) {
    const TSubmenu& menu = Submenus()[m];
    SCOPED_TRACE(menu.Title);
    Term.PushAlt(char32_t(U'1' + m));
    // The first look at the screen, then Down walks the items, skipping the lines; each one
    // carries its help context.
    std::vector<TStep> steps;
    auto look = [&] {
      ASSERT_NE(dynamic_cast<TMenuBox*>(Top()), nullptr) << Term.Dump();
      const TPoint first = Term.Find(StripTildes(menu.Items[0].Text));
      ASSERT_GE(first.X, 0) << Term.Dump();
      // Row i of the table is expected i rows below the first item, so a missing or misplaced
      // separator shifts the rows after it and fails too.
      for (size_t i = 0; i < menu.Items.size(); ++i) {
        const TItem& item = menu.Items[i];
        const std::string row = Term.Row(first.Y + int(i));
        if (item.Text.empty()) {
          EXPECT_NE(row.find("───"), std::string::npos) << row;
          continue;
        }
        const size_t text = row.find(StripTildes(item.Text));
        EXPECT_NE(text, std::string::npos) << row;
        if (!item.Label.empty()) {
          // The search starts at the item's text, and the blank after the label keeps a longer
          // label that begins alike from matching.
          EXPECT_NE(row.find(item.Label + " ", text), std::string::npos) << row;
        }
      }
    };
    for (const TItem& item : menu.Items) {
      if (item.Text.empty()) continue;
      // Fixed while the steps are being built and captured by value; when the step runs, the
      // vector is no longer empty.
      const bool first = steps.empty();
      // Each step checks the current item and then queues Down for the next step. The service menu
      // has 8 rows, 2 of them lines, which makes 6 such steps.
      steps.push_back([&, first] {
        if (first) look();
        EXPECT_EQ(Top()->GetHelpCtx(), item.HelpCtx) << item.Text;
        Term.PushKey(kbDown);
      });
    }
    // Esc closes the box, a second one leaves the menu bar.
    steps.push_back([&] {
      Term.PushKey(kbEsc);
      Term.PushKey(kbEsc);
    });
    Pump(steps);
  }
  // Walking through the menus and leaving them with Esc must choose nothing.
  EXPECT_TRUE(Take().empty());
}

TEST_F(MenuTest, TheHotDigitsChooseTheItems) {
  // In the service menu the digit 4 is the rules' and the calculator's: the rules win.
  for (size_t m = 0; m < Submenus().size(); ++m) {
    const TSubmenu& menu = Submenus()[m];
    SCOPED_TRACE(menu.Title);
    std::vector<uint16_t> expected;
    std::vector<char32_t> taken;
    for (const TItem& item : menu.Items) {
      if (item.Text.empty()) continue;
      const char32_t digit = HotKeyOf(item.Text);
      // A digit met before belongs to the earlier item, so the later one is not tried. For the
      // service menu the digits 1 to 5 remain, and the calculator's second 4 is skipped.
      if (std::find(taken.begin(), taken.end(), digit) != taken.end()) continue;
      taken.push_back(digit);
      // The menu is opened afresh for each digit, as choosing an item closes it.
      Term.PushAlt(char32_t(U'1' + m));
      Term.PushKey(kbChar, digit);
      expected.push_back(item.Command);
    }
    Pump();
    EXPECT_EQ(Take(), expected);
  }
  // The calculator is reached with the arrows.
  Term.PushAlt(U'1');
  // End goes to the last item, which is the calculator.
  Term.PushKey(kbEnd);
  Term.PushKey(kbEnter);
  Pump();
  EXPECT_EQ(Take(), std::vector<uint16_t>{cmCalculator});
}

TEST_F(MenuTest, KeysWorkFromTheDesktopWithoutOpeningAMenu) {
  const struct {
    uint16_t Key;
    uint16_t Command;
  } keys[] = {{kbF3, cmForceNew},    {kbF4, cmArchNew}, {kbF5, cmPrintResults},
              {kbF6, cmViewResults}, {kbF7, cmRules},   {kbF8, cmArchInstr},
              {kbF9, cmForceInstr},  {kbAltX, cmQuit}};
  std::vector<uint16_t> expected;
  for (const auto& k : keys) {
    Term.PushKey(k.Key);
    expected.push_back(k.Command);
  }
  Pump();
  EXPECT_EQ(Take(), expected);
}

// The status line while a view of the help context has the focus.
class StatusLineTest : public TShellTest {
 protected:
  StatusLineTest() { MakeApp(); }
  // The status line as it stands while an input line of that help context has the focus.
  std::string RowWithFocusAt(uint16_t helpCtx) {
    auto* dialog = new TDialog(TRect(0, 0, 40, 8), "Поле");
    auto* input = new TInputLine(TRect(2, 2, 30, 3), 20);
    input->HelpCtx = helpCtx;
    dialog->Insert(input);
    std::string row;
    Script({[&] {
      // The first 71 cells of the bottom row; the free-memory gadget stands to the right of them.
      row = Term.Text(0, 24, 71);
      Escape();
    }});
    TProgram::Desktop->ExecView(dialog);
    ExpectScriptDone();
    delete dialog;
    return row;
  }
  // An item is shown without its tildes and with one blank on either side.
  static std::string Item(const std::string& text) { return " " + StripTildes(text) + " "; }
  static std::string FullSet() {
    return Item("~F1~Помощь") + Item("~F10~Меню") + Item("~F4~ZEBR") + Item("~F3~KVINT") +
           Item("~F2~Закрыть") + Item("~F5~Печать") + Item("~Alt-X~Выход");
  }
};

TEST_F(StatusLineTest, ThreeDefinitionsAndTheHint) {
  const std::string helpOnly = Item("~F1~ Помощь");
  const std::string withHint = helpOnly + "│ " + "Tab/Shift-Tab - перемещение вниз/вверх ";
  // The contexts sit on both sides of each border: 1120 and 1121, 1357 and 1358, 1359 and 1360.
  const struct {
    uint16_t HelpCtx;
    std::string Shown;
  } cases[] = {
      {0, FullSet()},   {1120, FullSet()}, {1121, withHint}, {1139, withHint},  {1164, withHint},
      {1357, withHint}, {1358, helpOnly},  {1359, helpOnly}, {1360, FullSet()}, {65535, FullSet()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.HelpCtx);
    // Nothing else up to the free-memory gadget.
    std::string expected = c.Shown;
    // Padded by characters up to 71 cells, so leftovers of a longer line would show. The help item
    // alone takes 11 cells and gets 60 blanks; the full set takes 69 and gets 2.
    expected += std::string(71 - Utf8Length(c.Shown), ' ');
    EXPECT_EQ(RowWithFocusAt(c.HelpCtx), expected);
  }
  EXPECT_EQ(THintStatusLine(TRect(0, 0, 80, 1), nullptr).Hint(1357),
            "Tab/Shift-Tab - перемещение вниз/вверх ");
}

}  // namespace
