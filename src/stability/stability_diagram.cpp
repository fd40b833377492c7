/*
 * Turns the table of det R(V) values into a single plot, in which each table point serves both as
 * a point of the curve and as a mark on it. An empty table gives an empty set, without title or
 * plot.
 */
#include "stability/stability_diagram.h"

TDiagramSet BuildStabilityDiagrams(const TStabilitySolution& solution, bool solved) {
  TDiagramSet set;
  if (solution.DetTable().empty()) return set;
  set.Title = "Левая часть уравнения устойчивости det R(V)";
  TDiagramPlot plot;
  plot.Key = "D";
  plot.Title = "det R(V) по таблице значений";
  plot.XAxis = "V";
  plot.ValueAxis = "det R";
  plot.SignRule = "корень уравнения det R(V) = 0 - критическое значение VCR";
  for (const TDetPoint& p : solution.DetTable()) {
    plot.Points.push_back({p.V, p.Det});
    plot.Marks.push_back({TDiagramMarkKind::TablePoint, p.V, p.Det, ""});
  }
  plot.Labels = ExtremeLabels(plot.Points, 13, 6);
  // The root lies on the V axis, hence the ordinate 0. Vcr() is read only when a root was found;
  // otherwise the curve is still shown, with a note.
  if (solved) {
    const double vcr = solution.Vcr();
    plot.Marks.push_back(
        {TDiagramMarkKind::Critical, vcr, 0, "VCR=" + DiagramValueText(vcr, 7, 4)});
  } else {
    set.Note = "Корень не найден: решения нет";
  }
  set.Plots.push_back(std::move(plot));
  return set;
}
