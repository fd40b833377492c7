// The result tables against the plain statics of the three-hinged arch, worked out here from
// the free body of the left part: reactions from the equilibrium of the whole arch and the
// moment condition at the key hinge, then at each section the resultant of everything left of
// it, resolved along the section's normal and tangent. Nothing of the program's formulas is
// used; only the axis (the sections' ordinates and slopes, the tie ends) is taken from it.
#include <gtest/gtest.h>

#include <cmath>

#include "arch/arch_solution.h"
#include "arch_test_tasks.h"

namespace arch_test {
namespace {

constexpr double kPi = 3.14159265358979323846;

// A force (Fx, Fy) through a point, or a couple (clockwise positive).
struct TAction {
  double Fx = 0, Fy = 0, Px = 0, Py = 0, Couple = 0;
};

// Clockwise moment of an action about (x, y).
double ClockwiseMoment(const TAction& a, double x, double y) {
  return -((a.Px - x) * a.Fy - (a.Py - y) * a.Fx) + a.Couple;
}

// The loads (downward forces, clockwise couples) acting on the part of the arch left of the
// cut at x; side -1 cuts just left of x, +1 just right.
std::vector<TAction> LoadsLeftOf(const TTaskSpec& sample, double x, int side) {
  const double eps = 1e-9 * side;
  const double cut = x + eps;
  std::vector<TAction> loads;
  for (const auto& f : sample.Forces) {
    if (f[1] < cut) loads.push_back({0, -f[0], f[1], 0, 0});
  }
  for (const auto& m : sample.Moments) {
    if (m[1] < cut) loads.push_back({0, 0, 0, 0, m[0]});
  }
  for (const auto& q : sample.Uniform) {
    const double end = std::min(q[2], cut);
    if (end > q[1]) loads.push_back({0, -q[0] * (end - q[1]), (q[1] + end) / 2, 0, 0});
  }
  for (const auto& q : sample.Triangular) {
    // Intensity grows from 0 at start to q at end: the part from start to c is a triangle.
    const double c = std::min(q[2], cut);
    if (c > q[1]) {
      const double resultant = q[0] * (c - q[1]) * (c - q[1]) / (2 * (q[2] - q[1]));
      loads.push_back({0, -resultant, q[1] + 2 * (c - q[1]) / 3, 0, 0});
    }
  }
  return loads;
}

// Solves the small linear system a x = b by Gaussian elimination with pivoting.
std::vector<double> SolveLinear(std::vector<std::vector<double>> a, std::vector<double> b) {
  const size_t n = b.size();
  for (size_t c = 0; c < n; ++c) {
    size_t pivot = c;
    for (size_t r = c + 1; r < n; ++r) {
      if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
    }
    std::swap(a[c], a[pivot]);
    std::swap(b[c], b[pivot]);
    for (size_t r = 0; r < n; ++r) {
      if (r == c) continue;
      const double k = a[r][c] / a[c][c];
      for (size_t j = c; j < n; ++j) a[r][j] -= k * a[c][j];
      b[r] -= k * b[c];
    }
  }
  for (size_t c = 0; c < n; ++c) b[c] /= a[c][c];
  return b;
}

struct TFreeBody {
  // Unknowns: the reaction at A (VA up, HA to the right), the reaction at B, the tie force.
  double VA = 0, HA = 0, RBx = 0, RBy = 0, NZ = 0;
  double XD = 0, YD = 0, XK = 0, YK = 0;  // the tie's line (with a tie)
  bool Tie = false;
};

// The tie pulls the part it is fastened to: on the left part NZ along the tie to the right.
TAction TieOnLeftPart(const TFreeBody& b, double nz) {
  const double length = std::hypot(b.XK - b.XD, b.YK - b.YD);
  return {nz * (b.XK - b.XD) / length, nz * (b.YK - b.YD) / length, b.XD, b.YD, 0};
}

bool TieCut(const TFreeBody& b, double x, int side) {
  const double cut = x + 1e-9 * side;
  return b.Tie && b.XD < cut && cut < b.XK;
}

TFreeBody Reactions(const TTaskSpec& sample, const TArchTask& task, const TArchSolution& s) {
  const TArchValues& v = task.Values;
  TFreeBody b;
  b.Tie = task.HasTie();
  b.XD = s.XD;
  b.YD = v.YD;
  b.XK = s.XK;
  b.YK = v.YK;
  double YC = 0;
  for (const TArchRow& row : s.Rows) {
    if (std::fabs(row.X - v.XC) < 1e-9) YC = row.Y;
  }
  const std::vector<TAction> all = LoadsLeftOf(sample, 1e9, -1);
  const std::vector<TAction> leftOfC = LoadsLeftOf(sample, v.XC, -1);
  double loadX = 0, loadY = 0, loadMomentA = 0, loadMomentC = 0;
  for (const TAction& a : all) {
    loadX += a.Fx;
    loadY += a.Fy;
    loadMomentA += ClockwiseMoment(a, 0, 0);
  }
  for (const TAction& a : leftOfC) loadMomentC += ClockwiseMoment(a, v.XC, YC);
  // Unit actions of the unknowns, and the four equations: sum X, sum Y and moments about A for
  // the whole arch (the tie is internal to it), moments about C for the left part.
  const double w = v.W * kPi / 180;
  const TAction unitVA{0, 1, 0, 0, 0}, unitHA{1, 0, 0, 0, 0};
  // Without a tie B is a fixed hinge (two components); with a tie a rod along its axis.
  const TAction unitB1 =
      b.Tie ? TAction{-std::sin(w), std::cos(w), v.L, v.YB, 0} : TAction{1, 0, v.L, v.YB, 0};
  const TAction unitB2{0, 1, v.L, v.YB, 0};
  const TAction unitTie = b.Tie ? TieOnLeftPart(b, 1) : TAction{};
  std::vector<std::vector<double>> a;
  std::vector<double> rhs;
  if (b.Tie) {
    // Unknowns VA, HA, RB, NZ.
    a = {{0, 1, unitB1.Fx, 0},
         {1, 0, unitB1.Fy, 0},
         {ClockwiseMoment(unitVA, 0, 0), ClockwiseMoment(unitHA, 0, 0),
          ClockwiseMoment(unitB1, 0, 0), 0},
         {ClockwiseMoment(unitVA, v.XC, YC), ClockwiseMoment(unitHA, v.XC, YC), 0,
          ClockwiseMoment(unitTie, v.XC, YC)}};
    rhs = {-loadX, -loadY, -loadMomentA, -loadMomentC};
    const std::vector<double> x = SolveLinear(a, rhs);
    b.VA = x[0];
    b.HA = x[1];
    b.RBx = x[2] * unitB1.Fx;
    b.RBy = x[2] * unitB1.Fy;
    b.NZ = x[3];
  } else {
    // Unknowns VA, HA, HB, VB.
    a = {{0, 1, 1, 0},
         {1, 0, 0, 1},
         {ClockwiseMoment(unitVA, 0, 0), ClockwiseMoment(unitHA, 0, 0),
          ClockwiseMoment(unitB1, 0, 0), ClockwiseMoment(unitB2, 0, 0)},
         {ClockwiseMoment(unitVA, v.XC, YC), ClockwiseMoment(unitHA, v.XC, YC), 0, 0}};
    rhs = {-loadX, -loadY, -loadMomentA, -loadMomentC};
    const std::vector<double> x = SolveLinear(a, rhs);
    b.VA = x[0];
    b.HA = x[1];
    b.RBx = x[2];
    b.RBy = x[3];
  }
  return b;
}

// Bending moment (tension below the axis positive), shear and axial force (compression
// negative) at (x, y) with slope phi, from the left part.
TArchRow SectionForces(const TTaskSpec& sample, const TFreeBody& b, double x, double y, double phi,
                       int side) {
  std::vector<TAction> left = LoadsLeftOf(sample, x, side);
  left.push_back({b.HA, b.VA, 0, 0, 0});
  if (TieCut(b, x, side)) left.push_back(TieOnLeftPart(b, b.NZ));
  double fx = 0, fy = 0, m = 0;
  for (const TAction& a : left) {
    fx += a.Fx;
    fy += a.Fy;
    m += ClockwiseMoment(a, x, y);
  }
  TArchRow row;
  row.X = x;
  row.Y = y;
  row.T = phi;
  row.M = m;
  row.Q = fy * std::cos(phi) - fx * std::sin(phi);
  row.N = -(fx * std::cos(phi) + fy * std::sin(phi));
  return row;
}

class ArchFreeBody : public ::testing::TestWithParam<std::string> {};

TEST_P(ArchFreeBody, TableAgreesWithTheStaticsOfTheLeftPart) {
  const TTaskSpec& sample = GoldenTask(GetParam());
  TArchTask task;
  ASSERT_TRUE(EnterTask(sample, task));
  const TArchSolution s = SolveArch(task);
  const TFreeBody b = Reactions(sample, task, s);
  double scale = 1;
  for (const TArchRow& row : s.Rows) {
    scale = std::max({scale, std::fabs(row.M), std::fabs(row.Q), std::fabs(row.N)});
  }
  const double tolerance = 1e-7 * scale;
  EXPECT_NEAR(s.VA, b.VA, tolerance);
  if (task.HasTie()) {
    EXPECT_NEAR(s.HA, b.HA, tolerance);
    EXPECT_NEAR(s.NZ, b.NZ, tolerance);
    EXPECT_NEAR(s.RB, std::hypot(b.RBx, b.RBy) * (b.RBy < 0 ? -1 : 1), tolerance);
  } else {
    EXPECT_NEAR(s.H, b.HA, tolerance);
    EXPECT_NEAR(s.VB, b.RBy, tolerance);
  }
  // A pair of rows holds the forces just left and just right of its point; a single row those
  // just right of the left support and just left of every other section.
  for (size_t i = 0; i < s.Rows.size(); ++i) {
    const TArchRow& row = s.Rows[i];
    const bool second = i > 0 && s.Rows[i - 1].X == row.X;
    const bool first = i + 1 < s.Rows.size() && s.Rows[i + 1].X == row.X;
    const int side = second || (!first && row.X == 0) ? +1 : -1;
    const TArchRow expected = SectionForces(sample, b, row.X, row.Y, row.T, side);
    // Where the tie is fastened, the axis passes the tie's end only as closely as the shape's
    // constants (3.141593 for the sinusoid) let it: the tie's lever there is that gap.
    double gap = 0;
    if (b.Tie && row.X == b.XD) gap = std::fabs(row.Y - b.YD);
    if (b.Tie && row.X == b.XK) gap = std::fabs(row.Y - b.YK);
    EXPECT_NEAR(row.M, expected.M, tolerance + 2 * std::fabs(b.NZ) * gap)
        << sample.Name << " row " << i + 1;
    EXPECT_NEAR(row.Q, expected.Q, tolerance) << sample.Name << " row " << i + 1;
    EXPECT_NEAR(row.N, expected.N, tolerance) << sample.Name << " row " << i + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Tasks, ArchFreeBody,
                         ::testing::Values("example", "circle_levels", "ellipse_tie",
                                           "sinusoid_raised_tie", "catenary_all_loads"),
                         [](const auto& paramInfo) { return paramInfo.param; });

}  // namespace
}  // namespace arch_test
