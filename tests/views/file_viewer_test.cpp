#include "framework/file_viewer.h"

#include <sys/stat.h>
#include <unistd.h>

#include "base/cp866.h"
#include "views_fixture.h"

namespace {

// A text window as the complex opens one on a report: a frame, both scroll bars, the viewer.
class FileViewerTest : public TViewsTest {
 protected:
  TFileViewer* Open(const std::string& path, TRect bounds = TRect(0, 0, 40, 10)) {
    auto* window = new TWindow(bounds, path, 1);
    TRect r = window->GetExtent();
    r.Grow(-1, -1);
    auto* viewer = new TFileViewer(r, window->StandardScrollBar(sbHorizontal | sbHandleKeyboard),
                                   window->StandardScrollBar(sbVertical | sbHandleKeyboard), path);
    window->Insert(viewer);
    if (!App->InsertWindow(window)) return nullptr;
    Redraw();
    return viewer;
  }
  // The viewer's interior on the screen: the window at (0, 0) of the desktop, row 1 of the screen.
  std::string Shown(int row, int width = 38) const { return Term.Text(1, 2 + row, width); }
  void Key(uint16_t key) {
    Term.PushKey(key);
    Pump();
  }
};

std::string Repeat(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

TEST_F(FileViewerTest, ReadsCp866LinesAndCutsThemAt255Characters) {
  std::string longLine = Repeat("0123456789", 30);  // 300 characters
  std::string text = Utf8ToCp866("Расчет арки\r\n") + "\r\n" + longLine + "\n" +
                     Utf8ToCp866("│ Хвост") + "\n" + Utf8ToCp866("без конца строки");
  TFileViewer* v = Open(Dir.File("report.txt", text));
  ASSERT_NE(v, nullptr);
  ASSERT_EQ(v->LineCount(), 5);
  EXPECT_EQ(v->Line(0), "Расчет арки");
  EXPECT_EQ(v->Line(1), "");
  EXPECT_EQ(v->Line(2), longLine.substr(0, 255));
  EXPECT_EQ(v->Line(3), "│ Хвост");
  EXPECT_EQ(v->Line(4), "без конца строки");
  EXPECT_EQ(v->Limit, TPoint(255, 5));
  EXPECT_EQ(Shown(0, 12), "Расчет арки ");
  EXPECT_EQ(Shown(2), longLine.substr(0, 38));
}

TEST_F(FileViewerTest, LineEndsTabsAndTheDosEndMark) {
  // A CR LF right after the 255th character, a tab, and text after the end-of-file mark.
  std::string exact = Repeat("x", 255);
  TFileViewer* v = Open(Dir.File("t.txt", exact + "\r\n" + "a\tb\n" + "end\x1A" + "garbage\n"));
  ASSERT_NE(v, nullptr);
  ASSERT_EQ(v->LineCount(), 3);
  EXPECT_EQ(v->Line(0), exact);
  EXPECT_EQ(v->Line(1), "a       b");
  EXPECT_EQ(v->Line(2), "end");
}

TEST_F(FileViewerTest, KeysAndTheWheelScroll) {
  std::string text;
  for (int i = 0; i < 50; ++i)
    text += "line " + std::to_string(i) + " " + Repeat("-", 60) + "|" + "\n";
  TFileViewer* v = Open(Dir.File("long.txt", text));
  ASSERT_NE(v, nullptr);
  const int last = 50 - 8;    // 8 rows shown
  const int right = 69 - 38;  // the widest line (line 10 and on) less the 38 columns shown
  struct TKeyCase {
    uint16_t key;
    TPoint delta;
  } steps[] = {
      {kbDown, {0, 1}},     {kbPgDn, {0, 8}},  {kbUp, {0, 7}},          {kbPgUp, {0, 0}},
      {kbUp, {0, 0}},       {kbRight, {1, 0}}, {kbEnd, {right, 0}},     {kbRight, {right, 0}},
      {kbHome, {0, 0}},     {kbLeft, {0, 0}},  {kbCtrlPgDn, {0, last}}, {kbDown, {0, last}},
      {kbCtrlPgUp, {0, 0}},
  };
  for (const TKeyCase& s : steps) {
    Key(s.key);
    EXPECT_EQ(v->Delta, s.delta) << std::hex << s.key;
  }
  Key(kbCtrlPgDn);
  EXPECT_EQ(Shown(7, 8), "line 49 ");
  Key(kbEnd);
  EXPECT_EQ(Shown(7).back(), '|');
  Term.PushWheel({5, 5}, true);
  Pump();
  EXPECT_EQ(v->Delta.Y, last - 3);
  Term.PushWheel({5, 5}, false);
  Pump();
  EXPECT_EQ(v->Delta.Y, last);
}

TEST_F(FileViewerTest, AFileThatCannotBeOpenedIsReportedAndRefused) {
  for (std::string name : {(Dir / "missing.txt").string(), Dir.Folder("folder.txt")}) {
    bool shown = false;
    Term.WhenIdle = [&](TVirtualTerminal& t) {
      if (shown) return;
      shown = t.Find("Cannot open file").X >= 0;
      EXPECT_TRUE(shown) << t.Dump();
      // The box names the file, its path broken over as many lines as it takes.
      std::string text;
      for (int y = 0; y < t.Size().Y; ++y) {
        const std::string line = t.Text(22, y, 36);
        const size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos)
          text += line.substr(first, line.find_last_not_of(' ') + 1 - first);
      }
      EXPECT_NE(text.find(name + "."), std::string::npos) << t.Dump();
      t.PushKey(kbEnter);
    };
    EXPECT_EQ(Open(name), nullptr) << name;
    EXPECT_TRUE(shown) << name;
    EXPECT_EQ(TProgram::Desktop->Current, nullptr);  // nothing added to the desktop
  }
}

// A FIFO would keep the screen waiting for a writer and /dev/zero gives bytes for ever: both are
// refused at once, with the reason. The alarm ends a regression instead of letting it hang.
TEST_F(FileViewerTest, AFifoOrADeviceIsRefusedWithoutWaiting) {
  const std::string fifo = (Dir / "fifo.txt").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  alarm(10);
  for (const std::string& name : {fifo, std::string("/dev/zero")}) {
    bool shown = false;
    Term.WhenIdle = [&](TVirtualTerminal& t) {
      if (shown) return;
      shown = t.Find("(это не обычный файл)").X >= 0;
      EXPECT_TRUE(shown) << t.Dump();
      t.PushKey(kbEnter);
    };
    EXPECT_EQ(Open(name), nullptr) << name;
    EXPECT_TRUE(shown) << name;
  }
  alarm(0);
}

// A file far larger than any report is read only up to the viewer's bound, and says so.
TEST_F(FileViewerTest, AHugeFileIsShownUpToTheBound) {
  const std::string line = Repeat("x", 99) + "\n";
  const long lines = TFileViewer::kMaxFileBytes / 100 + 50;
  std::string text;
  text.reserve(size_t(lines) * 100);
  for (long i = 0; i < lines; ++i) text += line;
  TScrollBar* none = nullptr;
  TFileViewer v(TRect(0, 0, 10, 5), none, none, Dir.File("huge.txt", text));
  EXPECT_TRUE(v.Valid(cmValid));
  ASSERT_EQ(v.LineCount(), TFileViewer::kMaxFileBytes / 100 + 2);
  EXPECT_EQ(v.Line(v.LineCount() - 3), Repeat("x", 99));
  EXPECT_EQ(v.Line(v.LineCount() - 1), "(дальше файл не показан: он слишком велик)");
}

TEST_F(FileViewerTest, ReadingStopsWhenMemoryRunsShort) {
  struct TShortApp : TApplication {
    using TApplication::TApplication;
    int Asked = 0;
    bool LowMemory() override { return ++Asked > 3; }
  };
  App.reset();
  auto* app = new TShortApp(&Term);
  App.reset(app);
  TScrollBar* none = nullptr;
  TFileViewer v(TRect(0, 0, 10, 5), none, none, Dir.File("many.txt", "1\n2\n3\n4\n5\n6\n"));
  EXPECT_TRUE(v.Valid(cmValid));
  EXPECT_EQ(v.LineCount(), 3);
}

}  // namespace
