// The complex's message box on the virtual screen: size and place, the text area, the buttons.
#include <gtest/gtest.h>

#include "script.h"

namespace {

// The box of WideMessageBox on the 80x23 desktop: columns 15-64, desktop rows 6-16 (screen 7-17).
constexpr int kBoxX = 15;
constexpr int kBoxY = 7;

struct TShown {
  std::vector<std::string> rows;
  std::vector<TPoint> buttonOrigins;
  std::vector<std::string> buttonTitles;
  TRect bounds;
};

// Shows the box, records what was on the screen while it waited, then answers with the keys.
uint16_t Show(TAppFixture& f, const std::string& text, uint16_t options, TShown& shown,
              const std::function<void(TVirtualTerminal&)>& answer) {
  TScript script(f.Term);
  script.Then([&](TVirtualTerminal& t) {
    shown.rows = t.Rows();
    auto* box = dynamic_cast<TDialog*>(TView::TheTopView);
    ASSERT_NE(box, nullptr);
    shown.bounds = box->GetBounds();
    for (TButton* b : ViewsOf<TButton>(box)) {
      shown.buttonOrigins.push_back(b->Origin);
      shown.buttonTitles.push_back(b->Title);
    }
    answer(t);
  });
  return WideMessageBox(text, nullptr, options);
}

TEST(WideMessageBox, QuestionButtonsStandAtColumns14And26OfRow8) {
  TAppFixture f;
  TShown shown;
  uint16_t answer =
      Show(f, "\x03Вопрос?", 0x0300, shown, [](TVirtualTerminal& t) { t.PushKey(kbEnter); });
  EXPECT_EQ(shown.bounds, TRect(15, 6, 65, 17));
  ASSERT_EQ(shown.buttonOrigins.size(), 2u);
  EXPECT_EQ(shown.buttonOrigins[0], TPoint(14, 8));
  EXPECT_EQ(shown.buttonOrigins[1], TPoint(26, 8));
  EXPECT_EQ(shown.buttonTitles[0], "Да");
  EXPECT_EQ(shown.buttonTitles[1], "Нет");
  // The captions are drawn centred in the 9-column bodies on screen row 7 + 8.
  std::string row = shown.rows[kBoxY + 8];
  EXPECT_NE(row.find("   Да    "), std::string::npos);
  EXPECT_NE(row.find("   Нет   "), std::string::npos);
  // Enter presses the focused first button.
  EXPECT_EQ(answer, cmYes);
  // The question's title.
  EXPECT_NE(shown.rows[kBoxY].find(" Внимание "), std::string::npos);
}

TEST(WideMessageBox, SingleButtonStandsAtColumn20) {
  TAppFixture f;
  TShown shown;
  uint16_t answer = Show(f, "\x03Ошибка в данных", 0x0401, shown,
                         [](TVirtualTerminal& t) { t.PushKey(kbEnter); });
  ASSERT_EQ(shown.buttonOrigins.size(), 1u);
  EXPECT_EQ(shown.buttonOrigins[0], TPoint(20, 8));
  EXPECT_EQ(shown.buttonTitles[0], "Далее");
  EXPECT_EQ(answer, cmOK);
  EXPECT_NE(shown.rows[kBoxY].find(" Ошибка "), std::string::npos);
}

TEST(WideMessageBox, EveryButtonInTableOrderAndTitlesByTheLowBits) {
  struct TCase {
    uint16_t options;
    std::vector<std::string> titles;
    std::string title;
  };
  const TCase cases[] = {
      {0x0F00, {"Да", "Нет", "Далее", "Отмена"}, "Внимание"},
      {0x0A02, {"Нет", "Отмена"}, "Информация"},
      {0x0403, {"Далее"}, "Confirm"},
  };
  for (const TCase& c : cases) {
    TAppFixture f;
    TShown shown;
    Show(f, "x", c.options, shown, [](TVirtualTerminal& t) { t.PushKey(kbEsc); });
    EXPECT_EQ(shown.buttonTitles, c.titles) << std::hex << c.options;
    EXPECT_NE(shown.rows[kBoxY].find(" " + c.title + " "), std::string::npos) << c.title;
    // Buttons 10 columns apart by 12, centred on row 8.
    int width = int(c.titles.size()) * 12 - 2;
    for (size_t i = 0; i < shown.buttonOrigins.size(); ++i)
      EXPECT_EQ(shown.buttonOrigins[i], TPoint((50 - width) / 2 + int(i) * 12, 8));
  }
}

TEST(WideMessageBox, EnterTabAndHotlessButtons) {
  struct TCase {
    std::vector<uint16_t> keys;
    uint16_t expected;
  };
  const TCase cases[] = {
      {{kbEnter}, cmYes},
      {{kbTab, kbEnter}, cmNo},
      {{kbTab, kbTab, kbEnter}, cmYes},
      {{kbShiftTab, kbEnter}, cmNo},
      {{kbEsc}, cmCancel},
      // The arrows move between the buttons as the rules text says.
      {{kbRight, kbEnter}, cmNo},
      {{kbRight, kbLeft, kbEnter}, cmYes},
      {{kbRight, kbRight, kbEnter}, cmNo},  // nothing beyond the last button
      {{kbDown, kbEnter}, cmYes},           // the buttons stand in a row, not in a column
  };
  for (const TCase& c : cases) {
    TAppFixture f;
    for (uint16_t k : c.keys) f.Term.PushKey(k);
    EXPECT_EQ(WideMessageBox("\x03?", nullptr, 0x0300), c.expected);
  }
  // The captions have no hot letters: typing Д or Н presses nothing.
  TAppFixture f;
  f.Term.PushKey(kbChar, U'н');
  f.Term.PushAlt(U'н');
  f.Term.PushKey(kbEnter);
  EXPECT_EQ(WideMessageBox("\x03?", nullptr, 0x0300), cmYes);
}

TEST(WideMessageBox, CloseIconAndEscapeGiveCancelEvenWithoutCancelButton) {
  TAppFixture f;
  f.Term.PushClick({kBoxX + 3, kBoxY});
  EXPECT_EQ(WideMessageBox("\x03Сообщение", nullptr, 0x0400), cmCancel);
  f.Term.PushKey(kbEsc);
  EXPECT_EQ(WideMessageBox("\x03Сообщение", nullptr, 0x0401), cmCancel);
  // A click on a button presses it.
  f.Term.PushClick({kBoxX + 26 + 2, kBoxY + 8});
  EXPECT_EQ(WideMessageBox("\x03?", nullptr, 0x0300), cmNo);
}

TEST(WideMessageBox, LeadingCarriageReturnsGiveEmptyLines) {
  for (int returns = 0; returns <= 2; ++returns) {
    TAppFixture f;
    TShown shown;
    std::string text = std::string(size_t(returns), '\r') + "\x03Файл записан";
    Show(f, text, 0x0400, shown, [](TVirtualTerminal& t) { t.PushKey(kbEnter); });
    // The text area starts at box row 1, column 3, 45 columns wide.
    for (int r = 0; r < returns; ++r)
      EXPECT_EQ(U32ToUtf8(Utf8ToU32(shown.rows[kBoxY + 1 + r]).substr(kBoxX + 3, 45)),
                std::string(45, ' '));
    for (int r = 0; r < 7; ++r) {
      bool here = shown.rows[kBoxY + 1 + r].find("Файл записан") != std::string::npos;
      EXPECT_EQ(here, r == returns) << "returns " << returns << " row " << r;
    }
    // Centred in the 45 columns: (45 - 12) / 2 = 16 blanks before it.
    std::string row = shown.rows[kBoxY + 1 + returns];
    std::u32string u = Utf8ToU32(row);
    EXPECT_EQ(U32ToUtf8(u.substr(kBoxX + 3 + 16, 12)), "Файл записан");
  }
}

TEST(WideMessageBox, TextBeyondSevenWrappedLinesIsCut) {
  // Nine words of 40 letters: each takes a wrapped line of its own in the 45 columns.
  std::string text;
  for (char c = 'a'; c < 'a' + 9; ++c) text += std::string(40, c) + " ";
  TAppFixture f;
  TShown shown;
  Show(f, text, 0x0400, shown, [](TVirtualTerminal& t) { t.PushKey(kbEnter); });
  for (int i = 0; i < 9; ++i) {
    std::string word(40, char('a' + i));
    bool onScreen = false;
    for (const std::string& row : shown.rows) onScreen |= row.find(word) != std::string::npos;
    EXPECT_EQ(onScreen, i < 7) << "line " << i + 1;
    if (i < 7) {
      EXPECT_NE(shown.rows[kBoxY + 1 + i].find(word), std::string::npos);
    }
  }
}

TEST(WideMessageBox, PlaceholdersAndPlacementOnOtherDesktops) {
  TAppFixture f(100, 40);
  TShown shown;
  std::vector<std::string> args = {"BEAM.txt"};
  TScript script(f.Term);
  script.Then([&](TVirtualTerminal& t) {
    shown.rows = t.Rows();
    shown.bounds = TView::TheTopView->GetBounds();
    t.PushKey(kbTab);
    t.PushKey(kbEnter);
  });
  uint16_t answer =
      WideMessageBox("\r\x03 Результат счета сохранить под именем\r\x03 %s ?", &args, 0x0300);
  EXPECT_EQ(answer, cmNo);
  // (100 - 50) / 2 = 25, (38 - 11) / 2 = 13.
  EXPECT_EQ(shown.bounds, TRect(25, 13, 75, 24));
  bool found = false;
  for (const std::string& row : shown.rows) found |= row.find(" BEAM.txt ?") != std::string::npos;
  EXPECT_TRUE(found);
}

TEST(WideMessageBox, RectVariantUsesTheGivenRectangle) {
  TAppFixture f;
  TShown shown;
  TScript script(f.Term);
  script.Then([&](TVirtualTerminal& t) {
    auto* box = dynamic_cast<TDialog*>(TView::TheTopView);
    shown.bounds = box->GetBounds();
    for (TButton* b : ViewsOf<TButton>(box)) shown.buttonOrigins.push_back(b->Origin);
    auto texts = ViewsOf<TStaticText>(box);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->GetBounds(), TRect(3, 1, 58, 11));
    t.PushKey(kbEnter);
  });
  EXPECT_EQ(WideMessageBoxRect(TRect(2, 1, 62, 15), "x", nullptr, 0x0300), cmYes);
  // Two buttons in a 60-column box: (60 - 22) / 2 = 19 and 31, on row 14 - 3.
  ASSERT_EQ(shown.buttonOrigins.size(), 2u);
  EXPECT_EQ(shown.buttonOrigins[0], TPoint(19, 11));
  EXPECT_EQ(shown.buttonOrigins[1], TPoint(31, 11));
}

TEST(MessageBox, FrameworkBoxIsFortyByNineWithHotLetters) {
  TAppFixture f;
  TShown shown;
  TScript script(f.Term);
  script.Then([&](TVirtualTerminal& t) {
    auto* box = dynamic_cast<TDialog*>(TView::TheTopView);
    shown.bounds = box->GetBounds();
    for (TButton* b : ViewsOf<TButton>(box)) shown.buttonTitles.push_back(b->Title);
    auto texts = ViewsOf<TStaticText>(box);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->Origin.Y, 2);
    t.PushAlt(U'н');
  });
  EXPECT_EQ(MessageBox("\x03Invalid file name.", nullptr, mfError | mfYesButton | mfNoButton),
            cmNo);
  EXPECT_EQ(shown.bounds, TRect(20, 7, 60, 16));
  EXPECT_EQ(shown.buttonTitles, (std::vector<std::string>{"~Д~а", "~Н~ет"}));
}

}  // namespace
