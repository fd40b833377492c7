/*
 * Connects the force-method program to the shared task flows for new and old data. Each entry
 * makes one TForcesRun, wraps it in a protocol of callbacks and passes that to the common flow,
 * which decides when to enter, load, save, check and compute. The callbacks share the run by
 * reference, so what input or loading puts into the task is what the check and the report later
 * use. The screen entries differ from RunNewTask and RunOldTask just in supplying the screen's
 * views and forms.
 */
#include "forces/dialogs/forces_entries.h"

#include "common/dialogs/matrix_forms.h"
#include "common/dialogs/task_protocol.h"
#include "common/errors.h"
#include "common/message_sink.h"
#include "forces/dialogs/forces_screen_views.h"
#include "forces/forces_data_file.h"
#include "forces/forces_program.h"
#include "forces/forces_solution.h"
#include "framework/keys.h"

namespace {

// The task and the work arrays of one run: made at its start, destroyed at its end.
struct TForcesRun {
  TForcesTask Task;
  TForcesResults Results;
};

// The callbacks hold references to run, views and forms, so all three must outlive the returned
// protocol.
TTaskProtocol ForcesProtocol(TForcesRun& run, TForcesInputViews& views, TMatrixForms& forms) {
  TTaskProtocol p;
  p.QuestionText = kForcesCorrectionQuestion;
  p.QuestionOptions = kForcesQuestionOptions;
  p.EditUnlessNo = false;
  p.WithoutEditing = TTaskProtocol::TWithoutEditing::CheckThenAsAfterEditing;
  p.CheckArrays = true;
  p.ResetInput = [&run] { run = TForcesRun(); };
  p.RunInput = [&run, &views, &forms](bool editMode) {
    // The flag is inverted: EnterForcesTask receives true for a first entry and false when
    // existing data is edited.
    return EnterForcesTask(views, forms, run.Task, !editMode);
  };
  // A failed load leaves run.Task as it was, because LoadForcesTask replaces it as its last step.
  p.Load = [&run](const std::string& path) { return LoadForcesTask(path, run.Task); };
  p.Save = [&run](const std::string& path) { return SaveForcesTask(path, run.Task); };
  // The arrays a loaded file did not hold (options it had off) and the work arrays of the
  // solution; a failure has shown its message and ends the run without a report.
  p.CheckEnteredArrays = [&run] {
    // Input arrays come first; if they cannot be created, the result arrays are not attempted.
    return CreateForcesInputArrays(run.Task) && CreateForcesResultArrays(run.Task, run.Results);
  };
  p.ComputeAndReport = [&run](const std::string& path) {
    return ComputeForcesReport(run.Task, run.Results, path);
  };
  // Replaces the task together with the results, so anything that needs the entered data has to
  // happen before this call.
  p.FreeWorkArrays = [&run] { run = TForcesRun(); };
  return p;
}

}  // namespace

bool RunNewTask(TForcesInputViews& views, TMatrixForms& forms, const std::string& dataPath,
                const std::string& resultPath) {
  TForcesRun run;
  return RunNewDataEntry(ForcesProtocol(run, views, forms), dataPath, resultPath);
}

bool RunOldTask(TForcesInputViews& views, TMatrixForms& forms, const std::string& dataPath,
                const std::string& resultPath) {
  TForcesRun run;
  return RunOldDataEntry(ForcesProtocol(run, views, forms), dataPath, resultPath);
}

bool ForcesNewDataEntry(const std::string& dataPath, const std::string& resultPath) {
  TForcesScreenViews views;
  return RunNewTask(views, ScreenMatrixForms(), dataPath, resultPath);
}

bool ForcesOldDataEntry(const std::string& dataPath, const std::string& resultPath) {
  TForcesScreenViews views;
  return RunOldTask(views, ScreenMatrixForms(), dataPath, resultPath);
}

// The key is given both as text and as a code: a change of F3 touches NewKeyName, NewKey and
// StatusKey together.
const TProgramScreen kForcesScreen = {
    .Program = &kForcesProgram,
    .NewDataEntry = WithoutArchFlag<ForcesNewDataEntry>,
    .OldDataEntry = WithoutArchFlag<ForcesOldDataEntry>,
    .Menu = {.Name = "~3~ Метод сил",
             .Help = 1064,
             .NewCommand = cmForceNew,
             .NewHelp = 1057,
             .NewKeyName = "F3",
             .NewKey = kbF3,
             .OldCommand = cmForceOld,
             .OldHelp = 1056,
             .InstrCommand = cmForceInstr,
             .Instruction = 3,
             .InstrKeyName = "F9",
             .InstrKey = kbF9,
             .StatusKey = "~F3~KVINT"},
};
