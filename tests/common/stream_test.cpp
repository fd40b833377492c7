/*
 * Pins down the byte form of arrays and signatures and the behaviour of memory and file streams.
 * TBytes assembles expected or damaged input by hand, Put writes an array to a memory stream, and
 * GetArray reads such bytes back. Errors are sticky: after the first failure reads give zeros,
 * writes do nothing, and the caller finds out through Ok. A created file takes the place of the
 * old one at a successful Close, so the file tests look at both the content and the number of
 * directory entries.
 */
#include "common/stream.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/message_sink.h"
#include "recording_sink.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

// Builds a stream form by hand.
struct TBytes {
  Bytes b;
  // Words go low byte first. Returning the object lets a whole form be chained in one expression.
  TBytes& W(uint16_t v) {
    b.push_back(v & 0xFF);
    b.push_back(v >> 8);
    return *this;
  }
  TBytes& Raw(std::initializer_list<uint8_t> v) {
    b.insert(b.end(), v);
    return *this;
  }
  // An array starts with four words: the type number 50, the item count, the capacity and the
  // growth step. Count and capacity are separate, so a form may claim more room than it fills.
  TBytes& Header(uint16_t count, uint16_t limit, uint16_t delta) {
    return W(50).W(count).W(limit).W(delta);
  }
  // An item is its own type word followed by the payload: six bytes after 152 for a real, two
  // after 153 for an integer.
  TBytes& RealItem(std::initializer_list<uint8_t> six) { return W(152).Raw(six); }
  TBytes& IntItem(int16_t v) { return W(153).W(static_cast<uint16_t>(v)); }
};

// The first byte of a Real is the exponent, with 0x81 for 2^0 and 0x82 for 2^1; the top bit of the
// last byte is the sign and the leading 1 of the mantissa is implied. So 0x82 with a last byte of
// 0x40 is 1.5 * 2 = 3.0.
const std::initializer_list<uint8_t> kOne = {0x81, 0, 0, 0, 0, 0};
const std::initializer_list<uint8_t> kTwo = {0x82, 0, 0, 0, 0, 0};

Bytes Put(const TArrayHandle& h) {
  TMemoryStream s;
  PutArray(s, h);
  EXPECT_TRUE(s.Ok());
  return s.Data();
}

TEST(StreamTest, FreshRealArrayStreamForm) {
  TQuietSink sink;
  TArrayHandle h;
  NewArray(h, 2, 3, false, 50);
  SetElem(2, 3, -1.0, h);
  TBytes expected;
  // The dimensions 2 and 3 come first, stored as reals like the elements, which makes 2 + 2 * 3 =
  // 8 items. The elements follow row by row, so (2,3) is the last.
  expected.Header(8, 8, 50)
      .RealItem(kTwo)
      .RealItem({0x82, 0, 0, 0, 0, 0x40})  // 3.0
      .RealItem({0, 0, 0, 0, 0, 0})
      .RealItem({0, 0, 0, 0, 0, 0})
      .RealItem({0, 0, 0, 0, 0, 0})
      .RealItem({0, 0, 0, 0, 0, 0})
      .RealItem({0, 0, 0, 0, 0, 0})
      .RealItem({0x81, 0, 0, 0, 0, 0x80});  // -1.0
  EXPECT_EQ(Put(h), expected.b);
  // Four header words take 8 bytes, and each of the 8 items takes 2 for its type and 6 for its
  // value.
  EXPECT_EQ(Put(h).size(), 8u + 8 * 8);
}

TEST(StreamTest, IntegerArrayAndAbsentHandle) {
  TQuietSink sink;
  TArrayHandle h;
  NewArray(h, 2, 1, true, 1);
  SetIntElem(1, 1, -2, h);
  // Two dimensions and two elements fill the capacity of 4; a third element needs 5, reached by
  // one step of delta 1. The -2 must survive the move and the new element must be 0.
  ASSERT_TRUE(ResizeArray(h, 3, 1));  // capacity 4 -> 5
  TBytes expected;
  expected.Header(5, 5, 1).IntItem(3).IntItem(1).IntItem(-2).IntItem(0).IntItem(0);
  EXPECT_EQ(Put(h), expected.b);
  // An absent array is written as a single zero word, without a header.
  EXPECT_EQ(Put(TArrayHandle{}), (Bytes{0, 0}));
}

TEST(StreamTest, GetKeepsLimitAndDeltaSoTheFormRoundTrips) {
  TBytes form;
  // Four items in a capacity of 13: the unused room is kept in the header but takes no bytes, so
  // the stream ends right after the fourth item. The last item is 1.25 * 2^3 = 10.0.
  form.Header(4, 13, 10)
      .RealItem(kTwo)
      .RealItem(kOne)
      .RealItem({0x80, 0, 0, 0, 0, 0x80})
      .RealItem({0x84, 0, 0, 0, 0, 0x20});
  TMemoryStream in(form.b);
  TArrayHandle h;
  GetArray(in, h, TArrayKind::Reals);
  ASSERT_TRUE(in.Ok());
  ASSERT_FALSE(h.Absent());
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(h->Limit(), 13);
  EXPECT_EQ(h->Delta(), 10);
  EXPECT_EQ(GetElem(1, 1, h), -0.5);
  EXPECT_EQ(GetElem(2, 1, h), 10.0);
  EXPECT_EQ(Put(h), form.b);
}

TEST(StreamTest, GetRefusesMalformedArrays) {
  struct Case {
    const char* what;
    Bytes bytes;
    TArrayKind kind;
  };
  // Count and limit are read as signed words, so 0xFFFF is -1 and 0x8000 is -32768. A count below
  // 2 leaves no room for the two dimensions. Where the kind is Any, item 0 decides it and the
  // later items must agree.
  const Case cases[] = {
      {"empty input", {}, TArrayKind::Any},
      {"other object type", TBytes().W(51).W(2).W(2).W(1).b, TArrayKind::Any},
      {"header cut", TBytes().W(50).W(3).b, TArrayKind::Any},
      {"count below 2", TBytes().Header(1, 1, 1).IntItem(1).b, TArrayKind::Any},
      {"count negative", TBytes().Header(0xFFFF, 2, 1).b, TArrayKind::Any},
      {"count above 16380", TBytes().Header(16381, 16381, 1).b, TArrayKind::Any},
      {"limit below count", TBytes().Header(3, 2, 1).IntItem(1).IntItem(1).IntItem(5).b,
       TArrayKind::Integers},
      {"limit negative", TBytes().Header(3, 0x8000, 1).IntItem(1).IntItem(1).IntItem(5).b,
       TArrayKind::Integers},
      {"nil item", TBytes().Header(3, 3, 1).IntItem(1).W(0).IntItem(5).b, TArrayKind::Integers},
      {"unknown item type", TBytes().Header(3, 3, 1).IntItem(1).IntItem(1).W(154).W(0).W(0).b,
       TArrayKind::Any},
      {"integer item in a real array",
       TBytes().Header(3, 3, 1).RealItem(kOne).RealItem(kOne).IntItem(5).b, TArrayKind::Reals},
      {"real array where integers belong",
       TBytes().Header(3, 3, 1).RealItem(kOne).RealItem(kOne).RealItem(kOne).b,
       TArrayKind::Integers},
      {"kinds mixed after item 0", TBytes().Header(3, 3, 1).IntItem(1).IntItem(1).RealItem(kOne).b,
       TArrayKind::Any},
      {"item payload cut",
       TBytes().Header(3, 3, 1).RealItem(kOne).RealItem(kOne).W(152).Raw({0x81}).b,
       TArrayKind::Reals},
      {"fewer items than counted", TBytes().Header(4, 4, 1).IntItem(1).IntItem(2).IntItem(7).b,
       TArrayKind::Integers},
  };
  for (const Case& c : cases) {
    TMemoryStream in(c.bytes);
    TArrayHandle h;
    GetArray(in, h, c.kind);
    EXPECT_FALSE(in.Ok()) << c.what;
    // A refusal must also give a reason, since that is what can be shown to the user.
    EXPECT_FALSE(in.ErrorReason().empty()) << c.what;
    EXPECT_TRUE(h.Absent()) << c.what;
  }
}

TEST(StreamTest, GetTakesTheKindOfItemZeroAndANilCollection) {
  TMemoryStream ints(TBytes().Header(3, 3, 1).IntItem(1).IntItem(1).IntItem(-9).b);
  TArrayHandle h;
  GetArray(ints, h, TArrayKind::Any);
  ASSERT_TRUE(ints.Ok());
  EXPECT_TRUE(h->IsInteger());
  EXPECT_EQ(GetIntElem(1, 1, h), -9);

  // A nil collection is not malformed: whether it may stand there is the loader's decision.
  TMemoryStream nil(Bytes{0, 0});
  // The handle still holds the integer array here, so this also shows that reading a nil
  // collection clears it.
  GetArray(nil, h, TArrayKind::Reals);
  EXPECT_TRUE(nil.Ok());
  EXPECT_TRUE(h.Absent());
}

TEST(StreamTest, ErrorStateZeroFillsReadsAndKeepsTheFirstReason) {
  TMemoryStream s(Bytes{0x34, 0x12, 0x07});
  EXPECT_EQ(s.ReadWord(), 0x1234);
  EXPECT_EQ(s.ReadWord(), 0x0007);  // one byte left: the rest is zero-filled
  EXPECT_FALSE(s.Ok());
  EXPECT_EQ(s.ReadByte(), 0);
  const std::string reason = s.ErrorReason();
  EXPECT_FALSE(reason.empty());
  s.SetError("другая причина");
  // The first reason names the cause; later errors are mere consequences and must not replace it.
  EXPECT_EQ(s.ErrorReason(), reason);
  s.WriteWord(5);
  EXPECT_EQ(s.Data().size(), 3u);  // writes are ignored after an error
}

TEST(StreamTest, SignatureIsFiveBytes) {
  TMemoryStream s;
  WriteSignature(s, "KVIN");
  EXPECT_EQ(s.Data(), (Bytes{4, 'K', 'V', 'I', 'N'}));
  struct Case {
    Bytes bytes;
    std::string read;
    bool ok;
  };
  // Five bytes are taken whatever the length byte says. A length of 3 cuts the text to KVI; a
  // length above 4 cannot be true, so the raw five bytes come back and the stream stays good.
  // Input that ends early is zero-filled and fails, which for no input at all means length 0 and
  // an empty text.
  const Case cases[] = {
      {{4, 'K', 'V', 'I', 'N', 0xFF}, "KVIN", true},
      {{3, 'K', 'V', 'I', 'N'}, "KVI", true},
      {{9, 'K', 'V', 'I', 'N'}, std::string("\x09KVIN"), true},
      {{4, 'K', 'V'}, std::string("KV\0\0", 4), false},
      {{}, "", false},
  };
  for (const Case& c : cases) {
    TMemoryStream in(c.bytes);
    EXPECT_EQ(ReadSignature(in), c.read);
    EXPECT_EQ(in.Ok(), c.ok);
  }
}

class FileStreamTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = scratch_.Path(); }
  static std::string Slurp(const fs::path& p) { return test_support::ReadBytes(p); }
  void WriteFile(const fs::path& p, const std::string& text) { test_support::WriteBytes(p, text); }
  // Counts what lies in the folder, so that a temporary file left behind shows up as a second
  // entry.
  size_t Entries() const { return std::distance(fs::directory_iterator(dir_), {}); }
  test_support::TTempDir scratch_;
  fs::path dir_;
};

TEST_F(FileStreamTest, CreatedFileAppearsOnlyOnClose) {
  const fs::path file = dir_ / "task.dat";
  WriteFile(file, "old");
  {
    TFileStream s(file, TFileStream::stCreate);
    ASSERT_TRUE(s.Ok());
    // The low byte goes first, so 0x4241 becomes the text AB.
    s.WriteWord(0x4241);
    EXPECT_EQ(Slurp(file), "old");
    EXPECT_TRUE(s.Close());
  }
  EXPECT_EQ(Slurp(file), "AB");
  EXPECT_EQ(Entries(), 1u);  // no temporary left beside it
  {
    TFileStream s(file, TFileStream::stCreate);
    s.WriteWord(0x4443);
  }  // never closed: the old file stays
  EXPECT_EQ(Slurp(file), "AB");
  EXPECT_EQ(Entries(), 1u);
}

TEST_F(FileStreamTest, ReadingPastTheEndAndMissingFiles) {
  const fs::path file = dir_ / "short.dat";
  WriteFile(file, "xyz");
  TFileStream s(file, TFileStream::stOpenRead);
  ASSERT_TRUE(s.Ok());
  EXPECT_FALSE(s.AtEnd());
  // Filled with ones so that the zeros expected after the three real bytes must have been written
  // by Read.
  uint8_t buf[5] = {1, 1, 1, 1, 1};
  s.Read(buf, 5);
  EXPECT_FALSE(s.Ok());
  EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), 5), std::string("xyz\0\0", 5));
  EXPECT_TRUE(s.AtEnd());

  TFileStream missing(dir_ / "none.dat", TFileStream::stOpenRead);
  EXPECT_FALSE(missing.Ok());
  TFileStream folder(dir_, TFileStream::stOpenRead);
  EXPECT_FALSE(folder.Ok());
  // Creation already fails in the constructor when the folder is missing, and Close must then not
  // report success.
  TFileStream noFolder(dir_ / "no" / "x.dat", TFileStream::stCreate);
  EXPECT_FALSE(noFolder.Ok());
  EXPECT_FALSE(noFolder.Close());
}

// A file larger than the piece read at once: fields that straddle the pieces come whole, and
// the end is met exactly after the last byte; a large created file round-trips.
TEST_F(FileStreamTest, LargeFileReadsAcrossPieces) {
  const fs::path file = dir_ / "large.dat";
  // Nine megabytes divide evenly by 6, so the six-byte fields leave exactly 5 bytes for the last
  // read. A power of two is not a multiple of 6, so pieces of such a size cut through fields.
  const size_t size = (size_t{9} << 20) + 5;
  {
    TFileStream out(file, TFileStream::stCreate);
    // The product alone would repeat after 256 bytes; the quotient shifts it, giving 0 at i = 0
    // but 1 at i = 256, so a repeated or skipped block is noticed.
    for (size_t i = 0; i < size; ++i) out.WriteByte(static_cast<uint8_t>(i * 7 + i / 251));
    ASSERT_TRUE(out.Close());
  }
  ASSERT_EQ(fs::file_size(file), size);
  TFileStream in(file, TFileStream::stOpenRead);
  uint8_t field[6];
  size_t pos = 0;
  // Gathered into one flag, because a check per byte would mean over nine million assertions.
  bool same = true;
  for (; pos + sizeof field <= size; pos += sizeof field) {
    in.Read(field, sizeof field);
    for (size_t k = 0; k < sizeof field; ++k) {
      same = same && field[k] == static_cast<uint8_t>((pos + k) * 7 + (pos + k) / 251);
    }
  }
  EXPECT_TRUE(same);
  ASSERT_TRUE(in.Ok());
  EXPECT_FALSE(in.AtEnd());
  in.Read(field, size - pos);
  EXPECT_TRUE(in.Ok());
  EXPECT_TRUE(in.AtEnd());
  in.ReadByte();
  EXPECT_FALSE(in.Ok());
}

// A created file is gathered in memory and written in pieces: a write larger than a piece fails
// at once, a small one when Close writes the rest; either way the old file stays.
TEST_F(FileStreamTest, WriteBeyondTheFileSizeLimitFailsAndKeepsTheOldFile) {
  const fs::path file = dir_ / "task.dat";
  for (const size_t size : {size_t{400}, size_t{200} << 10}) {
    SCOPED_TRACE(size);
    WriteFile(file, "old");
    // The default action of SIGXFSZ ends the process; when it is ignored, the write returns an
    // error instead.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    // Lowering just the soft limit allows it to be raised again without privileges.
    small.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool closed;
    bool okAfterWrite;
    {
      TFileStream s(file, TFileStream::stCreate);
      const std::vector<uint8_t> block(size, 7);
      s.Write(block.data(), block.size());
      okAfterWrite = s.Ok();
      // Close runs while the limit still holds, since a small block reaches the disk no earlier
      // than this.
      closed = s.Close();
    }
    // Limit and signal action are restored before the checks, so a failing check cannot leave them
    // changed for later tests.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    // For the 400-byte block the state after Write is left unchecked: it is still in memory and
    // the failure appears at Close.
    if (size > 64 << 10) {
      EXPECT_FALSE(okAfterWrite);
    }
    EXPECT_FALSE(closed);
    EXPECT_EQ(Slurp(file), "old");
    EXPECT_EQ(Entries(), 1u);
  }
}

}  // namespace
