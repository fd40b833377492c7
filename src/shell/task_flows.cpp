#include "shell/task_flows.h"

#include <sys/stat.h>

#include "base/message_text.h"
#include "common/report_writer.h"
#include "framework/message_box.h"
#include "shell/file_choice.h"
#include "shell/shell_state.h"
#include "shell/text_file_window.h"

namespace {

constexpr uint16_t kQuestion = mfWarning | mfYesButton | mfNoButton;

enum class TFlow { New, Old };

// What tells a file written anew from the one that was there: its inode, size and time.
struct TFileStamp {
  bool Exists = false;
  long long Inode = 0, Size = 0, Seconds = 0, Nanoseconds = 0;
  bool operator==(const TFileStamp&) const = default;
};

TFileStamp StampOf(const std::string& name) {
  struct stat status {};
  if (::stat(name.c_str(), &status) != 0) return {};
  return {true, static_cast<long long>(status.st_ino), static_cast<long long>(status.st_size),
          static_cast<long long>(status.st_mtim.tv_sec),
          static_cast<long long>(status.st_mtim.tv_nsec)};
}

void ReportResultIsData() {
  WideMessageBox(CentredLines({"Отчет нельзя записать в файл данных", "%s",
                               "Выберите другое имя файла результатов."}),
                 {DataFileName}, kErrorOptions);
}

// Step 1 of the new-data flow: false when the student cancelled.
bool ChooseNewDataFile() {
  return ChooseFileToWrite("*.dat", "Имеющиеся файлы", "Имя Нового файла", DataFileName,
                           CentredText({"Файл данных с таким именем %s уже существует!",
                                        "Сохранить под старым именем?"}));
}

// Step 1 of the old-data flow: false when the student cancelled.
bool ChooseOldDataFile() {
  for (;;) {
    if (RunFileDialog("*.dat", "Имеющиеся файлы", "Имя файла данных", DataFileName) == cmCancel)
      return false;
    DataFileName = ExistingFileName(DataFileName);
    if (FileExists(DataFileName)) return true;
    WideMessageBox(CentredText({"Файл данных с таким именем %s не существует"}), {DataFileName},
                   kErrorOptions);
  }
}

void RunFlow(const TProgramScreen& program, TFlow flow) {
  const TTaskEntry& entry = flow == TFlow::New ? program.NewDataEntry : program.OldDataEntry;
  if (!(flow == TFlow::New ? ChooseNewDataFile() : ChooseOldDataFile())) return;
  if (!NameResultFile()) return;
  const TFileStamp before = StampOf(ResultFileName);
  TakePartialReportLeft();
  const bool written = entry(DataFileName, ResultFileName, ArchCollectionsExist);
  // A window left open on the old report would show its figures as if they were the new ones.
  if (written || StampOf(ResultFileName) != before) CloseTextFileWindowsOf(ResultFileName);
  if (!written) {
    // A refused pivot ended the run: the report as far as it got is the student's to look at.
    if (TakePartialReportLeft()) OpenTextFileWindow(ResultFileName);
    return;
  }
  TTextFileWindow* window = OpenTextFileWindow(ResultFileName);
  // The diagrams of the solution that has just written the report.
  if (window && program.LastDiagrams) {
    TDiagramSet diagrams = program.LastDiagrams();
    if (!diagrams.Empty()) window->OfferDiagrams(std::move(diagrams), {});
  }
}

}  // namespace

bool NameResultFile() {
  const TSplitName split = SplitFileName(DataFileName);
  ResultFileName = split.Name + ".txt";
  // A data file named *.txt would be its own results file: the report would overwrite the task.
  if (SameFile(split.Dir + ResultFileName, DataFileName)) {
    ResultFileName = split.Dir + ResultFileName;
    ReportResultIsData();
  } else {
    const uint16_t answer =
        WideMessageBox(CentredLines({" Результат счета сохранить под именем", " %s ?"}),
                       {ResultFileName}, kQuestion);
    ResultFileName = split.Dir + ResultFileName;
    if (answer == cmYes) return true;
    if (answer != cmNo) return false;
  }
  // The data file itself is never offered to be replaced by its report.
  return ChooseFileToWrite(
      "*.txt", "Имеющиеся файлы", "Имя файла результатов счета", ResultFileName,
      CentredLines({"Файл с таким именем %s уже существует!", "Сохранить под таким же именем?"}),
      [](const std::string& name) {
        if (!SameFile(name, DataFileName)) return false;
        ReportResultIsData();
        return true;
      });
}

void RunNewDataFlow(const TProgramScreen& program) { RunFlow(program, TFlow::New); }

void RunOldDataFlow(const TProgramScreen& program) { RunFlow(program, TFlow::Old); }
