#include "common/dialogs/task_protocol.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>

#include "base/system_reason.h"
#include "common/arrays.h"
#include "common/data_file.h"
#include "common/file_replace.h"
#include "common/message_sink.h"

namespace {

const char* const kSaveFailed = "Файл данных не удалось сохранить";
const char* const kSaveChangedFailed = "Файл измененных данных не удалось сохранить";

// The name part of a path: no directory, no extension, trailing blanks removed.
std::string NamePart(const std::string& path) {
  std::string name = std::filesystem::path(path).stem().string();
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  if (stat(a.c_str(), &sa) != 0 || stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

void BackupFailed(const std::string& reason, const std::string& name) {
  ShowMessage(std::string("\r\x03Исправленные данные не сохранены:\r\x03") + reason, 0x0401,
              {name});
}

// Saves the task; a failure is shown in the entry's words, with the reason on a line of its own
// when the data-file writer gave one.
void Save(const TTaskProtocol& p, const std::string& dataPath, const char* failedMessage) {
  ForgetSaveFailure();
  if (p.Save(dataPath)) return;
  const std::string& reason = LastSaveFailure();
  ShowMessage(reason.empty() ? std::string(failedMessage)
                             : std::string(failedMessage) + "\r(" + reason + ")",
              0x0401);
}

void Free(const TTaskProtocol& p) {
  if (p.FreeWorkArrays) p.FreeWorkArrays();
}

bool Report(const TTaskProtocol& p, const std::string& resultPath) {
  return p.ComputeAndReport(resultPath);
}

}  // namespace

bool MakeBackup(const std::string& dataPath) {
  // The backup is the file the data file's name leads to (through a symbolic link), given a
  // second name beside it: the save that follows then replaces that file, keeping its mode,
  // while the backup keeps the old contents. A second name can be given only on the file's own
  // file system, and beside the file it always can; two tasks of one name part in different
  // folders keep a backup each. Where no second name can be given (a file system without them),
  // the file is renamed as the backup.
  const std::string real = FollowLinks(dataPath);
  const std::filesystem::path folder = std::filesystem::path(real).parent_path();
  const std::string backup = (folder / (NamePart(dataPath) + ".bak")).string();
  std::error_code ec;
  if (SameFile(dataPath, backup)) {
    // The data file itself carries the backup's name: deleting the old backup would delete it.
    BackupFailed("файл данных сам носит имя резервной копии %s", backup);
    return false;
  }
  if (std::filesystem::exists(std::filesystem::symlink_status(backup, ec))) {
    if (std::remove(backup.c_str()) != 0) {
      BackupFailed("не удалось удалить старую резервную копию %s (" + SystemReason(errno) + ")",
                   backup);
      return false;
    }
  }
  if (link(real.c_str(), backup.c_str()) == 0) return true;
  if (std::rename(real.c_str(), backup.c_str()) == 0) return true;
  BackupFailed("не удалось переименовать файл данных в %s (" + SystemReason(errno) + ")", backup);
  return false;
}

namespace {

// Runs the steps of an entry; a failed allocation anywhere in them (the input, the solution, the
// report) ends the run with its message, the program's arrays freed for the next run.
template <class TSteps>
bool Guarded(const TTaskProtocol& p, TSteps steps) {
  try {
    return steps();
  } catch (const std::bad_alloc&) {
    Free(p);
    ReportShortOfMemory();
    return false;
  }
}

bool NewDataSteps(const TTaskProtocol& p, const std::string& dataPath,
                  const std::string& resultPath) {
  if (p.ResetInput) p.ResetInput();
  if (!p.RunInput(false)) {
    Free(p);
    return false;
  }
  Save(p, dataPath, kSaveFailed);
  if (p.CheckArrays && !p.CheckEnteredArrays()) {
    Free(p);
    return false;
  }
  const bool written = Report(p, resultPath);
  Free(p);
  return written;
}

bool OldDataSteps(const TTaskProtocol& p, const std::string& dataPath,
                  const std::string& resultPath) {
  if (p.ResetInput) p.ResetInput();
  if (!p.Load(dataPath)) {
    Free(p);
    return false;
  }
  const uint16_t answer = ShowMessage(p.QuestionText, p.QuestionOptions);
  if (!p.EditUnlessNo && answer == cmCancel) {
    Free(p);
    return false;
  }
  bool edit = p.EditUnlessNo ? answer != cmNo : answer == cmYes;
  if (!edit) {
    switch (p.WithoutEditing) {
      case TTaskProtocol::TWithoutEditing::ReportAtOnce:
        if (Report(p, resultPath)) {
          Free(p);
          return true;
        }
        edit = true;  // the loaded data would not give a report: let the student correct them
        break;
      case TTaskProtocol::TWithoutEditing::CheckThenAsAfterEditing:
      case TTaskProtocol::TWithoutEditing::AsAfterEditing:
        break;
    }
  }
  if (edit && !p.RunInput(true)) {
    Free(p);
    return false;
  }
  if (p.CheckArrays && !p.CheckEnteredArrays()) {
    Free(p);
    return false;
  }
  if (!MakeBackup(dataPath)) {
    Free(p);
    return false;
  }
  Save(p, dataPath, kSaveChangedFailed);
  const bool written = Report(p, resultPath);
  Free(p);
  return written;
}

}  // namespace

bool RunNewDataEntry(const TTaskProtocol& p, const std::string& dataPath,
                     const std::string& resultPath) {
  return Guarded(p, [&] { return NewDataSteps(p, dataPath, resultPath); });
}

bool RunOldDataEntry(const TTaskProtocol& p, const std::string& dataPath,
                     const std::string& resultPath) {
  return Guarded(p, [&] { return OldDataSteps(p, dataPath, resultPath); });
}
