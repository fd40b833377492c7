#include "stability/stability_diagram.h"

#include <algorithm>

namespace {

constexpr double kDrawnLimit = 1e300;

}  // namespace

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
    // A det beyond what a double holds is drawn at the edge of the double range.
    const double det = std::clamp(p.Det.Value(), -kDrawnLimit, kDrawnLimit);
    plot.Points.push_back({p.V, det});
    plot.Marks.push_back({TDiagramMarkKind::TablePoint, p.V, det, ""});
  }
  // The largest and the smallest value, written as the table writes them.
  plot.Labels = ExtremeLabels(plot.Points, 13, 6);
  for (TDiagramLabel& label : plot.Labels) {
    for (const TDetPoint& p : solution.DetTable()) {
      if (p.V != label.X) continue;
      const std::string text = DetText(p.Det, 13, 6);
      label.Text = text.substr(text.find_first_not_of(' '));
      break;
    }
  }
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
