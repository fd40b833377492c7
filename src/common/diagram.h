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
  // A movable support: the angle of its axis from the vertical in degrees, positive where the
  // axis runs down to the right.
  double Angle = 0;
};

// A load of the task drawn on the shape: forces and distributed loads positive downwards,
// moments positive clockwise.
enum class TDiagramLoadKind { Force, Moment, Uniform, Triangular };

struct TDiagramLoad {
  TDiagramLoadKind Kind = TDiagramLoadKind::Force;
  double X = 0;      // the point, or the start of a distributed load
  double X2 = 0;     // the end of a distributed load (a triangular one is greatest there)
  double Value = 0;  // force, moment or intensity
  std::string Text;  // "F1=10.00", as the report's input echo prints the value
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
  // Drawn on the side of the stretched fibre: positive values below the zero line, and no signs
  // in the fields. Otherwise positive values above, with the fields marked by their signs.
  bool PositiveDown = false;
  bool SignMarks = false;
  int Decimals = -1;  // of the labels and the value axis, as the report prints it; -1: by range
  std::vector<TDiagramLabel> Labels;
  std::vector<TDiagramMark> Marks;
};

struct TDiagramSet {
  std::string Title;  // the window's and the SVG file's title
  // The axis of the structure in its own coordinates (x right, y up); empty when there is none.
  std::vector<TDiagramPoint> Shape;
  std::vector<TDiagramMark> ShapeMarks;
  std::vector<TDiagramLoad> Loads;
  bool HasTie = false;
  TDiagramPoint TieFrom, TieTo;  // X and Value hold x and y
  std::vector<TDiagramPlot> Plots;
  std::string Note;    // a line of its own under the plots ("решения нет"), or empty
  int XDecimals = -1;  // of the abscissa's numbers, as the report prints it; -1: by the step

  bool Empty() const { return Plots.empty(); }
  // The plot picked by its key, nullptr when there is none.
  const TDiagramPlot* Find(const std::string& key) const;
};

// The labels of the largest and the smallest value of the points (the first of equal ones),
// formatted as w:d and trimmed; one label when both are the same point or value.
std::vector<TDiagramLabel> ExtremeLabels(const std::vector<TDiagramPoint>& points, int width,
                                         int decimals);

// A value as w:d without the leading blanks. From 1e9 on, where the digits before the point
// alone would run over the axis and the other labels (det R(V) of a large frame), in the
// exponent form of at most 9 characters: 3.089E+66.
inline constexpr double kDiagramExponentFrom = 1e9;
std::string DiagramValueText(double value, int width, int decimals);

// The abscissas of everything drawn: the shape, its marks and loads, the plots' points; at
// least a unit wide.
struct TDiagramRange {
  double Lo = 0, Hi = 1;
};
TDiagramRange DiagramXRange(const TDiagramSet& set);

// A step of 1, 2 or 5 times a power of ten, at least minStep (1 for a step not above 0).
double DiagramNiceStep(double minStep);
