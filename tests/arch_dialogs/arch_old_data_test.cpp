// Old data through the arch program's old-data entry on the virtual screen: the correction
// question, the dialogs in edit mode over the loaded task, the backup of the old file in the
// current directory and the corrected file byte for byte; the report at once without editing.
#include <gtest/gtest.h>

#include "arch/dialogs/arch_entries.h"
#include "arch_screen_fixture.h"
#include "base/cp866.h"

namespace arch_dialogs_test {
namespace {

// The worked example's data file (surname "Иванов", one force of 10 at x = 5).
std::string ExampleBytes() { return ReadBytes(GoldenDir() / "example.dat"); }
constexpr size_t kSurnameOffset = 5 + 6;    // after the signature and the group
constexpr size_t kForceValueOffset = 0x90;  // the real of the first force's value item

TArchScreen::TStep AnswerQuestion(uint16_t key) {
  return [key](TVirtualTerminal& t) {
    EXPECT_EQ(TArchScreen::TopTitle(), "Ошибка");
    EXPECT_NE(t.Find("ТРЕБУЕТСЯ ИСПРАВЛЯТЬ ДАННЫЕ?").X, -1) << t.Dump();
    t.PushKey(key);
  };
}

TEST(ArchOldData, ACorrectedTaskIsSavedOverItsNameAndTheOldFileBecomesTheBackup) {
  TArchScreen s;
  // The data file in a folder of its own; the backup stands beside it.
  std::filesystem::create_directory(s.Dir / "tasks");
  const std::filesystem::path data = s.Dir / "tasks" / "EXAMPLE.dat";
  WriteBytes(data, ExampleBytes());
  s.Then(AnswerQuestion(kbEnter))  // "Да"
      .Then([](TVirtualTerminal& t) {
        // Edit mode shows the loaded task.
        ASSERT_EQ(TArchScreen::TopTitle(), "ВВОД ДАННЫХ");
        ASSERT_EQ(TArchScreen::Lines().size(), 5u);
        EXPECT_EQ(TArchScreen::Lines()[1]->GetText(), "Иванов");
        EXPECT_EQ(TArchScreen::Lines()[2]->GetText(), "20");
        EXPECT_EQ(TArchScreen::FocusedNumber(), 1);
        t.PushText("\tКим\r");
      })
      .Then([](TVirtualTerminal& t) {
        ASSERT_EQ(TArchScreen::Lines().size(), 4u);
        EXPECT_EQ(TArchScreen::Lines()[0]->GetText(), "1");
        EXPECT_EQ(TArchScreen::Lines()[1]->GetText(), "0");
        t.PushKey(kbEnter);
      })
      .Then([](TVirtualTerminal& t) {
        ASSERT_EQ(TArchScreen::Lines().size(), 2u);
        EXPECT_EQ(TArchScreen::Lines()[0]->GetText(), "  10.000");
        EXPECT_EQ(TArchScreen::Lines()[1]->GetText(), "   5.000");
        t.PushText("20\r");
      });
  EXPECT_TRUE(
      ArchOldDataEntry(data.string(), (s.Dir / "EXAMPLE.txt").string(), s.collectionsExist));
  EXPECT_EQ(s.StepsLeft(), 0u);

  EXPECT_EQ(ReadBytes(s.Dir / "tasks" / "EXAMPLE.bak"), ExampleBytes());
  EXPECT_FALSE(std::filesystem::exists(s.Dir / "EXAMPLE.bak"));
  // The corrected file: the surname's length and letters, the bytes after them as they were,
  // and the new force (20 = 1.25 * 2^4 in the 6-byte real).
  std::string expected = ExampleBytes();
  expected[kSurnameOffset] = 3;
  expected.replace(kSurnameOffset + 1, 3, Utf8ToCp866("Ким"));
  ASSERT_EQ(static_cast<unsigned char>(expected[kForceValueOffset]), 0x84);
  expected[kForceValueOffset] = static_cast<char>(0x85);
  EXPECT_EQ(ReadBytes(data), expected);

  const std::string report = Cp866ToUtf8(ReadBytes(s.Dir / "EXAMPLE.txt"));
  EXPECT_NE(report.find("СЧИТАЛ: Ким"), std::string::npos);
  EXPECT_NE(report.find("F( 1)= 20.00    AF( 1)=  5.00"), std::string::npos);
  EXPECT_NE(report.find("ВЕРТИКАЛЬНЫЕ VA =  15.0000"), std::string::npos);
}

TEST(ArchOldData, NoCorrectionReportsAtOnceAndEscapeStillEdits) {
  struct TCase {
    uint16_t answer;
    bool edits;
  } cases[] = {{kbEnter, true}, {kbEsc, true}, {kbTab, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.answer);
    TArchScreen s;
    const std::filesystem::path data = s.Dir / "EXAMPLE.dat";
    WriteBytes(data, ExampleBytes());
    bool sawDialog = false;
    if (c.answer == kbTab) {
      // Tab to "Нет", then Enter.
      s.Then([](TVirtualTerminal& t) {
        AnswerQuestion(kbTab)(t);
        t.PushKey(kbEnter);
      });
    } else {
      s.Then(AnswerQuestion(c.answer));
    }
    s.Then([&](TVirtualTerminal& t) {
      // Only the editing path gets here; leaving the geometry abandons the task.
      sawDialog = TArchScreen::TopTitle() == "ВВОД ДАННЫХ";
      t.PushKey(kbEsc);
    });
    const bool written =
        ArchOldDataEntry(data.string(), (s.Dir / "EXAMPLE.txt").string(), s.collectionsExist);
    EXPECT_EQ(sawDialog, c.edits);
    EXPECT_EQ(written, !c.edits);
    // Neither path touches the data file: a cancelled correction and a report at once.
    EXPECT_EQ(ReadBytes(data), ExampleBytes());
    EXPECT_FALSE(std::filesystem::exists(s.Dir / "EXAMPLE.bak"));
    if (!c.edits) {
      EXPECT_TRUE(
          SameReport(ReadBytes(GoldenDir() / "example.txt"), ReadBytes(s.Dir / "EXAMPLE.txt")));
    }
  }
}

TEST(ArchOldData, AFileOfAnotherProgramIsRefusedWithoutADialog) {
  TArchScreen s;
  std::string bytes = ExampleBytes();
  bytes.replace(1, 4, "KVIN");
  const std::filesystem::path data = s.Dir / "OTHER.dat";
  WriteBytes(data, bytes);
  s.Then([](TVirtualTerminal& t) {
    EXPECT_EQ(TArchScreen::TopTitle(), "Ошибка");
    EXPECT_NE(t.Find("Файл данных не для программы \"ЗЕБР\"!!!").X, -1) << t.Dump();
    t.PushKey(kbEnter);
  });
  EXPECT_FALSE(ArchOldDataEntry(data.string(), (s.Dir / "OTHER.txt").string(), s.collectionsExist));
  EXPECT_EQ(s.StepsLeft(), 0u);
  EXPECT_EQ(ReadBytes(data), bytes);
  EXPECT_FALSE(std::filesystem::exists(s.Dir / "OTHER.txt"));
}

}  // namespace
}  // namespace arch_dialogs_test
