#include "arch/arch_program.h"

#include "arch/arch_data_file.h"
#include "arch/arch_diagram.h"
#include "arch/arch_refusal.h"
#include "arch/arch_report.h"
#include "arch/arch_solution.h"
#include "base/message_options.h"
#include "common/message_sink.h"
#include "common/report_writer.h"

const char* const kArchCorrectionQuestion = "\x03ТРЕБУЕТСЯ ИСПРАВЛЯТЬ ДАННЫЕ?";

void ResetArchInput(TArchTask& task) { task.ResetForNewData(); }

bool ComputeArchReport(const std::string& resultPath, TArchTask& task, TDiagramSet* diagrams) {
  if (diagrams) *diagrams = TDiagramSet();
  const auto solve = [&task] {
    try {
      task.Solution = SolveArch(task);
    } catch (const TArchRefusal& refusal) {
      ShowMessage(refusal.Text, kErrorOptions, refusal.Args);
      return false;
    }
    return true;
  };
  const auto write = [&task](TReportWriter& out) {
    PrintArchReport(out, task, task.Solution);
    return true;
  };
  if (!RunAndReport(resultPath, solve, write)) {
    task.Solution = TArchSolution();
    return false;
  }
  if (diagrams) *diagrams = BuildArchDiagrams(task, task.Solution);
  return true;
}

TDiagramSet LastArchDiagrams(const TArchTask& task) {
  return BuildArchDiagrams(task, task.Solution);
}

bool ComputeArchFile(const std::string& dataPath, const std::string& reportPath) {
  TKeyResults results;
  return ComputeArchFile(dataPath, reportPath, results);
}

bool ComputeArchFile(const std::string& dataPath, const std::string& reportPath,
                     TKeyResults& results, TDiagramSet* diagrams) {
  if (diagrams) *diagrams = TDiagramSet();
  TArchTask& task = ArchTask();
  static bool collectionsExist = false;
  if (!LoadArchTask(dataPath, task, collectionsExist)) return false;
  results.SetStudent(task.Geometry.Group(), task.Geometry.Surname());
  if (!ComputeArchReport(reportPath, task, diagrams)) return false;
  const TArchSolution& s = task.Solution;
  results.Add("VA", s.VA, kArchReactionDecimals);
  if (task.HasTie()) {
    results.Add("HA", s.HA, kArchTiedHADecimals);
    results.Add("RB", s.RB, kArchReactionDecimals);
    results.Add("NZ", s.NZ, kArchReactionDecimals);
  } else {
    results.Add("VB", s.VB, kArchReactionDecimals);
    results.Add("H", s.H, kArchReactionDecimals);
  }
  return true;
}

const TProgramDescriptor kArchProgram = {
    .Signature = kArchSignature,
    .Key = "ZEBR ",
    .Title = "трехшарнирная арка",
    .Compute = [](const std::string& dataPath, const std::string& reportPath,
                  TKeyResults& results) { return ComputeArchFile(dataPath, reportPath, results); },
    .ComputeWithDiagrams =
        [](const std::string& dataPath, const std::string& reportPath, TKeyResults& results,
           TDiagramSet& diagrams) {
          return ComputeArchFile(dataPath, reportPath, results, &diagrams);
        },
};
