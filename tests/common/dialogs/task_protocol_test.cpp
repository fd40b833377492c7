/*
 * Runs RunNewDataEntry and RunOldDataEntry against a fake program and checks what they call, write
 * and say. The fake's callbacks log their names in Steps, so a run's whole order can be compared,
 * and its task is a single line of text, so the bytes of the data file, backup and report show
 * which stage produced them. A test builds the fake, queues the user's answer in the sink if a
 * question is expected, makes the protocol, then runs it. Later tests swap single callbacks for
 * ones that throw, fail or use real data files. The last one works in a child process.
 */
#include "common/dialogs/task_protocol.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/data_file.h"
#include "common/message_sink.h"
#include "recording_sink.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

// A small program: its task is one line of text; the report is that text again.
struct TFakeProgram {
  // The starting text differs from all loaded or typed ones, so a save or report made with neither
  // load nor input before it would show in the compared bytes.
  std::string Task = "loaded nothing";
  // Becomes Task only when the input succeeds; finding this text in a file proves that the input
  // ran and was not cancelled.
  std::string Typed = "typed task";
  bool Cancel = false;
  bool ArraysGood = true;
  // Callbacks in call order, logged on entry, so a step that fails is listed too. Comparing the
  // whole vector catches missing, repeated and reordered steps.
  std::vector<std::string> Steps;

  // The callbacks capture this, so the fake must outlive the protocol it returns and stay at the
  // same address.
  TTaskProtocol Protocol(TTaskProtocol::TWithoutEditing without, bool editUnlessNo,
                         bool checkArrays) {
    TTaskProtocol p;
    p.QuestionText = "\r\r\x03ТРЕБУЕТСЯ ИСПРАВЛЯТЬ ДАННЫЕ?";
    p.EditUnlessNo = editUnlessNo;
    p.WithoutEditing = without;
    p.CheckArrays = checkArrays;
    p.ResetInput = [this] { Steps.push_back("reset"); };
    // A cancelled input returns false with Task left as it was.
    p.RunInput = [this](bool edit) {
      Steps.push_back(edit ? "edit" : "input");
      if (Cancel) return false;
      Task = Typed;
      return true;
    };
    // A missing file is a failed load that leaves Task alone.
    p.Load = [this](const std::string& path) {
      Steps.push_back("load");
      if (!fs::exists(path)) return false;
      Task = test_support::ReadBytes(path);
      return true;
    };
    // The rename matters to the backup tests: if the backup is a second name of the same file, a
    // write in place would change both, while a rename gives the path a new file and leaves the
    // backup with the old bytes.
    p.Save = [this](const std::string& path) {
      // As every program saves: a new file renamed over the old one, never a write in place.
      Steps.push_back("save");
      const std::string fresh = path + ".new";
      std::ofstream out(fresh, std::ios::binary);
      out << Task;
      // Closing flushes the buffer, so a late write error is in the stream state by the time the
      // result is computed.
      out.close();
      std::error_code error;
      fs::rename(fresh, path, error);
      return bool(out) && !error;
    };
    p.CheckEnteredArrays = [this] {
      Steps.push_back("check");
      return ArraysGood;
    };
    // Returns false when the path cannot be opened, for instance in a folder that does not exist;
    // the test of an unwritable report relies on this.
    p.ComputeAndReport = [this](const std::string& path) {
      Steps.push_back("report");
      std::ofstream out(path, std::ios::binary);
      out << "report of " << Task;
      out.close();
      return bool(out);
    };
    p.FreeWorkArrays = [this] { Steps.push_back("free"); };
    return p;
  }
};

// The current folder is "cwd" while most data files lie in "tasks", so a backup put in the current
// folder instead of beside its data file can be told apart.
class TaskProtocolTest : public testing::Test {
 protected:
  void SetUp() override {
    scratch_.Folder("cwd");
    scratch_.Folder("tasks");
    old_ = fs::current_path();
    fs::current_path(root_ / "cwd");
  }
  void TearDown() override {
    // The scratch folder must stop being the current one before the members are destroyed and it
    // is removed.
    fs::current_path(old_);
    fs::permissions(root_ / "cwd", fs::perms::owner_all);  // so that it can be removed
  }
  test_support::TTempDir scratch_;
  // Initialised from scratch_, so it has to stay declared after it.
  const fs::path root_ = scratch_.Path();
  fs::path old_;
  TQuietSink sink_;
};

TEST_F(TaskProtocolTest, NewDataIsSavedCheckedAndReported) {
  TFakeProgram prog;
  auto p = prog.Protocol(TTaskProtocol::TWithoutEditing::CheckThenAsAfterEditing, false, true);
  const auto data = root_ / "tasks" / "beam.dat";
  EXPECT_TRUE(RunNewDataEntry(p, data, root_ / "tasks" / "beam.txt"));
  EXPECT_EQ(test_support::ReadBytes(data), "typed task");
  EXPECT_EQ(test_support::ReadBytes(root_ / "tasks" / "beam.txt"), "report of typed task");
  // The save comes before the check: typed data is already on disk when the arrays turn out bad.
  EXPECT_EQ(prog.Steps,
            (std::vector<std::string>{"reset", "input", "save", "check", "report", "free"}));
}

TEST_F(TaskProtocolTest, CancelAndFailedCheckGiveWrittenFalse) {
  TFakeProgram prog;
  prog.Cancel = true;
  auto p = prog.Protocol(TTaskProtocol::TWithoutEditing::AsAfterEditing, false, false);
  EXPECT_FALSE(RunNewDataEntry(p, root_ / "tasks" / "a.dat", root_ / "tasks" / "a.txt"));
  // A cancelled input must not create the data file.
  EXPECT_FALSE(fs::exists(root_ / "tasks" / "a.dat"));

  TFakeProgram bad;
  bad.ArraysGood = false;
  auto q = bad.Protocol(TTaskProtocol::TWithoutEditing::CheckThenAsAfterEditing, false, true);
  EXPECT_FALSE(RunNewDataEntry(q, root_ / "tasks" / "b.dat", root_ / "tasks" / "b.txt"));
  EXPECT_FALSE(fs::exists(root_ / "tasks" / "b.txt"));
}

// The backup stands beside its data file: a task of the same name part in the current folder
// keeps its own backup.
TEST_F(TaskProtocolTest, OldDataInAnotherDirectoryCorrectedWithBackupBesideIt) {
  TFakeProgram prog;
  const auto data = root_ / "tasks" / "beam.dat";
  test_support::WriteBytes(data, "old task");
  // Three files could be confused here: this older backup has to be replaced by "old task", and
  // the one in the current folder has to survive.
  test_support::WriteBytes(root_ / "tasks" / "beam.bak", "older backup");
  test_support::WriteBytes("beam.bak", "backup of another beam");
  sink_.Answers = {cmYes};
  auto p = prog.Protocol(TTaskProtocol::TWithoutEditing::CheckThenAsAfterEditing, false, true);
  EXPECT_TRUE(RunOldDataEntry(p, data, root_ / "tasks" / "beam.txt"));
  EXPECT_EQ(test_support::ReadBytes(root_ / "tasks" / "beam.bak"), "old task");
  EXPECT_EQ(test_support::ReadBytes("beam.bak"), "backup of another beam");
  EXPECT_EQ(test_support::ReadBytes(data), "typed task");
  ASSERT_EQ(sink_.Messages.size(), 1u);
  EXPECT_EQ(sink_.Messages[0].Text, "\r\r\x03ТРЕБУЕТСЯ ИСПРАВЛЯТЬ ДАННЫЕ?");
  EXPECT_EQ(sink_.Messages[0].Options, 0x0301);
}

TEST_F(TaskProtocolTest, AnswersDecideEditingPerProgram) {
  // Each row gives the answer to the editing question, the program's two settings and the expected
  // steps and result. With EditUnlessNo set, Escape counts as consent to edit; without it only Yes
  // does, and No follows the Without setting.
  struct {
    uint16_t Answer;
    bool EditUnlessNo;
    TTaskProtocol::TWithoutEditing Without;
    std::vector<std::string> Steps;
    bool Written;
  } cases[] = {
      // arch: Escape edits; No reports at once with neither backup nor save
      {cmCancel,
       true,
       TTaskProtocol::TWithoutEditing::ReportAtOnce,
       {"reset", "load", "edit", "save", "report", "free"},
       true},
      {cmNo,
       true,
       TTaskProtocol::TWithoutEditing::ReportAtOnce,
       {"reset", "load", "report", "free"},
       true},
      // force method: only Yes edits; No checks the loaded arrays; Escape abandons the task
      // with the data file untouched and no backup
      {cmNo,
       false,
       TTaskProtocol::TWithoutEditing::CheckThenAsAfterEditing,
       {"reset", "load", "check", "save", "report", "free"},
       true},
      {cmCancel,
       false,
       TTaskProtocol::TWithoutEditing::CheckThenAsAfterEditing,
       {"reset", "load", "free"},
       false},
      // stability: No still makes the backup and saves again; Escape abandons
      {cmNo,
       false,
       TTaskProtocol::TWithoutEditing::AsAfterEditing,
       {"reset", "load", "save", "report", "free"},
       true},
      {cmCancel,
       false,
       TTaskProtocol::TWithoutEditing::AsAfterEditing,
       {"reset", "load", "free"},
       false},
  };
  for (const auto& c : cases) {
    TFakeProgram prog;
    const auto data = root_ / "tasks" / "t.dat";
    const auto report = root_ / "tasks" / "t.txt";
    test_support::WriteBytes(data, "old");
    // All rows share the same three paths, so leftovers of the previous row would make the
    // existence checks below meaningless.
    fs::remove(root_ / "tasks" / "t.bak");
    fs::remove(report);
    sink_.Answers = {c.Answer};
    // Among the settings in the table this asks for the array check only with
    // CheckThenAsAfterEditing.
    auto p = prog.Protocol(c.Without, c.EditUnlessNo,
                           c.Without != TTaskProtocol::TWithoutEditing::AsAfterEditing &&
                               c.Without != TTaskProtocol::TWithoutEditing::ReportAtOnce);
    EXPECT_EQ(RunOldDataEntry(p, data, report), c.Written) << c.Answer;
    EXPECT_EQ(prog.Steps, c.Steps) << c.Answer;
    // Derived from the number of steps: abandoned rows have 3 and the report-at-once row has 4,
    // both without a save; rows that save have 5 or 6, and exactly those must leave a backup.
    const bool backedUp = c.Steps.size() > 4;
    EXPECT_EQ(fs::exists(root_ / "tasks" / "t.bak"), backedUp) << c.Answer;
    EXPECT_EQ(fs::exists(report), c.Written) << c.Answer;
    if (!c.Written) {
      EXPECT_EQ(test_support::ReadBytes(data), "old");
    }
  }
}

TEST_F(TaskProtocolTest, BackupThatCannotBeMadeStopsWithoutSavingAndKeepsTheOldFile) {
  const auto data = root_ / "tasks" / "beam.dat";
  // An old "backup" that cannot be deleted (a directory with a file in it: even root fails).
  fs::create_directories(root_ / "tasks" / "beam.bak");
  test_support::WriteBytes(root_ / "tasks" / "beam.bak" / "keep", "x");
  test_support::WriteBytes(data, "old task");
  TFakeProgram prog;
  sink_.Answers = {cmYes};
  auto p = prog.Protocol(TTaskProtocol::TWithoutEditing::AsAfterEditing, false, false);
  EXPECT_FALSE(RunOldDataEntry(p, data, root_ / "tasks" / "beam.txt"));
  EXPECT_EQ(test_support::ReadBytes(data), "old task");
  EXPECT_FALSE(fs::exists(root_ / "tasks" / "beam.txt"));
  // The first message is the editing question, the second the failure.
  ASSERT_EQ(sink_.Messages.size(), 2u);
  EXPECT_EQ(sink_.Messages[1].Options, 0x0401);
  // The backup's name and the system's reason, in Russian.
  EXPECT_EQ(sink_.Messages[1].Text,
            "\r\x03Исправленные данные не сохранены:\r\x03не удалось удалить старую резервную "
            "копию " +
                (root_ / "tasks" / "beam.bak").string() + " (папка не пуста)");
}

// A data file on another file system than the current folder gets its backup beside it, where a
// second name can always be given.
TEST_F(TaskProtocolTest, DataFileOnAnotherFileSystemIsBackedUpBesideIt) {
  const fs::path shm = "/dev/shm";
  struct stat a, b;
  // The device numbers are compared only after both stat calls succeeded; equal numbers mean one
  // file system, where the test would prove nothing.
  if (!fs::exists(shm) || stat(shm.c_str(), &a) != 0 || stat(".", &b) != 0 || a.st_dev == b.st_dev)
    GTEST_SKIP() << "no /dev/shm on another file system than the scratch folder";
  // The folder is shared by the whole machine, so the process id keeps simultaneous runs apart.
  // The files lie outside the scratch folder and are removed by hand at the end.
  const std::string name = "protocol_" + std::to_string(getpid());
  const fs::path data = shm / (name + ".dat");
  test_support::WriteBytes(data, "old task");
  TFakeProgram prog;
  sink_.Answers = {cmYes};
  auto p = prog.Protocol(TTaskProtocol::TWithoutEditing::AsAfterEditing, false, false);
  EXPECT_TRUE(RunOldDataEntry(p, data, root_ / "tasks" / "beam.txt"));
  EXPECT_EQ(test_support::ReadBytes(shm / (name + ".bak")), "old task");
  EXPECT_EQ(test_support::ReadBytes(data), "typed task");
  // A relative path, so this looks in the current folder.
  EXPECT_FALSE(fs::exists(name + ".bak"));
  fs::remove(data);
  fs::remove(shm / (name + ".bak"));
}

// Replacing the extension of "beam.bak" by .bak gives the same name, so clearing away the old
// backup would delete the data itself. The run has to stop with false instead.
TEST_F(TaskProtocolTest, DataFileNamedLikeItsBackupIsNotDeleted) {
  TFakeProgram prog;
  test_support::WriteBytes("beam.bak", "the only copy");
  sink_.Answers = {cmYes};
  auto p = prog.Protocol(TTaskProtocol::TWithoutEditing::AsAfterEditing, false, false);
  EXPECT_FALSE(RunOldDataEntry(p, "beam.bak", "beam.txt"));
  EXPECT_EQ(test_support::ReadBytes("beam.bak"), "the only copy");
}

// A failed allocation in any step ends the run with the memory message, the arrays freed, and
// written false; the old data file is kept as it was saved.
TEST_F(TaskProtocolTest, AFailedAllocationEndsTheRunWithItsMessageAndFreesTheArrays) {
  // "input" and "report" go through new data entry, "edit" through old data entry, since only
  // there is the input called for editing.
  for (const char* failing : {"input", "edit", "report"}) {
    TFakeProgram prog;
    auto p = prog.Protocol(TTaskProtocol::TWithoutEditing::AsAfterEditing, false, false);
    // The original is copied out and captured by value; calling p.RunInput from inside its own
    // replacement would recurse without end.
    const auto input = p.RunInput;
    p.RunInput = [&, input](bool edit) {
      const bool ok = input(edit);
      // The original has just logged "input" or "edit", so the last step names this very call.
      // With "report" neither matches, and the run goes on to the report callback, which throws.
      if (prog.Steps.back() == failing) throw std::bad_alloc();
      return ok;
    };
    p.ComputeAndReport = [&](const std::string&) -> bool {
      prog.Steps.push_back("report");
      throw std::bad_alloc();
    };
    const auto data = root_ / "tasks" / (std::string(failing) + ".dat");
    sink_.Messages.clear();
    // Starts as true so that only the run's own result can satisfy the check below.
    bool written = true;
    if (std::string(failing) == "edit") {
      test_support::WriteBytes(data, "old task");
      sink_.Answers = {cmYes};
      written = RunOldDataEntry(p, data, root_ / "tasks" / "r.txt");
    } else {
      written = RunNewDataEntry(p, data, root_ / "tasks" / "r.txt");
    }
    EXPECT_FALSE(written) << failing;
    EXPECT_EQ(prog.Steps.back(), "free") << failing;
    ASSERT_FALSE(sink_.Messages.empty()) << failing;
    // The last message is taken because the "edit" run has the editing question before it.
    EXPECT_EQ(sink_.Messages.back().Text, "\r\x03Для решения задачи не хватает памяти!") << failing;
    EXPECT_EQ(sink_.Messages.back().Options, 0x0401) << failing;
  }
}

TEST_F(TaskProtocolTest, FailedSaveIsReportedAndTheReportStillProduced) {
  TFakeProgram prog;
  auto p = prog.Protocol(TTaskProtocol::TWithoutEditing::AsAfterEditing, false, false);
  p.Save = [](const std::string&) { return false; };
  // The result tells whether the report was written, so it stays true although the data file was
  // not saved.
  EXPECT_TRUE(RunNewDataEntry(p, root_ / "tasks" / "x.dat", root_ / "tasks" / "x.txt"));
  ASSERT_EQ(sink_.Messages.size(), 1u);
  EXPECT_EQ(sink_.Messages[0].Text, "Файл данных не удалось сохранить");
  EXPECT_EQ(sink_.Messages[0].Options, 0x0401);
  EXPECT_TRUE(fs::exists(root_ / "tasks" / "x.txt"));

  test_support::WriteBytes(root_ / "tasks" / "y.dat", "old");
  sink_.Answers = {cmYes};
  EXPECT_TRUE(RunOldDataEntry(p, root_ / "tasks" / "y.dat", root_ / "tasks" / "y.txt"));
  // Corrected old data has its own wording, different from that for new data. Messages pile up
  // across both runs, hence the last one.
  EXPECT_EQ(sink_.Messages.back().Text, "Файл измененных данных не удалось сохранить");
}

TEST_F(TaskProtocolTest, ReportThatCannotBeWrittenGivesWrittenFalse) {
  TFakeProgram prog;
  auto p = prog.Protocol(TTaskProtocol::TWithoutEditing::AsAfterEditing, false, false);
  EXPECT_FALSE(RunNewDataEntry(p, root_ / "tasks" / "z.dat", root_ / "no" / "such" / "z.txt"));
}

// The same small program on real data files: a signature and a body of `size` bytes.
void UseRealDataFiles(TTaskProtocol& p, TFakeProgram& prog, size_t size) {
  // These replacements log nothing in Steps and hold a reference to prog, which must outlive the
  // protocol. The signature here has to match the one the save writes.
  p.Load = [&prog](const std::string& path) {
    return LoadDataFile(path, "TEST", "ТЕСТ", [&prog](TStream& s, std::string&) {
      prog.Task = s.ReadPascalString();
      return true;
    });
  };
  p.Save = [&prog, size](const std::string& path) {
    return SaveDataFile(path, "TEST", [&prog, size](TStream& s) {
      s.WritePascalString(prog.Task);
      // The padding only makes the file large; the load stops after the string and never reads it.
      const std::string padding(size, 'x');
      s.Write(padding.data(), padding.size());
    });
  };
}

// A private task reached through a symbolic link: the correction is written to the file the
// link names, which keeps its mode; the link stays a link and the backup holds the old task.
TEST_F(TaskProtocolTest, CorrectingALinkedPrivateTaskKeepsTheLinkTheModeAndTheBackup) {
  // Pins the process-wide mask so the mode check means something: a file created with the usual
  // 0666 would come out as 0644, not the owner-only 0600 expected below.
  const mode_t oldMask = umask(022);
  TFakeProgram prog;
  auto p = prog.Protocol(TTaskProtocol::TWithoutEditing::AsAfterEditing, false, false);
  UseRealDataFiles(p, prog, 0);
  const auto real = root_ / "tasks" / "real.dat";
  const auto link = root_ / "tasks" / "beam.dat";
  prog.Task = "old task";
  ASSERT_TRUE(p.Save(real));
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
  const std::string before = test_support::ReadBytes(real);
  // A relative target is resolved from the folder of the link, not from the current one.
  fs::create_symlink("real.dat", link);
  sink_.Answers = {cmYes};
  EXPECT_TRUE(RunOldDataEntry(p, link, root_ / "tasks" / "beam.txt"));
  umask(oldMask);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(fs::status(real).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  // The backup takes its name from the link, not from the file behind it, and is compared byte for
  // byte with the file as first saved.
  EXPECT_EQ(test_support::ReadBytes(root_ / "tasks" / "beam.bak"), before);
  ASSERT_TRUE(p.Load(link));
  EXPECT_EQ(prog.Task, "typed task");
}

TEST_F(TaskProtocolTest, WrongSignatureIsRefusedWithTheProgramsMessage) {
  TFakeProgram prog;
  auto p = prog.Protocol(TTaskProtocol::TWithoutEditing::AsAfterEditing, false, false);
  UseRealDataFiles(p, prog, 0);
  const auto data = root_ / "tasks" / "other.dat";
  // A length byte of 4 and then four letters, the form of a Pascal string. The hex escape ends at
  // K, which is no hex digit.
  test_support::WriteBytes(data, std::string("\x04KVIN") + "rest of another program's file");
  EXPECT_FALSE(RunOldDataEntry(p, data, root_ / "tasks" / "other.txt"));
  // The refusal is the only message: the editing question is not asked, so no answer is queued.
  ASSERT_EQ(sink_.Messages.size(), 1u);
  EXPECT_EQ(sink_.Messages[0].Text, "\r\x03Файл данных не для программы \"ТЕСТ\"!!!");
  EXPECT_EQ(sink_.Messages[0].Options, 0x0401);
  EXPECT_EQ(test_support::ReadBytes(data),
            std::string("\x04KVIN") + "rest of another program's file");
  EXPECT_FALSE(fs::exists("other.bak"));
  EXPECT_FALSE(fs::exists(root_ / "tasks" / "other.txt"));
}

// A file-size limit makes the save of a large task fail; the message is shown, the report is
// still written, and the file that was there before stays whole. Run in a child process, since
// the limit holds for the whole process.
TEST_F(TaskProtocolTest, SaveFailingUnderAFileSizeLimitKeepsThePreviousFile) {
  const auto data = root_ / "tasks" / "big.dat";
  const auto report = root_ / "tasks" / "big.txt";
  TFakeProgram old;
  auto saver = old.Protocol(TTaskProtocol::TWithoutEditing::AsAfterEditing, false, false);
  UseRealDataFiles(saver, old, 0);
  old.Task = "old task";
  // Saved before the limit exists, this is the previous file that the failing save must leave
  // whole.
  ASSERT_TRUE(saver.Save(data));
  const std::string before = test_support::ReadBytes(data);

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // By default this signal kills the process that exceeds the limit; ignored, it lets the write
    // fail with an error the save can report.
    signal(SIGXFSZ, SIG_IGN);
    // The 100000 bytes of padding cannot fit in 4096, while the report, 20 characters long, can.
    rlimit limit{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    TQuietSink sink;
    TFakeProgram prog;
    auto p = prog.Protocol(TTaskProtocol::TWithoutEditing::AsAfterEditing, false, false);
    UseRealDataFiles(p, prog, 100000);
    // One bit for each check, so the exit code tells all failures at once: 10 would mean both the
    // message and the report were wrong.
    int failures = 0;
    if (!RunNewDataEntry(p, data, report)) failures |= 1;
    if (sink.Messages.size() != 1 ||
        sink.Messages[0].Text !=
            "Файл данных не удалось сохранить\r(превышен допустимый размер файла)")
      failures |= 2;
    if (test_support::ReadBytes(data) != before) failures |= 4;
    if (test_support::ReadBytes(report) != "report of typed task") failures |= 8;
    // Leaves without returning to the test runner or running exit handlers, so only the parent
    // goes on with the tests and the cleanup.
    _exit(failures);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A child killed by a signal has no exit code to read.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not written, 2: message, 4: previous file, 8: report";
  EXPECT_EQ(test_support::ReadBytes(data), before);
  // The failed save must also clear away any partly written file of its own.
  for (const auto& entry : fs::directory_iterator(root_ / "tasks")) {
    EXPECT_TRUE(entry.path() == data || entry.path() == report) << "left behind: " << entry.path();
  }
}

}  // namespace
