// The arch axis: the five shapes through the left support hinge (0, 0), the crown (XV, FC) and
// the right support hinge (L, YB); ordinates, slope angles and the abscissas of the tie ends.
#pragma once
#include "common/real.h"

// The refusal of a sinusoid that cannot reach its right support (|YB| not below FC); the
// load-count window shows it too, before any load is typed.
extern const char kSinusoidSupport[];

class TArchAxis {
 public:
  // IND 1 parabola, 2 circle, 3 ellipse, 4 sinusoid, 5 catenary. Finds the shape constants
  // (the circle and the catenary by iteration) and the crown; throws TArchRefusal when the
  // values define no axis of that shape.
  TArchAxis(int ind, Real L, Real F, Real YB, bool oneLevel);

  // Ordinate y(x) and slope angle phi(x) of the tangent with the horizontal, by the formulas of
  // the shape (the ordinate is needed for the circle's slope).
  Real Y(double x) const;
  Real Phi(double x, double y) const;
  // A section's ordinate and slope: the ellipse's ends take fixed values.
  void AtSection(double x, Real& y, Real& phi) const;

  // Abscissas where the axis reaches YD on its rising side and YK on its falling side.
  Real TieLeft(double YD) const;
  Real TieRight(double YK) const;

  int IND;
  Real L, F, YB;
  bool OneLevel;
  Real XV = 0;         // crown abscissa (for the ellipse also the horizontal semi-axis)
  Real A = 0;          // parabola
  Real R = 0, YO = 0;  // circle: radius and centre ordinate (the centre abscissa is XV)
  Real K = 0;          // sinusoid: wave number; catenary: parameter
  int Iterations = 0;  // iterations the circle or catenary needed
};

// The bound of the circle's and the catenary's iterations.
inline constexpr int kArchMaxIterations = 100000;
