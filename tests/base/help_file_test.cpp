/*
 * Encodes help topics into a binary image and reads them back, then checks what each side refuses.
 * Encode must return an empty image and an error text for topics that break the format, while the
 * reader must report a damaged image and give no topics from it. The damage tests change single
 * bytes at fixed offsets of a small image and mostly seal it again, so that the checksum does not
 * hide the fault under test.
 */
#include "base/help_file.h"

#include <gtest/gtest.h>

namespace {

THelpTopic Topic(uint16_t context, std::string title, std::vector<std::string> lines,
                 std::vector<THelpCrossRef> refs = {}) {
  THelpTopic t;
  t.Context = context;
  t.Title = std::move(title);
  t.Lines = std::move(lines);
  t.CrossRefs = std::move(refs);
  return t;
}

// The topics refer to each other, so every target exists. A reference is line, column, length,
// target: {2, 10, 14, 1140} marks the 14 characters of "стрелу подъема" that follow the 10 of "См.
// также ".
std::vector<THelpTopic> RussianTopics() {
  return {Topic(1139, "Длина пролета",
                {"Пролет L арки в метрах: от 0.2 до 1000.", "", "См. также стрелу подъема."},
                {{2, 10, 14, 1140}}),
          Topic(1140, "Стрела подъема", {"Ордината вершины FC."}, {{0, 0, 8, 1139}})};
}

}  // namespace

TEST(HelpFile, ReadsBackWhatWasWritten) {
  std::string error;
  const std::vector<uint8_t> image = THelpFile::Encode(RussianTopics(), &error);
  ASSERT_FALSE(image.empty()) << error;
  const THelpFile file(image);
  ASSERT_TRUE(file.Ok()) << file.ErrorText();
  ASSERT_EQ(file.Topics().size(), 2u);

  const THelpTopic* span = file.GetTopic(1139);
  ASSERT_NE(span, nullptr);
  EXPECT_EQ(span->Title, "Длина пролета");
  EXPECT_EQ(span->Lines, (std::vector<std::string>{"Пролет L арки в метрах: от 0.2 до 1000.", "",
                                                   "См. также стрелу подъема."}));
  ASSERT_EQ(span->CrossRefs.size(), 1u);
  EXPECT_EQ(span->CrossRefs[0].Line, 2);
  EXPECT_EQ(span->CrossRefs[0].Column, 10);  // characters, not UTF-8 bytes
  EXPECT_EQ(span->CrossRefs[0].Length, 14);
  EXPECT_EQ(span->CrossRefs[0].Target, 1140);
  EXPECT_EQ(file.GetTopic(1140)->CrossRefs[0].Target, 1139);
  EXPECT_EQ(file.GetTopic(1141), nullptr);
  EXPECT_EQ(file.GetTopic(0), nullptr);
}

TEST(HelpFile, EncodeRefusesTopicsThatBreakTheFormat) {
  // The length of a line takes one byte in the image, so 255 characters is the most it can hold.
  const std::string wide(256, 'x');
  // Spans are counted from 0 and must end within the line: column 2 with length 2 ends at 4, past
  // the 3 characters of "abc". In the overlapping pair the first span covers columns 0 to 2 and
  // the second starts at 2.
  struct TCase {
    const char* what;
    std::vector<THelpTopic> topics;
  } cases[] = {
      {"duplicate context", {Topic(5, "a", {"x"}), Topic(5, "b", {"y"})}},
      {"span past its line", {Topic(5, "a", {"abc"}, {{0, 2, 2, 5}})}},
      {"span on a missing line", {Topic(5, "a", {"abc"}, {{1, 0, 1, 5}})}},
      {"empty span", {Topic(5, "a", {"abc"}, {{0, 0, 0, 5}})}},
      {"overlapping spans", {Topic(5, "a", {"abcdef"}, {{0, 0, 3, 5}, {0, 2, 2, 5}})}},
      {"target without topic", {Topic(5, "a", {"abc"}, {{0, 0, 1, 6}})}},
      {"character CP866 lacks", {Topic(5, "a", {"цена 5 €"})}},
      {"control character", {Topic(5, "a\x07", {"x"})}},
      {"line of 256 characters", {Topic(5, "a", {wide})}},
  };
  for (const TCase& c : cases) {
    std::string error;
    EXPECT_TRUE(THelpFile::Encode(c.topics, &error).empty()) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

TEST(HelpFile, EncodeSortsTopicsAndSpans) {
  std::string error;
  // Both the topics (9, 2) and the spans of topic 9 (columns 3, 0) are given in falling order; the
  // image must hold them rising.
  const auto image = THelpFile::Encode(
      {Topic(9, "b", {"ab cd"}, {{0, 3, 2, 2}, {0, 0, 2, 9}}), Topic(2, "a", {"x"})}, &error);
  const THelpFile file(image);
  ASSERT_TRUE(file.Ok()) << file.ErrorText() << error;
  EXPECT_EQ(file.Topics()[0].Context, 2);
  EXPECT_EQ(file.GetTopic(9)->CrossRefs[0].Column, 0);
  EXPECT_EQ(file.GetTopic(9)->CrossRefs[1].Column, 3);
}

TEST(HelpFile, RefusesEveryTruncation) {
  std::string error;
  const std::vector<uint8_t> image = THelpFile::Encode(RussianTopics(), &error);
  // Covers the empty image and every shorter prefix. None may yield even the topics that lie whole
  // before the cut.
  for (size_t size = 0; size < image.size(); ++size) {
    const THelpFile file(std::span<const uint8_t>(image).first(size));
    EXPECT_EQ(file.Status(), THelpFile::TStatus::Damaged) << size;
    EXPECT_TRUE(file.Topics().empty());
    EXPECT_EQ(file.GetTopic(1139), nullptr);
  }
  // A byte too many is refused as well: the size must match exactly.
  std::vector<uint8_t> longer = image;
  longer.push_back(0);
  EXPECT_EQ(THelpFile(longer).Status(), THelpFile::TStatus::Damaged);
}

// A two-topic image whose bytes the cases below change, then reseal with a valid checksum so
// that the structure itself is what the reader must refuse. Layout: header 0..15; topic 1 at 16:
// context 16-17, title 18-19, line count 20-21, line 22-25 ("abc"), ref count 26-27, ref 28-33
// (line 28-29, column 30, length 31, target 32-33); topic 2 at 34: context 34-35, title 36-37,
// line count 38-39, line 40-41, ref count 42-43; checksum 44-47.
// The checksum is the common CRC-32, whose check value for "123456789" is CBF43926; it is
// stored low byte first.
TEST(HelpFile, SealWritesTheCrc32OfAllButTheLastFourBytes) {
  // The four zeros are room for the checksum, which Seal writes over them; the sum covers the nine
  // digits alone.
  std::vector<uint8_t> image{'1', '2', '3', '4', '5', '6', '7', '8', '9', 0, 0, 0, 0};
  THelpFile::Seal(image);
  EXPECT_EQ(std::vector<uint8_t>(image.end() - 4, image.end()),
            (std::vector<uint8_t>{0x26, 0x39, 0xF4, 0xCB}));
}

TEST(HelpFile, RefusesDamagedStructure) {
  std::string error;
  const std::vector<uint8_t> good =
      THelpFile::Encode({Topic(1, "A", {"abc"}, {{0, 0, 1, 2}}), Topic(2, "B", {"d"})}, &error);
  // The offsets in the cases hold only for this 48-byte layout, so another size stops the test
  // here.
  ASSERT_EQ(good.size(), 48u) << error;
  ASSERT_TRUE(THelpFile(good).Ok());

  // One byte of the good image is set to a new value. The case without a reseal turns "abc" into
  // "xbc", which is a valid line, so only the checksum can give it away. Column 3 with the old
  // length 1 ends at 4, past the line's 3 characters.
  struct TCase {
    const char* what;
    size_t at;
    uint8_t value;
    bool reseal;
  } cases[] = {
      {"magic", 0, 'X', true},
      {"version", 8, 2, true},
      {"topic count too large", 10, 3, true},
      {"topic count too small", 10, 1, true},
      {"body size", 12, 31, true},
      {"body size huge", 15, 0xFF, true},
      {"checksum", 23, 'x', false},
      {"control byte in a line", 23, 0x07, true},
      {"line length past the topic", 22, 200, true},
      {"span on a missing line", 28, 1, true},
      {"span past its line", 30, 3, true},
      {"empty span", 31, 0, true},
      {"target without topic", 32, 7, true},
      {"contexts out of order", 34, 1, true},
      {"ref count too large", 26, 2, true},
  };
  for (const TCase& c : cases) {
    std::vector<uint8_t> image = good;
    image[c.at] = c.value;
    // Without a new checksum each structural case would be refused for its sum, and the check it
    // is meant for would go untested.
    if (c.reseal) THelpFile::Seal(image);
    const THelpFile file(image);
    EXPECT_EQ(file.Status(), THelpFile::TStatus::Damaged) << c.what;
    EXPECT_FALSE(file.ErrorText().empty()) << c.what;
    // Topic 1 is not given out even where the damage lies elsewhere, as in topic 2.
    EXPECT_EQ(file.GetTopic(1), nullptr) << c.what;
  }
}
