/*
 * Finds a plot by key and turns values into labels, both extremes going through the same trimmed
 * formatting.
 */
#include "common/diagram.h"

#include "common/numtext.h"

// The pointer leads into Plots, so it holds only until that vector is changed.
const TDiagramPlot* TDiagramSet::Find(const std::string& key) const {
  for (const TDiagramPlot& plot : Plots)
    if (plot.Key == key) return &plot;
  return nullptr;
}

std::string DiagramValueText(double value, int width, int decimals) {
  std::string text = FormatReal(value, width, decimals);
  const size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? text : text.substr(first);
}

std::vector<TDiagramLabel> ExtremeLabels(const std::vector<TDiagramPoint>& points, int width,
                                         int decimals) {
  std::vector<TDiagramLabel> labels;
  if (points.empty()) return labels;
  size_t hi = 0;
  size_t lo = 0;
  for (size_t i = 1; i < points.size(); ++i) {
    if (points[i].Value > points[hi].Value) hi = i;
    if (points[i].Value < points[lo].Value) lo = i;
  }
  auto label = [&](size_t i) {
    return TDiagramLabel{points[i].X, points[i].Value,
                         DiagramValueText(points[i].Value, width, decimals), ""};
  };
  labels.push_back(label(hi));
  // Values 0, 5, -3, 5 give hi = 1 and lo = 2, so two labels, 5 first; a constant curve gives one.
  if (points[lo].Value != points[hi].Value) labels.push_back(label(lo));
  return labels;
}
