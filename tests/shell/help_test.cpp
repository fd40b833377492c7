// The instruction texts and the context help: read from the current directory each time, with
// the messages for missing files and the guard against a second help window.
#include "base/cp866.h"
#include "framework/chdir_dialog.h"
#include "framework/help_window.h"
#include "shell/shell_commands.h"
#include "shell/text_file_window.h"
#include "shell_fixture.h"

namespace {

class HelpTest : public TShellTest {
 protected:
  HelpTest() { MakeApp(); }
  // A help file of two topics: the contents and the span field of the arch geometry.
  void WriteHelp(const std::string& spanText) {
    std::vector<THelpTopic> topics = {{0, "Содержание", {"Разделы справки"}, {}},
                                      {1139, "Пролет арки", {spanText}, {}}};
    std::string error;
    const std::vector<uint8_t> image = THelpFile::Encode(topics, &error);
    ASSERT_TRUE(error.empty()) << error;
    WriteFile("zebrhl.hlp", std::string(image.begin(), image.end()));
  }
  // A modal dialog whose input line has the focus at the help context; the last step closes it.
  void InDialogAt(uint16_t helpCtx, std::vector<TStep> steps) {
    auto* dialog = new TDialog(TRect(0, 0, 50, 8), "Геометрия");
    auto* input = new TInputLine(TRect(2, 2, 30, 3), 20);
    input->HelpCtx = helpCtx;
    dialog->Insert(input);
    Script(std::move(steps));
    TProgram::Desktop->ExecView(dialog);
    ExpectScriptDone();
    delete dialog;
  }
  static std::string MissingHelp() {
    return "\r\003" + FormatStr("Нельзя открыть файл контекстной помощи%s", {"zebrhl.hlp"});
  }
};

TEST_F(HelpTest, F1InADialogOpensTheFocusedControlsTopicAndNoSecondWindow) {
  WriteHelp("Расстояние между опорами арки, м.");
  THelpWindow* shown = nullptr;
  InDialogAt(1139, {[&] { Term.PushKey(kbF1); },
                    [&] {
                      shown = dynamic_cast<THelpWindow*>(Top());
                      ASSERT_NE(shown, nullptr) << Term.Dump();
                      EXPECT_EQ(shown->Title, "Help");
                      EXPECT_EQ(shown->Viewer->Context(), 1139);
                      EXPECT_TRUE(shown->Viewer->HasTopic());
                      EXPECT_TRUE(OnScreen("Расстояние между опорами арки, м."));
                      EXPECT_TRUE(HelpInUse);
                      Term.PushKey(kbF1);
                    },
                    [&] {
                      // The second F1 opened nothing: the same window is on top, alone.
                      EXPECT_EQ(Top(), shown);
                      EXPECT_EQ(Windows<THelpWindow>().size(), 1u);
                      Escape();
                    },
                    [&] {
                      EXPECT_EQ(TopTitle(), "Геометрия");
                      EXPECT_FALSE(HelpInUse);
                      EXPECT_TRUE(Windows<THelpWindow>().empty());
                      Escape();
                    }});
}

TEST_F(HelpTest, F1InAnOpenMenuOpensTheTopicOfTheItemUnderTheCursor) {
  WriteHelp("текст");
  uint16_t context = 0;
  Term.PushAlt(U'1');
  Term.PushKey(kbDown);
  Term.PushKey(kbF1);
  Script({[&] {
            auto* help = dynamic_cast<THelpWindow*>(Top());
            ASSERT_NE(help, nullptr) << Term.Dump();
            context = help->Viewer->Context();
            // The help window stands above the open dropdown, not under it: every cell of its
            // frame's top row is the window's own.
            App->Redraw();
            const TPoint corner = help->MakeGlobal({0, 0});
            const std::u32string row = Utf8ToU32(Term.Rows()[size_t(corner.Y)]);
            EXPECT_EQ(row.substr(size_t(corner.X), 1), U"╔") << Term.Dump();
            EXPECT_EQ(row.substr(size_t(corner.X + help->Size.X - 1), 1), U"╗") << Term.Dump();
            EXPECT_TRUE(OnScreen("текст")) << Term.Dump();
            Escape();
          },
          [&] {
            // Back in the menu; Esc closes it and leaves the bar.
            Escape();
            Escape();
            Term.PushKey(kbF12);
          }});
  for (;;) {
    TEvent event;
    App->GetEvent(event);
    if (event.What == evKeyDown && event.KeyDown.KeyCode == kbF12) break;
    App->HandleEvent(event);
  }
  ExpectScriptDone();
  EXPECT_EQ(context, 1065);  // "~2~ Каталог программ"
}

TEST_F(HelpTest, TheHelpFileIsReadAnewForEachF1) {
  InDialogAt(1139, {[&] { Term.PushKey(kbF1); },
                    [&] {
                      // No help file: the message, and the application goes on.
                      EXPECT_EQ(TopTitle(), "Ошибка");
                      EXPECT_EQ(BoxText(), MissingHelp());
                      Yes();
                    },
                    [&] {
                      EXPECT_FALSE(HelpInUse);
                      WriteHelp("первый текст");
                      Term.PushKey(kbF1);
                    },
                    [&] {
                      EXPECT_TRUE(OnScreen("первый текст"));
                      Escape();
                    },
                    [&] {
                      WriteHelp("второй текст");
                      Term.PushKey(kbF1);
                    },
                    [&] {
                      EXPECT_TRUE(OnScreen("второй текст"));
                      // A damaged file is refused like a missing one.
                      WriteFile("zebrhl.hlp", "ZEBRHLP\x1a broken");
                      Escape();
                    },
                    [&] { Term.PushKey(kbF1); },
                    [&] {
                      EXPECT_EQ(BoxText(), MissingHelp());
                      Yes();
                    },
                    [&] { Escape(); }});
}

TEST_F(HelpTest, InstructionsOpenInNumberedWindowsAndAreMissedAfterAChangeOfDirectory) {
  const struct {
    uint16_t Command;
    const char* File;
  } instructions[] = {{cmArchInstr, "Instr.doc"},
                      {cmRules, "Prawila.doc"},
                      {cmForceInstr, "InstKvin.doc"},
                      {cmStabilityInstr, "Inbrusk.doc"},
                      {cmDisplInstr, "Insgav.doc"}};
  for (const auto& i : instructions)
    WriteFile(i.File, Utf8ToCp866(std::string("Текст ") + i.File) + "\r\n");
  WindowNumber = 3;
  for (const auto& i : instructions) Command(i.Command);
  auto windows = Windows<TTextFileWindow>();
  ASSERT_EQ(windows.size(), 5u);
  for (size_t k = 0; k < windows.size(); ++k) {
    EXPECT_EQ(windows[k]->Title, instructions[k].File);
    EXPECT_EQ(windows[k]->Number, int(3 + k));
  }
  EXPECT_TRUE(OnScreen(std::string("Текст ") + instructions[4].File));
  for (TTextFileWindow* w : windows) TProgram::Desktop->Delete(w);

  // The change-directory dialog moves to a folder without them.
  std::filesystem::create_directory(Dir.Path() / "empty");
  Command(cmChangeDir, {[&] {
            auto* dialog = dynamic_cast<TChDirDialog*>(Top());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->Title, "Смена каталога");
            Type(Path("empty"));
          }});
  EXPECT_EQ(std::filesystem::current_path(), Dir.Path() / "empty");
  for (const auto& i : instructions) {
    Command(i.Command, {[&] {
              EXPECT_EQ(TopTitle(), "Ошибка");
              EXPECT_EQ(BoxText(),
                        "\r\003" + FormatStr("Файл инструкции %s не существует", {i.File}));
              Yes();
            }});
  }
  EXPECT_TRUE(Windows<TTextFileWindow>().empty());
  // The help file stays behind in the folder left.
  WriteHelp("в старой папке");
  InDialogAt(1139, {[&] { Term.PushKey(kbF1); },
                    [&] {
                      EXPECT_EQ(BoxText(), MissingHelp());
                      Yes();
                    },
                    [&] { Escape(); }});
}

}  // namespace
