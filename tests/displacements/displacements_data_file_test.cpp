// The data file: what a load gives besides the stored parts, and the refusal of files that are
// not this program's, truncated or damaged, without touching the task in memory.
#include "displacements/displacements_data_file.h"

#include <gtest/gtest.h>

#include <cstring>

#include "common/message_sink.h"
#include "golden.h"
#include "recording_sink.h"
#include "task_builder.h"

namespace displacement_test {
namespace {

// Feeds intact, cut and altered copies of the golden data files to the loader and checks both the
// message and the task in memory. The fixture starts with a task already built, so a refused load
// can be shown to leave it alone. Damage is applied at byte offsets, fixed ones for the header and
// ones found by walking the stream for the arrays. Other tests cover what loading and the later
// allocation step add, low memory, and a save that cannot write.
const char* const kDamaged = "Файл данных повреждён и не может быть прочитан:";

// The offsets of the arrays of a data file, found by walking their stream form.
std::vector<size_t> ArrayOffsets(const std::string& bytes) {
  std::vector<size_t> offsets;
  // The arrays follow five leading bytes, the header and one more word.
  size_t p = 5 + TDisplacementHeader::kSize + 2;
  auto word = [&bytes](size_t at) {
    // Words are stored low byte first. The casts to uint8_t keep a byte above 0x7F from being
    // sign-extended, so 98 00 in hex reads as 152.
    return static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8;
  };
  // Each array opens with 8 bytes, with its element count at offset 2. Fewer than 8 bytes left
  // means there are no more arrays.
  while (p + 8 <= bytes.size()) {
    offsets.push_back(p);
    const int count = word(p + 2);
    p += 8;
    // An item is a tag word and its value: tag 152 is followed by 6 bytes, any other by 2. The
    // walk relies on the stored counts, so it needs a file whose arrays are still intact.
    for (int i = 0; i < count; ++i) p += 2 + (word(p) == 152 ? 6 : 2);
  }
  return offsets;
}

// The offset of the value of element j of an integer vector that starts at `array`.
size_t IntElement(size_t array, int j) { return array + 8 + 4 * (j + 1) + 2; }

class DataFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A task already in memory, which a refused load must leave as it is.
    task_ = BuildTask(SingularTask());
  }
  // Goes through a real file, so the leading bytes and the message are exercised along with the
  // body. Each call overwrites the same file.
  bool Load(const std::string& bytes) {
    WriteBytes(dir_ / "task.dat", bytes);
    return LoadDisplacementTask((dir_ / "task.dat").string(), task_);
  }
  // Expects exactly one message since the last call and clears it, so that loops can call this
  // once per refused load. A failed ASSERT leaves only this helper, not the calling test.
  void ExpectRefusedAndUntouched(const std::string& reason = "") {
    ASSERT_EQ(sink_.Messages.size(), 1u);
    EXPECT_EQ(sink_.Messages[0].Options, 0x0401);
    EXPECT_NE(sink_.Messages[0].Text.find(reason), std::string::npos) << sink_.Messages[0].Text;
    sink_.Messages.clear();
    ExpectUntouched();
  }
  // Samples the task instead of comparing all of it: a header text, a count, and the presence and
  // one value of an array.
  void ExpectUntouched() const {
    EXPECT_EQ(task_.Header.Surname(), "Орлов");
    EXPECT_EQ(task_.Ma, 5);
    EXPECT_FALSE(task_.Arrays.A.Absent());
    EXPECT_EQ(GetElem(2, 1, task_.Arrays.A), 0.5);
  }
  TQuietSink sink_;
  TTempDir dir_;
  TDisplacementTask task_;
};

TEST_F(DataFileTest, AutomaticStiffnessIsCreatedAsZerosAfterLoading) {
  ASSERT_TRUE(Load(ReadBytes(GoldenDir() / "auto_k.dat")));
  ASSERT_FALSE(task_.Arrays.K.Absent());
  EXPECT_EQ(task_.Arrays.K->Rows(), 29);
  // [K] has a row for each of the ma rows and as many columns as the largest element order, which
  // is the 6 expected of MaxOrder below.
  EXPECT_EQ(task_.Arrays.K->Cols(), 6);
  EXPECT_EQ(task_.Arrays.K->Delta(), 100);
  EXPECT_EQ(GetElem(1, 1, task_.Arrays.K), 0);
  EXPECT_EQ(task_.MaxOrder, 6);
  EXPECT_EQ(task_.TensionCount, 2);
  EXPECT_EQ(task_.Nc, 4);
  EXPECT_EQ(task_.Header.Surname(), "Сидорова");
  // The arrays the file does not hold come with the allocation step.
  EXPECT_TRUE(task_.Arrays.So.Absent());
  ASSERT_TRUE(AllocateDisplacementInputs(task_));
  EXPECT_EQ(task_.Arrays.So->Rows(), 29);
  EXPECT_EQ(task_.Arrays.Cs->Rows(), 4);
  EXPECT_TRUE(sink_.Messages.empty());
}

TEST_F(DataFileTest, FileOfAnotherProgramIsRefusedWithTheProgramsName) {
  std::string bytes = ReadBytes(GoldenDir() / "via_so.dat");
  // Replaces four characters after the first byte, so the file keeps its length and everything
  // behind them stays valid.
  std::memcpy(bytes.data() + 1, "KVIN", 4);
  EXPECT_FALSE(Load(bytes));
  ExpectRefusedAndUntouched("\r\x03Файл данных не для программы \"GAVOTA\"!!!");
}

TEST_F(DataFileTest, EveryTruncationIsRefused) {
  for (const char* name : {"via_so", "auto_k", "typed_k", "singular"}) {
    const std::string bytes = ReadBytes(GoldenDir() / (std::string(name) + ".dat"));
    // Cuts the body at every possible length in memory. Sizes start at 5 because the body reader
    // is given the bytes after the first five.
    for (size_t size = 5; size < bytes.size(); ++size) {
      SCOPED_TRACE(std::string(name) + " cut to " + std::to_string(size));
      TMemoryStream stream(std::vector<uint8_t>(bytes.begin() + 5, bytes.begin() + size));
      std::string reason;
      // Either a false return or a failed stream counts as refusal, so reading success alone does
      // not prove that the body was complete.
      ASSERT_FALSE(ReadDisplacementBody(stream, task_, reason) && stream.Ok());
    }
    ExpectUntouched();
    // Through the file, with its message: in the header, inside an array, one byte short.
    for (size_t size : {size_t{0}, size_t{30}, bytes.size() / 2, bytes.size() - 1}) {
      SCOPED_TRACE(std::string(name) + " file cut to " + std::to_string(size));
      ASSERT_FALSE(Load(bytes.substr(0, size)));
      ExpectRefusedAndUntouched();
    }
  }
}

struct TDamage {
  const char* Name;
  const char* Golden;
  std::function<void(std::string&)> Apply;
  const char* Reason;  // a part of the message
};

TEST_F(DataFileTest, DamagedFilesAreRefusedWithTheirReason) {
  const size_t header = 5;
  // Writes low byte first, matching the reader in ArrayOffsets.
  auto setWord = [](std::string& b, size_t at, uint16_t v) {
    b[at] = static_cast<char>(v & 0xFF);
    b[at + 1] = static_cast<char>(v >> 8);
  };
  // Writes a length byte and then the characters, so "28" becomes 2, '2', '8'. The text must fit
  // its field: nk at 22 and V at 26 leave three characters for nk.
  auto setText = [](std::string& b, size_t at, const std::string& text) {
    b[at] = static_cast<char>(text.size());
    std::memcpy(b.data() + at + 1, text.data(), text.size());
  };
  // Offsets are taken from the bytes before they are changed. For order 13, IntElement adds 18 to
  // the array's offset: 8 for the opening bytes, 8 for the two items ahead of element 1, and 2 for
  // the tag.
  const TDamage damages[] = {
      {"forces option 2", "via_so", [&](std::string& b) { setWord(b, header + 42, 2); },
       "признаки расчета"},
      {"combination mode 3", "via_so", [&](std::string& b) { setWord(b, header + 44, 3); },
       "признаки расчета"},
      {"nk not a number", "via_so", [&](std::string& b) { setText(b, header + 22, "x"); },
       "числа nk, V"},
      {"six variants", "via_so", [&](std::string& b) { setText(b, header + 26, "6"); },
       "числа nk, V"},
      {"mu below zero", "auto_k", [&](std::string& b) { setText(b, header + 38, "-1"); },
       "числа nk, V"},
      {"atypical elements, automatic K", "auto_k",
       [&](std::string& b) { setWord(b, header + 46, 1); }, "при нетиповых элементах"},
      {"automatic combinations, wrong nc", "auto_k",
       [&](std::string& b) { setWord(b, header + 50, 5); }, "число сочетаний nc"},
      {"typed combinations, nc 0", "via_so", [&](std::string& b) { setWord(b, header + 50, 0); },
       "число сочетаний nc"},
      {"order 13", "auto_k",
       [&](std::string& b) { setWord(b, IntElement(ArrayOffsets(b)[0], 1), 13); },
       "порядки элементов"},
      {"orders not summing to ma", "auto_k", [&](std::string& b) { setText(b, header + 34, "28"); },
       "порядки элементов"},
      {"type 3 of order 3", "auto_k",
       [&](std::string& b) { setWord(b, IntElement(ArrayOffsets(b)[1], 1), 3); }, "типы элементов"},
      {"flag naming another element", "auto_k",
       [&](std::string& b) { setWord(b, IntElement(ArrayOffsets(b)[2], 3), 2); },
       "признаки элементов"},
      {"[a] narrower than nk", "auto_k", [&](std::string& b) { setText(b, header + 22, "5"); },
       "размеры массива [a]"},
      {"[CS] shorter than nc", "via_so", [&](std::string& b) { setWord(b, header + 50, 4); },
       "размеры массива [CS]"},
      {"Limit below Count", "singular",
       [&](std::string& b) { setWord(b, ArrayOffsets(b)[0] + 4, 3); }, ""},
  };
  for (const TDamage& d : damages) {
    SCOPED_TRACE(d.Name);
    // A fresh copy for every case keeps one damage from hiding another.
    std::string bytes = ReadBytes(GoldenDir() / (std::string(d.Golden) + ".dat"));
    d.Apply(bytes);
    EXPECT_FALSE(Load(bytes));
    ExpectRefusedAndUntouched(std::string(kDamaged) + "\r\x03" + d.Reason);
  }
}

TEST_F(DataFileTest, MissingArrayIsRefused) {
  TDisplacementTask written = BuildTask(ViaSoTask());
  DisposeArray(written.Arrays.Sf);  // written as a nil object
  // Saving accepts an absent array, so it is the load that has to notice the gap.
  ASSERT_TRUE(SaveDisplacementTask((dir_ / "nil.dat").string(), written));
  EXPECT_FALSE(Load(ReadBytes(dir_ / "nil.dat")));
  ExpectRefusedAndUntouched("в файле нет массива [SF]");
}

TEST_F(DataFileTest, ShortOfMemoryWarnsBeforeEveryArray) {
  SetLowMemoryForTest(true);
  const bool loaded = Load(ReadBytes(GoldenDir() / "via_so.dat"));
  const bool allocated = loaded && AllocateDisplacementInputs(task_);
  // The switch outlives this test, so it is turned off before the first expectation can end the
  // test early.
  SetLowMemoryForTest(false);
  // Low memory only warns during the load, which still succeeds.
  EXPECT_TRUE(loaded);
  EXPECT_FALSE(allocated);  // the run then stops when it creates what the file lacks
  ASSERT_GE(sink_.Messages.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(sink_.Messages[i].Text, "\r\x03Для решения задачи не хватает памяти!");
  }
}

TEST_F(DataFileTest, SaveThatCannotWriteFails) {
  // The folder "missing" is never created, so the file cannot be opened. The failure is reported
  // by the return value alone, without a message.
  EXPECT_FALSE(SaveDisplacementTask((dir_ / "missing" / "task.dat").string(), task_));
  EXPECT_TRUE(sink_.Messages.empty());
}

}  // namespace
}  // namespace displacement_test
