/*
 * Exercises a record kept as raw bytes, with strings, integers and reals read and written at byte
 * offsets, and its transfer through a memory stream.
 */
#include "common/record_image.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(RecordImageTest, BytesAfterAStringsLengthSurviveARoundTrip) {
  // A string[10] at offset 0, then an integer, as a dialog record lies in memory.
  TRecordImage image(13);
  // The fill makes untouched bytes recognisable: 0xA3 to 0xAA after the two letters must stay. The
  // integer -3 follows as FD FF, low byte first.
  for (size_t i = 0; i < image.Size(); ++i) image.Bytes()[i] = static_cast<uint8_t>(0xA0 + i);
  ASSERT_TRUE(image.SetString(0, 10, "Ив"));
  image.SetInt(11, -3);
  const std::vector<uint8_t> expected = {2,    0x88, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6,
                                         0xA7, 0xA8, 0xA9, 0xAA, 0xFD, 0xFF};
  EXPECT_EQ(image.Bytes(), expected);

  TMemoryStream out;
  image.Write(out);
  TMemoryStream in(out.Data());
  TRecordImage back(13);
  back.Read(in);
  EXPECT_TRUE(in.Ok());
  EXPECT_EQ(back.Bytes(), expected);
  EXPECT_EQ(back.GetString(0, 10), "Ив");
  EXPECT_EQ(back.GetInt(11), -3);
  EXPECT_EQ(back.GetWord(11), 0xFFFD);
}

TEST(RecordImageTest, StringLengthsAreClampedAndCut) {
  TRecordImage image(6);
  image.Bytes() = {200, 'a', 'b', 'c', 'd', 'e'};
  // The length byte says 200, but the field holds five characters at most.
  EXPECT_EQ(image.GetString(0, 5), "abcde");  // a damaged length byte reads no further
  ASSERT_TRUE(image.SetString(0, 3, "Группа"));
  EXPECT_EQ(image.GetString(0, 3), "Гру");
  // Only the length and three letters were written, so byte 4 keeps its old value.
  EXPECT_EQ(image.Bytes()[4], 'd');
  EXPECT_FALSE(image.SetString(0, 5, "5 €"));  // no CP866 form: nothing is written
  EXPECT_EQ(image.GetString(0, 3), "Гру");
}

TEST(RecordImageTest, RealsInTheSixByteForm) {
  TRecordImage image(8);
  image.SetReal(1, 10.0);
  // The real fills bytes 1 to 6 and leaves its neighbours alone.
  EXPECT_EQ(image.Bytes(), (std::vector<uint8_t>{0, 0x84, 0, 0, 0, 0, 0x20, 0}));
  EXPECT_EQ(image.GetReal(1), 10.0);
}

TEST(RecordImageTest, FieldOutsideTheRecordIsAProgrammingError) {
  TRecordImage image(4);
  EXPECT_THROW(image.GetWord(3), std::out_of_range);
  EXPECT_THROW(image.GetReal(0), std::out_of_range);
  // The check goes by the declared length, not the text: a length byte and three characters from
  // offset 1 need bytes 1 to 4 of a record that ends at 3. With a length of 2 the field just fits.
  EXPECT_THROW(image.SetString(1, 3, "x"), std::out_of_range);
  EXPECT_NO_THROW(image.SetString(1, 2, "x"));
}

TEST(RecordImageTest, ShortStreamLeavesZerosAndTheError) {
  TMemoryStream in(std::vector<uint8_t>{1, 2});
  TRecordImage image(4);
  image.Read(in);
  EXPECT_FALSE(in.Ok());
  EXPECT_EQ(image.Bytes(), (std::vector<uint8_t>{1, 2, 0, 0}));
}

}  // namespace
