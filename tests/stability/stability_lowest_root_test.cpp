// The lowest root of det R(V) = 0 where the coarse scan alone misses it: several roots in one
// coarse step, a root just before a pole, a det far outside the range of a Real, tension in some
// members. Each is checked against a computation of its own, written here from the textbook
// forms of the stability functions: a dense det R(V) scanned in fine steps, or the closed form of
// a chain of hinged bars.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "common/message_sink.h"
#include "common/numtext.h"
#include "recording_sink.h"
#include "stability/stability_solution.h"
#include "task_builder.h"

namespace stability_test {
namespace {

// The chain buckles when k = V^2 * lambda for an eigenvalue lambda = 4 sin^2(i*pi/(2(n+1))) of
// the second differences; the largest one gives the lowest V.
double ChainRoot(int inner, double k) {
  const double s = std::sin(inner * std::numbers::pi / (2.0 * (inner + 1)));
  return std::sqrt(k / (4 * s * s));
}

// The element stiffness from the classical functions: phi1(v) = v^2 tg v/(3(tg v - v)),
// eta1 = phi1 - v^2/3, phi4(v) = phi1(v/2), eta2 = phi4 - v^2/12, phi2 and phi3 through
// tg(v/2) - v/2; for a stretched bar the hyperbolic forms, all of them near 1 for small v.
struct TIndependent {
  static long double Phi1(long double v, bool t) {
    return t ? v * v * std::tanh(v) / (3 * (v - std::tanh(v)))
             : v * v * std::tan(v) / (3 * (std::tan(v) - v));
  }
  static std::vector<std::vector<long double>> Block(int type, long double v, long double c,
                                                     long double l) {
    const bool t = v < 0;
    const long double a = std::fabs(v);
    if (type == 5) return {{c}};
    if (type == 4) return {{(t ? 1 : -1) * c * a * a / (l * l)}};
    if (type == 3) return {{t ? c * a * std::tanh(a) : -c * a * std::tan(a)}};
    const bool small = a < 1e-3;
    if (type == 2) {
      const long double p1 = small ? 1 : Phi1(a, t);
      const long double e1 = small ? 1 : p1 + (t ? 1 : -1) * a * a / 3;
      return {{3 * c * p1, -3 * c * p1 / l}, {-3 * c * p1 / l, 3 * c * e1 / (l * l)}};
    }
    long double p2 = 1, p3 = 1, p4 = 1, e2 = 1;
    if (!small) {
      const long double h = a / 2;
      p4 = Phi1(h, t);
      e2 = p4 + (t ? 1 : -1) * a * a / 12;
      if (t) {
        const long double d = h - std::tanh(h);
        p2 = a * (a - std::tanh(a)) / (8 * std::tanh(a) * d);
        p3 = a * (std::sinh(a) - a) / (4 * std::sinh(a) * d);
      } else {
        const long double d = std::tan(h) - h;
        p2 = a * (std::tan(a) - a) / (8 * std::tan(a) * d);
        p3 = a * (a - std::sin(a)) / (4 * std::sin(a) * d);
      }
    }
    const long double k12 = -6 * c * p4 / l;
    return {{4 * c * p2, k12, 2 * c * p3},
            {k12, 12 * c * e2 / (l * l), k12},
            {2 * c * p3, k12, 4 * c * p2}};
  }

  // det R(V) by elimination with partial pivoting, V the parameter of the bar with the largest
  // sqrt(abs(n L/C)).
  static long double Det(const TTaskTable& t, long double V) {
    const int nk = t.Unknowns;
    const size_t m = t.Types.size();
    std::vector<long double> k(m);
    long double lead = 0;
    for (size_t j = 0; j < m; ++j) {
      k[j] = std::sqrt(std::fabs(t.Forces[j] * t.Lengths[j] / t.Rigidities[j]));
      if (t.Forces[j] < 0) k[j] = -k[j];
      lead = std::max(lead, k[j]);
    }
    std::vector<std::vector<long double>> r(nk, std::vector<long double>(nk, 0));
    size_t row = 0;
    for (size_t j = 0; j < m; ++j) {
      const auto b = Block(t.Types[j], V * k[j] / lead, t.Rigidities[j], t.Lengths[j]);
      const size_t n = b.size();
      for (int c1 = 0; c1 < nk; ++c1)
        for (int c2 = 0; c2 < nk; ++c2)
          for (size_t p = 0; p < n; ++p)
            for (size_t q = 0; q < n; ++q)
              r[c1][c2] += t.A[row + p][c1] * b[p][q] * t.A[row + q][c2];
      row += n;
    }
    long double det = 1;
    for (int i = 0; i < nk; ++i) {
      int p = i;
      for (int q = i + 1; q < nk; ++q)
        if (std::fabs(r[q][i]) > std::fabs(r[p][i])) p = q;
      if (p != i) std::swap(r[p], r[i]), det = -det;
      det *= r[i][i];
      if (r[i][i] == 0) return 0;
      for (int q = i + 1; q < nk; ++q) {
        const long double f = r[q][i] / r[i][i];
        for (int c = i; c < nk; ++c) r[q][c] -= f * r[i][c];
      }
    }
    return det;
  }

  // The first sign change of det R from V = 0 in the given steps, bisected. The lowest root comes
  // before any pole of R, since an eigenvalue that runs off to minus infinity at a pole has
  // crossed zero on the way.
  static double LowestRoot(const TTaskTable& t, double step = 0.001) {
    long double low = step;
    long double dLow = Det(t, low);
    for (long double v = 2 * step; v < 6.28; v += step) {
      const long double d = Det(t, v);
      if ((d < 0) != (dLow < 0)) {
        long double high = v;
        for (int i = 0; i < 60; ++i) {
          const long double mid = (low + high) / 2;
          const long double dm = Det(t, mid);
          if ((dm < 0) == (dLow < 0)) {
            low = mid, dLow = dm;
          } else {
            high = mid;
          }
        }
        return static_cast<double>((low + high) / 2);
      }
      low = v, dLow = d;
    }
    return -1;
  }
};

struct TSolved {
  bool Found = false;
  bool Bracketed = false;
  double Vcr = 0;
};

TSolved Solve(const TTaskTable& table) {
  TQuietSink sink;
  TStabilityTask task;
  BuildTask(table, task);
  EXPECT_TRUE(CreateStabilityResultArrays(task));
  TStabilitySolution solution(task, nullptr);
  EXPECT_TRUE(solution.ComputeLeadParameter());
  TSolved solved;
  solved.Found = solution.FindCriticalParameter();
  solved.Bracketed = solution.RootBracketed();
  solved.Vcr = solution.Vcr();
  return solved;
}

std::string Printed(double v) { return FormatReal(v, 7, 4); }

// The four tasks of a student's check, each with the lowest root the scan alone did not report.
TEST(LowestRootTest, ChainsOfHingedBars) {
  // Three roots between V = 0.2 and 0.4; 0.01 % drops of det that are no roots.
  for (int inner : {9, 90}) {
    const TSolved s = Solve(HingedChain(inner, 0.5));
    ASSERT_TRUE(s.Found) << inner;
    EXPECT_TRUE(s.Bracketed) << inner;
    EXPECT_EQ(Printed(s.Vcr), Printed(ChainRoot(inner, 0.5))) << inner;
  }
  EXPECT_EQ(Printed(ChainRoot(9, 0.5)), " 0.3580");
  EXPECT_EQ(Printed(ChainRoot(90, 0.5)), " 0.3536");
}

TEST(LowestRootTest, HingedColumnIntoAStiffBeam) {
  // R = 3 phi1(V) + 400 falls to zero just before phi1's pole at 4.4934.
  const TTaskTable t{"", "", 1, {2, 1}, {1, 0}, {1, 100}, {4, 4}, {{1}, {0}, {1}, {0}, {0}}};
  const TSolved s = Solve(t);
  ASSERT_TRUE(s.Found);
  EXPECT_TRUE(s.Bracketed);
  EXPECT_EQ(Printed(s.Vcr), " 4.4822");
  EXPECT_EQ(Printed(s.Vcr), Printed(TIndependent::LowestRoot(t)));
}

TEST(LowestRootTest, ThirtyBayPortalAsItsScaledCopy) {
  // det R of 32 unknowns is about 1e41 at V = 0, far beyond a Real; with every C / 10 the
  // same frame has the same V and a det 1e32 times smaller.
  const TSolved full = Solve(Portal(30, 1));
  const TSolved scaled = Solve(Portal(30, 0.1));
  ASSERT_TRUE(full.Found);
  ASSERT_TRUE(scaled.Found);
  EXPECT_EQ(Printed(full.Vcr), " 3.0080");
  EXPECT_EQ(Printed(scaled.Vcr), " 3.0080");
  EXPECT_EQ(Printed(full.Vcr), Printed(TIndependent::LowestRoot(Portal(30, 1), 0.01)));
}

// A bar on a spring whose root V = sqrt(50) lies beyond the scan: det falls all the way to 6.2
// without reaching zero, so the smallest tabulated value is no root, and there is no solution.
TEST(LowestRootTest, NoRootBelowTheScanEndIsNoSolution) {
  const TSolved s = Solve({"", "", 1, {4, 5}, {1, 0}, {1, 50}, {1, 1}, {{1}, {1}}});
  EXPECT_FALSE(s.Found);
}

struct TCase {
  const char* Name;
  TTaskTable Task;
};
void PrintTo(const TCase& c, std::ostream* out) { *out << c.Name; }

class TIndependentRootTest : public ::testing::TestWithParam<TCase> {};

TEST_P(TIndependentRootTest, LowestRootAsComputedIndependently) {
  const TTaskTable& t = GetParam().Task;
  const double root = TIndependent::LowestRoot(t);
  ASSERT_GT(root, 0) << "the case needs a root below 6.28";
  const TSolved s = Solve(t);
  ASSERT_TRUE(s.Found);
  // The fine stepping of the scan places a root it finds to about 1e-4.
  EXPECT_NEAR(s.Vcr, root, 1e-4);
}

const TCase kCases[] = {
    // Two bars on their own springs, roots 0.30 and 0.31 in one coarse step: det never changes
    // sign at the coarse points and is smallest at V = 0.2.
    {"two roots in one step",
     {"",
      "",
      2,
      {4, 4, 5, 5},
      {1, 1, 0, 0},
      {1, 1, 0.09, 0.0961},
      {1, 1, 1, 1},
      {{1, 0}, {0, 1}, {1, 0}, {0, 1}}}},
    // The chain of 9 with stiffer springs: its three lowest roots lie between 1.0 and 1.2.
    {"chain, three roots in one step", HingedChain(9, 4.5)},
    // A cantilever on a stiff spring: v tg v = 100 just below the pole at pi/2.
    {"cantilever, root before the pole", {"", "", 1, {3, 5}, {1, 0}, {1, 100}, {1, 1}, {{1}, {1}}}},
    // A clamped-hinged bar tied to a stiff clamped beam through its sway: root before 4.4934.
    {"sway before the pole",
     {"", "", 2, {2, 1}, {1, 0}, {1, 80}, {1, 1}, {{1, 0}, {0, 1}, {1, 0}, {0, 0}, {0, 0}}}},
    // The portal frame with hinged feet, the second column stretched.
    {"portal, one column in tension",
     {"",
      "",
      3,
      {2, 2, 1},
      {1, -0.5, 0},
      {1, 1, 1},
      {1, 1, 2},
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, 0}, {0, 1, 0}}}},
    // The chain of 9 with every other bar stretched.
    {"chain, tension in every other bar",
     [] {
       TTaskTable t = HingedChain(9, 0.5);
       for (int b = 1; b <= 10; b += 2) t.Forces[b] = -0.5;
       return t;
     }()},
    // Two clamped bars side by side, one of them stretched, on a spring across.
    {"clamped bars, one stretched",
     {"",
      "",
      2,
      {1, 1, 5},
      {1, -1, 0},
      {1, 1, 3},
      {1, 2, 1},
      {{1, 0}, {0, 1}, {0, 0}, {0, 0}, {0, 1}, {1, 0}, {0, 1}}}},
};

INSTANTIATE_TEST_SUITE_P(Stability, TIndependentRootTest, ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace stability_test
