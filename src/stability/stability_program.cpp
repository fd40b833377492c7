/*
 * Runs a stability task from data file to report and collects its key results. Loading comes
 * first, then the check and the result arrays, then the solution and report advance together,
 * stage by stage. The solution is held outside the report writer so that a callback can read it,
 * along with the task's work arrays, once the report is written. Those arrays are disposed of
 * last, after the callback has taken what it needs.
 */
#include "stability/stability_program.h"

#include <optional>

#include "common/report_writer.h"
#include "stability/stability_checks.h"
#include "stability/stability_data_file.h"
#include "stability/stability_diagram.h"
#include "stability/stability_report.h"
#include "stability/stability_texts.h"

namespace {

// Removes trailing blanks only; leading ones stay, and a text of nothing but blanks becomes empty.
std::string TrimRight(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The computation and its report in step: the echo, then each table once its values are found;
// the solution writes its progress lines as it reaches each stage.
void SolveAndReport(TReportWriter& out, TStabilityTask& task,
                    std::optional<TStabilitySolution>& solved) {
  // The solution is placed in the caller's optional before anything can end the run early, so the
  // caller finds it filled after the short reports too.
  TStabilitySolution& solution =
      solved.emplace(task, [&out](int stage) { WriteStabilityProgress(out, stage); });
  TStabilityReport print(task, solution, out);
  print.WriteEcho();
  if (!solution.ComputeLeadParameter()) return;  // the report keeps only the echo
  print.WriteHeading();
  if (!solution.FindCriticalParameter()) {
    print.WriteNoSolution();
    print.WriteClosing();
    return;
  }
  // The mode and the hidden forms are worked out before the first table is printed, and only once
  // a critical parameter exists.
  solution.FindBucklingMode();
  solution.StudyHiddenForms();
  print.WriteDetTable();
  print.WriteLeadNote();
  print.WriteReactions();
  print.WriteMode();
  // The margin keeps nearly equal values out: with Vcr = 3.0000, a Vloc of 3.00005 gives no
  // characteristics, while 3.0002 does.
  if (solution.Vloc() > solution.Vcr() + 0.0001) {
    solution.ComputeElementCharacteristics();
    print.WriteCharacteristics();
  }
  print.WriteHiddenForms();
  print.WriteClosing();
}

}  // namespace

bool ComputeStabilityReport(TStabilityTask& task, const std::string& reportPath,
                            const TStabilitySolved& solved) {
  std::optional<TStabilitySolution> solution;
  const auto prepare = [&task] {
    // The check comes first, so a task that cannot be computed is refused before result arrays are
    // created for it.
    if (const TCheckResult failure = CheckStabilityComputable(task)) {
      failure->Show();
      return false;
    }
    return CreateStabilityResultArrays(task);
  };
  const auto write = [&](TReportWriter& out) {
    SolveAndReport(out, task, solution);
    return true;
  };
  if (!RunAndReport(reportPath, prepare, write)) return false;
  // Reached only after a successful run, in which the writer has filled the optional; on failure
  // the callback is not called.
  if (solved) solved(*solution);
  return true;
}

bool ComputeStabilityFile(const std::string& dataPath, const std::string& reportPath) {
  TKeyResults results;
  return ComputeStabilityFile(dataPath, reportPath, results);
}

bool ComputeStabilityFile(const std::string& dataPath, const std::string& reportPath,
                          TKeyResults& results, TDiagramSet* diagrams) {
  // Cleared before loading, so a failed run does not leave the caller with an earlier diagram.
  if (diagrams) *diagrams = TDiagramSet();
  TStabilityTask task;
  if (!LoadStabilityTask(dataPath, task)) return false;
  // Recorded before the computation, so the student's details are set even if no report gets
  // written.
  results.SetStudent(task.Header.Group(), task.Header.Surname());
  results.AddInputs({{"T", &task.ElementTypes},
                     {"n", &task.ForceCoefficients},
                     {"C", &task.RelativeRigidities},
                     {"L", &task.ElementLengths},
                     {"[A]", &task.EndDisplacementMatrix}});
  const bool written =
      ComputeStabilityReport(task, reportPath, [&](const TStabilitySolution& solution) {
        // Built before the test for a critical parameter, because the scan can be drawn without
        // one.
        if (diagrams) *diagrams = BuildStabilityDiagrams(solution, solution.CriticalFound());
        if (!solution.CriticalFound()) {
          // A task without a compressed element has said so in its message and has no table.
          if (!solution.DetTable().empty())
            results.Note = TrimRight(stability_texts::kNoSolutionLine);
          return;
        }
        results.Add("VCR", solution.Vcr(), kVcrDecimals);
        // mu(j) of every element whose characteristics the report gives.
        if (!task.Work.Characteristics.Absent()) {
          for (int j = 1; j <= task.Elements; ++j) {
            if (solution.CharacteristicsDetermined(j))
              results.Add("μ(" + std::to_string(j) + ")", GetElem(2, j, task.Work.Characteristics),
                          kVcrDecimals);
          }
        }
        // Only the mode values depend on this; VCR and the μ values are already added when the
        // mode is undetermined.
        if (solution.Mode() != TBucklingMode::Determined) return;
        for (int i = 1; i <= task.Unknowns; ++i) {
          results.Add("B(" + std::to_string(i) + ")", GetElem(i, 1, task.Work.Eigenvector),
                      kModeDecimals);
        }
      });
  // Runs whether or not a report was written, and must stay after the callback, which reads the
  // work arrays.
  DisposeStabilityArrays(task);
  return written;
}

// Both entries lead to the same computation; they differ only in whether a diagram set is passed
// on to be filled.
const TProgramDescriptor kStabilityProgram = {
    .Signature = stability_texts::kStabilitySignature,
    .Key = "Brusk",
    .Title = "устойчивость",
    .Name = "stability",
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
