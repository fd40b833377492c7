// The terminal's bytes to key, mouse and paste events.
#include "framework/terminal/input_parser.h"

#include <gtest/gtest.h>

#include "framework/keys.h"

namespace {

std::vector<TEvent> Parse(const std::string& bytes, bool flush = true) {
  TInputParser p;
  p.Feed(bytes);
  std::vector<TEvent> out;
  TEvent e;
  while (p.Next(e)) out.push_back(e);
  if (flush) {
    p.Flush();
    while (p.Next(e)) out.push_back(e);
  }
  return out;
}

struct TKeyCase {
  const char* name;
  std::string bytes;
  uint16_t key;
  char32_t ch;
  uint16_t state;
};

TEST(InputParser, KeysOfTheTerminalsWeMeet) {
  const TKeyCase cases[] = {
      {"xterm F1", "\x1bOP", kbF1, 0, 0},
      {"vt F1", "\x1b[11~", kbF1, 0, 0},
      {"linux F1", "\x1b[[A", kbF1, 0, 0},
      {"linux F5", "\x1b[[E", kbF5, 0, 0},
      {"F5", "\x1b[15~", kbF5, 0, 0},
      {"F10", "\x1b[21~", kbF10, 0, 0},
      {"F12", "\x1b[24~", kbF12, 0, 0},
      {"shift F3", "\x1b[1;2R", kbShiftF3, 0, kbLeftShift},
      {"ctrl F5", "\x1b[15;5~", kbCtrlF5, 0, kbCtrlShift},
      {"alt F4", "\x1b[1;3S", kbAltF4, 0, kbAltShift},
      {"rxvt shift F4", "\x1b[26~", kbShiftF4, 0, kbLeftShift},
      {"shift tab", "\x1b[Z", kbShiftTab, 0, kbLeftShift},
      {"up", "\x1b[A", kbUp, 0, 0},
      {"up app mode", "\x1bOA", kbUp, 0, 0},
      {"ctrl left", "\x1b[1;5D", kbCtrlLeft, 0, kbCtrlShift},
      {"shift right", "\x1b[1;2C", kbRight, 0, kbLeftShift},
      {"home", "\x1b[H", kbHome, 0, 0},
      {"home vt", "\x1b[1~", kbHome, 0, 0},
      {"end rxvt", "\x1b[8~", kbEnd, 0, 0},
      {"del", "\x1b[3~", kbDel, 0, 0},
      {"ins", "\x1b[2~", kbIns, 0, 0},
      {"pgdn", "\x1b[6~", kbPgDn, 0, 0},
      {"enter", "\r", kbEnter, 0, 0},
      {"tab", "\t", kbTab, 0, 0},
      {"backspace", "\x7f", kbBack, 0, 0},
      {"ctrl-h", "\x08", kbBack, 0, 0},
      {"ctrl-y", "\x19", kbCtrlY, 0, kbCtrlShift},
      {"letter", "g", kbChar, U'g', 0},
      {"cyrillic", "ж", kbChar, U'ж', 0},
      {"alt x", "\x1bx", kbAltX, U'x', kbAltShift},
      {"alt X", "\x1bX", kbAltX, U'X', kbAltShift},
      {"alt cyrillic", "\x1bч", kbAltX, U'ч', kbAltShift},
      {"alt 4",
       "\x1b"
       "4",
       kbAlt4, U'4', kbAltShift},
      {"esc alone", "\x1b", kbEsc, 0, 0},
      {"alt up rxvt", "\x1b\x1b[A", kbUp, 0, kbAltShift},
      // CSI and SS3 share their cursor and F1-F4 finals, modifiers included.
      {"ctrl home", "\x1b[1;5H", kbCtrlHome, 0, kbCtrlShift},
      {"end", "\x1b[F", kbEnd, 0, 0},
      {"end app mode", "\x1bOF", kbEnd, 0, 0},
      {"ctrl left app mode", "\x1bO5D", kbCtrlLeft, 0, kbCtrlShift},
      {"ctrl F1 app mode", "\x1bO5P", kbCtrlF1, 0, kbCtrlShift},
      {"alt down app mode rxvt", "\x1b\x1bOB", kbDown, 0, kbAltShift},
      {"keypad enter", "\x1bOM", kbEnter, 0, 0},
      {"ctrl pgdn", "\x1b[6;5~", kbCtrlPgDn, 0, kbCtrlShift},
      {"shift del", "\x1b[3;2~", kbShiftDel, 0, kbLeftShift},
  };
  for (const TKeyCase& c : cases) {
    std::vector<TEvent> events = Parse(c.bytes);
    ASSERT_EQ(events.size(), 1u) << c.name;
    const TEvent& e = events[0];
    EXPECT_EQ(e.What, evKeyDown) << c.name;
    EXPECT_EQ(e.KeyDown.KeyCode, c.key) << c.name;
    EXPECT_EQ(e.KeyDown.CharCode, c.ch) << c.name;
    EXPECT_EQ(e.KeyDown.ControlKeyState, c.state) << c.name;
  }
}

TEST(InputParser, EscapeWaitsForTheDelayAndPiecesJoin) {
  TInputParser p;
  TEvent e;
  p.Feed("\x1b");
  EXPECT_FALSE(p.Next(e));  // could still become a sequence
  EXPECT_TRUE(p.HasPartial());
  p.Feed("[2");
  EXPECT_FALSE(p.Next(e));
  p.Feed("1~");
  ASSERT_TRUE(p.Next(e));
  EXPECT_EQ(e.KeyDown.KeyCode, kbF10);
  // A UTF-8 letter split between two reads.
  p.Feed("\xd0");
  EXPECT_FALSE(p.Next(e));
  p.Feed("\xb6");
  ASSERT_TRUE(p.Next(e));
  EXPECT_EQ(e.KeyDown.CharCode, U'ж');
  // Esc then a letter typed at once is Alt+letter; Esc, delay, letter are two keys.
  p.Feed("\x1b");
  p.Flush();
  ASSERT_TRUE(p.Next(e));
  EXPECT_EQ(e.KeyDown.KeyCode, kbEsc);
  p.Feed("a");
  ASSERT_TRUE(p.Next(e));
  EXPECT_EQ(e.KeyDown.KeyCode, kbChar);
  // A cut-short CSI is taken as Alt+[ when the delay passes, and what follows still parses.
  std::vector<TEvent> events = Parse("\x1b[");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].KeyDown.CharCode, U'[');
  EXPECT_TRUE(events[0].KeyDown.IsAlt());
  events = Parse("ab\x1b[Bc");
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[2].KeyDown.KeyCode, kbDown);
  EXPECT_EQ(events[3].KeyDown.CharCode, U'c');
}

TEST(InputParser, MouseReports) {
  // SGR: press, drag, release, wheel; 1-based coordinates become 0-based.
  std::vector<TEvent> events =
      Parse("\x1b[<0;10;5M\x1b[<32;11;5M\x1b[<0;12;6m\x1b[<64;3;4M\x1b[<65;3;4M\x1b[<2;1;1M");
  ASSERT_EQ(events.size(), 6u);
  EXPECT_EQ(events[0].What, evMouseDown);
  EXPECT_EQ(events[0].Mouse.Where, TPoint(9, 4));
  EXPECT_EQ(events[0].Mouse.Buttons, mbLeftButton);
  EXPECT_EQ(events[1].What, evMouseMove);
  EXPECT_EQ(events[1].Mouse.Buttons, mbLeftButton);
  EXPECT_EQ(events[1].Mouse.Where, TPoint(10, 4));
  EXPECT_EQ(events[2].What, evMouseUp);
  EXPECT_EQ(events[2].Mouse.Where, TPoint(11, 5));
  EXPECT_EQ(events[3].What, evMouseWheel);
  EXPECT_EQ(events[3].Mouse.Wheel, mwUp);
  EXPECT_EQ(events[4].Mouse.Wheel, mwDown);
  EXPECT_EQ(events[5].Mouse.Buttons, mbRightButton);
  // The old byte form: button byte, column and row each offset by 32; 3 releases.
  events = Parse(std::string("\x1b[M") + char(32) + char(33 + 4) + char(33 + 2) + "\x1b[M" +
                 char(35) + char(33 + 4) + char(33 + 2));
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].What, evMouseDown);
  EXPECT_EQ(events[0].Mouse.Where, TPoint(4, 2));
  EXPECT_EQ(events[1].What, evMouseUp);
  EXPECT_EQ(events[1].Mouse.Buttons, mbLeftButton);
}

TEST(InputParser, BracketedPasteArrivesAsOneText) {
  std::vector<TEvent> events = Parse("x\x1b[200~25.7\r\x1b[Aж\x1b[201~y");
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[1].KeyDown.KeyCode, kbPaste);
  EXPECT_EQ(events[1].KeyDown.Text, "25.7\r\x1b[Aж");
  EXPECT_EQ(events[2].KeyDown.CharCode, U'y');
  // The end mark split over reads.
  TInputParser p;
  TEvent e;
  p.Feed("\x1b[200~abc\x1b[2");
  EXPECT_FALSE(p.Next(e));
  p.Feed("01~");
  ASSERT_TRUE(p.Next(e));
  EXPECT_EQ(e.KeyDown.Text, "abc");
}

// Malformed UTF-8 gives no character at all: an overlong "/" (C0 AF) or NUL (C0 80), a
// surrogate, a value past U+10FFFF, a lead byte without its continuation. The characters around
// them arrive as they are.
TEST(InputParser, MalformedUtf8GivesNoCharacter) {
  const struct {
    const char* Name;
    std::string Bytes;
  } cases[] = {
      {"overlong slash", "\xC0\xAF"},
      {"overlong nul", "\xC0\x80"},
      {"overlong three", "\xE0\x80\xAF"},
      {"overlong four", "\xF0\x80\x80\xAF"},
      {"surrogate", "\xED\xA0\x80"},
      {"past U+10FFFF", "\xF4\x90\x80\x80"},
      {"cut short", "\xD0"},
  };
  for (const auto& c : cases) {
    std::u32string typed;
    for (const TEvent& e : Parse("a" + c.Bytes + "b")) {
      if (e.What == evKeyDown && e.KeyDown.KeyCode == kbChar) typed += e.KeyDown.CharCode;
    }
    EXPECT_EQ(typed, U"ab") << c.Name;
  }
  std::u32string typed;
  for (const TEvent& e : Parse("\xC0\xAFж"))
    if (e.What == evKeyDown) typed += e.KeyDown.CharCode;
  EXPECT_EQ(typed, U"ж");
}

TEST(InputParser, TerminfoSequencesAndUnknownOnesAreConsumed) {
  TInputParser p;
  p.AddSequence("\x1b[Q~", kbF7);
  p.Feed("\x1b[Q~\x1b[I\x1b[99~q");
  TEvent e;
  ASSERT_TRUE(p.Next(e));
  EXPECT_EQ(e.KeyDown.KeyCode, kbF7);
  // A focus report and an unknown key say nothing; the letter after them arrives.
  ASSERT_TRUE(p.Next(e));
  EXPECT_EQ(e.KeyDown.CharCode, U'q');
}

}  // namespace
