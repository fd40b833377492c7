/*
 * Checks the compiler that turns help markup into the binary help file. CompileHelp takes the
 * topic source and a list of required contexts, and returns the file image or, on any tested
 * fault, an empty one with messages. The tests parse a good image back with THelpFile, so writer
 * and reader are checked against each other. The last test applies the reader to the built file
 * and the program's own context list.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "base/cp866.h"
#include "help_source.h"
#include "test_files.h"

namespace {

// The name given here comes back at the head of each message, which lets the tests tell a fault in
// the topics from one in the required list.
THelpSourceText Source(std::string text) { return {"zebrhl.txt", std::move(text)}; }
THelpSourceText Required(std::string text) { return {"help_contexts.txt", std::move(text)}; }

}  // namespace

TEST(HelpCompiler, TurnsMarkupIntoTopics) {
  // The width counts the shown text: markup may make the source line longer.
  const std::string full(THelpFile::kTextWidth - 4, 'y');
  std::vector<std::string> errors;
  // The line of y's shows exactly kTextWidth characters once " end" is added, while its source is
  // seven longer because of the brace and ":1140}". It passes only if the width is taken after the
  // markup is removed.
  const auto image = CompileHelp(Source("# comment\n"
                                        ".topic 1139 Длина пролета\n"
                                        "\n"
                                        "Пролет L; см. {стрелу подъема:1140}   \n"
                                        "# a comment inside a topic\n"
                                        "Фигурные скобки: {{ и }}.\n"
                                        "{" +
                                        full +
                                        ":1140} end\n"
                                        "\n"
                                        ".topic 1140   Стрела подъема  \n"
                                        "Ордината {вершины:1140} и {пролет:1139}.\r\n"),
                                 Required("1139 # span\n\n1140\n"), &errors);
  ASSERT_THAT(errors, testing::IsEmpty());
  const THelpFile file(image);
  ASSERT_TRUE(file.Ok()) << file.ErrorText();

  const THelpTopic* span = file.GetTopic(1139);
  ASSERT_NE(span, nullptr);
  EXPECT_EQ(span->Title, "Длина пролета");
  // Three lines remain: the blank lines at the topic's edges are dropped, and the comment inside
  // it leaves no gap. Doubled braces come out single.
  EXPECT_EQ(span->Lines, (std::vector<std::string>{"Пролет L; см. стрелу подъема",
                                                   "Фигурные скобки: { и }.", full + " end"}));
  ASSERT_EQ(span->CrossRefs.size(), 2u);
  EXPECT_EQ(span->CrossRefs[0].Line, 0);
  // Columns count from 0 in characters of the shown text: "Пролет L; см. " is 14 characters, so
  // the reference starts at 14. Its length is that of the shown phrase, also 14.
  EXPECT_EQ(span->CrossRefs[0].Column, 14);
  EXPECT_EQ(span->CrossRefs[0].Length, 14);

  const THelpTopic* rise = file.GetTopic(1140);
  EXPECT_EQ(rise->Title, "Стрела подъема");
  ASSERT_EQ(rise->CrossRefs.size(), 2u);
  // The first reference has already lost its markup here: "Ордината вершины и " is 19 characters.
  // Counted in the source line, the column would be larger.
  EXPECT_EQ(rise->CrossRefs[1].Column, 19);
  // This link leads back to an earlier topic, while the first topic links forward to 1140, so the
  // order of topics does not limit references.
  EXPECT_EQ(rise->CrossRefs[1].Target, 1139);
}

TEST(HelpCompiler, NamesEveryFaultWithItsLine) {
  // One character over the limit. In the case with "{xx:1}", two x's of the shown text come from
  // the reference and the rest from wide.substr(2), again kTextWidth + 1 in all.
  const std::string wide(THelpFile::kTextWidth + 1, 'x');
  struct TCase {
    std::string source;
    std::string required;
    std::string expected;  // a part of the message, file and line included
  } cases[] = {
      {".topic 1 A\n\n\n.topic 2 B\ntext\n", "", "zebrhl.txt:1: the topic 1 has no text"},
      {".topic 1 A\ntext\nsee {there:3}\n", "", "zebrhl.txt:3: a cross-reference leads to 3"},
      {".topic 1 A\nx\n.topic 1 B\ny\n", "", "zebrhl.txt:3: the context 1 has a topic already"},
      {".topic 1 A\nx\n", "1\n7 # the span field\n",
       "help_contexts.txt:2: the help context 7 is used by the program but has no topic"},
      {".topic 1 A\n" + wide + "\n", "", "zebrhl.txt:2: the line holds a line wider than"},
      {".topic 1 A\n{xx:1}" + wide.substr(2) + "\n", "", "zebrhl.txt:2: the line holds a line"},
      {".topic 1 A\nsee {here:1\n", "", "zebrhl.txt:2: a cross-reference without its closing"},
      {".topic 1 A\nsee here}\n", "", "zebrhl.txt:2: a \"}\" without its \"{\""},
      {".topic 1 A\nsee {here}\n", "", "zebrhl.txt:2: a cross-reference without \":context\""},
      {".topic 1 A\nsee {here:x1}\n", "", "zebrhl.txt:2: a cross-reference whose context"},
      {".topic 1 A\nsee {here:70000}\n", "", "zebrhl.txt:2: a cross-reference whose context"},
      {".topic 1 A\nsee {:1}\n", "", "zebrhl.txt:2: a cross-reference without text"},
      {".topic 1 A\nsee { here:1}\n", "", "zebrhl.txt:2: blanks at the edge"},
      {"stray\n.topic 1 A\nx\n", "", "zebrhl.txt:1: text before the first \".topic\""},
      {".topic 1 A\n\tx\n", "", "zebrhl.txt:2: the line holds a tab"},
      {".topic 1 A\nцена €\n", "", "zebrhl.txt:2: the line holds the character \"€\""},
      {".topic 1\nx\n", "", "zebrhl.txt:1: the topic has no title"},
      {".topic A1 Title\nx\n", "", "zebrhl.txt:1: \".topic\" needs a context"},
      {".topic 1 A\nx\n", "1\n1\n", "help_contexts.txt:2: the context 1 is listed already"},
      {".topic 1 A\nx\n", "1 2\n", "help_contexts.txt:1: expected one help context"},
  };
  for (const TCase& c : cases) {
    std::vector<std::string> errors;
    // A single fault is enough to withhold the whole image.
    EXPECT_TRUE(CompileHelp(Source(c.source), Required(c.required), &errors).empty()) << c.expected;
    // Only part of one message is matched, so a case may raise further messages or word the rest
    // differently.
    EXPECT_THAT(errors, testing::Contains(testing::HasSubstr(c.expected)));
  }
}

TEST(HelpCompiler, ReportsAllFaultsAtOnce) {
  std::vector<std::string> errors;
  // The three faults are of different kinds: topic 1 has no text, topic 2 links to the absent 9,
  // and the required context 3 has no topic. Stopping at the first would leave one message.
  CompileHelp(Source(".topic 1 A\n\n.topic 2 B\n{x:9}\n"), Required("1\n2\n3\n"), &errors);
  EXPECT_EQ(errors.size(), 3u) << testing::PrintToString(errors);
}

// The help file the build wrote is the one the program opens: it parses, with a topic of text for
// every context the program's views carry.
TEST(HelpCompiler, BuiltHelpFileCoversEveryRequiredContext) {
  const std::string bytes = test_support::ReadBytes(std::string(STROYMEH_DATA_DIR) + "/zebrhl.hlp");
  // THelpFile takes unsigned bytes, so the characters read are copied into a vector of uint8_t.
  const THelpFile file(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  ASSERT_TRUE(file.Ok()) << file.ErrorText();
  std::vector<std::string> errors;
  // The list is read from the source folder but the help file from the built data folder, so a
  // help file built before a context was added fails here.
  const auto required =
      ParseRequiredContexts(Required(test_support::ReadBytes(std::string(STROYMEH_SOURCE_DIR) +
                                                             "/data/help_contexts.txt")),
                            &errors);
  ASSERT_THAT(errors, testing::IsEmpty());
  // Without this a list that came out empty would let the loop below pass with nothing checked.
  EXPECT_GT(required.size(), 100u);
  for (const TRequiredContext& r : required) {
    const THelpTopic* topic = file.GetTopic(r.Context);
    // A fatal check, because the next line goes through the pointer.
    ASSERT_NE(topic, nullptr) << r.Context;
    EXPECT_FALSE(topic->Lines.empty()) << r.Context;
  }
  // Goes over the topics of the file itself, so those that no required context names are measured
  // too.
  for (const THelpTopic& topic : file.Topics()) {
    for (const std::string& line : topic.Lines) {
      EXPECT_LE(Utf8Length(line), static_cast<size_t>(THelpFile::kTextWidth)) << topic.Context;
    }
  }
}
