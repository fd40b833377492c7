/*
 * Drives the file dialog over a scratch folder of real files: what it lists, how a typed name
 * becomes a full path, how it moves between folders, and how it reports errors. Make builds a
 * dialog that reads the current directory at once, so a test that needs another folder calls chdir
 * before Make. Input queued in Term and the lambdas given to Exec then play the user. Messages
 * raised while the dialog is being built come before Exec, so those tests answer them through
 * Term.WhenIdle. The last test calls WildCardMatch directly, without a dialog.
 */
#include "framework/file_dialog.h"

#include "views_fixture.h"

namespace {

class FileDialogTest : public TViewsTest {
 protected:
  // The extensions differ in case to show that matching ignores it, while c.txt and .hidden.dat
  // must be left out by "*.dat". The five bytes in a.dat are the size looked for in the
  // information pane. Adding or renaming an entry here changes the lists expected below.
  FileDialogTest() {
    Dir.File("a.dat", "12345");
    Dir.File("BEAM.DAT");
    Dir.File("Zeta.Dat");
    Dir.File("c.txt");
    Dir.File(".hidden.dat");
    Dir.File("sub/inner.dat");
    Dir.Folder("sub2");
  }
  std::unique_ptr<TFileDialog> Make(const std::string& wildCard = "*.dat") {
    auto d = std::make_unique<TFileDialog>(wildCard, "Имеющиеся файлы", "Имя файла данных",
                                           fdOpenButton, 100);
    d->HelpCtx = 1164;
    return d;
  }
  // Gives the names in the order of the list, with "/" after a directory, so one comparison checks
  // order, filtering and kind together.
  static std::vector<std::string> Listed(const TFileDialog& d) {
    std::vector<std::string> names;
    for (const TFileEntry& e : d.FileList->Entries())
      names.push_back(e.Directory ? e.Name + "/" : e.Name);
    return names;
  }
  // The fixture's scratch folder, the current directory.
  const std::string Root = Dir.Path().string();
};

using Names = std::vector<std::string>;

TEST_F(FileDialogTest, ListsMatchingFilesInAnyCaseThenDirectories) {
  auto d = Make();
  EXPECT_EQ(d->Directory, Root + "/");
  // Sorting ignores case: by character codes BEAM.DAT and Zeta.Dat would come before a.dat. Files
  // come first, then the parent, then the sub-directories, which are listed although they do not
  // match the wildcard.
  EXPECT_EQ(Listed(*d), (Names{"a.dat", "BEAM.DAT", "Zeta.Dat", "../", "sub/", "sub2/"}));
  EXPECT_EQ(d->FileName->GetText(), "*.dat");
  uint16_t result =
      Exec(d.get(), {[&] {
             for (const char* text : {"Имеющиеся файлы", "Имя файла данных", "Файлы", "Oткрыть",
                                      "Отказ", "*.dat", "BEAM.DAT", "../", "sub2/"})
               EXPECT_TRUE(OnScreen(text)) << text << "\n" << Term.Dump();
             EXPECT_FALSE(OnScreen("c.txt"));
             EXPECT_FALSE(OnScreen(".hidden"));
             // The information pane: what is listed, and the focused file with its size.
             TPoint listed = Term.Find("/*.dat");
             ASSERT_GE(listed.X, 0);
             // The pane's second row, right under the directory and wildcard, describes the
             // focused entry; a.dat is focused at the start because it is first in the list.
             EXPECT_NE(Term.Row(listed.Y + 1).find("a.dat"), std::string::npos) << Term.Dump();
             EXPECT_NE(Term.Row(listed.Y + 1).find("5  "), std::string::npos) << Term.Dump();
             Term.PushKey(kbEsc);
           }});
  EXPECT_EQ(result, cmCancel);
}

// The current folder removed under the program: the dialog lists "/" and says why.
TEST_F(FileDialogTest, ARemovedCurrentFolderIsReported) {
  const std::string gone = Dir.Folder("gone");
  // The folder must be entered before it is removed, so that the process is left in a directory
  // that no longer has a path.
  ASSERT_EQ(chdir(gone.c_str()), 0);
  ASSERT_EQ(rmdir(gone.c_str()), 0);
  bool shown = false;
  // The box appears inside Make, before there is a dialog to run, so its Enter has to come from
  // this handler. Once the text has been seen, later calls do nothing and no stray key reaches the
  // program.
  Term.WhenIdle = [&](TVirtualTerminal& t) {
    if (shown) return;
    shown = t.Find("Текущая папка недоступна").X >= 0;
    EXPECT_TRUE(shown) << t.Dump();
    EXPECT_GE(t.Find("(нет такого файла или папки),").X, 0) << t.Dump();
    t.PushKey(kbEnter);
  };
  auto d = Make();
  // The handler refers to the local variable shown, so it is removed as soon as Make is done.
  Term.WhenIdle = nullptr;
  EXPECT_TRUE(shown);
  EXPECT_EQ(d->Directory, "/");
}

TEST_F(FileDialogTest, EnterOnATypedNameGivesTheFullPathWithTheDefaultExtension) {
  // A name without an extension takes the one of the wildcard, and a name with its own keeps it:
  // "task.txt" stays as it is under "*.dat". "*.*" and "*" have no definite extension to give, so
  // "plain" is left bare. Blanks around a name are dropped.
  struct TCase {
    std::string wildCard, typed, expected;
  } cases[] = {
      {"*.dat", "newtask", "/newtask.dat"},
      {"*.dat", "task.txt", "/task.txt"},
      {"*.dat", "a", "/a.dat"},
      {"*.dat", "BEAM", "/BEAM.DAT"},  // the existing file in capitals
      {"*.dat", "sub/x", "/sub/x.dat"},
      {"*.dat", "  spaced  ", "/spaced.dat"},
      {"*.txt", "report", "/report.txt"},
      {"*.*", "plain", "/plain"},
      {"*", "plain", "/plain"},
  };
  for (const TCase& c : cases) {
    auto d = Make(c.wildCard);
    Term.PushText(c.typed + "\r");
    EXPECT_EQ(Exec(d.get()), cmFileOpen) << c.typed;
    // Root has no slash at its end, so the expected part starts with one.
    EXPECT_EQ(d->GetFileName(), Root + c.expected) << c.typed;
  }
}

TEST_F(FileDialogTest, AbsoluteAndParentPathsAreResolved) {
  auto d = Make();
  std::string parent = std::filesystem::path(Root).parent_path().string();
  // GetFileName works from the text in the line, so the paths can be checked without running the
  // dialog. With Root "/tmp/x", "../up" gives "/tmp/up.dat".
  d->FileName->SetText("../up");
  EXPECT_EQ(d->GetFileName(), parent + "/up.dat");
  // An absolute path is not joined to the current folder, and "sub/.." is folded away.
  d->FileName->SetText(Root + "/sub/../b");
  EXPECT_EQ(d->GetFileName(), Root + "/b.dat");
}

TEST_F(FileDialogTest, PathsLongerThanAFileNameStringAreKeptWhole) {
  std::string deep = Dir.Folder(std::string(60, 'd') + "/" + std::string(60, 'e'));
  ASSERT_EQ(chdir(deep.c_str()), 0);
  auto d = Make();
  Term.PushText("task\r");
  EXPECT_EQ(Exec(d.get()), cmFileOpen);
  EXPECT_EQ(d->GetFileName(), deep + "/task.dat");
  // Beyond Root the path has 1 + 60 + 1 + 60 characters of folders and 9 of "/task.dat", 131 in
  // all, so it passes 130 wherever the scratch folder lies.
  EXPECT_GT(d->GetFileName().size(), 130u);
}

TEST_F(FileDialogTest, ADirectoryOrAWildcardTypedIsListedAndTheDialogStays) {
  auto d = Make();
  Term.PushText("sub\r");
  uint16_t result =
      Exec(d.get(), {
                        [&] {
                          // Enter on the name of an existing folder lists that folder and puts the
                          // wildcard back into the line, instead of giving "sub.dat" as a file
                          // name.
                          EXPECT_EQ(d->Directory, Root + "/sub/");
                          EXPECT_EQ(Listed(*d), (Names{"inner.dat", "../"}));
                          EXPECT_EQ(d->FileName->GetText(), "*.dat");
                          EXPECT_TRUE(OnScreen("inner.dat"));
                          // One entry changes both the folder and the wildcard: the path part
                          // leads back to Root, and the last part becomes the new pattern.
                          Term.PushText("../*.TXT\r");
                        },
                        [&] {
                          EXPECT_EQ(d->Directory, Root + "/");
                          EXPECT_EQ(d->WildCard, "*.TXT");
                          EXPECT_EQ(Listed(*d), (Names{"c.txt", "../", "sub/", "sub2/"}));
                          Term.PushText("report\r");
                        },
                    });
  EXPECT_EQ(result, cmFileOpen);
  // The default extension follows the wildcard now in force, in the case it was typed, so "report"
  // becomes "report.TXT" and not "report.dat".
  EXPECT_EQ(d->GetFileName(), Root + "/report.TXT");
}

TEST_F(FileDialogTest, TheListChoosesFilesAndDirectories) {
  auto d = Make();
  // Tab to the list; Down to BEAM.DAT puts its name into the line.
  Term.PushKey(kbTab);
  Term.PushKey(kbDown);
  uint16_t result = Exec(d.get(), {
                                      [&] {
                                        EXPECT_EQ(d->FileName->GetText(), "BEAM.DAT");
                                        // A double click on sub/ enters it.
                                        TPoint sub = Term.Find("sub/");
                                        ASSERT_GE(sub.X, 0);
                                        // Two clicks at one point count as a double click; a
                                        // directory chosen this way is entered and the dialog goes
                                        // on.
                                        Term.PushClick(sub);
                                        Term.PushClick(sub);
                                      },
                                      [&] {
                                        EXPECT_EQ(d->Directory, Root + "/sub/");
                                        // A folder typed into the line leaves the wildcard there;
                                        // one entered from the list shows the name of its focused
                                        // file instead, so Enter can take it at once.
                                        EXPECT_EQ(d->FileName->GetText(), "inner.dat");
                                        // Enter on the focused file ends the dialog with it.
                                        Term.PushKey(kbEnter);
                                      },
                                  });
  EXPECT_EQ(result, cmFileOpen);
  EXPECT_EQ(d->GetFileName(), Root + "/sub/inner.dat");
}

TEST_F(FileDialogTest, ADoubleClickOnAFileEndsTheDialogWithIt) {
  auto d = Make();
  // The double click alone must end the dialog, so no further step or key follows it.
  uint16_t result = Exec(d.get(), {[&] {
                           TPoint zeta = Term.Find("Zeta.Dat");
                           ASSERT_GE(zeta.X, 0);
                           Term.PushClick(zeta);
                           Term.PushClick(zeta);
                         }});
  EXPECT_EQ(result, cmFileOpen);
  EXPECT_EQ(d->GetFileName(), Root + "/Zeta.Dat");
}

TEST_F(FileDialogTest, CancelByEscOrButton) {
  auto d = Make();
  // Text left in the line does not matter to Esc: the dialog ends with cmCancel without judging
  // the name.
  Term.PushText("something");
  Term.PushKey(kbEsc);
  EXPECT_EQ(Exec(d.get()), cmCancel);
  auto e = Make();
  // Find gives the place where the caption is drawn, so the click lands on the button wherever the
  // dialog puts it.
  EXPECT_EQ(Exec(e.get(), {[&] { Term.PushClick(Term.Find("Отказ")); }}), cmCancel);
}

TEST_F(FileDialogTest, WrongNamesAreReportedAndTheDialogStays) {
  // Covers a missing folder before a name and before a wildcard, a plain file used as a folder,
  // and blanks only. An empty reason means that no reason is looked for.
  struct TCase {
    std::string typed, notice, reason;
  } cases[] = {
      {"nodir/x", "Invalid drive or directory.", "(нет такого файла или папки)"},
      {"nodir/*.dat", "Invalid drive or directory.", "(нет такого файла или папки)"},
      {"a.dat/", "Invalid drive or directory.", "(часть пути не является папкой)"},
      {"   ", "Invalid file name.", ""},
  };
  for (const TCase& c : cases) {
    auto d = Make();
    Term.PushKey(kbDel);  // empties the selected wildcard
    Term.PushText(c.typed + "\r");
    uint16_t result = Exec(d.get(), {
                                        [&] {
                                          EXPECT_TRUE(OnScreen(c.notice)) << c.typed << "\n"
                                                                          << Term.Dump();
                                          if (!c.reason.empty()) {
                                            EXPECT_TRUE(OnScreen(c.reason)) << Term.Dump();
                                          }
                                          // Enter answers the message box; the second step runs
                                          // when the dialog is back.
                                          Term.PushKey(kbEnter);
                                        },
                                        [&] {
                                          EXPECT_FALSE(OnScreen(c.notice)) << c.typed;
                                          EXPECT_EQ(d->Directory, Root + "/");
                                          EXPECT_EQ(d->WildCard, "*.dat");
                                          Term.PushKey(kbEsc);
                                        },
                                    });
    EXPECT_EQ(result, cmCancel) << c.typed;
  }
}

TEST_F(FileDialogTest, AHugeDirectoryIsListedAsFarAsTheLimitAndReported) {
  std::string big = Dir.Folder("big");
  // The "<=" is meant: files f0 to f<kMaxEntries> make one more than the limit, the smallest
  // number that has to be reported.
  for (size_t i = 0; i <= TFileDialog::kMaxEntries; ++i) {
    FILE* f = std::fopen((big + "/f" + std::to_string(i) + ".dat").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
  }
  ASSERT_EQ(chdir(big.c_str()), 0);
  bool reported = false;
  // The notice comes up while Make reads the folder, so it is answered here. The handler stays in
  // place for the second dialog, where it would catch a notice that should not come.
  Term.WhenIdle = [&](TVirtualTerminal& t) {
    if (reported) return;
    reported = t.Find("Too many files.").X >= 0;
    t.PushKey(kbEnter);
  };
  auto d = Make();
  EXPECT_TRUE(reported);
  EXPECT_EQ(size_t(d->FileList->Range), TFileDialog::kMaxEntries + 1);  // and the parent
  // Exactly as many as the limit: listed whole, nothing reported.
  ASSERT_EQ(std::remove((big + "/f0.dat").c_str()), 0);
  // Must be cleared before the second dialog is built, or the result of the first would be read
  // again.
  reported = false;
  auto e = Make();
  EXPECT_FALSE(reported);
  // The same count as before, now with nothing cut off: the limit applies to the files, and the
  // parent entry comes on top of it.
  EXPECT_EQ(size_t(e->FileList->Range), TFileDialog::kMaxEntries + 1);
  Term.WhenIdle = nullptr;
}

TEST(WildCardMatchTest, StarsQuestionMarksAndCase) {
  // "*" may stand for no characters, so "a*b" matches "ab", while "?" needs exactly one, so
  // "b?am.*" refuses "bam.txt". The whole name has to be used up: "a*b" refuses "abc". In "*a*a"
  // against "aaXa" the second star must stretch over "aX", since stopping at the second "a" would
  // leave "Xa" over. Case is ignored for Cyrillic letters too.
  struct TCase {
    const char* pattern;
    const char* name;
    bool match;
  } cases[] = {
      {"*.dat", "BEAM.DAT", true},
      {"*.DAT", "beam.dat", true},
      {"*.dat", "beam.data", false},
      {"*.dat", "dat", false},
      {"b?am.*", "BEAM.txt", true},
      {"b?am.*", "bam.txt", false},
      {"*", "anything", true},
      {"a*b*c", "aXbYc", true},
      {"a*b", "ab", true},
      {"a*b", "abc", false},
      {"*.дат", "ФАЙЛ.ДАТ", true},
      {"*a*a", "aaXa", true},
      {"", "", true},
      {"", "x", false},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(WildCardMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

}  // namespace
