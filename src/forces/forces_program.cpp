#include "forces/forces_program.h"

#include "base/message_options.h"
#include "common/errors.h"
#include "common/message_sink.h"
#include "common/printers.h"
#include "forces/forces_data_file.h"
#include "forces/forces_report.h"
#include "forces/forces_solution.h"
#include "forces/forces_task.h"

bool ComputeForcesFile(const std::string& dataPath, const std::string& reportPath) {
  TKeyResults results;
  return ComputeForcesFile(dataPath, reportPath, results);
}

bool ComputeForcesFile(const std::string& dataPath, const std::string& reportPath,
                       TKeyResults& results) {
  TForcesTask task;
  try {
    if (!LoadForcesTask(dataPath, task)) return false;
  } catch (const TComputationError& error) {
    // The flexibility blocks formed from the lengths and rigidities overflowed.
    ShowMessage(std::string{kNewLine, kCentre} + "%s", mfError | mfOKButton, {error.what()});
    return false;
  }
  results.SetStudent(task.Header.Group(), task.Header.Surname());
  if (!CreateInputArrays(task)) return false;
  TForcesResults solution;
  if (!CreateResultArrays(task, solution)) return false;
  if (!ComputeForcesReport(task, solution, reportPath)) return false;
  // [X] holds the variants in its first V columns, the states of the displacements after them.
  const TForcesCounts& c = task.Counts;
  for (int v = 1; v <= c.V; ++v) {
    for (int i = 1; i <= c.N; ++i) {
      results.Add("X" + std::to_string(i) + "(" + std::to_string(v) + ")",
                  GetElem(i, v, solution.X), kResultsDecimals);
    }
  }
  return true;
}

const TProgramDescriptor kForcesProgram = {
    .Signature = kForcesSignature,
    .Key = "Kvint",
    .Title = "метод сил",
    .Compute = ComputeForcesFile,
};
