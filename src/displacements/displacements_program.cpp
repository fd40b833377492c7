/*
 * Runs the displacement method from a data file to a written report and hands the unknowns to the
 * caller. The file entry loads a task, creates the inputs it lacks and goes on to the report
 * entry, whose two callbacks create the result arrays and then solve. Solving and writing
 * alternate on one shared task, since later steps overwrite or release arrays that earlier
 * sections print. A refused pivot leaves by exception, an array that cannot be created by false.
 */
#include "displacements/displacements_program.h"

#include "base/message_options.h"
#include "base/message_text.h"
#include "common/errors.h"
#include "common/printers.h"
#include "common/report_writer.h"
#include "displacements/displacements_data_file.h"
#include "displacements/displacements_report.h"
#include "displacements/displacements_solution.h"

namespace {

// The solution and its report in step: each section is written once its arrays are formed.
// False when an array of the solution cannot be created.
bool SolveAndReport(TDisplacementTask& task, TReportWriter& out) {
  WriteInputEcho(out, task);
  if (task.AutoStiffness()) FormStiffnessMatrices(task);
  if (task.ThroughK()) FormUnitEndForces(task);
  FormExternalStiffness(task);
  WriteResultsHeader(out, task);
  WriteExternalStiffness(out, task);
  FormFreeTerms(task);
  WriteFreeTerms(out, task);
  const TSolveResult solved = SolveForUnknowns(task);
  // [R] and [RF] are already in the report here, so only the sections from [Z] on are missing from
  // it.
  if (!solved.Ok) throw TRefusedPivot(RefusedPivotMessage(solved.RefusedPivot));
  WriteUnknowns(out, task);
  // The order inside this condition matters: the first call multiplies by [So], and the second
  // releases it.
  if (!FormUnknownEndForces(task) || !FormEndForces(task)) return false;
  WriteEndForces(out, task);
  if (!task.HasCombinations()) return true;
  if (task.TypedCombinations()) WriteCombinationEcho(out, task);
  // In the automatic mode this call forms [CS] and sets Nc, so it has to precede the forming and
  // printing of the combination forces.
  if (!PrepareCombinations(task)) return false;
  FormCombinationForces(task);
  WriteForcesByCombinations(out, task);
  WriteDesignForces(out, task);
  return true;
}

}  // namespace

std::string RefusedPivotMessage(int pivot) {
  const std::string k = std::to_string(pivot);
  // Only the text before the number is centred; pivot 3 continues it as R(3,3).
  return CentredLine("РЕШЕНИЕ ЗАДАЧИ  Н Е В О З М О Ж Н О:") +
         CentredLine("СОБСТВЕННАЯ РЕАКЦИЯ R(") + k + "," + k + ") ОТРИЦАТЕЛЬНАЯ!";
}

bool ComputeDisplacementReport(TDisplacementTask& task, const std::string& reportPath) {
  return RunAndReport(
      reportPath, [&task] { return CreateDisplacementResultArrays(task); },
      [&task](TReportWriter& out) { return SolveAndReport(task, out); });
}

bool ComputeDisplacementFile(const std::string& dataPath, const std::string& reportPath) {
  TKeyResults results;
  return ComputeDisplacementFile(dataPath, reportPath, results);
}

bool ComputeDisplacementFile(const std::string& dataPath, const std::string& reportPath,
                             TKeyResults& results) {
  TDisplacementTask task;
  if (!LoadDisplacementTask(dataPath, task)) return false;
  results.SetStudent(task.Header.Group(), task.Header.Surname());
  const TDisplacementArrays& a = task.Arrays;
  results.AddInputs({{"П", &a.Orders},
                     {"Т", &a.Types},
                     {"[K]", &a.K},
                     {"[a]", &a.A},
                     {"[So]", &a.So},
                     {"[SF]", &a.Sf},
                     {"[C]", &a.NodeDisplacements},
                     {"[Fu]", &a.Fu},
                     {"[CS]", &a.Cs}});
  if (!AllocateDisplacementInputs(task)) return false;
  if (!ComputeDisplacementReport(task, reportPath)) return false;
  results.AddUnknowns("Z", task.Arrays.Z, task.Nk, task.V, kResultsDecimals);
  return true;
}

// The type of the Compute field picks one of the two overloads of ComputeDisplacementFile.
const TProgramDescriptor kDisplacementProgram = {
    .Signature = kDisplacementSignature,
    .Key = "Gavot",
    .Title = "метод перемещений",
    .Name = "displacements",
    .Compute = ComputeDisplacementFile,
};
