#include "stability/dialogs/stability_entries.h"

#include "base/message_options.h"
#include "common/dialogs/matrix_forms.h"
#include "common/dialogs/task_protocol.h"
#include "stability/dialogs/stability_screen_views.h"
#include "stability/stability_data_file.h"
#include "stability/stability_diagram.h"
#include "stability/stability_input.h"
#include "stability/stability_program.h"
#include "stability/stability_report.h"

namespace {

// The correction question: two line breaks, then the centred line; "Внимание", "Да", "Нет".
const std::string kCorrectionQuestion =
    std::string{kNewLine, kNewLine, kCentre} + "ТРЕБУЕТСЯ ИСПРАВЛЯТЬ ДАННЫЕ?";
constexpr uint16_t kQuestionOptions = mfWarning | mfYesButton | mfNoButton;

// The diagram of det R(V) of the last report an entry wrote, for the results window: the task
// itself is freed when the entry ends.
TDiagramSet& LastDiagrams() {
  static TDiagramSet diagrams;
  return diagrams;
}

// The stability program's column of the protocol. Every array of the task belongs to the run:
// the task lives in the entry and is freed at its end, after a report or an abandoned input.
TTaskProtocol StabilityProtocol(TStabilityTask& task, TStabilityInputViews& views) {
  TTaskProtocol p;
  p.QuestionText = kCorrectionQuestion;
  p.QuestionOptions = kQuestionOptions;
  p.EditUnlessNo = false;
  p.WithoutEditing = TTaskProtocol::TWithoutEditing::AsAfterEditing;
  p.RunInput = [&task, &views](bool editMode) {
    return EnterStabilityTask(views, ScreenMatrixForms(), task, !editMode, !editMode);
  };
  p.Load = [&task](const std::string& path) { return LoadStabilityTask(path, task); };
  p.Save = [&task](const std::string& path) { return SaveStabilityTask(path, task); };
  // The written flag is the report's own: a results file that could not be written, or a
  // computation that could not go on, is not shown as a report.
  p.ComputeAndReport = [&task](const std::string& path) {
    LastDiagrams() = TDiagramSet();
    TDiagramSet diagrams;
    const bool written =
        ComputeStabilityReport(task, path, [&](const TStabilitySolution& solution) {
          diagrams = BuildStabilityDiagrams(solution, solution.CriticalFound());
        });
    if (written) LastDiagrams() = std::move(diagrams);
    return written;
  };
  p.FreeWorkArrays = [&task] { DisposeStabilityArrays(task); };
  return p;
}

}  // namespace

bool StabilityNewDataEntry(const std::string& dataPath, const std::string& resultPath) {
  TStabilityTask task;
  TStabilityScreenViews views;
  return RunNewDataEntry(StabilityProtocol(task, views), dataPath, resultPath);
}

bool StabilityOldDataEntry(const std::string& dataPath, const std::string& resultPath) {
  TStabilityTask task;
  TStabilityScreenViews views;
  return RunOldDataEntry(StabilityProtocol(task, views), dataPath, resultPath);
}

const TProgramScreen kStabilityScreen = {
    .Program = &kStabilityProgram,
    .NewDataEntry = WithoutArchFlag<StabilityNewDataEntry>,
    .OldDataEntry = WithoutArchFlag<StabilityOldDataEntry>,
    .LastDiagrams = [] { return LastDiagrams(); },
    .Menu = {.Name = "~5~ Устойчивость",
             .Help = 1065,
             .NewCommand = cmStabilityNew,
             .NewHelp = 1057,
             .OldCommand = cmStabilityOld,
             .OldHelp = 1056,
             .InstrCommand = cmStabilityInstr,
             .Instruction = 4},
};
