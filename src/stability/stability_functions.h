// The stability functions of the displacement method: the reactions of a compressed (or
// stretched) bar as functions of its parameter v = L*sqrt(N/EI).
#pragma once
#include <vector>

#include "common/real.h"

// Below this abs(v) every stability function is exactly 1; below its negative a bar counts as
// stretched for the sign factor.
inline constexpr double kSmallParameter = 0.02;

// The trigonometric values of v (the hyperbolic ones for v < 0, a stretched bar).
struct TStabilityTrig {
  double S;   // sin v, or sh v
  double T;   // tan v, or th v
  double T2;  // tan(v/2), or th(v/2)
};
TStabilityTrig StabilityTrig(double v);

// -1 for a stretched bar (v below -0.02), +1 otherwise. The hyperbolic formulas give the negatives
// of phi1, eta1, phi4 and eta2 for tension; the factor restores their signs in the stiffness.
double StabilitySign(double v);

// The functions of a bar hinged at one end (type 2): phi1 and eta1, each rounded to Real.
struct TClampedHingedFunctions {
  Real Phi1;
  Real Eta1;
};
TClampedHingedFunctions ClampedHingedFunctions(double v, const TStabilityTrig& trig);

// The functions of a bar clamped at both ends (type 1): phi2, phi3, phi4, eta2, rounded to Real.
struct TClampedClampedFunctions {
  Real Phi2;
  Real Phi3;
  Real Phi4;
  Real Eta2;
};
TClampedClampedFunctions ClampedClampedFunctions(double v, const TStabilityTrig& trig);

// A pole of an element's stiffness below some v: where a bar with its end components held
// buckles by itself. Its residue is a multiple of d*d^T, d = Direction over the element's
// components in the order of its rows of [A].
struct TElementPole {
  double V;
  int Size;
  double Direction[3];
};
// The poles of an element of the given type and length at v below vmax, in increasing order.
// Types 4 and 5 have none: their reaction is a polynomial in v.
std::vector<TElementPole> ElementPoles(int type, double length, double vmax);
