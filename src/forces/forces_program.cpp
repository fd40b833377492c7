#include "forces/forces_program.h"

#include "base/message_options.h"
#include "base/message_text.h"
#include "common/errors.h"
#include "common/message_sink.h"
#include "common/numtext.h"
#include "common/printers.h"
#include "common/report_writer.h"
#include "forces/forces_data_file.h"
#include "forces/forces_report.h"
#include "forces/forces_solution.h"
#include "forces/forces_task.h"
#include "forces/forces_texts.h"

namespace {

using namespace forces_texts;

// The computation and its report in step: the echo before the computation, each result once
// it is formed. False when an array of a step could not be created: the report ends there.
bool SolveAndReport(TReportWriter& out, TForcesTask& task, TForcesResults& res) {
  const TForcesCounts& c = task.Counts;
  WriteForcesEcho(out, task);

  FormCanonicalEquations(task, res);
  const TSolveResult solved = SolveForUnknowns(task, res);
  if (!solved.Ok) {
    // A non-positive main coefficient: the system is not what the student meant it to be. The
    // report keeps its echo.
    const std::string k = FormatInt(solved.RefusedPivot, 2);
    throw TRefusedPivot(CentredLine(kRefusedPivot) + k + "," + k + ")");
  }
  FormForces(task, res);
  if (c.Sections == 1) {
    WriteSectionsEcho(out, task);
    FormSectionForces(task, res);
  }

  WriteCanonicalResults(out, task, res);
  if (c.Combinations != 0) {
    if (!FormCombinations(task, res)) return false;
    WriteCombinations(out, task, res);
  }
  if (c.NDef > 0) {
    if (!FormDisplacements(task, res)) return false;
    WriteDisplacements(out, task, res);
  }
  WriteReportEnd(out);
  return true;
}

}  // namespace

bool ComputeForcesReport(TForcesTask& task, const std::string& reportPath) {
  TForcesResults res;
  if (!CreateForcesResultArrays(task, res)) return false;
  return ComputeForcesReport(task, res, reportPath);
}

bool ComputeForcesReport(TForcesTask& task, TForcesResults& res, const std::string& reportPath) {
  return RunAndReport(reportPath, {},
                      [&](TReportWriter& out) { return SolveAndReport(out, task, res); });
}

bool ComputeForcesFile(const std::string& dataPath, const std::string& reportPath) {
  TKeyResults results;
  return ComputeForcesFile(dataPath, reportPath, results);
}

bool ComputeForcesFile(const std::string& dataPath, const std::string& reportPath,
                       TKeyResults& results) {
  TForcesTask task;
  if (!LoadForcesTask(dataPath, task)) return false;
  results.SetStudent(task.Header.Group(), task.Header.Surname());
  results.AddInputs({{"П", &task.Orders},
                     {"[L]", &task.L},
                     {"[LS]", &task.LS},
                     {"[B]", &task.B},
                     {"[CS]", &task.CS}});
  if (!CreateForcesInputArrays(task)) return false;
  TForcesResults solution;
  if (!CreateForcesResultArrays(task, solution)) return false;
  if (!ComputeForcesReport(task, solution, reportPath)) return false;
  // [X] holds the variants in its first V columns, the states of the displacements after them.
  results.AddUnknowns("X", solution.X, task.Counts.N, task.Counts.V, kResultsDecimals);
  return true;
}

const TProgramDescriptor kForcesProgram = {
    .Signature = kForcesSignature,
    .Key = "Kvint",
    .Title = "метод сил",
    .Name = "forces",
    .Compute = ComputeForcesFile,
};
