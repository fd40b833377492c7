#include "common/diagram_svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/system_reason.h"
#include "common/file_replace.h"

namespace {

constexpr double kWidth = 900;
constexpr double kLeft = 100;  // room for the value axis and its numbers
constexpr double kRight = 40;
constexpr double kShapeHeight = 240;
constexpr double kPlotHeight = 300;
constexpr double kHeadHeight = 50;

std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

// A linear map of [lo, hi] onto [a, b].
struct TScale {
  double Lo, Hi, A, B;
  double operator()(double v) const {
    return Hi == Lo ? (A + B) / 2 : A + (v - Lo) * (B - A) / (Hi - Lo);
  }
};

// A step of 1, 2 or 5 times a power of ten that gives about count intervals.
double NiceStep(double span, int count) {
  if (span <= 0) return 1;
  const double raw = span / count;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (const double m : {1.0, 2.0, 5.0, 10.0})
    if (m * power >= raw) return m * power;
  return 10 * power;
}

std::string Text(double x, double y, const std::string& text, const char* anchor = "start",
                 int size = 12) {
  return "<text x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" font-size=\"" + std::to_string(size) +
         "\" text-anchor=\"" + anchor + "\">" + Escaped(text) + "</text>\n";
}

std::string Line(double x1, double y1, double x2, double y2, const char* extra = "") {
  return "<line x1=\"" + Num(x1) + "\" y1=\"" + Num(y1) + "\" x2=\"" + Num(x2) + "\" y2=\"" +
         Num(y2) + "\" stroke=\"black\"" + extra + "/>\n";
}

void XRange(const TDiagramSet& set, double& lo, double& hi) {
  lo = 0;
  hi = 0;
  bool first = true;
  auto take = [&](double x) {
    if (first || x < lo) lo = x;
    if (first || x > hi) hi = x;
    first = false;
  };
  for (const TDiagramPoint& p : set.Shape) take(p.X);
  for (const TDiagramMark& m : set.ShapeMarks) take(m.X);
  for (const TDiagramPlot& plot : set.Plots)
    for (const TDiagramPoint& p : plot.Points) take(p.X);
  if (hi == lo) hi = lo + 1;
}

void XTicks(std::string& out, const TScale& sx, double yAxis, double yText) {
  const double step = NiceStep(sx.Hi - sx.Lo, 10);
  for (double x = std::ceil(sx.Lo / step) * step; x <= sx.Hi + step * 1e-9; x += step) {
    out += Line(sx(x), yAxis - 3, sx(x), yAxis + 3);
    out += Text(sx(x), yText, DiagramValueText(x, 1, step < 1 ? 1 : 0), "middle", 10);
  }
}

std::string ShapePanel(const TDiagramSet& set, const TScale& sx, double top) {
  std::string out;
  double yLo = 0;
  double yHi = 0;
  for (const TDiagramPoint& p : set.Shape) {
    yLo = std::min(yLo, p.Value);
    yHi = std::max(yHi, p.Value);
  }
  for (const TDiagramMark& m : set.ShapeMarks) {
    yLo = std::min(yLo, m.Y);
    yHi = std::max(yHi, m.Y);
  }
  // One scale for both directions, so that the arch keeps its proportions.
  const double avail = kShapeHeight - 80;
  const double perMetre =
      std::min((sx.B - sx.A) / (sx.Hi - sx.Lo), avail / std::max(yHi - yLo, 1e-9));
  const double base = top + 40 + avail;
  auto Y = [&](double y) { return base - (y - yLo) * perMetre; };
  // Abscissas on the plots' scale, so that the axis stands above its diagrams.
  auto X = [&](double x) { return sx(x); };
  out += Text(kLeft, top + 20, "Ось арки", "start", 14);
  std::string path;
  for (const TDiagramPoint& p : set.Shape) path += Num(X(p.X)) + "," + Num(Y(p.Value)) + " ";
  out += "<polyline fill=\"none\" stroke=\"black\" stroke-width=\"2\" points=\"" + path + "\"/>\n";
  if (set.HasTie)
    out += Line(X(set.TieFrom.X), Y(set.TieFrom.Value), X(set.TieTo.X), Y(set.TieTo.Value),
                " stroke-width=\"1.5\" stroke-dasharray=\"6,3\"");
  for (const TDiagramMark& m : set.ShapeMarks) {
    const double x = X(m.X);
    const double y = Y(m.Y);
    switch (m.Kind) {
      case TDiagramMarkKind::FixedSupport:
      case TDiagramMarkKind::MovableSupport:
        out += "<polygon fill=\"white\" stroke=\"black\" points=\"" + Num(x) + "," + Num(y) + " " +
               Num(x - 8) + "," + Num(y + 14) + " " + Num(x + 8) + "," + Num(y + 14) + "\"/>\n";
        out += Line(x - 12, y + 14, x + 12, y + 14);
        if (m.Kind == TDiagramMarkKind::MovableSupport) out += Line(x - 12, y + 18, x + 12, y + 18);
        out += Text(x, y + 30, m.Name, "middle");
        break;
      case TDiagramMarkKind::Hinge:
        out += "<circle cx=\"" + Num(x) + "\" cy=\"" + Num(y) +
               "\" r=\"4\" fill=\"white\" stroke=\"black\"/>\n";
        out += Text(x, y - 8, m.Name, "middle");
        break;
      case TDiagramMarkKind::TieEnd:
        out += "<circle cx=\"" + Num(x) + "\" cy=\"" + Num(y) + "\" r=\"2.5\" fill=\"black\"/>\n";
        out += Text(x, y + 16, m.Name, "middle", 10);
        break;
      default:
        break;
    }
  }
  return out;
}

std::string PlotPanel(const TDiagramPlot& plot, const TScale& sx, double top) {
  std::string out;
  double vLo = 0;
  double vHi = 0;
  for (const TDiagramPoint& p : plot.Points) {
    vLo = std::min(vLo, p.Value);
    vHi = std::max(vHi, p.Value);
  }
  if (vHi == vLo) vHi = vLo + 1;
  const TScale sv{vLo, vHi, top + kPlotHeight - 50, top + 50};
  out += Text(kLeft, top + 20, plot.Title, "start", 14);
  out += Text(kLeft, top + 36, plot.SignRule, "start", 11);
  // The value axis with its numbers and unit.
  out += Line(kLeft - 10, sv(vLo), kLeft - 10, sv(vHi));
  out += Text(kLeft - 14, sv(vHi) - 6, plot.ValueAxis, "end", 11);
  const double step = NiceStep(vHi - vLo, 5);
  for (double v = std::ceil(vLo / step) * step; v <= vHi + step * 1e-9; v += step) {
    out += Line(kLeft - 13, sv(v), kLeft - 7, sv(v));
    out +=
        Text(kLeft - 16, sv(v) + 4,
             DiagramValueText(std::fabs(v) < step * 1e-9 ? 0 : v, 1, step < 1 ? 2 : 0), "end", 10);
  }
  // The zero line is the abscissa of the plot.
  const double zero = sv(0);
  out += Line(sx.A, zero, sx.B, zero);
  XTicks(out, sx, zero, sv(vLo) + 16);
  out += Text(sx.B, sv(vLo) + 30, plot.XAxis, "end", 11);
  // Hatching from the zero line to the curve, as the diagrams are drawn by hand.
  for (const TDiagramPoint& p : plot.Points)
    out += Line(sx(p.X), zero, sx(p.X), sv(p.Value), " stroke-width=\"0.6\"");
  std::string path;
  for (const TDiagramPoint& p : plot.Points) path += Num(sx(p.X)) + "," + Num(sv(p.Value)) + " ";
  out += "<polyline fill=\"none\" stroke=\"black\" stroke-width=\"2\" points=\"" + path + "\"/>\n";
  for (const TDiagramMark& m : plot.Marks) {
    if (m.Kind == TDiagramMarkKind::TablePoint) {
      out += "<circle cx=\"" + Num(sx(m.X)) + "\" cy=\"" + Num(sv(m.Y)) +
             "\" r=\"2.5\" fill=\"black\"/>\n";
    } else if (m.Kind == TDiagramMarkKind::Critical) {
      out += Line(sx(m.X), sv(vLo), sx(m.X), sv(vHi), " stroke-dasharray=\"5,3\"");
      out += "<circle cx=\"" + Num(sx(m.X)) + "\" cy=\"" + Num(zero) +
             "\" r=\"4\" fill=\"white\" stroke=\"black\"/>\n";
      out += "<text class=\"critical\" x=\"" + Num(sx(m.X) + 6) + "\" y=\"" + Num(sv(vHi) + 12) +
             "\" font-size=\"12\">" + Escaped(m.Name) + "</text>\n";
    }
  }
  for (const TDiagramLabel& l : plot.Labels) {
    const double y = sv(l.Value) + (l.Value >= 0 ? -6 : 14);
    const std::string text = l.Name.empty() ? l.Text : l.Name + ": " + l.Text;
    out += "<text class=\"label\" data-value=\"" + Escaped(l.Text) + "\" x=\"" + Num(sx(l.X)) +
           "\" y=\"" + Num(y) + "\" font-size=\"12\" text-anchor=\"middle\">" + Escaped(text) +
           "</text>\n";
  }
  return out;
}

}  // namespace

std::string DiagramSvgText(const TDiagramSet& set) {
  double xLo = 0;
  double xHi = 1;
  XRange(set, xLo, xHi);
  const TScale sx{xLo, xHi, kLeft, kWidth - kRight};
  const double shape = set.Shape.empty() ? 0 : kShapeHeight;
  const double height =
      kHeadHeight + shape + kPlotHeight * double(set.Plots.size()) + (set.Note.empty() ? 0 : 30);
  std::string body;
  body += Text(kWidth / 2, 28, set.Title, "middle", 16);
  double top = kHeadHeight;
  if (!set.Shape.empty()) {
    body += ShapePanel(set, sx, top);
    top += kShapeHeight;
  }
  for (const TDiagramPlot& plot : set.Plots) {
    body += "<g class=\"plot\" id=\"plot-" + Escaped(plot.Key) + "\">\n" +
            PlotPanel(plot, sx, top) + "</g>\n";
    top += kPlotHeight;
  }
  if (!set.Note.empty()) body += Text(kLeft, top + 20, set.Note, "start", 12);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
         Num(kWidth) + "\" height=\"" + Num(height) + "\" viewBox=\"0 0 " + Num(kWidth) + " " +
         Num(height) + "\" font-family=\"sans-serif\">\n<title>" + Escaped(set.Title) +
         "</title>\n<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n" + body + "</svg>\n";
}

const char* const kDiagramsWriteFailedMessage =
    "\r\x03Не удалось записать файл эпюр\r\x03%s\r\x03(%s)";

bool WriteDiagramSvg(const std::string& path, const TDiagramSet& set, std::string& reason) {
  int error = 0;
  if (WriteWholeFile(path, DiagramSvgText(set), error)) return true;
  reason = SystemReason(error);
  return false;
}
