// The diagrams of a computed task as data: the shape of the structure with its supports and
// hinges, and the plots of the results over one abscissa (the internal forces over the span,
// the stability equation over V). Built by each program from the solution that writes its
// report; drawn by the diagram window on the screen and by the SVG writer.
#pragma once
#include <string>
#include <vector>

struct TDiagramPoint {
  double X = 0;
  double Value = 0;
};

// Marks on the shape or on a plot's abscissa.
enum class TDiagramMarkKind {
  FixedSupport,    // a hinged support that takes both components (A)
  MovableSupport,  // a movable hinged support (B of a tie arch)
  Hinge,           // the key hinge C
  TieEnd,          // an end of the tie
  TablePoint,      // a point of a table the report prints
  Critical,        // the critical value (VCR)
};

struct TDiagramMark {
  TDiagramMarkKind Kind = TDiagramMarkKind::Hinge;
  double X = 0;
  double Y = 0;      // the ordinate on the shape, or the plotted value on a plot
  std::string Name;  // "A", "C", "VCR=3.1416"
};

// A value written beside the plot: an extreme, or the value at a key point.
struct TDiagramLabel {
  double X = 0;
  double Value = 0;
  std::string Text;  // as the report prints the value, without the padding
  std::string Name;  // empty for an extreme; the point's name ("C") for a key point
};

struct TDiagramPlot {
  std::string Key;        // the letter that picks it: "M", "Q", "N"; "D" for det R(V)
  std::string Title;      // "Эпюра изгибающих моментов M"
  std::string XAxis;      // "x, м"
  std::string ValueAxis;  // "M, кН*м"
  std::string SignRule;   // the sign convention, as the instruction states it
  // In ascending X; two points at one X are a jump (the values just left and just right).
  std::vector<TDiagramPoint> Points;
  std::vector<TDiagramLabel> Labels;
  std::vector<TDiagramMark> Marks;
};

struct TDiagramSet {
  std::string Title;  // the window's and the SVG file's title
  // The axis of the structure in its own coordinates (x right, y up); empty when there is none.
  std::vector<TDiagramPoint> Shape;
  std::vector<TDiagramMark> ShapeMarks;
  bool HasTie = false;
  TDiagramPoint TieFrom, TieTo;  // X and Value hold x and y
  std::vector<TDiagramPlot> Plots;
  std::string Note;  // a line of its own under the plots ("решения нет"), or empty

  bool Empty() const { return Plots.empty(); }
  // The plot picked by its key, nullptr when there is none.
  const TDiagramPlot* Find(const std::string& key) const;
};

// The labels of the largest and the smallest value of the points (the first of equal ones),
// formatted as w:d and trimmed; one label when both are the same point or value.
std::vector<TDiagramLabel> ExtremeLabels(const std::vector<TDiagramPoint>& points, int width,
                                         int decimals);

// A value as w:d without the leading blanks.
std::string DiagramValueText(double value, int width, int decimals);
