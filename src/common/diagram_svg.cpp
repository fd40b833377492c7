#include "common/diagram_svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "base/number_chars.h"
#include "base/system_reason.h"
#include "common/file_replace.h"

namespace {

constexpr double kWidth = 900;
constexpr double kLeft = 110;  // room for the value axis and its numbers
constexpr double kRight = 40;
constexpr double kShapeHeight = 320;
constexpr double kPlotHeight = 320;
constexpr double kHeadHeight = 50;
constexpr double kFrameInset = 6;  // the panels' frames from the picture's edge
constexpr double kPlotTop = 74;    // the plot's area below the panel's head
constexpr double kPlotBottom = 54;
// The width of a character as a part of the font size: a little over the widest digits and
// Cyrillic letters of the usual sans fonts, so that the boxes are never too small.
constexpr double kCharWidth = 0.66;

// Works byte by byte, which suits UTF-8: the bytes of a multibyte character are all above 0x7F and
// match none of the cases.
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

// A coordinate with a decimal point whatever the locale: the complex takes the environment's
// locale, and a Russian one would write "6,00", which no SVG reader takes for a number.
std::string Num(double v) { return FixedChars(v, 2); }

size_t Characters(const std::string& utf8) {
  size_t n = 0;
  for (const char c : utf8)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
  return n;
}

// A linear map of [lo, hi] onto [a, b].
struct TScale {
  double Lo, Hi, A, B;
  double operator()(double v) const {
    // A may exceed B, which turns the axis over; a range of no width maps to the middle instead of
    // dividing by zero.
    return Hi == Lo ? (A + B) / 2 : A + (v - Lo) * (B - A) / (Hi - Lo);
  }
};

struct TBox {
  double X0, Y0, X1, Y1;
  bool Overlaps(const TBox& o) const { return X0 < o.X1 && o.X0 < X1 && Y0 < o.Y1 && o.Y0 < Y1; }
  bool Inside(const TBox& o) const { return X0 >= o.X0 && X1 <= o.X1 && Y0 >= o.Y0 && Y1 <= o.Y1; }
};

enum class TAnchor { Start, Middle, End };

const char* AnchorName(TAnchor anchor) {
  switch (anchor) {
    case TAnchor::Start:
      return "start";
    case TAnchor::Middle:
      return "middle";
    case TAnchor::End:
      return "end";
  }
  return "start";
}

TBox TextBox(double x, double y, const std::string& text, int size, TAnchor anchor) {
  const double w = static_cast<double>(Characters(text)) * kCharWidth * size;
  const double x0 = anchor == TAnchor::Middle ? x - w / 2 : anchor == TAnchor::End ? x - w : x;
  return {x0 - 1, y - 0.85 * size, x0 + w + 1, y + 0.3 * size};
}

struct TPlace {
  double X, Y;
  TAnchor Anchor;
};

// The texts of the picture: each keeps its box, and a movable text takes the first of its
// places that lies inside its area and clear of every box so far.
class TLayout {
 public:
  std::string Fixed(double x, double y, const std::string& text, int size, TAnchor anchor,
                    const std::string& attributes = "") {
    boxes_.push_back(TextBox(x, y, text, size, anchor));
    return Element(x, y, text, size, anchor, attributes);
  }
  void Reserve(const TBox& box) { boxes_.push_back(box); }
  // The first of the centres whose box of the given half sizes is free; false when none is.
  bool PlaceBox(const std::vector<TPlace>& centres, const TBox& area, double half, TPlace& chosen) {
    for (const TPlace& c : centres) {
      const TBox box{c.X - half, c.Y - half, c.X + half, c.Y + half};
      if (Free(box, area)) {
        boxes_.push_back(box);
        chosen = c;
        return true;
      }
    }
    return false;
  }
  // Empty when no place is free; unless near, any free place in the area will do at last.
  std::string Place(const std::vector<TPlace>& places, const TBox& area, const std::string& text,
                    int size, const std::string& attributes = "", bool near = false) {
    for (const TPlace& p : places) {
      const TBox box = TextBox(p.X, p.Y, text, size, p.Anchor);
      if (Free(box, area)) {
        boxes_.push_back(box);
        return Element(p.X, p.Y, text, size, p.Anchor, attributes);
      }
    }
    // Anywhere in the area, scanned from the places' first row outwards.
    if (places.empty() || near) return "";
    const double y0 = places.front().Y;
    for (double d = 0; d < area.Y1 - area.Y0; d += size * 0.6) {
      for (const double y : {y0 - d, y0 + d}) {
        for (double x = area.X0; x < area.X1; x += size) {
          const TBox box = TextBox(x, y, text, size, TAnchor::Start);
          if (Free(box, area)) {
            boxes_.push_back(box);
            return Element(x, y, text, size, TAnchor::Start, attributes);
          }
        }
      }
    }
    return "";
  }

 private:
  bool Free(const TBox& box, const TBox& area) const {
    if (!box.Inside(area)) return false;
    return std::none_of(boxes_.begin(), boxes_.end(),
                        [&](const TBox& b) { return b.Overlaps(box); });
  }
  static std::string Element(double x, double y, const std::string& text, int size, TAnchor anchor,
                             const std::string& attributes) {
    return "<text" + attributes + " x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" font-size=\"" +
           std::to_string(size) + "\" text-anchor=\"" + AnchorName(anchor) + "\">" + Escaped(text) +
           "</text>\n";
  }
  std::vector<TBox> boxes_;
};

// The places around a point, nearest first: on the preferred side (-1 above, +1 below), then on
// the other, straight over it and then shifted aside.
std::vector<TPlace> PlacesAround(double x, double y, double side, const std::string& text,
                                 int size) {
  const double w = static_cast<double>(Characters(text)) * kCharWidth * size;
  std::vector<TPlace> places;
  for (const double d : {7.0, 20.0, 34.0, 48.0, 62.0}) {
    for (const double s : {side, -side}) {
      const double ty = s < 0 ? y - d : y + d + 0.8 * size;
      for (const double dx : {0.0, -(w / 2 + 8), w / 2 + 8, -(w + 14), w + 14})
        places.push_back({x + dx, ty, TAnchor::Middle});
    }
  }
  return places;
}

std::string Line(double x1, double y1, double x2, double y2, const char* extra = "") {
  return "<line x1=\"" + Num(x1) + "\" y1=\"" + Num(y1) + "\" x2=\"" + Num(x2) + "\" y2=\"" +
         Num(y2) + "\" stroke=\"black\"" + extra + "/>\n";
}

std::string Frame(double top, double height) {
  return "<rect class=\"frame\" x=\"" + Num(kFrameInset) + "\" y=\"" + Num(top + kFrameInset) +
         "\" width=\"" + Num(kWidth - 2 * kFrameInset) + "\" height=\"" +
         Num(height - 2 * kFrameInset) +
         "\" fill=\"none\" stroke=\"#999\" stroke-width=\"0.8\"/>\n";
}

// The labels' area inside a panel's frame.
TBox Inner(double top, double height) {
  return {kFrameInset + 4, top + kFrameInset + 4, kWidth - kFrameInset - 4,
          top + height - kFrameInset - 4};
}

// An arrowhead at (x, y) pointing along (dx, dy).
std::string Arrowhead(double x, double y, double dx, double dy) {
  const double len = std::hypot(dx, dy);
  if (len == 0) return "";
  const double ux = dx / len, uy = dy / len;
  const double bx = x - 8 * ux, by = y - 8 * uy;
  return "<polygon fill=\"black\" points=\"" + Num(x) + "," + Num(y) + " " + Num(bx - 3 * uy) +
         "," + Num(by + 3 * ux) + " " + Num(bx + 3 * uy) + "," + Num(by - 3 * ux) + "\"/>\n";
}

// The shape's ordinate at x by its points, the ends held beyond them.
double ShapeY(const std::vector<TDiagramPoint>& shape, double x) {
  if (shape.empty()) return 0;
  if (x <= shape.front().X) return shape.front().Value;
  for (size_t i = 1; i < shape.size(); ++i) {
    if (x <= shape[i].X) {
      const TDiagramPoint& a = shape[i - 1];
      const TDiagramPoint& b = shape[i];
      return b.X == a.X ? b.Value : a.Value + (b.Value - a.Value) * (x - a.X) / (b.X - a.X);
    }
  }
  return shape.back().Value;
}

std::string ValueText(double value, int decimals) { return DiagramValueText(value, 1, decimals); }

void XTicks(std::string& out, TLayout& layout, const TScale& sx, int xDecimals, double yAxis,
            double yText) {
  // The numbers keep a gap between them, whatever their width.
  const int probeDecimals = xDecimals >= 0 ? xDecimals : 1;
  const double widest = static_cast<double>(std::max(ValueText(sx.Lo, probeDecimals).size(),
                                                     ValueText(sx.Hi, probeDecimals).size())) *
                        kCharWidth * 10;
  const double perUnit = (sx.B - sx.A) / (sx.Hi - sx.Lo);
  const double step = DiagramNiceStep(std::max((sx.Hi - sx.Lo) / 10, (widest + 14) / perUnit));
  const int decimals = xDecimals >= 0 ? xDecimals : (step < 1 ? 1 : 0);
  for (double x = std::ceil(sx.Lo / step - 1e-9) * step; x <= sx.Hi + step * 1e-9; x += step) {
    out += Line(sx(x), yAxis - 3, sx(x), yAxis + 3);
    out += layout.Fixed(sx(x), yText, ValueText(std::fabs(x) < step * 1e-9 ? 0 : x, decimals), 10,
                        TAnchor::Middle);
  }
}

std::string ShapePanel(const TDiagramSet& set, const TScale& sx, double top, TLayout& layout) {
  std::string out = Frame(top, kShapeHeight);
  const TBox area = Inner(top, kShapeHeight);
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
  int distributed = 0;
  bool concentrated = false;
  for (const TDiagramLoad& l : set.Loads) {
    if (l.Kind == TDiagramLoadKind::Uniform || l.Kind == TDiagramLoadKind::Triangular)
      ++distributed;
    else
      concentrated = true;
  }
  // Room above the arch for the loads, below it for the supports.
  const double loadRoom = (concentrated ? 54 : 0) + 30.0 * distributed;
  const double avail = std::max(kShapeHeight - 40 - loadRoom - 52, 60.0);
  const double perMetre =
      std::min((sx.B - sx.A) / (sx.Hi - sx.Lo), avail / std::max(yHi - yLo, 1e-9));
  const double base = top + kShapeHeight - 52;
  auto Y = [&](double y) { return base - (y - yLo) * perMetre; };
  auto X = [&](double x) { return sx(x); };
  const double perX = (sx.B - sx.A) / (sx.Hi - sx.Lo);
  out += layout.Fixed(kLeft, top + 24, "Ось арки", 14, TAnchor::Start);
  std::string path;
  for (const TDiagramPoint& p : set.Shape) path += Num(X(p.X)) + "," + Num(Y(p.Value)) + " ";
  out += "<polyline class=\"axis\" fill=\"none\" stroke=\"black\" stroke-width=\"2\" points=\"" +
         path + "\"/>\n";
  if (set.HasTie)
    out += Line(X(set.TieFrom.X), Y(set.TieFrom.Value), X(set.TieTo.X), Y(set.TieTo.Value),
                " stroke-width=\"1.5\" stroke-dasharray=\"6,3\"");

  // The supports, the hinges and the tie's ends, then their names.
  struct TName {
    std::string Text;
    double X, Y, Side;
  };
  std::vector<TName> names;
  for (const TDiagramMark& m : set.ShapeMarks) {
    const double x = X(m.X);
    const double y = Y(m.Y);
    switch (m.Kind) {
      case TDiagramMarkKind::FixedSupport:
      case TDiagramMarkKind::MovableSupport: {
        // Down the support's axis on the screen, which keeps the picture's two scales.
        const double w = m.Angle / 57.29578;
        double dx = std::sin(w) * perX, dy = std::cos(w) * perMetre;
        const double len = std::hypot(dx, dy);
        dx /= len;
        dy /= len;
        const double nx = dy, ny = -dx;
        auto P = [&](double along, double across) {
          return Num(x + along * dx + across * nx) + "," + Num(y + along * dy + across * ny);
        };
        out += "<polygon fill=\"white\" stroke=\"black\" points=\"" + P(0, 0) + " " + P(14, -8) +
               " " + P(14, 8) + "\"/>\n";
        auto Across = [&](double along, double half, const char* extra = "") {
          return Line(x + along * dx - half * nx, y + along * dy - half * ny,
                      x + along * dx + half * nx, y + along * dy + half * ny, extra);
        };
        out += Across(14, 12);
        if (m.Kind == TDiagramMarkKind::MovableSupport) {
          out += Across(18, 12);
          // The axis of the movable support, at its angle W.
          out += Line(x, y, x + 44 * dx, y + 44 * dy,
                      " stroke-width=\"0.8\" stroke-dasharray=\"4,3\"");
        }
        layout.Reserve({x - 13, y - 2, x + 13, y + 22});
        names.push_back({m.Name, x, y + 18, 1});
        break;
      }
      case TDiagramMarkKind::Hinge:
        out += "<circle cx=\"" + Num(x) + "\" cy=\"" + Num(y) +
               "\" r=\"4\" fill=\"white\" stroke=\"black\"/>\n";
        layout.Reserve({x - 5, y - 5, x + 5, y + 5});
        names.push_back({m.Name, x, y - 2, -1});
        break;
      case TDiagramMarkKind::TieEnd:
        out += "<circle cx=\"" + Num(x) + "\" cy=\"" + Num(y) + "\" r=\"2.5\" fill=\"black\"/>\n";
        layout.Reserve({x - 3, y - 3, x + 3, y + 3});
        names.push_back({m.Name, x, y + 4, 1});
        break;
      default:
        break;
    }
  }

  // The loads: forces as arrows onto the axis, moments as arcs round their point, distributed
  // loads as bands over their stretch with arrows down to the axis.
  int band = 0;
  for (const TDiagramLoad& l : set.Loads) {
    const double x = X(l.X);
    const double y = Y(ShapeY(set.Shape, l.X));
    switch (l.Kind) {
      case TDiagramLoadKind::Force: {
        const double tail = y - 40;
        out += Line(x, tail, x, y - 3, " stroke-width=\"1.5\"");
        out += l.Value >= 0 ? Arrowhead(x, y - 2, 0, 1) : Arrowhead(x, tail, 0, -1);
        names.push_back({l.Text, x, tail - 2, -1});
        break;
      }
      case TDiagramLoadKind::Moment: {
        const double r = 14;
        // Clockwise on the screen is clockwise on the arch: y runs down in both pictures.
        const bool clockwise = l.Value >= 0;
        const double x0 = clockwise ? x - r : x + r;
        const double x1 = clockwise ? x + r : x - r;
        out += "<path fill=\"none\" stroke=\"black\" stroke-width=\"1.3\" d=\"M" + Num(x0) + "," +
               Num(y) + " A" + Num(r) + "," + Num(r) + " 0 0 " + (clockwise ? "1 " : "0 ") +
               Num(x1) + "," + Num(y) + "\"/>\n";
        out += Arrowhead(x1, y + 3, 0, 1);
        names.push_back({l.Text, x, y - r - 2, -1});
        break;
      }
      case TDiagramLoadKind::Uniform:
      case TDiagramLoadKind::Triangular: {
        const double x2 = X(l.X2);
        const double bottom = Y(yHi) - 22 - 30.0 * band;
        ++band;
        const double h = 14;
        const bool uniform = l.Kind == TDiagramLoadKind::Uniform;
        out += "<polygon fill=\"#eee\" stroke=\"black\" stroke-width=\"0.8\" points=\"" + Num(x) +
               "," + Num(bottom) + " " + Num(x2) + "," + Num(bottom) + " " + Num(x2) + "," +
               Num(bottom - h) + " " + Num(x) + "," + Num(bottom - (uniform ? h : 0)) + "\"/>\n";
        layout.Reserve({std::min(x, x2), bottom - h, std::max(x, x2), bottom});
        const int arrows = std::max(2, static_cast<int>((x2 - x) / 22) + 1);
        for (int i = 0; i < arrows; ++i) {
          const double ax = x + (x2 - x) * i / (arrows - 1);
          const double metres = l.X + (l.X2 - l.X) * i / (arrows - 1);
          const double ay = Y(ShapeY(set.Shape, metres)) - 2;
          out += Line(ax, bottom, ax, ay, " stroke-width=\"0.6\"");
          out += l.Value >= 0 ? Arrowhead(ax, ay, 0, 1) : Arrowhead(ax, bottom, 0, -1);
        }
        names.push_back({l.Text, (x + x2) / 2, bottom - h - 2, -1});
        break;
      }
    }
  }
  for (const TName& n : names)
    out += layout.Place(PlacesAround(n.X, n.Y, n.Side, n.Text, 11), area, n.Text, 11);
  return out;
}

// Where the plot is positive, 0 or negative, by the sign of the value as drawn.
int SignOf(double v, double tolerance) { return v > tolerance ? 1 : (v < -tolerance ? -1 : 0); }

std::string PlotPanel(const TDiagramPlot& plot, const TDiagramSet& set, const TScale& sx,
                      double top, TLayout& layout) {
  std::string out = Frame(top, kPlotHeight);
  const TBox area = Inner(top, kPlotHeight);
  // Drawn values: on the stretched fibre's side positive values lie below the zero line.
  auto D = [&](double v) { return plot.PositiveDown ? -v : v; };
  double dLo = 0;
  double dHi = 0;
  for (const TDiagramPoint& p : plot.Points) {
    dLo = std::min(dLo, D(p.Value));
    dHi = std::max(dHi, D(p.Value));
  }
  if (dHi == dLo) dHi = dLo + 1;
  const double bottom = top + kPlotHeight - kPlotBottom;
  const TScale sv{dLo, dHi, bottom, top + kPlotTop};
  out += layout.Fixed(kLeft, top + 24, plot.Title, 14, TAnchor::Start);
  out += layout.Fixed(kLeft, top + 41, plot.SignRule, 11, TAnchor::Start);
  // The value axis with its numbers and unit.
  out += Line(kLeft - 10, sv(dLo), kLeft - 10, sv(dHi));
  out += layout.Fixed(kLeft - 14, top + 58, plot.ValueAxis, 11, TAnchor::End);
  const double step = DiagramNiceStep((dHi - dLo) / 5);
  const int decimals = plot.Decimals >= 0 ? plot.Decimals : (step < 1 ? 2 : 0);
  for (double d = std::ceil(dLo / step - 1e-9) * step; d <= dHi + step * 1e-9; d += step) {
    out += Line(kLeft - 13, sv(d), kLeft - 7, sv(d));
    const double v = std::fabs(d) < step * 1e-9 ? 0 : D(d);
    out += layout.Fixed(kLeft - 16, sv(d) + 4, ValueText(v, decimals), 10, TAnchor::End);
  }
  // The zero line is the abscissa of the plot.
  const double zero = sv(0);
  out += Line(sx.A, zero, sx.B, zero);
  XTicks(out, layout, sx, set.XDecimals, zero, bottom + 18);
  out += layout.Fixed(sx.B, bottom + 33, plot.XAxis, 11, TAnchor::End);

  // The drawn value at x; at a jump the value right of it.
  auto at = [&](double x) {
    const std::vector<TDiagramPoint>& p = plot.Points;
    for (size_t i = p.size(); i-- > 1;) {
      if (p[i - 1].X <= x && x <= p[i].X) {
        if (p[i].X == p[i - 1].X) return D(p[i].Value);
        return D(p[i - 1].Value +
                 (p[i].Value - p[i - 1].Value) * (x - p[i - 1].X) / (p[i].X - p[i - 1].X));
      }
    }
    return p.empty() ? 0.0 : D(p.front().Value);
  };
  // Hatching across the field at an even pitch, as the diagrams are drawn by hand, and the
  // ordinates of the report's sections over it.
  if (!plot.Points.empty()) {
    const double first = sx(plot.Points.front().X);
    const double last = sx(plot.Points.back().X);
    for (double px = first; px <= last + 1e-9; px += 6) {
      const double x = sx.Lo + (px - sx.A) * (sx.Hi - sx.Lo) / (sx.B - sx.A);
      out += Line(px, zero, px, sv(at(x)), " stroke-width=\"0.4\" stroke-opacity=\"0.6\"");
    }
  }
  for (const TDiagramMark& m : plot.Marks) {
    if (m.Kind != TDiagramMarkKind::TablePoint) continue;
    out += Line(sx(m.X), zero, sx(m.X), sv(D(m.Y)), " stroke-width=\"0.8\"");
    out += "<circle class=\"section\" cx=\"" + Num(sx(m.X)) + "\" cy=\"" + Num(sv(D(m.Y))) +
           "\" r=\"2\" fill=\"black\"/>\n";
  }
  std::string path;
  for (const TDiagramPoint& p : plot.Points) path += Num(sx(p.X)) + "," + Num(sv(D(p.Value))) + " ";
  out += "<polyline class=\"curve\" fill=\"none\" stroke=\"black\" stroke-width=\"2\" points=\"" +
         path + "\"/>\n";
  for (const TDiagramMark& m : plot.Marks) {
    if (m.Kind != TDiagramMarkKind::Critical) continue;
    out += Line(sx(m.X), sv(dLo), sx(m.X), sv(dHi), " stroke-dasharray=\"5,3\"");
    out += "<circle cx=\"" + Num(sx(m.X)) + "\" cy=\"" + Num(zero) +
           "\" r=\"4\" fill=\"white\" stroke=\"black\"/>\n";
    const double y = sv(dHi) + 12;
    out += layout.Place({{sx(m.X) + 6, y, TAnchor::Start},
                         {sx(m.X) - 6, y, TAnchor::End},
                         {sx(m.X) + 6, y + 16, TAnchor::Start},
                         {sx(m.X) - 6, y + 16, TAnchor::End}},
                        area, m.Name, 12, " class=\"critical\"");
  }
  // The labels keep to the right of the value axis and its numbers.
  const TBox labelArea{kLeft - 6, area.Y0, area.X1, area.Y1};
  for (const TDiagramLabel& l : plot.Labels) {
    const double d = D(l.Value);
    const std::string text = l.Name.empty() ? l.Text : l.Name + ": " + l.Text;
    out += layout.Place(PlacesAround(sx(l.X), sv(d), d >= 0 ? -1 : 1, text, 12), labelArea, text,
                        12, " class=\"label\" data-value=\"" + Escaped(l.Text) + "\"");
  }
  // The signs in the fields: one in each stretch of one sign, where the field is widest.
  if (plot.SignMarks && !plot.Points.empty()) {
    const double tolerance = (dHi - dLo) * 1e-6;
    const std::vector<TDiagramPoint>& p = plot.Points;
    for (size_t i = 0; i < p.size();) {
      const int sign = SignOf(D(p[i].Value), tolerance);
      size_t j = i + 1;
      while (j < p.size() && SignOf(D(p[j].Value), tolerance) == sign) ++j;
      if (sign != 0 && sx(p[j - 1].X) - sx(p[i].X) >= 24) {
        size_t widest = i;
        for (size_t k = i; k < j; ++k)
          if (std::fabs(p[k].Value) > std::fabs(p[widest].Value)) widest = k;
        // Kept off the stretch's ends, where the field narrows to nothing.
        const double x0 = sx(p[i].X) + 12, x1 = sx(p[j - 1].X) - 12;
        const double x = std::clamp(sx(p[widest].X), std::min(x0, x1), std::max(x0, x1));
        const double height = std::fabs(sv(D(p[widest].Value)) - zero);
        const double y = height >= 30 ? zero - sign * height / 2 : zero - sign * 12;
        const bool positive = plot.PositiveDown ? sign < 0 : sign > 0;
        // Clear of the sections' ordinates, so that the minus never reads as a plus.
        std::vector<TPlace> centres;
        for (const double dx : {0.0, -12.0, 12.0, -24.0, 24.0, -36.0, 36.0, -48.0, 48.0}) {
          const bool onOrdinate =
              std::any_of(plot.Marks.begin(), plot.Marks.end(), [&](const TDiagramMark& m) {
                return m.Kind == TDiagramMarkKind::TablePoint && std::fabs(sx(m.X) - (x + dx)) < 9;
              });
          if (!onOrdinate) centres.push_back({x + dx, y, TAnchor::Middle});
        }
        TPlace c{};
        if (layout.PlaceBox(centres, area, 8, c)) {
          out += "<g class=\"sign\" data-sign=\"" + std::string(positive ? "+" : "-") +
                 "\"><circle cx=\"" + Num(c.X) + "\" cy=\"" + Num(c.Y) +
                 "\" r=\"6.5\" fill=\"white\" stroke=\"black\"/>" +
                 Line(c.X - 4, c.Y, c.X + 4, c.Y, " stroke-width=\"1.3\"");
          if (positive) out += Line(c.X, c.Y - 4, c.X, c.Y + 4, " stroke-width=\"1.3\"");
          out += "</g>\n";
        }
      }
      i = j;
    }
  }
  return out;
}

}  // namespace

std::string DiagramSvgText(const TDiagramSet& set) {
  const TDiagramRange range = DiagramXRange(set);
  const TScale sx{range.Lo, range.Hi, kLeft, kWidth - kRight};
  const double shape = set.Shape.empty() ? 0 : kShapeHeight;
  const double height =
      kHeadHeight + shape + kPlotHeight * double(set.Plots.size()) + (set.Note.empty() ? 0 : 30);
  TLayout layout;
  std::string body;
  body += layout.Fixed(kWidth / 2, 30, set.Title, 16, TAnchor::Middle);
  double top = kHeadHeight;
  if (!set.Shape.empty()) {
    body += ShapePanel(set, sx, top, layout);
    top += kShapeHeight;
  }
  for (const TDiagramPlot& plot : set.Plots) {
    body += "<g class=\"plot\" id=\"plot-" + Escaped(plot.Key) + "\">\n" +
            PlotPanel(plot, set, sx, top, layout) + "</g>\n";
    top += kPlotHeight;
  }
  if (!set.Note.empty()) body += layout.Fixed(kLeft, top + 20, set.Note, 12, TAnchor::Start);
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
