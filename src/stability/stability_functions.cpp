#include "stability/stability_functions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "stability/stability_task.h"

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

namespace {

// The k-th positive root of tan x = x, in (k*pi, k*pi + pi/2).
double TanRoot(int k) {
  double low = k * std::numbers::pi;
  double high = low + std::numbers::pi / 2;
  for (int i = 0; i < 200 && high - low > 0; ++i) {
    const double middle = (low + high) / 2;
    // sin x - x cos x is positive from k*pi on for odd k, negative for even k.
    const double f = std::sin(middle) - middle * std::cos(middle);
    if ((f > 0) == (k % 2 == 1)) {
      low = middle;
    } else {
      high = middle;
    }
  }
  return (low + high) / 2;
}

}  // namespace

std::vector<TElementPole> ElementPoles(int type, double length, double vmax) {
  constexpr double pi = std::numbers::pi;
  std::vector<TElementPole> poles;
  switch (type) {
    case kClampedClamped:
      // Clamped at both ends: symmetric modes at v = 2k*pi (the rotations opposite), skew ones
      // at v = 2x, tan x = x (both rotations and the sway together).
      for (int k = 1; 2 * k * pi < vmax; ++k) poles.push_back({2 * k * pi, 3, {1, 0, -1}});
      for (int k = 1; 2 * TanRoot(k) < vmax; ++k) {
        poles.push_back({2 * TanRoot(k), 3, {1, -2 / length, 1}});
      }
      break;
    case kClampedHinged:
      // Clamped and hinged: tan v = v, the rotation together with the sway.
      for (int k = 1; TanRoot(k) < vmax; ++k) poles.push_back({TanRoot(k), 2, {1, -1 / length, 0}});
      break;
    case kClampedFree:
      // The cantilever: v = (2k - 1)*pi/2.
      for (int k = 1; (2 * k - 1) * pi / 2 < vmax; ++k) {
        poles.push_back({(2 * k - 1) * pi / 2, 1, {1, 0, 0}});
      }
      break;
    default:
      break;
  }
  std::sort(poles.begin(), poles.end(),
            [](const TElementPole& a, const TElementPole& b) { return a.V < b.V; });
  return poles;
}
