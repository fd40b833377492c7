/*
 * Helpers that turn a diagram set into what a drawing needs: a plot by its key, short value texts,
 * labels of the extremes, the common abscissa range and a round axis step. They keep no state and
 * leave their arguments unchanged.
 */
#include "common/diagram.h"

#include <cmath>

#include "common/numtext.h"

const TDiagramPlot* TDiagramSet::Find(const std::string& key) const {
  for (const TDiagramPlot& plot : Plots)
    if (plot.Key == key) return &plot;
  return nullptr;
}

std::string DiagramValueText(double value, int width, int decimals) {
  if (std::fabs(value) >= kDiagramExponentFrom) {
    // [minus]d.ddE+dd: as many decimals as leave the text at 9 characters.
    std::string text;
    for (int places = 3; places >= 1; --places) {
      // With three places 3.089E+66 fits, while -3.089E+66 has 10 characters and goes round again
      // with two.
      text = FormatRealExp(value, places + 7);
      text.erase(0, text.find_first_not_of(' '));
      if (text.size() <= 9) break;
    }
    return text;
  }
  std::string text = FormatReal(value, width, decimals);
  const size_t first = text.find_first_not_of(' ');
  // A text of blanks alone is returned as it is, since substr would throw on npos.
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
  if (points[lo].Value != points[hi].Value) labels.push_back(label(lo));
  return labels;
}

TDiagramRange DiagramXRange(const TDiagramSet& set) {
  TDiagramRange r{0, 0};
  bool first = true;
  auto take = [&](double x) {
    // The first abscissa sets both ends; otherwise points from 5 to 8 would give a range from 0.
    if (first || x < r.Lo) r.Lo = x;
    if (first || x > r.Hi) r.Hi = x;
    first = false;
  };
  for (const TDiagramPoint& p : set.Shape) take(p.X);
  for (const TDiagramMark& m : set.ShapeMarks) take(m.X);
  for (const TDiagramLoad& l : set.Loads) {
    take(l.X);
    // X2 counts just for distributed loads: in a force or moment it may hold its default 0 and
    // would stretch the range.
    if (l.Kind == TDiagramLoadKind::Uniform || l.Kind == TDiagramLoadKind::Triangular) take(l.X2);
  }
  for (const TDiagramPlot& plot : set.Plots)
    for (const TDiagramPoint& p : plot.Points) take(p.X);
  // A single abscissa 4 gives 4 to 5, so scales can divide by the width.
  if (r.Hi <= r.Lo) r.Hi = r.Lo + 1;
  return r;
}

double DiagramNiceStep(double minStep) {
  // The negated test also catches NaN.
  if (!(minStep > 0)) return 1;
  const double power = std::pow(10.0, std::floor(std::log10(minStep)));
  // For 30 the power is 10, and 10 and 20 fall short, so the step is 50; 70 needs the last factor
  // and gives 100.
  for (const double m : {1.0, 2.0, 5.0, 10.0})
    if (m * power >= minStep) return m * power;
  return 10 * power;
}
