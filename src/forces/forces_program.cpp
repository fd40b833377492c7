#include "forces/forces_program.h"

#include "base/message_options.h"
#include "common/errors.h"
#include "common/message_sink.h"
#include "common/registry.h"
#include "forces/forces_data_file.h"
#include "forces/forces_report.h"
#include "forces/forces_task.h"

bool ComputeForcesFile(const std::string& dataPath, const std::string& reportPath) {
  TForcesTask task;
  try {
    if (!LoadForcesTask(dataPath, task)) return false;
  } catch (const TComputationError& error) {
    // The flexibility blocks formed from the lengths and rigidities overflowed.
    ShowMessage(std::string{kNewLine, kCentre} + "%s", mfError | mfOKButton, {error.what()});
    return false;
  }
  if (!CreateInputArrays(task)) return false;
  return ComputeForcesReport(task, reportPath);
}

void RegisterForcesProgram() {
  RegisterProgram({kForcesSignature, "метод сил", ComputeForcesFile});
}
