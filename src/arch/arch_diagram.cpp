/*
 * Turns the rows of a solution into one outline of the arch and a plot for each entry of kColumns.
 * The outline and its marks come from the rows, the input values and the solved hinge and tie
 * positions; the plots take their points straight from the rows, so the rows must already be in
 * order along the span.
 */
#include "arch/arch_diagram.h"

#include <cmath>

namespace {

// The report's table prints M and Q as 11:4, N as 10:4.
struct TForceColumn {
  const char* Key;
  const char* Title;
  const char* ValueAxis;
  const char* SignRule;
  int Width;
  // A pointer to member lets one loop build all the plots; a further force needs only another
  // entry in kColumns.
  Real TArchRow::*Value;
};

const TForceColumn kColumns[] = {
    {"M", "Эпюра изгибающих моментов M", "M, кН*м",
     "M > 0, когда растянуты нижние (внутренние) волокна арки", 11, &TArchRow::M},
    {"Q", "Эпюра поперечных сил Q", "Q, кН",
     "Q > 0, когда поворачивает элемент арки по часовой стрелке", 11, &TArchRow::Q},
    {"N", "Эпюра продольных сил N", "N, кН", "N > 0 при растяжении (сжатие - N < 0)", 10,
     &TArchRow::N},
};
constexpr int kDecimals = 4;
// A section at the key hinge: the same nearness the sections keep from each other.
constexpr double kNear = 0.001;

}  // namespace

TDiagramSet BuildArchDiagrams(const TArchTask& task, const TArchSolution& solution) {
  TDiagramSet set;
  if (solution.Rows.empty()) return set;
  const TArchValues& v = task.Values;
  set.Title = "Эпюры M, Q, N трехшарнирной арки";
  for (const TArchRow& row : solution.Rows) {
    // Neighbouring rows may share an X where a force jumps. The outline takes one point for them,
    // while the plots below keep both.
    if (set.Shape.empty() || set.Shape.back().X != row.X) set.Shape.push_back({row.X, row.Y});
  }
  set.ShapeMarks.push_back({TDiagramMarkKind::FixedSupport, 0, 0, "A"});
  // With a tie, B may slide and the tie holds the ends together; without one, both supports are
  // fixed.
  set.ShapeMarks.push_back(
      {task.HasTie() ? TDiagramMarkKind::MovableSupport : TDiagramMarkKind::FixedSupport, v.L, v.YB,
       "B"});
  set.ShapeMarks.push_back({TDiagramMarkKind::Hinge, v.XC, solution.YC, "C"});
  if (task.HasTie()) {
    set.HasTie = true;
    set.TieFrom = {solution.XD, v.YD};
    set.TieTo = {solution.XK, v.YK};
    set.ShapeMarks.push_back({TDiagramMarkKind::TieEnd, solution.XD, v.YD, "D"});
    set.ShapeMarks.push_back({TDiagramMarkKind::TieEnd, solution.XK, v.YK, "K"});
  }
  for (const TForceColumn& column : kColumns) {
    TDiagramPlot plot;
    plot.Key = column.Key;
    plot.Title = column.Title;
    plot.XAxis = "x, м";
    plot.ValueAxis = column.ValueAxis;
    plot.SignRule = column.SignRule;
    for (const TArchRow& row : solution.Rows) plot.Points.push_back({row.X, row.*column.Value});
    plot.Labels = ExtremeLabels(plot.Points, column.Width, kDecimals);
    // The value at the key hinge: the first row there (the forces just left of it).
    for (const TArchRow& row : solution.Rows) {
      // A row may miss XC slightly through rounding: for XC = 12 a row at 11.9995 counts, one at
      // 11.998 does not. If no row is near enough, the plot has no label C.
      if (std::fabs(row.X - v.XC) <= kNear) {
        plot.Labels.push_back({row.X, row.*column.Value,
                               DiagramValueText(row.*column.Value, column.Width, kDecimals), "C"});
        break;
      }
    }
    set.Plots.push_back(std::move(plot));
  }
  return set;
}
