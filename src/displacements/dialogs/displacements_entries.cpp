#include "displacements/dialogs/displacements_entries.h"

#include "base/message_options.h"
#include "common/dialogs/matrix_forms.h"
#include "common/dialogs/task_protocol.h"
#include "displacements/dialogs/displacements_screen_views.h"
#include "displacements/displacements_data_file.h"
#include "displacements/displacements_input.h"
#include "displacements/displacements_program.h"
#include "displacements/displacements_solution.h"

namespace {

const std::string kCorrectionQuestion =
    std::string{kNewLine, kNewLine, kCentre} + "ТРЕБУЕТСЯ ИСПРАВЛЯТЬ ДАННЫЕ?";

// The program's column of the protocol. Every array of the run is destroyed at its end, and at
// its start, so that a run never sees the arrays of the one before.
TTaskProtocol DisplacementProtocol(TDisplacementInputViews& views) {
  TDisplacementTask& task = DisplacementTask();
  TTaskProtocol p;
  p.QuestionText = kCorrectionQuestion;
  p.QuestionOptions = mfWarning | mfYesButton | mfNoButton;  // a question, not an error
  p.EditUnlessNo = false;
  p.WithoutEditing = TTaskProtocol::TWithoutEditing::CheckThenAsAfterEditing;
  p.CheckArrays = true;
  p.ResetInput = [&task] { task.Arrays.DisposeAll(); };
  p.RunInput = [&task, &views](bool editMode) {
    return EnterDisplacementTask(views, ScreenMatrixForms(), task, !editMode);
  };
  p.Load = [&task](const std::string& path) { return LoadDisplacementTask(path, task); };
  p.Save = [&task](const std::string& path) { return SaveDisplacementTask(path, task); };
  // The input arrays the file did not hold, then the arrays of the canonical equations.
  p.CheckEnteredArrays = [&task] {
    return CreateDisplacementInputArrays(task) && CreateDisplacementResultArrays(task);
  };
  p.ComputeAndReport = [&task](const std::string& path) {
    return ComputeDisplacementReport(task, path);
  };
  p.FreeWorkArrays = [&task] { task.Arrays.DisposeAll(); };
  return p;
}

}  // namespace

TDisplacementTask& DisplacementTask() {
  // Constructed on the first call, so it does not depend on the initialization order of statics
  // elsewhere.
  static TDisplacementTask task;
  return task;
}

bool DisplacementNewDataEntry(const std::string& dataPath, const std::string& resultPath) {
  TDisplacementScreenViews views;
  return RunNewDataEntry(DisplacementProtocol(views), dataPath, resultPath);
}

bool DisplacementOldDataEntry(const std::string& dataPath, const std::string& resultPath) {
  TDisplacementScreenViews views;
  return RunOldDataEntry(DisplacementProtocol(views), dataPath, resultPath);
}

const TProgramScreen kDisplacementScreen = {
    .Program = &kDisplacementProgram,
    .NewDataEntry = WithoutArchFlag<DisplacementNewDataEntry>,
    .OldDataEntry = WithoutArchFlag<DisplacementOldDataEntry>,
    .Menu = {.Name = "~4~ Метод перемещений",
             .Help = 1065,
             .NewCommand = cmDisplNew,
             .NewHelp = 1066,
             .OldCommand = cmDisplOld,
             .OldHelp = 1067,
             .InstrCommand = cmDisplInstr,
             .Instruction = 5},
};
