// The printers of the stability report: the input echo, the progress lines of the solution, and
// the tables of the results.
#pragma once

#include "common/report_writer.h"
#include "stability/stability_solution.h"
#include "stability/stability_task.h"

// The digits after the point of VCR and of the buckling mode B(i) in the report.
inline constexpr int kVcrDecimals = 4;
inline constexpr int kModeDecimals = 3;

// The printers of the report, over the task and the solution they print from; the
// computation runs between them (ComputeStabilityReport).
class TStabilityReport {
 public:
  TStabilityReport(const TStabilityTask& task, const TStabilitySolution& solution,
                   TReportWriter& out);

  void WriteEcho();
  void WriteHeading();
  // The line that no critical value was found.
  void WriteNoSolution();
  void WriteDetTable();
  void WriteLeadNote();
  void WriteReactions();
  void WriteMode();
  void WriteCharacteristics();
  void WriteHiddenForms();
  void WriteClosing();

 private:
  const TStabilityTask& task_;
  TReportWriter& out_;
  const TStabilitySolution& solution_;
};

// The progress lines of a stage of the solution (TStabilitySolution::TProgress).
void WriteStabilityProgress(TReportWriter& out, int stage);
