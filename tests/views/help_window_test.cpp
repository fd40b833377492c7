/*
 * Runs the help window on a virtual screen, with queued keys and clicks standing in for the user,
 * and checks how help files are read. Most window tests build a small in-memory help file, open
 * the window at a context and run it modally. Each step runs once the input queued before it is
 * used up, so it checks the screen that input produced and then queues the input for the next
 * step. A step that ends the dialog must come last, because the modal result is checked after it.
 */
#include "framework/help_window.h"

#include "views_fixture.h"

namespace {

// The help window's colours: normal text, cross-reference, selected cross-reference.
constexpr uint8_t kText = 0x30;
constexpr uint8_t kRef = 0x3E;
// Differs from kRef only in its high half, the background; both keep 0xE as the foreground.
constexpr uint8_t kSelected = 0x1E;

// Builds three topics that link to one another: the contents (0) lead to 1139 and 1164, and both
// lead back. The result is on the heap; callers pass it straight to a THelpWindow and do not
// delete it themselves.
THelpFile* MakeHelp() {
  std::vector<THelpTopic> topics;
  // A cross-reference is given as line, column, length and target context, with line and column
  // counted from 0 in the topic's text. {1, 2, 11, 1139} covers the 11 characters of "Пролет арки"
  // after the two-space indent. Lengths count characters, not UTF-8 bytes.
  topics.push_back({0,
                    "Содержание справки",
                    {"Разделы:", "  Пролет арки", "  Окно выбора файла"},
                    {{1, 2, 11, 1139}, {2, 2, 17, 1164}}});
  topics.push_back({1139,
                    "Пролет арки",
                    {"Пролет - расстояние между опорами.", "См. содержание."},
                    {{1, 4, 10, 0}}});
  // Forty lines are more than the window shows, so this topic has to scroll; its reference covers
  // "строка 30", 9 characters.
  THelpTopic longTopic{1164, "Окно выбора файла", {}, {{30, 0, 9, 0}}};
  for (int i = 0; i < 40; ++i) longTopic.Lines.push_back("строка " + std::to_string(i));
  topics.push_back(longTopic);
  std::string error;
  auto* file = new THelpFile(THelpFile::Encode(topics, &error));
  // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this function
  // returns a pointer.
  EXPECT_EQ(error, "");
  EXPECT_TRUE(file->Ok()) << file->ErrorText();
  return file;
}

// The file is read whole from its path; what cannot be read is CannotOpen, and a file longer
// than the format allows is refused however its first megabyte looks.
TEST(ReadHelpFile, ReadsTheFileAtItsPath) {
  test_support::TTempDir tree;
  std::string error;
  const std::vector<uint8_t> image = THelpFile::Encode(
      {{1139, "Пролет арки", {"Пролет - расстояние между опорами."}, {}}}, &error);
  ASSERT_FALSE(image.empty()) << error;
  const std::string bytes(image.begin(), image.end());
  const THelpFile file = ReadHelpFile(tree.File("zebrhl.hlp", bytes));
  ASSERT_TRUE(file.Ok()) << file.ErrorText();
  EXPECT_EQ(file.GetTopic(1139)->Title, "Пролет арки");

  EXPECT_EQ(ReadHelpFile((tree / "none.hlp").string()).Status(), THelpFile::TStatus::CannotOpen);
  EXPECT_EQ(ReadHelpFile(tree.Folder("folder.hlp")).Status(), THelpFile::TStatus::CannotOpen);
  // The valid image comes first and kMaxFileSize zero bytes follow, so the total passes the limit
  // by the length of the image.
  const std::string huge = bytes + std::string(THelpFile::kMaxFileSize, '\0');
  EXPECT_EQ(ReadHelpFile(tree.File("huge.hlp", huge)).Status(), THelpFile::TStatus::Damaged);
}

// Positions are given in cells of the visible page, not of the whole topic. The title takes row 0,
// row 1 separates it, and text line n stands on row n + 2 while the page is unscrolled. At(4, 3)
// is screen cell (11, 6).
class HelpWindowTest : public TViewsTest {
 protected:
  // The page's character at (column, line) of the interior, the window centred on the desktop.
  TPoint At(int column, int line) const { return {6 + 1 + column, 1 + 1 + 1 + line}; }
  uint8_t AttrOf(int column, int line) const {
    TPoint p = At(column, line);
    return Term.AttrAt(p.X, p.Y);
  }
  std::string PageRow(int line, int length) const {
    TPoint p = At(0, line);
    return Term.Text(p.X, p.Y, length);
  }
};

TEST_F(HelpWindowTest, OpensAtTheContextAndFollowsCrossReferences) {
  THelpWindow w(MakeHelp(), 1139);
  uint16_t result = Exec(&w, {
                                 [&] {
                                   EXPECT_TRUE(OnScreen("Help"));
                                   EXPECT_EQ(PageRow(0, 11), "Пролет арки");
                                   EXPECT_EQ(PageRow(2, 34), "Пролет - расстояние между опорами.");
                                   // The only cross-reference, "содержание", is selected.
                                   EXPECT_EQ(AttrOf(4, 3), kSelected);
                                   // The reference starts at column 4 and is 10 long, so column 13
                                   // is its last character and 14 the full stop after it.
                                   EXPECT_EQ(AttrOf(13, 3), kSelected);
                                   EXPECT_EQ(AttrOf(14, 3), kText);
                                   EXPECT_EQ(AttrOf(3, 3), kText);
                                   Term.PushKey(kbEnter);
                                 },
                                 [&] {
                                   EXPECT_EQ(w.Viewer->Context(), 0);
                                   EXPECT_EQ(PageRow(0, 18), "Содержание справки");
                                   // Following a link selects the first reference of the new
                                   // topic.
                                   EXPECT_EQ(AttrOf(2, 3), kSelected);
                                   EXPECT_EQ(AttrOf(2, 4), kRef);
                                   Term.PushKey(kbTab);
                                 },
                                 [&] {
                                   EXPECT_EQ(AttrOf(2, 3), kRef);
                                   EXPECT_EQ(AttrOf(2, 4), kSelected);
                                   Term.PushKey(kbTab);  // round to the first
                                 },
                                 [&] {
                                   EXPECT_EQ(w.Viewer->Selected(), 0);
                                   // From the first reference, Shift+Tab goes round backwards to
                                   // the last, which leads to 1164.
                                   Term.PushKey(kbShiftTab);
                                   Term.PushKey(kbEnter);
                                 },
                                 [&] {
                                   EXPECT_EQ(w.Viewer->Context(), 1164);
                                   EXPECT_EQ(PageRow(2, 8), "строка 0");
                                   Term.PushKey(kbEsc);
                                 },
                             });
  EXPECT_EQ(result, cmCancel);
}

TEST_F(HelpWindowTest, ASelectedCrossReferenceIsScrolledIntoView) {
  THelpWindow w(MakeHelp(), 1164);
  const int rows = w.Viewer->Size.Y;
  ASSERT_EQ(rows, 18);
  ASSERT_EQ(w.Viewer->Size.X, THelpFile::kTextWidth);
  // The cross-reference stands on line 30 of the text, line 32 of the page.
  EXPECT_EQ(w.Viewer->Delta.Y, 0);
  // Opening selects the only reference without scrolling to it. Tab comes round to the same one
  // and brings it into view, before the first step runs.
  Term.PushKey(kbTab);
  uint16_t result = Exec(&w, {
                                 [&] {
                                   // Scrolling goes just far enough to put the reference on the
                                   // bottom row: 32 - 18 + 1 = 15.
                                   EXPECT_EQ(w.Viewer->Delta.Y, 32 - rows + 1);
                                   EXPECT_EQ(AttrOf(0, rows - 1), kSelected);
                                   Term.PushKey(kbCtrlPgUp);
                                 },
                                 [&] {
                                   EXPECT_EQ(w.Viewer->Delta.Y, 0);
                                   Term.PushKey(kbCtrlPgDn);
                                 },
                                 [&] {
                                   // The page has 42 rows, the title, the blank row and 40 text
                                   // lines, so the last screenful starts at 42 - 18 = 24.
                                   EXPECT_EQ(w.Viewer->Delta.Y, 42 - rows);
                                   Term.PushKey(kbEsc);
                                 },
                             });
  EXPECT_EQ(result, cmCancel);
}

TEST_F(HelpWindowTest, AContextWithoutATopicShowsTheNoTopicPage) {
  THelpWindow w(MakeHelp(), 4242);
  EXPECT_FALSE(w.Viewer->HasTopic());
  uint16_t result = Exec(&w, {
                                 [&] {
                                   EXPECT_EQ(PageRow(0, 11), "Нет справки");
                                   EXPECT_TRUE(OnScreen("(контекст 4242)")) << Term.Dump();
                                   TPoint link = Term.Find("Содержание справки");
                                   // Find gives a negative X when the text is absent. ASSERT
                                   // leaves only this step, before that position is used.
                                   ASSERT_GE(link.X, 0);
                                   EXPECT_EQ(Term.AttrAt(link.X, link.Y), kSelected);
                                   Term.PushKey(kbEnter);
                                 },
                                 [&] {
                                   EXPECT_TRUE(w.Viewer->HasTopic());
                                   EXPECT_EQ(w.Viewer->Context(), 0);
                                   Term.PushKey(kbEsc);
                                 },
                             });
  EXPECT_EQ(result, cmCancel);
}

TEST_F(HelpWindowTest, AFileWithoutTopicsGivesThePageWithoutALink) {
  test_support::TTempDir tree;
  std::string damaged = tree.File("zebrhl.hlp", "ZEBRHLP\x1A garbage");
  // Three ways to have no topics: a damaged file, a missing one and no file object at all. Context
  // 0 has no page here either, so there is nothing to link to.
  for (THelpFile* file :
       {new THelpFile(ReadHelpFile(damaged)),
        new THelpFile(ReadHelpFile((tree / "none.hlp").string())), (THelpFile*)nullptr}) {
    THelpWindow w(file, 0);
    EXPECT_FALSE(w.Viewer->HasTopic());
    EXPECT_EQ(w.Viewer->CrossRefCount(), 0);
    // With no reference to select or follow, Tab and Enter must leave the page as it is; Esc then
    // closes the window.
    Term.PushKey(kbTab);
    Term.PushKey(kbEnter);
    Term.PushKey(kbEsc);
    EXPECT_EQ(Exec(&w), cmCancel);
    EXPECT_FALSE(w.Viewer->HasTopic());
  }
}

TEST_F(HelpWindowTest, TheMouseSelectsFollowsAndCloses) {
  THelpWindow w(MakeHelp(), 0);
  uint16_t result = Exec(&w, {
                                 [&] {
                                   // One click selects without following, which the next step
                                   // confirms by the unchanged context.
                                   Term.PushClick(At(5, 4));  // on "Окно выбора файла"
                                 },
                                 [&] {
                                   EXPECT_EQ(w.Viewer->Selected(), 1);
                                   EXPECT_EQ(w.Viewer->Context(), 0);
                                   // The reference covers columns 2 to 18, so column 20 is past
                                   // its end.
                                   Term.PushClick(At(20, 4));  // beside it: nothing changes
                                   Term.PushClick(At(3, 3));
                                   Term.PushClick(At(3, 3));  // a double click follows
                                 },
                                 [&] {
                                   EXPECT_EQ(w.Viewer->Context(), 1139);
                                   TPoint icon = Term.Find("[■]");
                                   ASSERT_GE(icon.X, 0);
                                   // The middle cell of the three-character close icon; clicking
                                   // it ends the window with cmCancel, as Esc does.
                                   Term.PushClick({icon.X + 1, icon.Y});
                                 },
                             });
  EXPECT_EQ(result, cmCancel);
}

}  // namespace
