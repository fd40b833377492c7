/*
 * Checks the conversion of UTF-8 instruction sources into the CP866 texts the viewer shows.
 * ConvertDocument returns the converted bytes, or nothing plus messages that name the file and
 * line. QuotedLines picks out the lines marked with "@" from the same kind of source. The last
 * test reads the built texts from the data folder and holds them to the same line ends and width.
 */
#include "doc_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "base/cp866.h"
#include "test_files.h"

namespace {}  // namespace

TEST(DocText, WritesCp866WithCrLf) {
  std::vector<std::string> errors;
  // The byte order mark, the blanks after the first word and the "@" disappear, while the blanks
  // behind the "@" stay. LF and CR LF both become CR LF, and the unended last line gains one.
  const std::string image =
      ConvertDocument("\xEF\xBB\xBFАрка  \r\n@   VA =   7.5000\n\n╔═╗ last", "t.txt", &errors);
  ASSERT_THAT(errors, testing::IsEmpty());
  EXPECT_EQ(image, "\x80\xE0\xAA\xA0\r\n   VA =   7.5000\r\n\r\n\xC9\xCD\xBB last\r\n");
}

TEST(DocText, RefusesWhatTheViewerCannotShow) {
  const std::string line76(kDocWidth, 'x');
  struct TCase {
    std::string source;
    std::string expected;
  } cases[] = {
      {"ok\n" + line76 + "x\n", "t.txt:2: the line is 77 characters wide; at most 76 fit"},
      {"ok\n\tindent\n", "t.txt:2: a tab (column 1); write blanks"},
      {"цена 5 €\n", "t.txt:1: the character \"€\" (column 8) has no CP866 form"},
      {"bell\x07\n", "t.txt:1: a control character (column 5)"},
  };
  // Columns count characters from 1, not bytes: the euro sign is character 8 of its line, though
  // it begins at byte 12. ElementsAre also demands that no second message comes with the expected
  // one.
  for (const TCase& c : cases) {
    std::vector<std::string> errors;
    EXPECT_TRUE(ConvertDocument(c.source, "t.txt", &errors).empty()) << c.expected;
    EXPECT_THAT(errors, testing::ElementsAre(c.expected));
  }
  // The quote mark and trailing blanks do not count towards the width.
  std::vector<std::string> errors;
  EXPECT_FALSE(ConvertDocument("@" + line76 + "   \n", "t.txt", &errors).empty());
  EXPECT_THAT(errors, testing::IsEmpty());
}

TEST(DocText, FindsTheQuotedReportLines) {
  // An "@" in mid-line quotes nothing, and a lone "@" gives an empty quote. Lines count from 1,
  // unquoted ones included.
  const auto quoted = QuotedLines("text\n@  VA =   7.5000\r\nmore @ text\n@\n");
  ASSERT_EQ(quoted.size(), 2u);
  EXPECT_EQ(quoted[0].Line, 2);
  EXPECT_EQ(quoted[0].Text, "  VA =   7.5000");
  EXPECT_EQ(quoted[1].Line, 4);
  EXPECT_EQ(quoted[1].Text, "");
}

// The build writes the five instruction texts under the names the program opens.
TEST(DocText, BuiltInstructionTexts) {
  for (const char* name :
       {"Instr.doc", "Prawila.doc", "InstKvin.doc", "Insgav.doc", "Inbrusk.doc"}) {
    const std::string image = test_support::ReadBytes(std::string(STROYMEH_DATA_DIR) + "/" + name);
    ASSERT_GT(image.size(), 2000u) << name;
    ASSERT_EQ(image.substr(image.size() - 2), "\r\n") << name;
    size_t start = 0;
    int lineNo = 0;
    while (start < image.size()) {
      const size_t end = image.find("\r\n", start);
      ASSERT_NE(end, std::string::npos) << name;
      const std::string line = image.substr(start, end - start);
      ++lineNo;
      // The split is at CR LF, so an LF without its CR would be left inside the line.
      EXPECT_EQ(line.find('\n'), std::string::npos) << name << ":" << lineNo;
      // CP866 has one byte per character, so the size in bytes is the width.
      EXPECT_LE(line.size(), static_cast<size_t>(kDocWidth)) << name << ":" << lineNo;
      start = end + 2;
    }
    EXPECT_GT(lineNo, 50) << name;
    EXPECT_NE(Cp866ToUtf8(image).find("Пример"), std::string::npos) << name;
  }
}
