#include "stability/stability_program.h"

#include "stability/stability_data_file.h"
#include "stability/stability_diagram.h"
#include "stability/stability_report.h"
#include "stability/stability_texts.h"

namespace {

std::string TrimRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

}  // namespace

bool ComputeStabilityFile(const std::string& dataPath, const std::string& reportPath) {
  TKeyResults results;
  return ComputeStabilityFile(dataPath, reportPath, results);
}

bool ComputeStabilityFile(const std::string& dataPath, const std::string& reportPath,
                          TKeyResults& results, TDiagramSet* diagrams) {
  if (diagrams) *diagrams = TDiagramSet();
  TStabilityTask task;
  if (!LoadStabilityTask(dataPath, task)) return false;
  results.SetStudent(task.Header.Group(), task.Header.Surname());
  const bool written =
      ComputeStabilityReport(task, reportPath, [&](const TStabilitySolution& solution) {
        if (diagrams) *diagrams = BuildStabilityDiagrams(solution, solution.CriticalFound());
        if (!solution.CriticalFound()) {
          // A task without a compressed element has said so in its message and has no table.
          if (!solution.DetTable().empty())
            results.Note = TrimRight(stability_texts::kNoSolutionLine);
          return;
        }
        results.Add("VCR", solution.Vcr(), kVcrDecimals);
        if (solution.Mode() != TBucklingMode::Determined) return;
        for (int i = 1; i <= task.Unknowns; ++i) {
          results.Add("B(" + std::to_string(i) + ")", GetElem(i, 1, task.Work.Eigenvector),
                      kModeDecimals);
        }
      });
  DisposeStabilityArrays(task);
  return written;
}

const TProgramDescriptor kStabilityProgram = {
    .Signature = stability_texts::kStabilitySignature,
    .Key = "Brusk",
    .Title = "устойчивость",
    .Compute =
        [](const std::string& dataPath, const std::string& reportPath, TKeyResults& results) {
          return ComputeStabilityFile(dataPath, reportPath, results);
        },
    .ComputeWithDiagrams =
        [](const std::string& dataPath, const std::string& reportPath, TKeyResults& results,
           TDiagramSet& diagrams) {
          return ComputeStabilityFile(dataPath, reportPath, results, &diagrams);
        },
};
