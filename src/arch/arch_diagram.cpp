#include "arch/arch_diagram.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "arch/arch_axis.h"
#include "arch/arch_refusal.h"
#include "arch/arch_solution.h"
#include "common/errors.h"

namespace {

// The report's table prints M and Q as 11:4, N as 10:4, the abscissas as 8:3; its input echo
// prints the loads as 6:2.
struct TForceColumn {
  const char* Key;
  const char* Title;
  const char* ValueAxis;
  const char* SignRule;
  int Width;
  Real TArchRow::*Value;
  bool PositiveDown;
};

const TForceColumn kColumns[] = {
    {"M", "Эпюра изгибающих моментов M", "M, кН*м",
     "M на растянутом волокне: M > 0 (растянуты нижние волокна) - под осью", 11, &TArchRow::M,
     true},
    {"Q", "Эпюра поперечных сил Q", "Q, кН",
     "Q > 0 (⊕), когда поворачивает элемент арки по часовой стрелке", 11, &TArchRow::Q, false},
    {"N", "Эпюра продольных сил N", "N, кН", "N > 0 (⊕) при растяжении, сжатие N < 0 (⊖)", 10,
     &TArchRow::N, false},
};
constexpr int kDecimals = 4;
constexpr int kXDecimals = 3;
constexpr int kLoadWidth = 6;
constexpr int kLoadDecimals = 2;
// The nearness within which two sections are one, as the section list keeps them.
constexpr double kNear = 0.001;
// Points over the span before refining, and how far a curve may leave its chord, as a part of
// its range, before the interval is halved.
constexpr int kSpanPoints = 160;
constexpr double kChordTolerance = 0.002;
constexpr int kMaxDepth = 14;

struct TSample {
  double X;
  std::array<double, 3> Values;  // M, Q, N
};

// Halves [a, b] while the curve at the middle leaves the chord by more than the tolerance of
// one of its scales; appends the inner points in order (b itself is not appended).
void Refine(const std::function<bool(double, std::array<double, 3>&)>& eval, const TSample& a,
            const TSample& b, const std::array<double, 3>& scale, double minWidth, int depth,
            std::vector<TSample>& out) {
  if (depth >= kMaxDepth || b.X - a.X < 2 * minWidth) return;
  TSample mid{(a.X + b.X) / 2, {}};
  if (!eval(mid.X, mid.Values)) return;
  bool straight = true;
  for (size_t k = 0; k < 3; ++k) {
    const double chord = (a.Values[k] + b.Values[k]) / 2;
    if (std::fabs(mid.Values[k] - chord) > kChordTolerance * scale[k]) straight = false;
  }
  if (straight) return;
  Refine(eval, a, mid, scale, minWidth, depth + 1, out);
  out.push_back(mid);
  Refine(eval, mid, b, scale, minWidth, depth + 1, out);
}

// The axis from its equation, refined where it bends (the ellipse's vertical tangents).
std::vector<TDiagramPoint> AxisPoints(const TArchAxis& axis, double L, double YB) {
  const double scale = std::max(L, axis.F);
  std::vector<TDiagramPoint> points{{0, 0}};
  std::function<void(double, double, double, double, int)> refine =
      [&](double x0, double y0, double x1, double y1, int depth) {
        const double xm = (x0 + x1) / 2;
        const double ym = axis.Y(xm);
        const bool bent = std::fabs(ym - (y0 + y1) / 2) > 0.0005 * scale;
        if (depth < 2 * kMaxDepth && (bent || depth < 1) && x1 - x0 > 1e-7 * L) {
          refine(x0, y0, xm, ym, depth + 1);
          points.push_back({xm, ym});
          refine(xm, ym, x1, y1, depth + 1);
        }
      };
  double x0 = 0, y0 = 0;
  for (int i = 1; i <= kSpanPoints; ++i) {
    const double x1 = L * i / kSpanPoints;
    const double y1 = i == kSpanPoints ? YB : static_cast<double>(axis.Y(x1));
    refine(x0, y0, x1, y1, 0);
    points.push_back({x1, y1});
    x0 = x1;
    y0 = y1;
  }
  return points;
}

std::string LoadText(const char* name, int i, double value) {
  return std::string(name) + std::to_string(i) + "=" +
         DiagramValueText(value, kLoadWidth, kLoadDecimals);
}

bool PrintsAsZero(const std::string& text) {
  return text.find_first_not_of("-0.") == std::string::npos;
}

}  // namespace

TDiagramSet BuildArchDiagrams(const TArchTask& task, const TArchSolution& solution) {
  TDiagramSet set;
  if (solution.Rows.empty()) return set;
  const TArchValues& v = task.Values;
  const double L = v.L;
  set.Title = "Эпюры M, Q, N трехшарнирной арки";
  set.XDecimals = kXDecimals;
  const TArchAxis axis(v.IND, v.L, v.FC, v.YB, task.OneLevel());
  set.Shape = AxisPoints(axis, L, v.YB);

  TDiagramMark b{task.HasTie() ? TDiagramMarkKind::MovableSupport : TDiagramMarkKind::FixedSupport,
                 L, v.YB, "B"};
  if (task.HasTie()) b.Angle = v.W;
  set.ShapeMarks.push_back({TDiagramMarkKind::FixedSupport, 0, 0, "A"});
  set.ShapeMarks.push_back(b);
  set.ShapeMarks.push_back({TDiagramMarkKind::Hinge, v.XC, solution.YC, "C"});
  if (task.HasTie()) {
    set.HasTie = true;
    set.TieFrom = {solution.XD, v.YD};
    set.TieTo = {solution.XK, v.YK};
    set.ShapeMarks.push_back({TDiagramMarkKind::TieEnd, solution.XD, v.YD, "D"});
    set.ShapeMarks.push_back({TDiagramMarkKind::TieEnd, solution.XK, v.YK, "K"});
  }
  for (int i = 1; i <= v.NF(); ++i) {
    const double p = task.LoadItem(kForceValues, i);
    set.Loads.push_back(
        {TDiagramLoadKind::Force, task.LoadItem(kForceX, i), 0, p, LoadText("F", i, p)});
  }
  for (int i = 1; i <= v.NM(); ++i) {
    const double m = task.LoadItem(kMomentValues, i);
    set.Loads.push_back(
        {TDiagramLoadKind::Moment, task.LoadItem(kMomentX, i), 0, m, LoadText("M", i, m)});
  }
  for (int i = 1; i <= v.NQ(); ++i) {
    const double q = task.LoadItem(kUniformIntensity, i);
    set.Loads.push_back({TDiagramLoadKind::Uniform, task.LoadItem(kUniformStart, i),
                         task.LoadItem(kUniformEnd, i), q, LoadText("Q", i, q)});
  }
  for (int i = 1; i <= v.NQT(); ++i) {
    const double q = task.LoadItem(kTriangleIntensity, i);
    set.Loads.push_back({TDiagramLoadKind::Triangular, task.LoadItem(kTriangleStart, i),
                         task.LoadItem(kTriangleEnd, i), q, LoadText("QT", i, q)});
  }

  // The forces between the sections by the same section formulas, and at x = L the statics'
  // values at hinge B where the grid ends short of it.
  const TArchLoads loads(task);
  auto eval = [&](double x, std::array<double, 3>& values) {
    try {
      Real y, phi;
      axis.AtSection(x, y, phi);
      std::vector<TArchRow> rows;
      ArchSectionRows(task, loads, solution, x, y, phi, false, rows);
      values = {rows[0].M, rows[0].Q, rows[0].N};
      return true;
    } catch (const TArchRefusal&) {
    } catch (const TComputationError&) {
    }
    return false;
  };
  std::array<double, 3> scale{1e-9, 1e-9, 1e-9};
  for (const TArchRow& row : solution.Rows) {
    const std::array<double, 3> values{row.M, row.Q, row.N};
    for (size_t k = 0; k < 3; ++k) scale[k] = std::max(scale[k], std::fabs(values[k]));
  }
  std::vector<std::vector<TSample>> nodes;  // the rows at each section, in order
  for (const TArchRow& row : solution.Rows) {
    if (nodes.empty() || nodes.back().front().X != row.X) nodes.emplace_back();
    nodes.back().push_back({row.X, {row.M, row.Q, row.N}});
  }
  const double lastX = nodes.back().front().X;
  if (lastX < L - kNear) {
    TSample atB{L, {}};
    if (eval(L, atB.Values)) nodes.push_back({atB});
  }
  std::vector<TSample> samples;
  for (size_t j = 0; j < nodes.size(); ++j) {
    samples.insert(samples.end(), nodes[j].begin(), nodes[j].end());
    if (j + 1 == nodes.size()) break;
    // Between two sections, clear of both by the nearness the sections keep.
    const double a = nodes[j].front().X + kNear;
    const double z = nodes[j + 1].front().X - kNear;
    if (z <= a) continue;
    const int pieces = std::max(2, static_cast<int>(std::ceil(kSpanPoints * (z - a) / L)));
    TSample previous{a, {}};
    if (!eval(a, previous.Values)) continue;
    samples.push_back(previous);
    for (int i = 1; i <= pieces; ++i) {
      TSample next{a + (z - a) * i / pieces, {}};
      if (!eval(next.X, next.Values)) continue;
      Refine(eval, previous, next, scale, kNear, 0, samples);
      samples.push_back(next);
      previous = next;
    }
  }

  for (size_t k = 0; k < 3; ++k) {
    const TForceColumn& column = kColumns[k];
    TDiagramPlot plot;
    plot.Key = column.Key;
    plot.Title = column.Title;
    plot.XAxis = "x, м";
    plot.ValueAxis = column.ValueAxis;
    plot.SignRule = column.SignRule;
    plot.PositiveDown = column.PositiveDown;
    plot.SignMarks = !column.PositiveDown;
    plot.Decimals = kDecimals;
    for (const TSample& sample : samples) plot.Points.push_back({sample.X, sample.Values[k]});
    // The report's sections on the curve.
    std::vector<TDiagramPoint> table;
    for (const TArchRow& row : solution.Rows) {
      table.push_back({row.X, row.*column.Value});
      plot.Marks.push_back({TDiagramMarkKind::TablePoint, row.X, row.*column.Value, ""});
    }
    auto text = [&](double value) { return DiagramValueText(value, column.Width, kDecimals); };
    // The supports' values where they are not 0, the key hinge's (the first row there, the
    // forces just left of it), then the table's extremes not already written.
    std::vector<TDiagramLabel> named;
    const TDiagramPoint atA = plot.Points.front();
    const TDiagramPoint atB = plot.Points.back();
    if (!PrintsAsZero(text(atA.Value))) named.push_back({atA.X, atA.Value, text(atA.Value), "A"});
    for (const TArchRow& row : solution.Rows) {
      if (std::fabs(row.X - v.XC) <= kNear) {
        named.push_back({row.X, row.*column.Value, text(row.*column.Value), "C"});
        break;
      }
    }
    if (!PrintsAsZero(text(atB.Value))) named.push_back({atB.X, atB.Value, text(atB.Value), "B"});
    for (const TDiagramLabel& extreme : ExtremeLabels(table, column.Width, kDecimals)) {
      const bool written = std::any_of(named.begin(), named.end(), [&](const TDiagramLabel& l) {
        return l.Text == extreme.Text && std::fabs(l.X - extreme.X) <= kNear;
      });
      // An extreme of 0 lies on the zero line, which says it.
      if (!written && !PrintsAsZero(extreme.Text)) plot.Labels.push_back(extreme);
    }
    plot.Labels.insert(plot.Labels.end(), named.begin(), named.end());
    set.Plots.push_back(std::move(plot));
  }
  return set;
}
