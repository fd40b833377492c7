#include "arch/arch_axis.h"

#include <cmath>

#include "arch/arch_refusal.h"
#include "common/numtext.h"

namespace {

constexpr double kPi = 3.141593;
constexpr double kHalfPi = 1.570796;
constexpr double kRightAngle = 1.5708;  // slope of a vertical tangent
constexpr double kTolerance = 0.000001;
constexpr double kEllipseEnd = 0.005;  // the ellipse's ends lie within this of the supports

const char kCircleFailed[] = "\r\x03Радиус круговой оси не найден:\r\x03итерации не сходятся";
const char kCatenaryFailed[] = "\r\x03Параметр цепной линии не найден:\r\x03итерации не сходятся";
const char kSinusoidTie[] =
    "\r\x03Синусоидальная ось не определена:\r\x03ордината конца затяжки %s должна быть\r\x03"
    "меньше стрелы подъема FC";
const char kTieOffAxis[] = "\r\x03Ось арки не достигает ординаты\r\x03конца затяжки %s";
const char kVerticalTangent[] =
    "\r\x03В сечении X = %s касательная к оси\r\x03эллипса вертикальна: расчет невозможен";

Real Rd(double x) { return RoundReal(x); }

// The square root of a radicand that may come out a rounding error below zero where the axis
// just reaches the ordinate; a radicand clearly below zero means it does not reach it.
double RootOnAxis(double radicand, double scale, const char* end) {
  if (radicand < 0) {
    if (radicand < -1e-9 * scale) throw TArchRefusal(kTieOffAxis, {end});
    return 0;
  }
  return std::sqrt(radicand);
}

// arcsin u as the program computes it, arctan(u / sqrt(1 - u^2)); |u| < 1.
double ArcSin(double u) { return std::atan(u / std::sqrt(1 - u * u)); }

// The crown is the highest point of every shape, and the catenary's formula knows one level
// only: otherwise the axis would miss the right support hinge.
const char kSupportAboveCrown[] =
    "\r\x03Ордината правой опоры YB выше вершины арки:\r\x03ось не проходит через опору B";
const char kCatenaryLevels[] =
    "\r\x03Цепная линия с опорами на разных уровнях\r\x03не рассчитывается: ось не проходит через "
    "опору B";

}  // namespace

const char kSinusoidSupport[] =
    "\r\x03Синусоидальная ось не определена:\r\x03ордината правой опоры YB должна быть\r\x03"
    "по модулю меньше стрелы подъема FC";

TArchAxis::TArchAxis(int ind, Real L_, Real F_, Real YB_, bool oneLevel)
    : IND(ind), L(L_), F(F_), YB(YB_), OneLevel(oneLevel) {
  if (IND == 5 && YB != 0) throw TArchRefusal(kCatenaryLevels);
  if (IND != 4 && YB > F) throw TArchRefusal(kSupportAboveCrown);
  switch (IND) {
    case 1:
      A = Rd(2 * F * (std::sqrt(std::fabs(1 - YB / F)) + 1) / L);
      XV = Rd(2 * F / A);
      break;
    case 2: {
      // The circle through A, the crown and B: a fixed-point iteration for the radius.
      const Real c = Rd(YB / L);
      const Real g = Rd(2 * F - YB);
      R = 0;
      for (Iterations = 1;; ++Iterations) {
        if (Iterations > kArchMaxIterations) throw TArchRefusal(kCircleFailed);
        const Real previous = R;
        const double next = (4 * c * c * previous * previous + c * c * g * g + 2 * F * F +
                             2 * (F - YB) * (F - YB) + L * L) /
                            (4 * g * (1 + c * c));
        if (!std::isfinite(next) || std::fabs(next) > MaxReal()) throw TArchRefusal(kCircleFailed);
        R = Rd(next);
        if (R != 0 && std::fabs((R - previous) / R) < kTolerance) break;
      }
      YO = Rd(F - R);
      const double q = 2 * R / F - 1;
      if (q < 0) throw TArchRefusal(kCircleFailed);  // a circle lower than its rise
      XV = Rd(F * std::sqrt(q));
      break;
    }
    case 3:
      XV = Rd(L / (std::sqrt(std::fabs(1 - (YB / F) * (YB / F))) + 1));
      break;
    case 4: {
      const Real s = Rd(YB / F);
      // The sine wave meets the ordinate YB at the right support only when |YB| < FC.
      if (std::fabs(s) >= 1) throw TArchRefusal(kSinusoidSupport);
      K = Rd((kPi - std::atan(s / std::sqrt(1 - s * s))) / L);
      XV = Rd(kHalfPi / K);
      break;
    }
    case 5: {
      // Newton's method for cosh K - 1 = 2 F K / L, the catenary through both supports. It
      // starts right of the root and descends to it; for a large K the step is evaluated with
      // numerator and denominator divided by exp(K), which is the same quotient without overflow.
      K = Rd(4 * F / L);
      for (Iterations = 1;; ++Iterations) {
        if (Iterations > kArchMaxIterations) throw TArchRefusal(kCatenaryFailed);
        const Real previous = K;
        double f, df;
        if (previous < 700) {
          const double e = std::exp(previous);
          f = (e + 1 / e) / 2 - 2 * F * previous / L - 1;
          df = (e - 1 / e) / 2 - 2 * F / L;
        } else {
          const double u = std::exp(-previous);
          f = (1 + u * u) / 2 - (2 * F * previous / L + 1) * u;
          df = (1 - u * u) / 2 - 2 * F / L * u;
        }
        const double next = previous - f / df;
        if (df == 0 || !std::isfinite(next) || std::fabs(next) > MaxReal()) {
          throw TArchRefusal(kCatenaryFailed);
        }
        K = Rd(next);
        if (previous == 0 || K <= 0) throw TArchRefusal(kCatenaryFailed);
        if (std::fabs((K - previous) / previous) < kTolerance) break;
      }
      XV = Rd(L / 2);
      break;
    }
  }
}

Real TArchAxis::Y(double x) const {
  switch (IND) {
    case 1:
      return Rd(A * x * (1 - A * x / (4 * F)));
    case 2:
      return Rd(YO + std::sqrt(std::fabs(R * R - (x - XV) * (x - XV))));
    case 3:
      return Rd(F * std::sqrt(x * std::fabs(2 - x / XV) / XV));
    case 4:
      return Rd(F * std::sin(K * x));
    case 5: {
      const double e = std::exp(K * (2 * x / L - 1));
      return Rd(F + (L / 2) * (1 - (e + 1 / e) / 2) / K);
    }
  }
  return 0;
}

Real TArchAxis::Phi(double x, double y) const {
  switch (IND) {
    case 1:
      return Rd(std::atan(A * (1 - A * x / (2 * F))));
    case 2:
      if (std::fabs(y - YO) <= 0.00001) return x <= XV ? kRightAngle : -kRightAngle;
      return Rd(std::atan((XV - x) / (y - YO)));
    case 3: {
      const double root = std::sqrt(x * std::fabs(2 * XV - x));
      // Only the ends of the horizontal semi-axis have a vertical tangent; the supports' end
      // rule covers them unless a section lies there with the supports at different levels.
      if (root == 0) throw TArchRefusal(kVerticalTangent, {FormatReal(x, 0, 3)});
      return Rd(std::atan(F * (1 - x / XV) / root));
    }
    case 4:
      return Rd(std::atan(K * F * std::cos(K * x)));
    case 5: {
      const double e = std::exp(K * (2 * x / L - 1));
      return Rd(-std::atan((e - 1 / e) / 2));
    }
  }
  return 0;
}

void TArchAxis::AtSection(double x, Real& y, Real& phi) const {
  if (IND == 3 && (x <= kEllipseEnd || x >= L - kEllipseEnd)) {
    if (x < kEllipseEnd) {
      y = 0;
      phi = kRightAngle;
      return;
    }
    if (OneLevel) {
      y = 0;
      phi = -kRightAngle;
      return;
    }
  }
  y = Y(x);
  phi = Phi(x, y);
}

Real TArchAxis::TieLeft(double YD) const {
  switch (IND) {
    case 1:
      return Rd(2 * F * (1 - RootOnAxis(1 - YD / F, 1, "YD")) / A);
    case 2:
      return Rd(XV - RootOnAxis(R * R - (YD - YO) * (YD - YO), R * R, "YD"));
    case 3:
      return Rd(XV * (1 - RootOnAxis(1 - (YD / F) * (YD / F), 1, "YD")));
    case 4: {
      const double u = YD / F;
      if (std::fabs(u) >= 1) throw TArchRefusal(kSinusoidTie, {"YD"});
      return Rd(ArcSin(u) / K);
    }
    case 5: {
      const Real t = Rd(2 * (F - YD) * K / L + 1);
      return Rd((L / 2) * (std::log(t - RootOnAxis(t * t - 1, t * t, "YD")) / K + 1));
    }
  }
  return 0;
}

Real TArchAxis::TieRight(double YK) const {
  switch (IND) {
    case 1:
      return Rd(2 * F * (RootOnAxis(1 - YK / F, 1, "YK") + 1) / A);
    case 2:
      return Rd(XV + RootOnAxis(R * R - (YK - YO) * (YK - YO), R * R, "YK"));
    case 3:
      return Rd(XV * (RootOnAxis(1 - (YK / F) * (YK / F), 1, "YK") + 1));
    case 4: {
      const double u = YK / F;
      if (std::fabs(u) >= 1) throw TArchRefusal(kSinusoidTie, {"YK"});
      return Rd((kPi - ArcSin(u)) / K);
    }
    case 5: {
      const Real t = Rd(2 * (F - YK) * K / L + 1);
      return Rd((L / 2) * (std::log(t + RootOnAxis(t * t - 1, t * t, "YK")) / K + 1));
    }
  }
  return 0;
}
