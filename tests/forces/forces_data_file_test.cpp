/*
 * Checks that force-method task files survive loading and saving byte for byte, and that damaged
 * ones are refused. The tests start from golden files: they load one, change the task in memory or
 * its raw bytes, write the result to a temporary folder and load it again. LoadGolden supplies the
 * task, FileOf turns a changed task back into file bytes, and ExpectRefused holds the common
 * checks for a refusal. A quiet sink must be alive before the load under test, because it collects
 * the messages that the checks count.
 */
#include "forces/forces_data_file.h"

#include <gtest/gtest.h>

#include "common/errors.h"
#include "common/message_sink.h"
#include "golden.h"
#include "recording_sink.h"

namespace {

using forces_test::GoldenDir;
using forces_test::GoldenTasks;
using forces_test::ReadBytes;
using forces_test::TTempDir;
using forces_test::WriteBytes;

// Compared with the whole message, so the control characters at the start and the three
// exclamation marks count too.
const std::string kWrongFile = std::string("\r\x03") + "Файл данных не для программы " + "\"" +
                               kForcesProgramName + "\"" + "!!!";

std::string GoldenData(const std::string& name) { return ReadBytes(GoldenDir() / (name + ".dat")); }

TForcesTask LoadGolden(const std::string& name) {
  TForcesTask task;
  // A failed load is recorded but does not stop the test: the task is returned anyway, and later
  // checks then run on whatever it holds.
  EXPECT_TRUE(LoadForcesTask((GoldenDir() / (name + ".dat")).string(), task)) << name;
  return task;
}

// The data file of a task as SaveForcesTask writes it.
std::string FileOf(const TForcesTask& task) {
  TMemoryStream stream;
  // The signature must come before the body, as the loader meets it first. Writing both directly
  // allows a deliberately inconsistent task to be turned into a file.
  WriteSignature(stream, kForcesSignature);
  WriteForcesBody(stream, task);
  const std::vector<uint8_t>& bytes = stream.Data();
  return std::string(bytes.begin(), bytes.end());
}

TEST(ForcesDataFile, LoadThenSaveReproducesEveryGoldenFile) {
  TTempDir dir;
  for (const std::string& name : GoldenTasks()) {
    TForcesTask task = LoadGolden(name);
    const std::string saved = (dir / (name + ".dat")).string();
    // Saving must have succeeded before the bytes are read back, hence the assertion that ends the
    // test here.
    ASSERT_TRUE(SaveForcesTask(saved, task)) << name;
    EXPECT_EQ(ReadBytes(saved), GoldenData(name)) << name;
  }
}

TEST(ForcesDataFile, CountsAndArraysOfALoadedTask) {
  const TForcesTask task = LoadGolden("displacements");
  const TForcesCounts& c = task.Counts;
  EXPECT_EQ(c.N, 2);
  EXPECT_EQ(c.M, 4);
  EXPECT_EQ(c.NDef, 2);
  EXPECT_EQ(c.VS, 4);
  EXPECT_EQ(c.NBT, 1);
  EXPECT_EQ(c.SumT, 2);
  EXPECT_EQ(c.MC, 1);
  EXPECT_EQ(c.MaxOrder, 2);
  EXPECT_EQ(task.L->Rows(), 7);
  EXPECT_EQ(task.LS->Cols(), 4);
  EXPECT_FALSE(task.TempOrders.Absent());
  EXPECT_TRUE(task.Lengths.Absent());
  EXPECT_TRUE(task.LO.Absent());
  EXPECT_TRUE(task.CS.Absent());
  EXPECT_EQ(task.Header.Surname(), "Смирнова");

  // A capacity above the item count and the bytes after a string's length come back as read.
  EXPECT_EQ(LoadGolden("formed_flexibility").L->Limit(), 122);
  const TForcesTask seven = LoadGolden("seven_variants");
  EXPECT_EQ(seven.Header.Bytes()[THeaderRecord::kSurname + 7], 0xa0);
  EXPECT_EQ(seven.Second.Slot(0), "XYZ");
}

TEST(ForcesDataFile, ArraysPresentByTheirConditions) {
  // Only force actions, characteristic sections, no combinations, ready-made flexibility: the
  // 71 bytes of signature and records, then exactly П, [L], [LS], [B].
  const std::string file = GoldenData("one_variant");
  // Skipping 71 bytes puts the stream on the first array, so the arrays can be read one by one
  // without the loader.
  TMemoryStream stream(std::vector<uint8_t>(file.begin() + 71, file.end()));
  for (TArrayKind kind :
       {TArrayKind::Integers, TArrayKind::Reals, TArrayKind::Reals, TArrayKind::Reals}) {
    TArrayHandle arr;
    GetArray(stream, arr, kind);
    ASSERT_TRUE(stream.Ok());
    ASSERT_FALSE(arr.Absent());
  }
  // Without this check an extra array stored after [B] would go unnoticed.
  EXPECT_TRUE(stream.AtEnd());

  // Manual combinations store [CS] last; automatic ones store none.
  const TForcesTask manual = LoadGolden("manual20");
  // Writing [CS] alone gives its exact bytes; finding them at the very end of the file proves that
  // nothing follows it.
  TMemoryStream cs;
  PutArray(cs, manual.CS);
  const std::string tail(cs.Data().begin(), cs.Data().end());
  const std::string manualFile = GoldenData("manual20");
  EXPECT_EQ(manualFile.substr(manualFile.size() - tail.size()), tail);
  EXPECT_TRUE(LoadGolden("auto_combinations").CS.Absent());
}

TEST(ForcesDataFile, FormsTheFlexibilityBlocksAgainWhenLoading) {
  // The blocks have orders 1, 2, 3 and 4, so they begin at rows 1, 2, 4 and 7 and fill 10 rows.
  // After the 9.0 fill, a loader that merely read [B] back would return 9.0 everywhere.
  TForcesTask task = LoadGolden("formed_flexibility");
  // Spoil what the forming writes, and one element it leaves alone.
  for (int r = 1; r <= 10; ++r)
    for (int c = 1; c <= 4; ++c) SetElem(r, c, 9.0, task.B);
  TTempDir dir;
  const std::string path = (dir / "t.dat").string();
  WriteBytes(path, FileOf(task));
  TForcesTask loaded;
  ASSERT_TRUE(LoadForcesTask(path, loaded));
  EXPECT_EQ(GetElem(1, 1, loaded.B), 3.0);  // order 1: length 3, rigidity 1
  // For order 2 the diagonal is length / (3 * rigidity) = 6 / 6 = 1, and the other entries are
  // length / (6 * rigidity) = 6 / 12 = 0.5.
  EXPECT_EQ(GetElem(2, 1, loaded.B), 1.0);  // order 2: length 6, rigidity 2
  EXPECT_EQ(GetElem(2, 2, loaded.B), 0.5);
  EXPECT_EQ(GetElem(3, 1, loaded.B), 0.5);
  EXPECT_EQ(GetElem(3, 2, loaded.B), 1.0);
  // For order 3 the diagonal is length / (6 * rigidity) times 1, 4, 1; here 6 / 6 = 1 gives 1, 4,
  // 1.
  EXPECT_EQ(GetElem(4, 1, loaded.B), 1.0);  // order 3: length 6, rigidity 1
  EXPECT_EQ(GetElem(5, 2, loaded.B), 4.0);
  EXPECT_EQ(GetElem(6, 3, loaded.B), 1.0);
  EXPECT_EQ(GetElem(5, 3, loaded.B), 9.0);   // off the diagonal: kept
  EXPECT_EQ(GetElem(10, 4, loaded.B), 9.0);  // the fourth row of an order-4 block: kept
}

TEST(ForcesDataFile, ZeroRigidityFailsTheFormingWithItsMessageWithoutTouchingTheTask) {
  TForcesTask task = LoadGolden("formed_flexibility");
  // The zero becomes a divisor when the second block is formed during loading.
  SetElem(2, 1, 0.0, task.Rigidities);
  TTempDir dir;
  const std::string path = (dir / "t.dat").string();
  WriteBytes(path, FileOf(task));
  // The target already holds a different task, so its M and surname show whether the failed load
  // changed anything.
  TForcesTask target = LoadGolden("one_variant");
  TQuietSink sink;
  EXPECT_FALSE(LoadForcesTask(path, target));
  ASSERT_EQ(sink.Messages.size(), 1u);
  EXPECT_EQ(sink.Messages[0].Text,
            "\r\x03Вычисление не может быть продолжено: получено неопределённое или бесконечное "
            "значение. Проверьте исходные данные задачи.");
  EXPECT_EQ(sink.Messages[0].Options, 0x0401);
  EXPECT_EQ(target.Counts.M, 4);
  EXPECT_EQ(target.Header.Surname(), "Иванов");
}

TEST(ForcesDataFile, AnotherProgramsFileIsRefusedWithTheWrongFileMessage) {
  TQuietSink sink;
  TTempDir dir;
  std::string file = GoldenData("one_variant");
  // Four bytes replace four, so the file keeps its length and only the signature differs.
  file.replace(1, 4, "GVOT");
  WriteBytes(dir / "g.dat", file);
  TForcesTask task;
  EXPECT_FALSE(LoadForcesTask((dir / "g.dat").string(), task));
  ASSERT_EQ(sink.Messages.size(), 1u);
  EXPECT_EQ(sink.Messages[0].Text, kWrongFile);
  EXPECT_EQ(sink.Messages[0].Options, 0x0401);
  EXPECT_TRUE(task.L.Absent());
}

// Every refusal: one message, and the task it was to fill left as it was.
void ExpectRefused(const std::string& bytes, const std::string& why) {
  TQuietSink sink;
  TTempDir dir;
  const std::string path = (dir / "bad.dat").string();
  WriteBytes(path, bytes);
  // The task is filled beforehand: N of 2 and the 4 rows of [L] must still be there after the
  // refusal.
  TForcesTask task = LoadGolden("one_variant");
  EXPECT_FALSE(LoadForcesTask(path, task)) << why;
  ASSERT_EQ(sink.Messages.size(), 1u) << why;
  // Only one word is looked for, so the rest of the text may vary with the damage.
  EXPECT_NE(sink.Messages[0].Text.find("повреждён"), std::string::npos)
      << why << ": " << sink.Messages[0].Text;
  EXPECT_EQ(task.Counts.N, 2) << why;
  EXPECT_EQ(task.L->Rows(), 4) << why;
}

TEST(ForcesDataFile, TruncatedFilesAreRefusedAtEveryLength) {
  for (const char* name : {"displacements", "sections", "formed_flexibility"}) {
    const std::string file = GoldenData(name);
    // The longest cut lacks just the last byte. The shortest keeps the first five, which include
    // the four that the wrong-file test replaces.
    for (size_t size = 5; size < file.size(); ++size)
      ExpectRefused(file.substr(0, size), std::string(name) + " cut to " + std::to_string(size));
  }
}

TEST(ForcesDataFile, CountsThatDisagreeWithTheArraysAreRefused) {
  struct TDamage {
    const char* Why;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*Apply)(TForcesTask&);
  };
  const TDamage damages[] = {
      {"N of 0", [](TForcesTask& t) { t.Header.SetNText("0"); }},
      {"M of 0", [](TForcesTask& t) { t.Header.SetMText("0"); }},
      {"V + NDEF of 31",
       [](TForcesTask& t) {
         // Neither 25 nor 6 reaches 31 alone, so it is the sum that has to be checked.
         t.Header.SetVText("25");
         t.Header.SetNDefText("6");
       }},
      {"N above the columns of [L]", [](TForcesTask& t) { t.Header.SetNText("3"); }},
      {"M above the rows of [L]",
       [](TForcesTask& t) {
         // The second order is raised along with M to keep the sum of orders in step, leaving the
         // 4 rows of [L] as the disagreement.
         t.Header.SetMText("5");
         SetIntElem(2, 1, 3, t.Orders);
       }},
      {"orders not summing to M", [](TForcesTask& t) { SetIntElem(2, 1, 1, t.Orders); }},
      {"order 7", [](TForcesTask& t) { SetIntElem(2, 1, 7, t.Orders); }},
      {"order 0", [](TForcesTask& t) { SetIntElem(1, 1, 0, t.Orders); }},
      {"fewer orders than NB", [](TForcesTask& t) { t.Header.SetNBText("3"); }},
      {"[LS] with fewer items than its size",
       [](TForcesTask& t) {
         // Three items cannot fill even one column of 4 rows.
         t.LS.Arr = std::make_unique<TArray>(false, 4, 100);
         for (double v : {4.0, 1.0, -30.0}) t.LS->AppendReal(v);
       }},
      {"[B] absent", [](TForcesTask& t) { DisposeArray(t.B); }},
      {"integer items in [L]",
       [](TForcesTask& t) {
         // The new array keeps the 4 by 2 shape that M and N call for, so only the kind of its
         // items is wrong.
         DisposeArray(t.L);
         NewArray(t.L, 4, 2, true, 100);
       }},
      {"unknown combination mode", [](TForcesTask& t) { t.Header.SetCombinations(3); }},
      {"sections without their arrays",
       [](TForcesTask& t) {
         t.Header.SetSections(1);
         t.Second.SetSlot(0, "2");
       }},
  };
  for (const TDamage& d : damages) {
    // Each damage gets a freshly loaded task, so the cases do not add up.
    TForcesTask task = LoadGolden("one_variant");
    d.Apply(task);
    ExpectRefused(FileOf(task), d.Why);
  }

  std::string file = GoldenData("one_variant");
  // Byte 71 is the first after the signature and records, where the type number of the first array
  // begins.
  file[71] = 51;  // not a collection where П must stand
  ExpectRefused(file, "type number 51");
  // Taken afresh to drop the changed type number, which would otherwise cause the refusal by
  // itself.
  file = GoldenData("one_variant");
  // The count is stored low byte first: 0x3ffd = 63 * 256 + 253 = 16381.
  file[73] = static_cast<char>(0xfd);  // П claims 16381 items, one above the limit
  file[74] = 0x3f;
  ExpectRefused(file, "Count above 16380");
}

TEST(ForcesDataFile, MissingFileIsReported) {
  TQuietSink sink;
  TForcesTask task;
  EXPECT_FALSE(LoadForcesTask("/nonexistent/task.dat", task));
  ASSERT_EQ(sink.Messages.size(), 1u);
  // The message must name the path, so the user can tell which file was not found.
  EXPECT_NE(sink.Messages[0].Text.find("/nonexistent/task.dat"), std::string::npos);
}

TEST(ForcesDataFile, SaveIntoAMissingFolderFails) {
  const TForcesTask task = LoadGolden("one_variant");
  // Saving does not create the folder; the failure comes back as a false result.
  EXPECT_FALSE(SaveForcesTask("/nonexistent/folder/task.dat", task));
}

}  // namespace
