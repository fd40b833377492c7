#include "stability/stability_functions.h"

#include <cmath>

TStabilityTrig StabilityTrig(double v) {
  if (v >= 0) {
    return {std::sin(v), std::sin(v) / std::cos(v), std::sin(v / 2) / std::cos(v / 2)};
  }
  // sh and th of a stretched bar; the library forms stay finite where e^-v alone would not.
  return {std::sinh(v), std::tanh(v), std::tanh(v / 2)};
}

// A Real never equals -0.02 exactly (0.02 needs more than 40 bits), so "v < -0.02" and
// "v < 0 with abs(v) >= 0.02" pick the same bars: the sign factor and the hyperbolic formulas
// always go together.
double StabilitySign(double v) { return v < -kSmallParameter ? -1.0 : 1.0; }

TClampedHingedFunctions ClampedHingedFunctions(double v, const TStabilityTrig& trig) {
  if (std::fabs(v) < kSmallParameter) return {1.0, 1.0};
  const Real phi1 = RoundReal(v * v * trig.T / (3 * (trig.T - v)));
  const Real eta1 = RoundReal(phi1 * v / trig.T);
  return {phi1, eta1};
}

TClampedClampedFunctions ClampedClampedFunctions(double v, const TStabilityTrig& trig) {
  if (std::fabs(v) < kSmallParameter) return {1.0, 1.0, 1.0, 1.0};
  const double d = trig.T2 - v / 2;
  return {RoundReal(v * (1 - v / trig.T) / (8 * d)), RoundReal(v * (v / trig.S - 1) / (4 * d)),
          RoundReal(v * v * trig.T2 / (12 * d)), RoundReal(v * v * v / (24 * d))};
}
