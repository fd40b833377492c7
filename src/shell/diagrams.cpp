/*
 * Recomputes the results of a data file to get its diagrams and shows them in a window. The file's
 * signature selects the program, which writes its report to a scratch file and fills a diagram
 * set; the set then moves into the window. An empty set is the one answer for an unreadable file,
 * a program without diagrams and a computation that yielded none, so callers test Empty() before
 * opening a window.
 */
#include "shell/diagrams.h"

#include <unistd.h>

#include <filesystem>

#include "base/message_text.h"
#include "common/diagram_svg.h"
#include "common/dialogs/diagram_window.h"
#include "common/message_sink.h"
#include "common/stream.h"
#include "framework/desktop.h"
#include "framework/message_box.h"
#include "framework/program.h"
#include "shell/file_choice.h"
#include "shell/shell_programs.h"
#include "shell/shell_state.h"

namespace {

// Passes the errors on and answers the rest itself: the progress of a computation made only for
// its diagrams is no news to the student.
class TErrorsOnlySink : public TMessageSink {
 public:
  // Only a reference is kept, so the outer sink must outlive this one.
  explicit TErrorsOnlySink(TMessageSink& outer) : outer_(outer) {}
  uint16_t Message(const std::string& templ, const std::vector<std::string>& args,
                   uint16_t options) override {
    // The low four bits are compared as a whole, so button bits do not matter.
    if ((options & 0x000F) == mfError) return outer_.Message(templ, args, options);
    // A question offering Yes is answered No, any other message OK, and no box opens.
    return (options & mfYesButton) ? cmNo : cmOK;
  }

 private:
  TMessageSink& outer_;
};

}  // namespace

// Only the last extension changes: "a/arch.dat" gives "a/arch.svg", and a name without one gains
// ".svg".
std::string SvgNameBeside(const std::string& fileName) {
  std::filesystem::path p(fileName);
  p.replace_extension(".svg");
  return p.string();
}

void OpenDiagramWindow(TDiagramSet diagrams, const std::string& title, const std::string& svgPath) {
  auto* window =
      new TDiagramWindow(TProgram::Desktop->GetExtent(), std::move(diagrams), title, WindowNumber++,
                         TProgram::Application->Terminal().ShowsBraille());
  // The path is captured by value because the callback can run long after this function has
  // returned.
  window->View()->SaveSvg = [svgPath](const TDiagramSet& set) {
    std::string reason;
    if (WriteDiagramSvg(svgPath, set, reason))
      WideMessageBox(CentredLines({"Эпюры записаны в файл", "%s"}), {svgPath},
                     mfInformation | mfOKButton);
    else
      WideMessageBox(kDiagramsWriteFailedMessage, {svgPath, reason}, kErrorOptions);
  };
  TProgram::Application->InsertWindow(window);
}

// The program of the data file when it draws diagrams, else nullptr.
const TProgramDescriptor* DiagramProgram(const std::string& dataPath) {
  std::string signature;
  {
    TFileStream stream(dataPath, TFileStream::stOpenRead);
    if (!stream.Ok()) return nullptr;
    signature = ReadSignature(stream);
  }
  const TProgramScreen* program = FindShellProgramOf(signature);
  // Null both for a signature no program claims and for a program that has no ComputeWithDiagrams.
  return program && program->Program->ComputeWithDiagrams ? program->Program : nullptr;
}

bool DrawsDiagrams(const std::string& dataPath) { return DiagramProgram(dataPath) != nullptr; }

TDiagramSet DiagramsOfDataFile(const std::string& dataPath) {
  TDiagramSet diagrams;
  const TProgramDescriptor* program = DiagramProgram(dataPath);
  if (!program) return diagrams;
  // The process id keeps two running copies from writing to the same scratch report.
  const std::filesystem::path scratch = std::filesystem::temp_directory_path() /
                                        ("stroymeh-diagrams-" + std::to_string(getpid()) + ".txt");
  // The current sink is taken before the scoped one is set up, so errors reach the former sink.
  TErrorsOnlySink sink(CurrentSink());
  {
    TScopedSink scoped(&sink);
    TKeyResults results;
    program->ComputeWithDiagrams(dataPath, scratch.string(), results, diagrams);
  }
  // With an error code, remove does not throw when the scratch file cannot be deleted.
  std::error_code ignored;
  std::filesystem::remove(scratch, ignored);
  return diagrams;
}

void ShowDiagramsOfDataFile() {
  // Repeats until the named file exists; cancelling the dialog is the other way out.
  for (;;) {
    if (RunFileDialog("*.dat", "Имеющиеся файлы", "Имя файла данных", DataFileName) == cmCancel)
      return;
    if (FileExists(DataFileName)) break;
    WideMessageBox(CentredText({"Файл данных с таким именем %s не существует"}), {DataFileName},
                   kErrorOptions);
  }
  TDiagramSet diagrams = DiagramsOfDataFile(DataFileName);
  if (diagrams.Empty()) {
    WideMessageBox(CentredLines({"Эпюры по файлу %s", "не построены: это не задача арки",
                                 "или устойчивости, или отчет не получен"}),
                   {DataFileName}, kErrorOptions);
    return;
  }
  OpenDiagramWindow(std::move(diagrams), "Эпюры - " + DataFileName, SvgNameBeside(DataFileName));
}
