// The critical parameters of bars and a frame whose characteristic equations are classical,
// found by bisection on those equations, equal the program's VCR to the report's digits.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "common/message_sink.h"
#include "common/numtext.h"
#include "recording_sink.h"
#include "stability/stability_solution.h"
#include "task_builder.h"

namespace stability_test {
namespace {

double Bisect(const std::function<double(double)>& f, double low, double high) {
  double fLow = f(low);
  EXPECT_LT(fLow * f(high), 0) << "no sign change in the bracket";
  for (int i = 0; i < 200; ++i) {
    const double middle = (low + high) / 2;
    const double fMiddle = f(middle);
    if ((fMiddle < 0) == (fLow < 0)) {
      low = middle;
      fLow = fMiddle;
    } else {
      high = middle;
    }
  }
  return (low + high) / 2;
}

struct TClassicalCase {
  const char* Name;
  TTaskTable Task;
  std::function<double(double)> Equation;  // zero at the critical v of the leading element
  double Low;
  double High;
};

// Test listings name a case by its supports.
void PrintTo(const TClassicalCase& c, std::ostream* out) { *out << c.Name; }

class TClassicalTest : public ::testing::TestWithParam<TClassicalCase> {};

TEST_P(TClassicalTest, ProgramFindsTheClassicalRoot) {
  const TClassicalCase& c = GetParam();
  TQuietSink sink;
  TStabilityTask task;
  BuildTask(c.Task, task);
  ASSERT_TRUE(CreateStabilityResultArrays(task));
  TStabilitySolution solution(task, nullptr);
  ASSERT_TRUE(solution.ComputeLeadParameter());
  ASSERT_TRUE(solution.FindCriticalParameter());
  const double root = Bisect(c.Equation, c.Low, c.High);
  EXPECT_EQ(FormatReal(root, 7, 4), FormatReal(solution.Vcr(), 7, 4))
      << c.Name << ": classical root " << root << ", program " << solution.Vcr();
}

const TClassicalCase kCases[] = {
    // Hinged at both ends: sin v = 0.
    {"hinged-hinged",
     {"", "", 1, {2}, {1}, {1}, {1}, {{1}, {0}}},
     [](double v) { return std::sin(v); },
     3.0,
     3.3},
    // Hinged at one end, clamped at the other: tan v = v.
    {"hinged-clamped",
     {"", "", 1, {1}, {1}, {1}, {1}, {{1}, {0}, {0}}},
     [](double v) { return std::sin(v) - v * std::cos(v); },
     4.2,
     4.6},
    // Clamped at both ends against rotation, free to move across: cos(v/2) = 0.
    {"clamped-sliding",
     {"", "", 1, {1}, {1}, {1}, {1}, {{0}, {1}, {0}}},
     [](double v) { return std::cos(v / 2); },
     3.0,
     3.3},
    // Cantilever: cos v = 0.
    {"cantilever",
     {"", "", 2, {1}, {1}, {1}, {1}, {{1, 0}, {0, 1}, {0, 0}}},
     [](double v) { return std::cos(v); },
     1.4,
     1.7},
    // Cantilever on a rotational spring of stiffness k = 2*EI/L at its foot: v tan v = k L/EI.
    {"cantilever on a spring",
     {"", "", 1, {3, 5}, {1, 0}, {1, 2}, {1, 1}, {{1}, {1}}},
     [](double v) { return v * std::sin(v) - 2 * std::cos(v); },
     0.9,
     1.3},
    // Rigid hinged bar held across by a spring k = 4*EI/L^3: v^2 = k L^3/EI.
    {"bar on a lateral spring",
     {"", "", 1, {4, 5}, {1, 0}, {1, 4}, {1, 1}, {{1}, {1}}},
     [](double v) { return v * v - 4; },
     1.5,
     2.5},
    // Portal frame with hinged feet, equal column loads, beam i_b = i_c: the sway mode gives
    // v tan v = 6 i_b/i_c.
    {"portal frame, hinged feet",
     {"",
      "",
      3,
      {2, 2, 1},
      {1, 1, 0},
      {1, 1, 1},
      {1, 1, 2},
      {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, 0}, {0, 1, 0}}},
     [](double v) { return v * std::sin(v) - 6 * std::cos(v); },
     1.2,
     1.5},
};

INSTANTIATE_TEST_SUITE_P(Stability, TClassicalTest, ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace stability_test
