/*
 * Turns an arch task into its report, its key results and its diagrams. ComputeArchReport is the
 * core: it solves the task, writes the report and only then builds the diagrams from the solution
 * kept in the task. ComputeArchFile wraps it for a data file, recording the typed inputs before
 * the computation and the reactions and moments after it. The descriptor at the end offers that
 * path with and without diagrams.
 */
#include "arch/arch_program.h"

#include <cmath>
#include <utility>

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
  // Emptied first, so that a failure on the way leaves no diagrams of an earlier task with the
  // caller.
  if (diagrams) *diagrams = TDiagramSet();
  const auto solve = [&task] {
    try {
      // A refusal leaves this assignment undone, so Solution still holds the previous result until
      // the failure branch below empties it.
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
    // LastArchDiagrams draws from this field; without a table in it, it returns an empty set, not
    // the diagrams of a run that wrote no report.
    task.Solution = TArchSolution();
    return false;
  }
  if (diagrams) *diagrams = BuildArchDiagrams(task, task.Solution);
  return true;
}

namespace {

// The teacher compares what the student typed: the axis and its sizes, then every load list.
void AddArchInputs(const TArchTask& task, TKeyResults& results) {
  const TArchValues& v = task.Values;
  const std::pair<const char*, double> scalars[] = {{"IND", v.IND}, {"L", v.L},   {"FC", v.FC},
                                                    {"DX", v.DX},   {"XC", v.XC}, {"YB", v.YB},
                                                    {"YD", v.YD},   {"YK", v.YK}, {"W", v.W}};
  for (const auto& [name, value] : scalars) results.AddInput(name, std::vector<double>{value});
  // Indexed by TLoadList, so the names have to stand in the order of that enumeration.
  const char* const lists[kLoadListCount] = {"F",  "AF", "M",  "AM",  "Q",
                                             "AQ", "BQ", "QT", "AQT", "BQT"};
  for (int list = 0; list < kLoadListCount; ++list) {
    std::vector<double> items;
    const auto l = static_cast<TLoadList>(list);
    // Items are numbered from 1, and an empty list is still added under its name.
    for (int i = 1; i <= task.ListSize(l); ++i) items.push_back(task.LoadItem(l, i));
    results.AddInput(lists[list], std::move(items));
  }
}

// The largest bending moment of the table with its abscissa, and M at the quarter points of the
// span where the table has a section there (the first row of a section with a jump).
void AddArchMoments(const TArchTask& task, TKeyResults& results) {
  const std::vector<TArchRow>& rows = task.Solution.Rows;
  if (rows.empty()) return;
  const TArchRow* largest = &rows.front();
  for (const TArchRow& row : rows) {
    // Compared by magnitude but reported with its sign; of equal magnitudes the first row stays,
    // so 12 followed by -12 gives 12.
    if (std::fabs(row.M) > std::fabs(largest->M)) largest = &row;
  }
  results.Add("Mmax", largest->M, kArchMomentDecimals);
  results.Add("x(Mmax)", largest->X, kArchAbscissaDecimals);
  const double span = task.Values.L;
  const std::pair<const char*, double> quarters[] = {
      {"M(L/4)", 0.25}, {"M(L/2)", 0.5}, {"M(3L/4)", 0.75}};
  for (const auto& [name, part] : quarters) {
    for (const TArchRow& row : rows) {
      // Half a unit of the last digit printed for an abscissa. With L = 10 and DX = 2 the grid
      // misses 2.5, 5 and 7.5, so a quarter point gets a result only if a load, the key hinge or a
      // tie end adds a section there; otherwise its name is left out.
      if (std::fabs(row.X - part * span) < 0.0005) {
        results.Add(name, row.M, kArchMomentDecimals);
        break;
      }
    }
  }
}

}  // namespace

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
  // A task of its own for each file: a batch computes files on several threads at once.
  TArchTask task;
  bool collectionsExist = false;
  if (!LoadArchTask(dataPath, task, collectionsExist)) return false;
  // The student and the inputs go in before the computation, so a refused task still hands them
  // over.
  results.SetStudent(task.Geometry.Group(), task.Geometry.Surname());
  AddArchInputs(task, results);
  if (!ComputeArchReport(reportPath, task, diagrams)) return false;
  const TArchSolution& s = task.Solution;
  results.Add("VA", s.VA, kArchReactionDecimals);
  // SolveArch fills HA, RB and NZ only with a tie and VB and H only without one, so the choice has
  // to follow HasTie as it does there.
  if (task.HasTie()) {
    results.Add("HA", s.HA, kArchTiedHADecimals);
    results.Add("RB", s.RB, kArchReactionDecimals);
    results.Add("NZ", s.NZ, kArchReactionDecimals);
  } else {
    results.Add("VB", s.VB, kArchReactionDecimals);
    results.Add("H", s.H, kArchReactionDecimals);
  }
  AddArchMoments(task, results);
  return true;
}

const TProgramDescriptor kArchProgram = {
    .Signature = kArchSignature,
    .Key = "ZEBR ",
    .Title = "трехшарнирная арка",
    .Name = "arch",
    .Compute = [](const std::string& dataPath, const std::string& reportPath,
                  TKeyResults& results) { return ComputeArchFile(dataPath, reportPath, results); },
    .ComputeWithDiagrams =
        [](const std::string& dataPath, const std::string& reportPath, TKeyResults& results,
           TDiagramSet& diagrams) {
          return ComputeArchFile(dataPath, reportPath, results, &diagrams);
        },
};
