// An independent check of the whole computation: a propped cantilever solved in closed form.
//
// The beam of length l = 6 (EI = 1) is fixed at x = 0 and propped at x = l; a point load P = 10
// acts at x = a (variant 1: a = 3, variant 2: a = 2). Primary system: the cantilever, X1 the
// prop's reaction. Classical result: X1 = P a^2 (3l - a) / (2 l^3), and the bending moment
// M(x) = X1 (l - x) - P (a - x) for x < a, X1 (l - x) beyond.
//
// Segments [0, 2], [2, 3], [3, 6], each with a linear moment diagram: the rows of [L] and [LS]
// are the end moments of the segments, and a segment of length s has the flexibility block
// s/6 [[2, 1], [1, 2]].
#include <gtest/gtest.h>

#include <sstream>

#include "base/cp866.h"
#include "common/message_sink.h"
#include "common/numtext.h"
#include "forces/forces_program.h"
#include "golden.h"
#include "recording_sink.h"

namespace {

constexpr double kLength = 6.0;
constexpr double kLoad = 10.0;
const double kLoadAt[] = {3.0, 2.0};
const double kRowAt[] = {0.0, 2.0, 2.0, 3.0, 3.0, 6.0};  // end sections of the three segments
const double kSegment[] = {2.0, 1.0, 3.0};

double Reaction(double a) {
  return kLoad * a * a * (3 * kLength - a) / (2 * kLength * kLength * kLength);
}
double Moment(double a, double x) {
  return Reaction(a) * (kLength - x) - (x < a ? kLoad * (a - x) : 0.0);
}

TForcesTask ProppedCantilever() {
  TForcesTask task;
  task.Header.SetNewTaskDefaults();
  task.Header.SetSurname("Проверка");
  TForcesCounts& c = task.Counts;
  c.N = 1;
  c.M = 6;
  c.V = c.VS = 2;
  c.NB = 3;
  c.MaxOrder = 2;
  NewArray(task.Orders, 3, 1, true, 10);
  for (int i = 1; i <= 3; ++i) SetIntElem(i, 1, 2, task.Orders);
  EXPECT_TRUE(CreateForcesInputArrays(task));
  for (int r = 1; r <= 6; ++r) {
    const double x = kRowAt[r - 1];
    SetElem(r, 1, kLength - x, task.L);  // X1 = 1 upwards at the prop
    for (int v = 1; v <= 2; ++v)
      SetElem(r, v, x < kLoadAt[v - 1] ? -kLoad * (kLoadAt[v - 1] - x) : 0.0, task.LS);
  }
  for (int s = 0; s < 3; ++s) {
    const double d = kSegment[s] / 6.0;
    const int r = 2 * s + 1;
    SetElem(r, 1, 2 * d, task.B);
    SetElem(r, 2, d, task.B);
    SetElem(r + 1, 1, d, task.B);
    SetElem(r + 1, 2, 2 * d, task.B);
  }
  return task;
}

// The printed values of every row of the results table that follows the first line holding
// `marker`, up to the empty line that ends the table (separator lines left out).
std::vector<std::vector<std::string>> TableRows(const std::string& reportCp866,
                                                const std::string& marker) {
  std::istringstream in(Cp866ToUtf8(reportCp866));
  std::string line;
  while (std::getline(in, line) && line.find(marker) == std::string::npos) {
  }
  std::vector<std::vector<std::string>> rows;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) break;
    const size_t open = line.find("  !");
    const size_t close = line.rfind("  !");
    if (open == std::string::npos || open == close) continue;
    std::vector<std::string> values;
    for (size_t p = open + 3; p + 10 <= close; p += 10) values.push_back(line.substr(p, 10));
    rows.push_back(values);
  }
  return rows;
}

std::vector<std::string> Printed(double variant1, double variant2) {
  return {FormatReal(variant1, 10, 4), FormatReal(variant2, 10, 4)};
}

TEST(ForcesClosedForm, ProppedCantileverGivesTheClassicalReactionAndMoments) {
  forces_test::TTempDir dir;
  TQuietSink sink;
  TForcesTask task = ProppedCantilever();
  const std::string path = (dir / "beam.txt").string();
  ASSERT_TRUE(ComputeForcesReport(task, path));
  EXPECT_TRUE(sink.Messages.empty());
  const std::string report = forces_test::ReadBytes(path);

  const auto x = TableRows(report, "[X]");
  ASSERT_EQ(x.size(), 1u);
  EXPECT_EQ(x[0], Printed(Reaction(3.0), Reaction(2.0)));
  EXPECT_EQ(x[0][0], "    3.1250");  // 5P/16

  const auto s = TableRows(report, "[S]");
  ASSERT_EQ(s.size(), 6u);
  for (int r = 0; r < 6; ++r) {
    EXPECT_EQ(s[r], Printed(Moment(3.0, kRowAt[r]), Moment(2.0, kRowAt[r])))
        << "row " << r + 1 << " at x = " << kRowAt[r];
  }
  EXPECT_EQ(s[0][0], "  -11.2500");  // the fixed-end moment of the midspan load, -3Pl/16
  EXPECT_EQ(s[3][0], "    9.3750");  // under the midspan load, 5Pl/32
}

}  // namespace
