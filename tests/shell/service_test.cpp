// The windows of the service menu: the information window, the catalogue, the change of
// directory, the calculator and the tutorial.
#include "base/cp866.h"
#include "framework/calculator.h"
#include "framework/chdir_dialog.h"
#include "shell/shell_commands.h"
#include "shell_fixture.h"

namespace {

class ServiceTest : public TShellTest {
 protected:
  ServiceTest() { MakeApp(); }
  struct TShown {
    TRect Bounds;
    std::vector<TRect> Texts;
    TRect Button;
    std::string ButtonTitle;
    std::vector<std::string> Rows;
  };
  // Opens the window of the command, records it, and closes it with the keys or a click.
  TShown Open(uint16_t command, const std::function<void(const TShown&)>& close) {
    TShown shown;
    Command(command, {[&] {
              auto* dialog = dynamic_cast<TDialog*>(Top());
              ASSERT_NE(dialog, nullptr);
              shown.Bounds = dialog->GetBounds();
              for (TView* v : dialog->Subviews()) {
                if (dynamic_cast<TStaticText*>(v)) shown.Texts.push_back(v->GetBounds());
                if (auto* b = dynamic_cast<TButton*>(v)) {
                  shown.Button = b->GetBounds();
                  shown.ButtonTitle = b->Title;
                  EXPECT_EQ(b->Command, cmOK);
                  EXPECT_TRUE(b->Flags & bfDefault);
                }
              }
              shown.Rows = Term.Rows();
              close(shown);
            }});
    return shown;
  }
  // The ways to close: Enter, Esc and a click on the button.
  std::vector<std::function<void(const TShown&)>> Closers() {
    return {[this](const TShown&) { Term.PushKey(kbEnter); },
            [this](const TShown&) { Term.PushKey(kbEsc); },
            [this](const TShown& s) {
              // Screen position of the button: the dialog on the desktop, one row below the bar.
              Term.PushClick({s.Bounds.A.X + s.Button.A.X + 3, 1 + s.Bounds.A.Y + s.Button.A.Y});
            }};
  }
  // Characters of a screen row from a column on.
  static std::string From(const std::string& row, int column, int length) {
    return U32ToUtf8(Utf8ToU32(row).substr(size_t(column), size_t(length)));
  }
};

TEST_F(ServiceTest, TheInformationWindowLaysOutItsTextsAndClosesEveryWay) {
  for (const auto& close : Closers()) {
    const TShown shown = Open(cmAbout, close);
    EXPECT_EQ(shown.Bounds, TRect(4, 1, 76, 21));
    EXPECT_EQ(shown.Texts, (std::vector<TRect>{TRect(1, 1, 71, 16), TRect(1, 9, 70, 16)}));
    EXPECT_EQ(shown.Button, TRect(30, 17, 40, 19));
    EXPECT_EQ(shown.ButtonTitle, " ~Д~алее");
    EXPECT_TRUE(Windows<TDialog>().empty());
  }
  // The heading of the developers, centred in its 69 columns, two rows below its text's top.
  const TShown shown = Open(cmAbout, Closers()[0]);
  const std::string heading = "Р а з р а б о т ч и к и";
  const int indent = (69 - int(Utf8Length(heading))) / 2;
  EXPECT_EQ(From(shown.Rows[1 + 1 + 10], 4 + 1 + indent, int(Utf8Length(heading))), heading);
}

TEST_F(ServiceTest, TheCatalogueListsTheFiveMenusInColumns) {
  for (const auto& close : Closers()) {
    const TShown shown = Open(cmCatalogue, close);
    EXPECT_EQ(shown.Bounds, TRect(2, 0, 78, 22));
    EXPECT_EQ(shown.Texts, (std::vector<TRect>{TRect(1, 1, 74, 7), TRect(1, 7, 74, 10),
                                               TRect(1, 11, 74, 14), TRect(1, 14, 74, 18)}));
    EXPECT_EQ(shown.Button, TRect(34, 19, 44, 21));
    EXPECT_EQ(shown.ButtonTitle, " ~Д~алее");
    EXPECT_TRUE(Windows<TDialog>().empty());
  }
  const TShown shown = Open(cmCatalogue, Closers()[0]);
  // The texts start at screen column 3; each entry's first line on its row, its second line
  // (if any) on the next one under the description.
  const struct {
    int Row;
    std::string Start;
    std::string First;
    std::string Second;
  } entries[] = {
      {6, "  1 СЕРВИС", "вспомогательные справочно-информационные",
       "материалы и вычислительные средства"},
      {9, "  2 АРКА", "расчет трехшарнирных арок на действие", "вертикальных нагрузок"},
      {12, "  3 МЕТОД СИЛ", "расчет стержневых статически неопределимых", "систем методом сил"},
      {15, "  4 МЕТОД ПЕРЕМЕЩЕНИЙ", "расчет стержневых систем методом перемещений", ""},
      {17, "  5 УСТОЙЧИВОСТЬ", "расчет стержневых систем со сжатыми и растянутыми",
       "элементами на устойчивость методом перемещений"},
  };
  for (const auto& e : entries) {
    const std::string& row = shown.Rows[size_t(e.Row)];
    EXPECT_EQ(From(row, 3, int(Utf8Length(e.Start))), e.Start) << row;
    EXPECT_EQ(From(row, 3 + 22, 2 + int(Utf8Length(e.First))), "- " + e.First) << row;
    if (!e.Second.empty()) {
      const std::string& next = shown.Rows[size_t(e.Row + 1)];
      EXPECT_EQ(From(next, 3, 24), std::string(24, ' ')) << next;
      EXPECT_EQ(From(next, 3 + 24, int(Utf8Length(e.Second))), e.Second) << next;
    }
  }
  const std::string rule(39, '-');
  EXPECT_EQ(From(shown.Rows[4], 3 + (73 - 39) / 2, 39), rule);
}

TEST_F(ServiceTest, CalculatorsStayOnTheDesktopSideBySide) {
  Command(cmCalculator);
  Command(cmCalculator);
  const auto calculators = Windows<TCalculator>();
  ASSERT_EQ(calculators.size(), 2u);
  for (TCalculator* c : calculators) EXPECT_EQ(c->Title, "Калькулятор");
  EXPECT_EQ(Top(), nullptr);  // nothing modal is left running
}

TEST_F(ServiceTest, TheChangeDirectoryDialogHasNoHelpButton) {
  Command(cmChangeDir, {[&] {
            auto* dialog = dynamic_cast<TChDirDialog*>(Top());
            ASSERT_NE(dialog, nullptr);
            for (TView* v : dialog->Subviews()) {
              if (auto* b = dynamic_cast<TButton*>(v)) {
                EXPECT_NE(b->Command, cmHelp) << b->Title;
              }
            }
            Escape();
          }});
  EXPECT_EQ(std::filesystem::current_path(), Dir.Path());
}

TEST_F(ServiceTest, TheTutorialRunsFromTheServiceMenu) {
  // Into the tutorial and out again: its opening window, the buttons lesson passed, then the
  // first input-line window left.
  Command(cmTutorial, {[&] {
                         EXPECT_NE(dynamic_cast<TDialog*>(Top()), nullptr);
                         Escape();
                       },
                       [&] {
                         Term.PushKey(kbTab);
                         Term.PushKey(kbEnter);
                       },
                       [&] { Yes(); }, [&] { Escape(); }, [&] { Yes(); }});
  EXPECT_EQ(Top(), nullptr);  // nothing modal is left running
}

}  // namespace
