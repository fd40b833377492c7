/*
 * Runs the change-directory dialog against a real scratch tree and checks what it shows and what
 * it does to the process's working directory. The fixture enters the tree first, because a new
 * dialog takes its path and its tree from the current directory. Keys pushed before Exec are
 * played into the dialog once it runs, and the lambdas handed to Exec follow in order, looking at
 * the dialog and pushing the next input. A script must therefore end with a key that closes the
 * dialog.
 */
#include "framework/chdir_dialog.h"

#include "framework/history_list.h"
#include "framework/input_line.h"
#include "views_fixture.h"

namespace {

class ChDirDialogTest : public TViewsTest {
 protected:
  // The hidden .git must stay out of the tree, so the tests count on two visible children, alpha
  // and beta. A constructor cannot use the ASSERT macros, since they return from the function,
  // hence ADD_FAILURE below.
  ChDirDialogTest() {
    Dir.Folder("alpha/deep");
    Dir.Folder("beta");
    Dir.Folder(".git");
    // The fixture's scratch folder, entered by its path without links, as the dialog shows it.
    Root = std::filesystem::canonical(Dir.Path()).string();
    if (chdir(Root.c_str()) != 0) ADD_FAILURE() << "cannot enter " << Root;
  }
  // Has no slash at its end, so the tests append "/beta" and the like, and its slashes count the
  // directories below "/".
  std::string Root;
};

TEST_F(ChDirDialogTest, ShowsTheCurrentDirectoryAndItsTree) {
  TChDirDialog d(cdNormal, 101);
  EXPECT_EQ(d.DirInput->GetText(), Root);
  const std::vector<TDirEntry>& tree = d.DirList->Entries();
  // "/", one entry a directory on the way down to the root of the test, then its two visible
  // sub-directories.
  int depth = int(std::count(Root.begin(), Root.end(), '/'));
  // With Root "/tmp/x" depth is 2 and the tree has 5 entries: "/", tmp, x, alpha and beta. This
  // has to be an ASSERT, because the lines below index up to depth + 2.
  ASSERT_EQ(int(tree.size()), 1 + depth + 2);
  EXPECT_EQ(tree[0].Text, "/");
  EXPECT_EQ(tree[size_t(depth)].Path, Root);
  // A directory on the way down is indented two columns for each level below the first. At depth 2
  // this is "  └─┬x", and its children start at column 4; the last child takes the corner "└", the
  // others "├".
  EXPECT_EQ(tree[size_t(depth)].Text, std::string(size_t(2 * (depth - 1)), ' ') + "└─┬" +
                                          std::filesystem::path(Root).filename().string());
  EXPECT_EQ(tree[size_t(depth) + 1].Text, std::string(size_t(2 * depth), ' ') + "├──alpha");
  EXPECT_EQ(tree[size_t(depth) + 2].Text, std::string(size_t(2 * depth), ' ') + "└──beta");
  EXPECT_EQ(tree[size_t(depth) + 2].Path, Root + "/beta");
  EXPECT_EQ(d.DirList->Focused, depth);

  EXPECT_EQ(Exec(&d, {[&] {
              // The first letter of "Cменить" is a Latin C, unlike the Cyrillic one in "Смена
              // каталога"; retyped in one alphabet, the text would not be found.
              for (const char* text : {"Смена каталога", "Имя каталога", "Дерево каталогов",
                                       "Выход", "Cменить", "└──beta"})
                EXPECT_TRUE(OnScreen(text)) << text << "\n" << Term.Dump();
              Term.PushKey(kbEsc);
            }}),
            cmCancel);
}

TEST_F(ChDirDialogTest, TheRootHasNoWayUp) {
  // Has to come before the dialog is built, which reads the current directory.
  ASSERT_EQ(chdir("/"), 0);
  TChDirDialog d(cdNormal, 101);
  const std::vector<TDirEntry>& tree = d.DirList->Entries();
  ASSERT_GE(tree.size(), 2u);
  EXPECT_EQ(tree[0].Path, "/");
  EXPECT_EQ(d.DirList->Focused, 0);
  // rfind with position 0 is a test for a prefix. Both branch signs are accepted because the
  // machine decides how many directories "/" holds: an only child gets the corner. There is no
  // indent at this level.
  EXPECT_EQ(tree[1].Text.rfind("├──", 0) == 0 || tree[1].Text.rfind("└──", 0) == 0, true)
      << tree[1].Text;
}

TEST_F(ChDirDialogTest, ExitMakesTheTypedDirectoryCurrent) {
  TChDirDialog d(cdNormal, 101);
  // The line opens holding Root, and the typed text has to replace it; put after it, the relative
  // path would give Root + "alpha/deep" without a slash.
  Term.PushText("alpha/deep\r");
  EXPECT_EQ(Exec(&d), cmOK);
  EXPECT_EQ(CurrentDirectory(), Root + "/alpha/deep");
  // 101 is the history number given to the dialog. At least one entry is asked for, not an exact
  // count, so entries already in that list do no harm.
  EXPECT_GE(HistoryCount(101), 1);
}

TEST_F(ChDirDialogTest, ChangeEntersAtOnceAndTheDialogStays) {
  TChDirDialog d(cdNormal, 101);
  Term.PushText("beta");
  // Alt+C presses the change button, which enters the directory without ending the dialog; the
  // step below runs with the dialog still open.
  Term.PushAlt(U'c');
  uint16_t result = Exec(&d, {[&] {
    EXPECT_EQ(CurrentDirectory(), Root + "/beta");
    EXPECT_EQ(d.DirInput->GetText(), Root + "/beta");
    EXPECT_EQ(d.DirList->FocusedEntry()->Path, Root + "/beta");
    Term.PushKey(kbEsc);
  }});
  EXPECT_EQ(result, cmCancel);
  // Esc gives cmCancel but does not undo a change already made by the button.
  EXPECT_EQ(CurrentDirectory(), Root + "/beta");
}

TEST_F(ChDirDialogTest, TheTreeChoosesWithSpaceOrADoubleClick) {
  TChDirDialog d(cdNormal, 101);
  // Tab goes from the line to the tree, where Root is focused; Down then moves to alpha, the entry
  // right below it.
  Term.PushKey(kbTab);
  Term.PushKey(kbDown);
  uint16_t result = Exec(&d, {
                                 [&] {
                                   // Moving in the tree shows the entry's path in the line.
                                   EXPECT_EQ(d.DirInput->GetText(), Root + "/alpha");
                                   // Moving the focus only fills in the line; the process stays in
                                   // Root until Space or a double click chooses the entry.
                                   EXPECT_EQ(CurrentDirectory(), Root);
                                   Term.PushText(" ");
                                 },
                                 [&] {
                                   EXPECT_EQ(CurrentDirectory(), Root + "/alpha");
                                   TPoint deep = Term.Find("└──deep");
                                   ASSERT_GE(deep.X, 0) << Term.Dump();
                                   // Two clicks at the same point make the double click. The point
                                   // is looked up only in this step, because deep gets its row
                                   // once alpha has been entered.
                                   Term.PushClick(deep);
                                   Term.PushClick(deep);
                                 },
                                 [&] {
                                   EXPECT_EQ(CurrentDirectory(), Root + "/alpha/deep");
                                   Term.PushKey(kbEnter);
                                 },
                             });
  EXPECT_EQ(result, cmOK);
  EXPECT_EQ(CurrentDirectory(), Root + "/alpha/deep");
}

TEST_F(ChDirDialogTest, ADirectoryThatCannotBeEnteredIsReported) {
  std::string file = Dir.File("plain.txt");
  // What is typed, and the reason expected in the box: a missing name, a plain file where a folder
  // is needed, and blanks only. An empty reason means that just the notice is checked.
  const std::pair<std::string, std::string> cases[] = {{"nodir", "(нет такого файла или папки)"},
                                                       {file, "(часть пути не является папкой)"},
                                                       {"   ", ""}};
  for (const auto& [typed, reason] : cases) {
    TChDirDialog d(cdNormal, 101);
    // Clears the selected path, so that the line holds nothing but the typed text.
    Term.PushKey(kbDel);
    Term.PushText(typed);
    Term.PushAlt(U'c');
    uint16_t result = Exec(&d, {
                                   [&] {
                                     EXPECT_TRUE(OnScreen("Invalid directory.")) << typed << "\n"
                                                                                 << Term.Dump();
                                     if (!reason.empty()) {
                                       EXPECT_TRUE(OnScreen(reason)) << Term.Dump();
                                     }
                                     // Closes the message box only; the next step finds the dialog
                                     // open again and the current directory unchanged.
                                     Term.PushKey(kbEnter);
                                   },
                                   [&] {
                                     EXPECT_FALSE(OnScreen("Invalid directory."));
                                     EXPECT_EQ(CurrentDirectory(), Root);
                                     Term.PushKey(kbEsc);
                                   },
                               });
    EXPECT_EQ(result, cmCancel);
  }
  // The exit button refuses it too, and the dialog stays.
  TChDirDialog d(cdNormal, 101);
  Term.PushKey(kbDel);
  Term.PushText("nodir\r");
  uint16_t result = Exec(&d, {
                                 [&] {
                                   EXPECT_TRUE(OnScreen("Invalid directory."));
                                   // Enter closes the box and Esc then closes the dialog, so one
                                   // step is enough. Had the dialog accepted "nodir", the result
                                   // would not be cmCancel.
                                   Term.PushKey(kbEnter);
                                   Term.PushKey(kbEsc);
                                 },
                             });
  EXPECT_EQ(result, cmCancel);
  EXPECT_EQ(CurrentDirectory(), Root);
}

}  // namespace
