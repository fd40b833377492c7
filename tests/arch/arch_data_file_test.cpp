// The arch data file: its byte layout, round trips that keep every byte, the conversions after
// reading, and the refusal of files that are damaged or hold values the input would not pass.
#include "arch/arch_data_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "arch/arch_checks.h"
#include "arch/arch_program.h"
#include "arch/arch_solution.h"
#include "arch_test_tasks.h"
#include "common/message_sink.h"
#include "common/real.h"
#include "recording_sink.h"

namespace arch_test {
namespace {

using ::testing::HasSubstr;

// Offsets add up from here: the signature takes 5 bytes (a length byte and four letters), so the
// geometry record starts at 5, the load-count record at 5 + 59 = 64 and the first list at 64 + 70
// = 134. The tests address fields as one of these bases plus an offset inside the record.
constexpr size_t kGeometry = 5;            // the geometry record follows the signature
constexpr size_t kLoads = kGeometry + 59;  // then the load-count record
constexpr size_t kLists = kLoads + 70;     // then the ten lists

// Writes a Pascal string into a record field of the file image.
void PutString(std::string& bytes, size_t offset, const std::string& text) {
  // The length goes into the first byte and the characters follow. The rest of the field keeps its
  // old bytes: "0" written over "24" gives length 1, '0' and a leftover '4'. The text must fit its
  // field, or it runs into the next one.
  bytes[offset] = static_cast<char>(text.size());
  std::memcpy(&bytes[offset + 1], text.data(), text.size());
}

// Low byte first, so 0xFFFF becomes two 0xFF bytes, which a signed 16-bit read takes as -1.
void PutWord(std::string& bytes, size_t offset, uint16_t value) {
  bytes[offset] = static_cast<char>(value & 0xFF);
  bytes[offset + 1] = static_cast<char>(value >> 8);
}

// Builds one list record: four header words (type 50, item count, limit, delta), then for each
// item the word 152 and the bytes of the real. From the start of a list the count is therefore at
// +2, the limit at +4 and the type word of the first item at +8; the damage cases below rely on
// these offsets.
std::string ListBytes(const std::vector<double>& items, uint16_t limit = 10, uint16_t delta = 10) {
  std::string bytes;
  auto word = [&bytes](uint16_t w) {
    bytes += static_cast<char>(w & 0xFF);
    bytes += static_cast<char>(w >> 8);
  };
  word(50);
  word(static_cast<uint16_t>(items.size()));
  word(limit);
  word(delta);
  for (double item : items) {
    word(152);
    const auto real = RealToBytes(item);
    bytes.append(reinterpret_cast<const char*>(real.data()), real.size());
  }
  return bytes;
}

// A file image built byte by byte from the layout: a parabola with supports at different
// levels, not symmetric, no tie, support axis not vertical; one force given by lists of three.
std::string HandBuiltFile() {
  // Zero filling makes every field not set below an empty string or a zero word.
  std::string bytes(kLists, '\0');
  bytes[0] = 4;
  std::memcpy(&bytes[1], "ZEBA", 4);
  PutString(bytes, kGeometry + 0, "\x91\x92");          // group "СТ" in CP866
  PutString(bytes, kGeometry + 6, "\x8f\xa5\xe2\xe0");  // "Петр"
  PutWord(bytes, kGeometry + 22, 0);                    // parabola
  PutWord(bytes, kGeometry + 24, 0);                    // no tie
  PutWord(bytes, kGeometry + 26, 0);                    // not symmetric
  PutWord(bytes, kGeometry + 28, 0);                    // different levels
  PutWord(bytes, kGeometry + 30, 0);                    // axis not vertical
  PutString(bytes, kGeometry + 32, "24");
  PutString(bytes, kGeometry + 41, "6");
  PutString(bytes, kGeometry + 50, "2");
  // The force count is 1 while both force lists hold three items, so the count and the list sizes
  // can be told apart after loading.
  PutString(bytes, kLoads + 0, "1");
  PutString(bytes, kLoads + 4, "0");
  PutString(bytes, kLoads + 8, "0");
  PutString(bytes, kLoads + 12, "0");
  PutString(bytes, kLoads + 16, " 1.50");  // YB
  PutString(bytes, kLoads + 25, "10");     // XC
  PutString(bytes, kLoads + 34, "7.5");    // the next slot: W, though there is no tie
  // The first list holds the force values and the second their abscissas, item by item: force 1 is
  // 9 at x = 3. The eight empty lists bring the total to the ten the layout needs.
  bytes += ListBytes({9, 8, 7}) + ListBytes({3, 4, 5});
  for (int i = 0; i < 8; ++i) bytes += ListBytes({});
  return bytes;
}

class ArchDataFile : public ::testing::Test {
 protected:
  // Returns the full path, ready to pass to the loader. Writing the same name again replaces the
  // previous file, which the loops over cases rely on.
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = (dir_ / name).string();
    WriteBytes(path, bytes);
    return path;
  }
  TTempDir dir_;
  // The load and compute calls take no sink argument, yet their messages arrive here. Tests that
  // run several cases clear Messages before each one, so that a count of 1 belongs to that case
  // alone.
  TQuietSink sink_;
};

TEST_F(ArchDataFile, HandBuiltFileGivesTheTaskValues) {
  TArchTask task;
  bool exist = false;
  ASSERT_TRUE(LoadArchTask(Write("hand.dat", HandBuiltFile()), task, exist));
  EXPECT_TRUE(exist);
  EXPECT_EQ(task.Geometry.Group(), "СТ");
  EXPECT_EQ(task.Geometry.Surname(), "Петр");
  const TArchValues& v = task.Values;
  // The shape word in the file counts from 0 and IND from 1, so the parabola stored as 0 is read
  // as 1.
  EXPECT_EQ(v.IND, 1);
  EXPECT_EQ(v.L, 24);
  EXPECT_EQ(v.FC, 6);
  EXPECT_EQ(v.DX, 2);
  EXPECT_EQ(v.YB, 1.5);
  EXPECT_EQ(v.YD, 0);
  EXPECT_EQ(v.YK, 1.5);  // without a tie the tie line is the support line
  EXPECT_EQ(v.XC, 10);
  EXPECT_EQ(v.W, 7.5);
  EXPECT_EQ(v.NF(), 1);
  EXPECT_EQ(v.NM(), 0);
  // The loaded list keeps all three items although NF is 1; items are numbered from 1.
  EXPECT_EQ(task.ListSize(kForceValues), 3);
  EXPECT_EQ(task.LoadItem(kForceX, 1), 3);
  EXPECT_TRUE(sink_.Messages.empty());

  // An unused slot that holds no number gives W = 0.
  std::string bytes = HandBuiltFile();
  PutString(bytes, kLoads + 34, "--");
  ASSERT_TRUE(LoadArchTask(Write("hand2.dat", bytes), task, exist));
  EXPECT_EQ(task.Values.W, 0);
}

TEST_F(ArchDataFile, SymmetricArchTakesItsKeyHingeAtMidSpan) {
  std::string bytes = ReadBytes(DataDir() / "example.dat");
  // YB and XC get values that contradict a symmetric arch. The load must replace the stored 3 and
  // 4 with 0 and 10, not merely accept them.
  PutString(bytes, kLoads + 16, "3");
  PutString(bytes, kLoads + 25, "4");
  TArchTask task;
  bool exist = false;
  ASSERT_TRUE(LoadArchTask(Write("sym.dat", bytes), task, exist));
  EXPECT_EQ(task.Values.XC, 10);
  EXPECT_EQ(task.Values.YB, 0);
}

TEST_F(ArchDataFile, LoadAndSaveKeepEveryByte) {
  // Bytes after the strings' lengths, slots the options do not use, lists longer than the
  // counts and their capacities all come back as they were.
  std::string bytes = HandBuiltFile();
  // Each offset lies past the text of its field; kGeometry + 40, for instance, is the last byte of
  // the span field, whose "24" ends at + 34. A writer that rebuilt the fields with zero padding
  // would lose the 0xA5 marks and fail the comparison.
  for (size_t i :
       {kGeometry + 3, kGeometry + 15, kGeometry + 40, kLoads + 3, kLoads + 60, kLoads + 69}) {
    bytes[i] = static_cast<char>(0xA5);
  }
  PutString(bytes, kLoads + 43, "junk");
  // Only the limit and delta words change, to 23 and 7, so the record keeps its length and the
  // lists after it do not move. A save that wrote the usual 10 and 10 would be caught.
  bytes.replace(kLists, ListBytes({9, 8, 7}).size(), ListBytes({9, 8, 7}, 23, 7));
  TArchTask task;
  bool exist = false;
  ASSERT_TRUE(LoadArchTask(Write("in.dat", bytes), task, exist));
  const std::string out = (dir_ / "out.dat").string();
  ASSERT_TRUE(SaveArchTask(out, task));
  EXPECT_EQ(ReadBytes(out), bytes);
}

TEST_F(ArchDataFile, LoweredCountKeepsTheListsAndComputesWithTheCount) {
  TTaskSpec sample = GoldenTask("example");
  sample.Forces = {{10, 5}, {10, 6.5}, {10, 7.5}, {10, 12.5}, {10, 15.5}};
  TArchTask task;
  ASSERT_TRUE(EnterTask(sample, task));
  // Only the count is lowered; the five forces stay in their lists.
  task.Loads.SetCountText(kForces, "2");
  ASSERT_FALSE(CheckArchLoadCounts(task.Geometry, task.Loads, task.Values));
  const std::string path = (dir_ / "lowered.dat").string();
  ASSERT_TRUE(SaveArchTask(path, task));

  TArchTask loaded;
  bool exist = false;
  ASSERT_TRUE(LoadArchTask(path, loaded, exist));
  EXPECT_EQ(loaded.Values.NF(), 2);
  EXPECT_EQ(loaded.ListSize(kForceValues), 5);
  const TArchSolution s = SolveArch(loaded);
  EXPECT_EQ(s.SectionX.size(), 22u);  // the grid and 6.5; the other three are not loads now
  // Two forces of 10 give vertical reactions that add up to 20; if all five were still counted,
  // the sum would be 50.
  EXPECT_DOUBLE_EQ(s.VA0 + s.VB0, 20);
}

// Each damaged file is refused with the damaged-file message and the reason, and leaves the
// task in memory as it was.
struct TDamage {
  const char* Name;
  std::function<void(std::string&)> Apply;
  // A fragment of the expected message, matched as a substring.
  const char* Reason;
};

// Each entry changes one thing in a fresh hand-built image, so the reason reported can come only
// from that change. The section limits are tried from both sides: 24 / 0.001465 is about 16382,
// just over 16380, and -24 / 2 = -12 is below 1.
std::vector<TDamage> Damages() {
  // The structural cases play on sizes: a count of 4 against lists of three, a limit of 2 below a
  // count of 3, and a length of 9 in a nine-byte field that has room for eight characters after
  // its length byte. The cut at kLists + 30 falls inside the third item of the first list.
  return {
      {"NegativeCount", [](std::string& b) { PutString(b, kLoads + 0, "-1"); },
       "число нагрузок записано не целым неотрицательным числом"},
      {"CountNotANumber", [](std::string& b) { PutString(b, kLoads + 4, "x"); },
       "число нагрузок записано не целым неотрицательным числом"},
      {"CountBeyondItsLists", [](std::string& b) { PutString(b, kLoads + 0, "4"); },
       "число нагрузок больше, чем записано в файле"},
      {"SpanNotANumber", [](std::string& b) { PutString(b, kGeometry + 32, "2O"); },
       "длина пролета L записана не числом"},
      {"RiseNotANumber", [](std::string& b) { PutString(b, kGeometry + 41, ""); },
       "стрела подъема FC записана не числом"},
      {"StepNotANumber", [](std::string& b) { PutString(b, kGeometry + 50, "2,5"); },
       "шаг расчетных сечений DX записан не числом"},
      {"StepZero", [](std::string& b) { PutString(b, kGeometry + 50, "0"); },
       "шаг расчетных сечений DX не больше нуля"},
      {"StepNegative", [](std::string& b) { PutString(b, kGeometry + 50, "-2"); },
       "шаг расчетных сечений DX не больше нуля"},
      {"StepForMillionsOfSections", [](std::string& b) { PutString(b, kGeometry + 50, "0.00001"); },
       "число расчетных сечений L/DX вне пределов от 1 до 16380"},
      {"StepJustOverTheArrays", [](std::string& b) { PutString(b, kGeometry + 50, "0.001465"); },
       "число расчетных сечений L/DX вне пределов от 1 до 16380"},
      {"NegativeSpan", [](std::string& b) { PutString(b, kGeometry + 32, "-24"); },
       "число расчетных сечений L/DX вне пределов от 1 до 16380"},
      {"ShapeBeyondTheButtons", [](std::string& b) { PutWord(b, kGeometry + 22, 5); },
       "недопустимое значение переключателя"},
      {"TieWordTwo", [](std::string& b) { PutWord(b, kGeometry + 24, 2); },
       "недопустимое значение переключателя"},
      {"StringLongerThanItsField", [](std::string& b) { b[kGeometry + 32] = 9; },
       "длина текстового поля"},
      {"ListOfAnotherType", [](std::string& b) { PutWord(b, kLists, 0); }, "№ 1 записан неверно"},
      {"IntegerItemInAList", [](std::string& b) { PutWord(b, kLists + 8, 153); },
       "№ 1 записан неверно"},
      {"LimitBelowCount", [](std::string& b) { PutWord(b, kLists + 4, 2); }, "№ 1 записан неверно"},
      {"NegativeListCount", [](std::string& b) { PutWord(b, kLists + 2, 0xFFFF); },
       "№ 1 записан неверно"},
      {"TruncatedInAList", [](std::string& b) { b.resize(kLists + 30); },
       "файл короче, чем указано в нём"},
  };
}

TEST_F(ArchDataFile, DamagedFilesAreRefusedWithoutPartialData) {
  TArchTask task;
  bool exist = false;
  // The good task is loaded once and then reused for every damaged file, so any value a refused
  // load had overwritten would show in the checks below.
  ASSERT_TRUE(LoadArchTask(Write("good.dat", HandBuiltFile()), task, exist));
  for (const TDamage& damage : Damages()) {
    std::string bytes = HandBuiltFile();
    damage.Apply(bytes);
    sink_.Messages.clear();
    EXPECT_FALSE(LoadArchTask(Write("bad.dat", bytes), task, exist)) << damage.Name;
    ASSERT_EQ(sink_.Messages.size(), 1u) << damage.Name;
    EXPECT_THAT(sink_.Messages[0].Text, HasSubstr("Файл данных повреждён")) << damage.Name;
    EXPECT_THAT(sink_.Messages[0].Text, HasSubstr(damage.Reason)) << damage.Name;
    EXPECT_EQ(task.Geometry.SpanText(), "24") << damage.Name;
    EXPECT_EQ(task.Values.YB, 1.5) << damage.Name;
    EXPECT_EQ(task.ListSize(kForceValues), 3) << damage.Name;
    // A refused load leaves the flag as it was: still true here, and still false in the truncation
    // test, where it starts false.
    EXPECT_TRUE(exist);
  }
}

// A file is read without the dialogs' ranges: what the statics can compute is computed as
// stored, and what they cannot is refused by them with the cause, after the file has loaded.
struct TStored {
  const char* Name;
  std::function<void(std::string&)> Apply;
  const char* Refusal;  // nullptr: computed
};

// The load must succeed silently in every case, even those refused later; only the computation may
// object. A step of 20 still gives 24 / 20 = 1.2, inside the section limits. A zero span loads
// too, unlike the negative one among the damaged files, and fails in the computation. The other
// refusals set YB 6.5 above the rise of 6, the hinge at 30 beyond the span of 24, and a catenary
// on supports at different levels.
TEST_F(ArchDataFile, ValuesTheDialogsWouldRefuseAreComputedAsStored) {
  const TStored cases[] = {
      {"RiseAboveTheDialogsBound", [](std::string& b) { PutString(b, kGeometry + 41, "150"); },
       nullptr},
      {"StepBelowAFiftiethOfTheSpan", [](std::string& b) { PutString(b, kGeometry + 50, "0.1"); },
       nullptr},
      {"StepOverHalfTheSpan", [](std::string& b) { PutString(b, kGeometry + 50, "20"); }, nullptr},
      {"UnusedSlotOutOfAnyRange", [](std::string& b) { PutString(b, kLoads + 34, "-400"); },
       nullptr},
      {"SymmetricOnDifferentLevels", [](std::string& b) { PutWord(b, kGeometry + 26, 1); },
       nullptr},
      {"SpanZero", [](std::string& b) { PutString(b, kGeometry + 32, "0"); },
       "получено неопределённое или бесконечное значение"},
      {"SupportAboveTheCrown", [](std::string& b) { PutString(b, kLoads + 16, "6.5"); },
       "Ордината правой опоры YB выше вершины арки: ось не проходит через опору B"},
      {"KeyHingeOutsideTheSpan", [](std::string& b) { PutString(b, kLoads + 25, "30"); },
       "Не выполняется соотношение XD<XC и XK>XC !!!"},
      {"CatenaryOnDifferentLevels", [](std::string& b) { PutWord(b, kGeometry + 22, 4); },
       "Цепная линия с опорами на разных уровнях не рассчитывается: ось не проходит через опору B"},
  };
  for (const TStored& c : cases) {
    std::string bytes = HandBuiltFile();
    c.Apply(bytes);
    sink_.Messages.clear();
    // A new task for each case keeps the results of the previous one out of the computation.
    TArchTask task;
    bool exist = false;
    ASSERT_TRUE(LoadArchTask(Write("stored.dat", bytes), task, exist)) << c.Name;
    EXPECT_TRUE(sink_.Messages.empty()) << c.Name;
    const bool written = ComputeArchReport((dir_ / "stored.txt").string(), task);
    if (!c.Refusal) {
      EXPECT_TRUE(written) << c.Name;
      EXPECT_TRUE(sink_.Messages.empty()) << c.Name;
      continue;
    }
    EXPECT_FALSE(written) << c.Name;
    ASSERT_EQ(sink_.Messages.size(), 1u) << c.Name;
    EXPECT_THAT(FlattenMessage(sink_.Messages[0].Text), HasSubstr(c.Refusal)) << c.Name;
  }
}

TEST_F(ArchDataFile, EveryTruncationIsRefused) {
  const std::string whole = ReadBytes(DataDir() / "catenary_all_loads.dat");
  // Runs from an empty file to one that lacks just its last byte; the full length is left out
  // because that file is valid.
  for (size_t length = 0; length < whole.size(); ++length) {
    TArchTask task;
    bool exist = false;
    EXPECT_FALSE(LoadArchTask(Write("cut.dat", whole.substr(0, length)), task, exist)) << length;
    EXPECT_FALSE(exist) << length;
  }
}

TEST_F(ArchDataFile, AnotherProgramsFileIsRefusedWithTheArchName) {
  std::string bytes = HandBuiltFile();
  // The length byte stays 4 and the rest of the image is valid, so only the four letters can cause
  // the refusal.
  std::memcpy(&bytes[1], "KVIN", 4);
  TArchTask task;
  bool exist = false;
  EXPECT_FALSE(LoadArchTask(Write("kvin.dat", bytes), task, exist));
  ASSERT_EQ(sink_.Messages.size(), 1u);
  EXPECT_EQ(sink_.Messages[0].Text, "\r\x03Файл данных не для программы \"ЗЕБР\"!!!");
}

TEST_F(ArchDataFile, LoadFreesAndRecreatesTheListsOfTheLastRun) {
  TArchTask task;
  bool exist = false;
  ASSERT_TRUE(LoadArchTask(Write("a.dat", HandBuiltFile()), task, exist));
  // Gives the task moment items and, through the computation, solution rows. The second load must
  // drop both, since the checks after it expect an empty moment list and no rows.
  task.EnsureLoadCount(kMoments, 4);
  ASSERT_TRUE(ComputeArchReport((dir_ / "a.txt").string(), task));
  EXPECT_FALSE(task.Solution.Rows.empty());
  ASSERT_TRUE(LoadArchTask((DataDir() / "example.dat").string(), task, exist));
  EXPECT_TRUE(exist);
  EXPECT_EQ(task.ListSize(kMomentValues), 0);
  EXPECT_TRUE(task.Solution.Rows.empty());
}

}  // namespace
}  // namespace arch_test
