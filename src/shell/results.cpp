/*
 * Lets the student pick a report, then shows it in a window or sends its printable part to the
 * printer. Viewing and printing share ResultFileName: each matches the chosen name against the
 * disk, goes on only with an existing file, and leaves the name for the next command. Printing
 * turns the CP866 report into UTF-8 text first, and only a non-empty text reaches SendToPrinter. A
 * job still running when the print command returns is checked later by ReportEndedPrintJobs.
 */
#include "shell/results.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "base/cp866.h"
#include "base/message_text.h"
#include "base/regular_file.h"
#include "base/system_reason.h"
#include "framework/file_viewer.h"
#include "framework/message_box.h"
#include "framework/program.h"
#include "shell/diagrams.h"
#include "shell/file_choice.h"
#include "shell/printer.h"
#include "shell/shell_state.h"
#include "shell/text_file_window.h"

namespace {

const std::string kMissingResults = CentredLine("Файл данных с таким именем %s не существует");

void ShowPrinterFailure() {
  WideMessageBox(CentredLines({"Принтер недоступен:", "результаты не напечатаны."}), nullptr,
                 kErrorOptions);
}

}  // namespace

void ViewResults() {
  for (;;) {
    if (RunFileDialog("*.txt", "Имеющиеся файлы результатов", "Имя файла", ResultFileName) ==
        cmCancel)
      return;
    // Settles the letter case before the existence test: REPORT.TXT finds report.txt if that is
    // the folder's only match.
    ResultFileName = ExistingFileName(ResultFileName);
    if (FileExists(ResultFileName)) break;
    WideMessageBox(kMissingResults, {ResultFileName}, kErrorOptions);
  }
  TTextFileWindow* window = OpenTextFileWindow(ResultFileName);
  // A report beside its data file can show the diagrams of that task.
  const std::string dataPath =
      SplitFileName(ResultFileName).Dir + SplitFileName(ResultFileName).Name + ".dat";
  // For /work/a.txt the data file is /work/a.dat. Nothing is computed here: the window gets an
  // empty set and the path.
  if (window && FileExists(dataPath) && DrawsDiagrams(dataPath))
    window->OfferDiagrams({}, dataPath);
}

// An empty text with openError 0 means a readable file with nothing to print; the caller must test
// the error before the text.
std::string PrintableText(const std::string& fileName, int* openError) {
  int error = 0;
  const int fd = OpenRegularFile(fileName, error);
  std::unique_ptr<FILE, int (*)(FILE*)> file(fd >= 0 ? fdopen(fd, "rb") : nullptr, std::fclose);
  if (fd >= 0 && !file) {
    // Saved before close, which may change errno. After a successful fdopen the stream owns the
    // descriptor and closes it.
    error = errno;
    close(fd);
  }
  if (openError) *openError = error;
  std::string text;
  if (!file) return text;
  bool printing = false;
  std::string line;
  long read = 0;
  // An int, so that EOF stays distinct from the byte 0xFF, which CP866 text may contain.
  int ch = 0;
  while (ch != EOF && read < TFileViewer::kMaxFileBytes && !TProgram::Application->LowMemory()) {
    line.clear();
    while (read < TFileViewer::kMaxFileBytes && (ch = std::getc(file.get())) != EOF && ch != '\n') {
      ++read;
      line += char(ch);
    }
    // A file that ends in a line feed leaves one empty line here, which is dropped; a last line
    // without a line feed is still handled.
    if (ch == EOF && line.empty()) break;
    // Must come before the comparison, or the ".." line of a file with CR LF line ends would not
    // match.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Set before the next test so that ".." itself is printed: the lines "a", "..", "*b", "c" give
    // "..\nc\n".
    if (line == "..") printing = true;
    if (printing && line.rfind("*", 0) != 0) text += Cp866ToUtf8(line) + "\n";
  }
  return text;
}

void PrintResults() {
  bool chooseFile = true;
  if (!ResultFileName.empty()) {
    const uint16_t answer =
        WideMessageBox(CentredLines({" Распечатать результаты счета из файла ", " %s ?"}),
                       {ResultFileName}, mfWarning | mfYesButton | mfNoButton);
    // Cancel ends the command, Yes keeps the name, and No opens the file dialog.
    if (answer == cmCancel) return;
    chooseFile = answer != cmYes;
  }
  for (;;) {
    if (chooseFile && RunFileDialog("*.txt", "Имеющиеся файлы результатов", "Имя файла для печати",
                                    ResultFileName) == cmCancel)
      return;
    ResultFileName = ExistingFileName(ResultFileName);
    if (FileExists(ResultFileName)) break;
    WideMessageBox(kMissingResults, {ResultFileName}, kErrorOptions);
    // Without this, a missing file accepted with Yes would bring the same message back forever.
    chooseFile = true;
  }
  int openError = 0;
  const std::string text = PrintableText(ResultFileName, &openError);
  if (openError != 0) {
    // The name goes in through the placeholder, so that a "%" in it stays as it is.
    WideMessageBox(CentredLine("Не могу открыть файл "
                               "%s.") +
                       CentredLine("(%s)"),
                   {ResultFileName, SystemReason(openError)}, kErrorOptions);
    return;
  }
  if (text.empty()) {
    // No ".." line: the file holds no printable part, and a silent return looks like a printer
    // that took it.
    WideMessageBox(CentredLines({"В файле %s", "нет строки \"..\" - печатать нечего."}),
                   {ResultFileName}, mfWarning | mfOKButton);
    return;
  }
  switch (SendToPrinter(text)) {
    case TPrintStart::Printed:
      // As a failed printout says that it did not go.
      WideMessageBox(CentredLine("Отчёт отправлен на принтер"), nullptr,
                     mfInformation | mfOKButton);
      break;
    case TPrintStart::Failed:
      ShowPrinterFailure();
      break;
    case TPrintStart::Running:
      break;  // its end is reported when it comes
  }
}

void ReportEndedPrintJobs() {
  // One message however many jobs failed. The count drops the ended jobs from the list, so a
  // failure is not reported twice.
  if (EndedPrintJobsFailed() > 0) ShowPrinterFailure();
}
