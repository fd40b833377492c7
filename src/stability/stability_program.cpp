#include "stability/stability_program.h"

#include "common/registry.h"
#include "stability/stability_data_file.h"
#include "stability/stability_report.h"
#include "stability/stability_texts.h"

bool ComputeStabilityFile(const std::string& dataPath, const std::string& reportPath) {
  TStabilityTask task;
  if (!LoadStabilityTask(task, dataPath)) return false;
  const bool written = WriteStabilityReport(task, reportPath);
  DisposeStabilityArrays(task);
  return written;
}

void RegisterStabilityProgram() {
  RegisterProgram({stability_texts::kStabilitySignature, "устойчивость", ComputeStabilityFile});
}
