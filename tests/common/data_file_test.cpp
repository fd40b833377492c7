#include "common/data_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "common/file_replace.h"
#include "common/message_sink.h"
#include "recording_sink.h"
#include "test_files.h"

namespace fs = std::filesystem;

namespace {

const std::string kNotForProgram = "Файл данных не для программы ";

class DataFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = scratch_.Path();
    file_ = (dir_ / "task.dat").string();
  }
  std::string Slurp(const std::string& p) const { return test_support::ReadBytes(p); }
  void WriteFile(const std::string& text) const { std::ofstream(file_, std::ios::binary) << text; }
  size_t Entries() const { return std::distance(fs::directory_iterator(dir_), {}); }
  static void WriteArray(TStream& s) {
    TArrayHandle h;
    NewArray(h, 1, 2, true, 1);
    SetIntElem(1, 2, 42, h);
    PutArray(s, h);
  }
  // Reads one integer array, as a program's loader would.
  bool Load(TArrayHandle& out) {
    return LoadDataFile(file_, "KVIN", "KVINT", [&](TStream& s, std::string&) {
      GetArray(s, out, TArrayKind::Integers);
      return !out.Absent();
    });
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& m : sink_.Messages) texts.push_back(m.Text);
    return texts;
  }

  test_support::TTempDir scratch_;
  fs::path dir_;
  std::string file_;
  TQuietSink sink_;
};

TEST_F(DataFileTest, SavedFileLoadsBack) {
  ASSERT_TRUE(SaveDataFile(file_, "KVIN", WriteArray));
  EXPECT_EQ(Slurp(file_).substr(0, 7), std::string("\x04KVIN\x32\x00", 7));
  TArrayHandle h;
  ASSERT_TRUE(Load(h));
  EXPECT_EQ(GetIntElem(1, 2, h), 42);
  EXPECT_TRUE(sink_.Messages.empty());
  EXPECT_EQ(Entries(), 1u);
}

// A save replaces the file the name leads to and keeps its mode: a private task stays private,
// and a symbolic link stays a link to the updated file.
TEST_F(DataFileTest, SaveKeepsTheModeAndWritesThroughALink) {
  const mode_t oldMask = umask(022);
  const fs::perms privateMode = fs::perms::owner_read | fs::perms::owner_write;
  const fs::perms groupMode = privateMode | fs::perms::group_read;
  fs::create_directories(dir_ / "real");
  WriteFile("old");
  fs::permissions(file_, privateMode);
  test_support::WriteBytes(dir_ / "real" / "target.dat", "old");
  fs::permissions(dir_ / "real" / "target.dat", groupMode);
  fs::create_symlink("real/target.dat", dir_ / "link.dat");
  const struct {
    fs::path Named, Written;
    fs::perms Mode;
  } cases[] = {{file_, file_, privateMode},
               {dir_ / "link.dat", dir_ / "real" / "target.dat", groupMode}};
  for (const auto& c : cases) {
    ASSERT_TRUE(SaveDataFile(c.Named, "KVIN", WriteArray)) << c.Named;
    EXPECT_EQ(fs::status(c.Written).permissions() & fs::perms::all, c.Mode) << c.Named;
    TArrayHandle loaded;
    file_ = c.Written.string();
    EXPECT_TRUE(Load(loaded)) << c.Named;
  }
  umask(oldMask);
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.dat"));
  EXPECT_EQ(Entries(), 3u);  // task.dat, link.dat, real: no temporary file left
}

TEST_F(DataFileTest, FailedSaveLeavesTheOldFileWhole) {
  WriteFile("old contents");
  // The body cannot be written to the end.
  EXPECT_THROW(SaveDataFile(file_, "KVIN", [](TStream&) { throw std::runtime_error("stop"); }),
               std::runtime_error);
  // The disk (here: the file-size limit) refuses the bytes.
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 6;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool saved6 = SaveDataFile(file_, "KVIN", WriteArray);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);
  EXPECT_FALSE(saved6);
  EXPECT_EQ(Slurp(file_), "old contents");
  EXPECT_EQ(Entries(), 1u);
}

// Places the file cannot be written to, whoever runs the test (root writes into a read-only
// folder): the temporary file cannot be made, or cannot take the file's name. The save fails and
// leaves the folder as it was.
TEST_F(DataFileTest, SaveWhereNoFileCanBeWrittenFails) {
  WriteFile("old contents");
  fs::create_directory(dir_ / "folder.dat");
  const struct {
    const char* what;
    fs::path path;
  } cases[] = {
      {"the folder is a regular file", fs::path(file_) / "inner.dat"},
      {"the name is a folder's", dir_ / "folder.dat"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(SaveDataFile(c.path.string(), "KVIN", WriteArray)) << c.what;
    EXPECT_EQ(Slurp(file_), "old contents") << c.what;
    EXPECT_TRUE(fs::is_directory(dir_ / "folder.dat")) << c.what;
    EXPECT_TRUE(fs::is_empty(dir_ / "folder.dat")) << c.what;
    EXPECT_EQ(Entries(), 2u) << c.what << ": a temporary file is left";
  }
}

// A save killed half-way leaves its temporary file; the next save in that folder removes the
// ones whose process is gone, and keeps those of a running process and every other file.
TEST_F(DataFileTest, SaveRemovesTheTemporaryFilesOfEndedSaves) {
  const pid_t ended = fork();
  ASSERT_NE(ended, -1);
  if (ended == 0) _exit(0);
  ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
  const std::string stale = ".stroymeh-" + std::to_string(ended) + "-3.tmp";
  const std::string running = ".stroymeh-" + std::to_string(getppid()) + "-3.tmp";
  const std::string others[] = {running, ".stroymeh-notes.tmp", "stroymeh-1-1.tmp"};
  test_support::WriteBytes(dir_ / stale, "half a task");
  for (const std::string& name : others) test_support::WriteBytes(dir_ / name, "kept");
  ASSERT_TRUE(SaveDataFile(file_, "KVIN", WriteArray));
  EXPECT_FALSE(fs::exists(dir_ / stale));
  for (const std::string& name : others) EXPECT_TRUE(fs::exists(dir_ / name)) << name;
}

// A batch looks for them once per folder: a temporary left after the folder's first save of the
// run stays until a save outside the run.
TEST_F(DataFileTest, ABatchRunLooksForEndedSavesOncePerFolder) {
  const pid_t ended = fork();
  ASSERT_NE(ended, -1);
  if (ended == 0) _exit(0);
  ASSERT_EQ(waitpid(ended, nullptr, 0), ended);
  const fs::path first = dir_ / (".stroymeh-" + std::to_string(ended) + "-1.tmp");
  const fs::path later = dir_ / (".stroymeh-" + std::to_string(ended) + "-2.tmp");
  const fs::path other = scratch_.Path() / "other";
  fs::create_directory(other);
  const fs::path elsewhere = other / first.filename();
  {
    const TStaleTemporaryScanOnce run;
    test_support::WriteBytes(first, "half a task");
    ASSERT_TRUE(SaveDataFile(file_, "KVIN", WriteArray));
    EXPECT_FALSE(fs::exists(first));
    test_support::WriteBytes(later, "half a task");
    test_support::WriteBytes(elsewhere, "half a task");
    ASSERT_TRUE(SaveDataFile(file_, "KVIN", WriteArray));
    EXPECT_TRUE(fs::exists(later));
    ASSERT_TRUE(SaveDataFile((other / "task.dat").string(), "KVIN", WriteArray));
    EXPECT_FALSE(fs::exists(elsewhere));
  }
  ASSERT_TRUE(SaveDataFile(file_, "KVIN", WriteArray));
  EXPECT_FALSE(fs::exists(later));
}

// A batch's reports wait under their temporary names, unsynced, and take their names together;
// the old files stand until then.
TEST_F(DataFileTest, DeferredReplacementsTakeTheirNamesAtTheCommit) {
  std::vector<TPendingReplacement> pending;
  std::vector<std::string> names;
  for (int i = 0; i < 6; ++i) {
    names.push_back((dir_ / ("r" + std::to_string(i) + ".txt")).string());
    test_support::WriteBytes(names.back(), "old");
  }
  {
    const TDeferredReplacements deferred(pending, 7);
    EXPECT_TRUE(ReplacementsDeferred());
    for (const std::string& name : names) {
      int error = 0;
      ASSERT_TRUE(WriteWholeFile(name, "new " + name, error)) << error;
    }
    EXPECT_EQ(Slurp(names[0]), "old");
    EXPECT_EQ(Slurp(CurrentName(names[0])), "new " + names[0]);
  }
  EXPECT_FALSE(ReplacementsDeferred());
  EXPECT_EQ(CurrentName(names[0]), names[0]);
  ASSERT_EQ(pending.size(), names.size());
  EXPECT_EQ(pending[0].Owner, 7u);
  CommitPendingReplacements(pending, 3);
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(pending[i].Error, 0);
    EXPECT_EQ(Slurp(names[i]), "new " + names[i]);
  }
  EXPECT_EQ(Entries(), names.size());  // no temporary left
}

// A file that cannot take its name at the commit (its name became a folder meanwhile) keeps
// the old state, and so do the later files of its owner; other owners' files go on.
TEST_F(DataFileTest, AFailedCommitStopsItsOwnerOnly) {
  std::vector<TPendingReplacement> pending;
  const auto write = [&](size_t owner, const std::string& name) {
    const TDeferredReplacements deferred(pending, owner);
    test_support::WriteBytes(dir_ / name, "old");
    int error = 0;
    ASSERT_TRUE(WriteWholeFile((dir_ / name).string(), "new", error)) << error;
  };
  write(1, "a.txt");
  write(1, "a.utf8.txt");
  write(2, "b.txt");
  write(2, "b.utf8.txt");
  fs::remove(dir_ / "a.txt");
  fs::create_directories(dir_ / "a.txt" / "inside");
  CommitPendingReplacements(pending, 2);
  EXPECT_NE(pending[0].Error, 0);
  EXPECT_NE(pending[0].Error, kNotCommitted);
  EXPECT_EQ(pending[1].Error, kNotCommitted);
  EXPECT_EQ(Slurp((dir_ / "a.utf8.txt").string()), "old");
  EXPECT_EQ(pending[2].Error, 0);
  EXPECT_EQ(pending[3].Error, 0);
  EXPECT_EQ(Slurp((dir_ / "b.utf8.txt").string()), "new");
  EXPECT_EQ(Entries(), 4u);  // a.txt/, a.utf8.txt, b.txt, b.utf8.txt and no temporary
}

TEST_F(DataFileTest, LoadRefusalsAreWorded) {
  const std::string kDamaged = "\r\x03Файл данных повреждён и не может быть прочитан:\r\x03";
  struct Case {
    const char* what;
    const char* contents;  // nullptr: no file at all
    size_t size;
    std::string message;
  };
  const std::string wrongFile = std::string("\r\x03") + kNotForProgram + "\"KVINT\"!!!";
  const Case cases[] = {
      {"missing", nullptr, 0,
       "\r\x03Не удалось открыть файл данных\r\x03" + file_ + "\r\x03(нет такого файла или папки)"},
      {"empty", "", 0, wrongFile},
      {"another program's", "\x04GVOT\x32\x00", 7, wrongFile},
      {"signature cut", "\x04KV", 3, wrongFile},
      {"array cut", "\x04KVIN\x32\x00\x04\x00\x04\x00\x01\x00\x99\x00\x01", 17,
       kDamaged + "файл короче, чем указано в нём"},
      {"no array", "\x04KVIN\x00\x00", 7, kDamaged + "данные файла не согласуются между собой"},
  };
  // The same refusals whether the loader opens the file or takes the bytes compute read.
  for (const bool fromImage : {false, true}) {
    for (const Case& c : cases) {
      fs::remove(file_);
      if (c.contents) WriteFile(std::string(c.contents, c.size));
      sink_.Messages.clear();
      const std::optional<TDataFileImage> image =
          fromImage ? std::make_optional<TDataFileImage>(file_) : std::nullopt;
      TArrayHandle h;
      EXPECT_FALSE(Load(h)) << c.what << fromImage;
      EXPECT_TRUE(h.Absent()) << c.what;
      EXPECT_THAT(Texts(), ::testing::ElementsAre(c.message)) << c.what << fromImage;
      EXPECT_EQ(sink_.Messages[0].Options, 0x0401) << c.what;
    }
  }
}

// compute reads the data file once: the signature comes from the image, and the first load of
// that path takes its bytes even when the file has changed since; a later load opens the file.
TEST_F(DataFileTest, TheFirstLoadTakesTheImageOfTheFile) {
  ASSERT_TRUE(SaveDataFile(file_, "KVIN", WriteArray));
  {
    const TDataFileImage image(file_);
    ASSERT_TRUE(image.Opened());
    EXPECT_EQ(image.Signature(), "KVIN");
    WriteFile("\x04GVOT\x32\x00");
    TArrayHandle h;
    ASSERT_TRUE(Load(h));
    EXPECT_EQ(GetIntElem(1, 2, h), 42);
    TArrayHandle again;
    EXPECT_FALSE(Load(again));
    EXPECT_THAT(Texts(), ::testing::ElementsAre("\r\x03" + kNotForProgram + "\"KVINT\"!!!"));
  }
  const TDataFileImage missing((dir_ / "none.dat").string());
  EXPECT_FALSE(missing.Opened());
  EXPECT_EQ(missing.Reason(), "нет такого файла или папки");
}

// A FIFO without a writer under a data file's name would hold the open for ever, and a device
// gives bytes without end: both are refused at once with the reason. The load runs in a child
// process with an alarm, so that a regression fails the test instead of hanging it.
TEST_F(DataFileTest, AFifoOrADeviceIsRefusedWithoutWaiting) {
  const std::string fifo = (dir_ / "fifo.dat").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string notRegular = "\r\x03(это не обычный файл)";
  for (const std::string& path : {fifo, std::string("/dev/zero")}) {
    if (!fs::exists(path)) continue;
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      alarm(5);
      TQuietSink sink;
      file_ = path;
      TArrayHandle h;
      const bool loaded = Load(h);
      const bool worded =
          sink.Messages.size() == 1 && sink.Messages[0].Text.size() > notRegular.size() &&
          sink.Messages[0].Text.compare(sink.Messages[0].Text.size() - notRegular.size(),
                                        notRegular.size(), notRegular) == 0;
      _exit(!loaded && worded ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status)) << path << ": the load did not end (signal "
                                   << (WIFSIGNALED(status) ? WTERMSIG(status) : 0) << ")";
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0) << path;
  }
}

TEST_F(DataFileTest, ReaderReasonIsShown) {
  ASSERT_TRUE(SaveDataFile(file_, "KVIN", WriteArray));
  EXPECT_FALSE(LoadDataFile(file_, "KVIN", "KVINT", [](TStream&, std::string& reason) {
    reason = "число элементов не совпадает с массивами";
    return false;
  }));
  ASSERT_EQ(sink_.Messages.size(), 1u);
  EXPECT_THAT(sink_.Messages[0].Text,
              ::testing::EndsWith("\r\x03число элементов не совпадает с массивами"));
}

}  // namespace
