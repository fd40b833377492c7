#include "stability/stability_program.h"

#include "common/registry.h"
#include "stability/stability_data_file.h"
#include "stability/stability_report.h"
#include "stability/stability_texts.h"

bool ComputeStabilityFile(const std::string& dataPath, const std::string& reportPath) {
  TStabilityTask task;
  if (!LoadStabilityTask(dataPath, task)) return false;
  const bool written = ComputeStabilityReport(task, reportPath);
  DisposeStabilityArrays(task);
  return written;
}

void RegisterStabilityProgram() {
  RegisterProgram({stability_texts::kStabilitySignature, "устойчивость", ComputeStabilityFile});
}
