// The statics on small tasks whose numbers are known by hand, the rules of the sections, and
// the boundary tasks that must be refused with a message instead of dividing by zero.
#include "arch/arch_solution.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "arch/arch_axis.h"
#include "arch/arch_refusal.h"
#include "arch_test_tasks.h"
#include "common/message_sink.h"

namespace arch_test {
namespace {

TTaskSpec Parabola(const std::string& span, const std::string& rise, const std::string& step) {
  TTaskSpec sample;
  sample.Name = "parabola";
  sample.Span = span;
  sample.Rise = rise;
  sample.Step = step;
  return sample;
}

TArchSolution Solve(const TTaskSpec& sample) {
  TArchTask task;
  EXPECT_TRUE(EnterTask(sample, task));
  return SolveArch(task);
}

// The rows of the table at abscissa x (one or two).
std::vector<TArchRow> RowsAt(const TArchSolution& s, double x) {
  std::vector<TArchRow> rows;
  for (const TArchRow& row : s.Rows) {
    if (std::fabs(row.X - x) < 1e-9) rows.push_back(row);
  }
  return rows;
}

std::vector<double> Abscissas(const TArchSolution& s) {
  return std::vector<double>(s.SectionX.begin(), s.SectionX.end());
}

TEST(ArchStatics, WorkedExampleGivesTheNumbersOfTheHandCalculation) {
  const TArchSolution s = Solve(GoldenTask("example"));
  EXPECT_DOUBLE_EQ(s.A, 1);
  EXPECT_DOUBLE_EQ(s.XV, 10);
  EXPECT_DOUBLE_EQ(s.YC, 5);
  EXPECT_DOUBLE_EQ(s.FO, 5);
  EXPECT_DOUBLE_EQ(s.VA0, 7.5);
  EXPECT_DOUBLE_EQ(s.VB0, 2.5);
  EXPECT_DOUBLE_EQ(s.MC, 25);
  EXPECT_DOUBLE_EQ(s.Z, 5);
  EXPECT_DOUBLE_EQ(s.VA, 7.5);
  EXPECT_DOUBLE_EQ(s.VB, 2.5);
  EXPECT_DOUBLE_EQ(s.H, 5);
  ASSERT_EQ(s.NS, 21);
  ASSERT_EQ(s.Rows.size(), 22u);

  const std::vector<TArchRow> at5 = RowsAt(s, 5);
  ASSERT_EQ(at5.size(), 2u);
  EXPECT_NEAR(at5[0].Y, 3.75, 1e-12);
  EXPECT_NEAR(at5[0].T, 0.4636, 5e-5);
  EXPECT_NEAR(at5[0].M, 18.75, 1e-9);
  EXPECT_NEAR(at5[0].Q, 4.4721, 5e-5);
  EXPECT_NEAR(at5[0].N, -7.8262, 5e-5);
  EXPECT_NEAR(at5[1].M, 18.75, 1e-9);
  EXPECT_NEAR(at5[1].Q, -4.4721, 5e-5);
  EXPECT_NEAR(at5[1].N, -3.3541, 5e-5);
  const std::vector<TArchRow> at10 = RowsAt(s, 10);
  ASSERT_EQ(at10.size(), 1u);
  EXPECT_NEAR(at10[0].M, 0, 1e-9);
  EXPECT_NEAR(at10[0].Q, -2.5, 1e-9);
  EXPECT_NEAR(at10[0].N, -5, 1e-9);
  EXPECT_NEAR(s.Rows[0].Q, 1.7678, 5e-5);
  EXPECT_NEAR(s.Rows[0].N, -8.8388, 5e-5);
}

TEST(ArchStatics, ForceOverTheRightSupportIsInItsReaction) {
  // 4 at A, 10 at 3, 6 at B (or within 0.001 of it): moments about A give VB = 8.5, VA = 11.5.
  struct TCase {
    uint16_t Tie, AxisVertical;
    std::vector<std::string> Slots;  // YD, YK, W
    double RightForceX;
  };
  const TCase cases[] = {
      {0, 1, {}, 12},         {0, 1, {}, 11.9995},          {0, 1, {}, 12.0008},
      {1, 1, {"0", "0"}, 12}, {1, 0, {"0", "0", "30"}, 12},  // inclined movable support: its
                                                             // reaction carries VB0
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.RightForceX);
    TTaskSpec sample = GoldenTask("forces_over_supports");
    sample.Tie = c.Tie;
    sample.AxisVertical = c.AxisVertical;
    sample.Slots = c.Slots;
    sample.Forces[2][1] = c.RightForceX;
    const TArchSolution s = Solve(sample);
    EXPECT_NEAR(s.VA0, 11.5, 1e-3);
    EXPECT_NEAR(s.VB0, 8.5, 1e-3);
    EXPECT_NEAR(s.VA0 + s.VB0, 20, 1e-9);
    if (c.Tie == 0) {
      EXPECT_NEAR(s.VB, 8.5, 1e-3);
      EXPECT_NEAR(s.H, 5, 1e-3);
    } else {
      EXPECT_NEAR(s.RB * std::cos(s.WR), 8.5, 1e-3);
    }
  }
  // A force beyond 0.001 of B stands right of the span's end: no reaction takes it.
  TTaskSpec beyond = GoldenTask("forces_over_supports");
  beyond.Forces[2][1] = 12.002;
  EXPECT_NEAR(Solve(beyond).VB0, 2.5, 1e-9);
}

TEST(ArchStatics, TieArchOnAnInclinedSupportHasTheInstructionsHandNumbers) {
  // The worked number of the instruction: the beam of span XB = L + YB tg W, not of span L.
  TTaskSpec sample = Parabola("10", "4", "1");
  sample.Tie = 1;
  sample.Symmetry = 0;
  sample.Levels = 0;
  sample.AxisVertical = 0;
  sample.Slots = {"2", "0", "2", "5", "45"};  // YB, YD, YK, XC, W
  sample.Forces = {{12, 4}};
  const TArchSolution s = Solve(sample);
  EXPECT_NEAR(s.XB, 12, 1e-6);
  EXPECT_NEAR(s.VA, 8, 1e-6);
  EXPECT_NEAR(s.VB0, 4, 1e-6);
  EXPECT_NEAR(s.RB, 5.6569, 5e-5);
  EXPECT_NEAR(s.HA, 4, 1e-6);
  EXPECT_NEAR(s.YC, 3.9142, 5e-5);
  EXPECT_NEAR(s.MC, 12.3431, 5e-5);
  EXPECT_NEAR(s.FO, 2.8576, 5e-5);
  EXPECT_NEAR(s.NZ, 4.3194, 5e-5);
  // The key hinge carries no moment, and the whole arch is in equilibrium: RB along its axis
  // takes the rest of the load and balances HA.
  EXPECT_NEAR(RowsAt(s, 5)[0].M, 0, 1e-6);
  EXPECT_NEAR(s.VA + s.RB * std::cos(s.WR), 12, 1e-6);
  EXPECT_NEAR(s.HA - s.RB * std::sin(s.WR), 0, 1e-6);
  // These are the figures the instruction gives for a hand check.
  const std::string instruction = ReadBytes(DataDir() / "../../../data/Instr.txt");
  for (const char* line : {"XB = L + YB tg W.", "XB = 10 + 2 * 1 = 12, VA = 12 * (12 - 4) / 12 = 8",
                           "RB = 4 / cos 45 = 5.6569, HA = 5.6569 sin 45 = 4; YC = 3.9142,",
                           "MC = 8 * 5 - 12 * (5 - 4) - 4 * 3.9142 = 12.3431; FO = 2.8576,",
                           "NZ = 12.3431 / 2.8576 = 4.3194."}) {
    EXPECT_NE(instruction.find(line), std::string::npos) << line;
  }
}

TEST(ArchStatics, GridEndsBeforeTheRightSupportUnlessASpecialPointLiesThere) {
  TTaskSpec sample = Parabola("10", "3", "3");
  sample.Symmetry = 0;
  sample.Slots = {"9.5"};  // XC, appended after the last grid point
  const TArchSolution s = Solve(sample);
  EXPECT_EQ(s.NS, 4);
  EXPECT_THAT(Abscissas(s), ::testing::ElementsAre(0, 3, 6, 9, 9.5));
  EXPECT_EQ(s.Rows.size(), 5u);
}

TEST(ArchStatics, ForceJustLeftOfASectionIsCountedOnlyFromTheNextSection) {
  TTaskSpec sample = Parabola("10", "3", "1");
  sample.Forces = {{10, 2.9995}};
  const TArchSolution s = Solve(sample);
  EXPECT_EQ(s.SectionX.size(), 11u);  // not inserted: nearer than 0.001 to the section at 3
  EXPECT_EQ(s.Rows.size(), 11u);      // and no second row there
  const TArchRow at3 = RowsAt(s, 3).at(0);
  EXPECT_NEAR(at3.M, s.VA * 3 - s.H * at3.Y, 1e-9);  // without the force
  const TArchRow at4 = RowsAt(s, 4).at(0);
  EXPECT_NEAR(at4.M, s.VA * 4 - s.H * at4.Y - 10 * (4 - 2.9995), 1e-9);
}

TEST(ArchStatics, KeyHingeOnAGridPointGivesNoSecondRowWithoutALoadThere) {
  TTaskSpec sample = Parabola("20", "5", "2");
  sample.Symmetry = 0;
  sample.Slots = {"8"};
  sample.Forces = {{10, 14}};
  const TArchSolution s = Solve(sample);
  EXPECT_EQ(s.SectionX.size(), 11u);
  EXPECT_EQ(RowsAt(s, 8).size(), 1u);
  EXPECT_NEAR(RowsAt(s, 8)[0].M, 0, 1e-9);  // the key hinge carries no moment
  EXPECT_EQ(RowsAt(s, 14).size(), 2u);
  EXPECT_EQ(s.Rows.size(), 12u);
}

TEST(ArchStatics, LoadStandingOnTheLastSectionMakesNoSecondRow) {
  TTaskSpec sample = Parabola("20", "5", "2");
  sample.Forces = {{10, 20}};
  sample.Moments = {{3, 20}};
  const TArchSolution s = Solve(sample);
  EXPECT_EQ(s.Rows.size(), 11u);
  EXPECT_EQ(RowsAt(s, 20).size(), 1u);
}

TEST(ArchStatics, MomentJustLeftOfTheRightSupportLeavesNoMomentAtHingeB) {
  // Nearer than 0.001 to the last section, so no section of its own; with no second row at B
  // the last row holds every load left of it and the hinge carries no moment.
  TTaskSpec sample = Parabola("20", "5", "1");
  sample.Moments = {{10, 19.9995}};
  const TArchSolution s = Solve(sample);
  ASSERT_EQ(s.Rows.size(), 21u);
  EXPECT_DOUBLE_EQ(s.Rows.back().X, 20);
  EXPECT_NEAR(s.Rows.back().M, 0, 1e-6);
  EXPECT_NEAR(s.Rows[0].M, 0, 1e-9);
}

TEST(ArchStatics, MomentOnASectionJumpsInTheSecondRowOnlyOnce) {
  // One moment on the section, one a little left of another section.
  TTaskSpec sample = Parabola("20", "5", "2");
  sample.Moments = {{6, 4}, {6, 7.9995}};
  const TArchSolution s = Solve(sample);
  for (double x : {4.0, 8.0}) {
    const std::vector<TArchRow> rows = RowsAt(s, x);
    ASSERT_EQ(rows.size(), 2u) << x;
    EXPECT_NEAR(rows[1].M - rows[0].M, 6, 1e-9) << x;
  }
  // Just right of 8 both moments act.
  const TArchRow right8 = RowsAt(s, 8)[1];
  EXPECT_NEAR(right8.M, s.VA * 8 - s.H * right8.Y + 12, 1e-9);
}

TEST(ArchStatics, CircleOnOneLevelHasTheRadiusOfItsChord) {
  TTaskSpec sample = Parabola("24", "6", "2");
  sample.Shape = kCircle;
  const TArchSolution s = Solve(sample);
  EXPECT_NEAR(s.R, (6.0 * 6 + 12.0 * 12) / (2 * 6), 1e-9);
  EXPECT_NEAR(s.XV, 12, 1e-9);
}

TEST(ArchStatics, TieBetweenTheSupportHingesCorrectsEverySectionAndAddsNoRows) {
  TTaskSpec sample = Parabola("20", "5", "2");
  sample.Tie = 1;
  sample.Slots = {"0", "0"};  // YD, YK
  sample.Forces = {{10, 4}};
  const TArchSolution s = Solve(sample);
  EXPECT_FALSE(s.RaisedTie);
  EXPECT_DOUBLE_EQ(s.XD, 0);
  EXPECT_DOUBLE_EQ(s.XK, 20);
  EXPECT_EQ(s.Rows.size(), 12u);  // 11 sections and the force's second row
  // With a vertical support the tie takes the whole thrust: the same forces as without a tie.
  TTaskSpec free = sample;
  free.Tie = 0;
  free.Slots.clear();
  const TArchSolution t = Solve(free);
  EXPECT_NEAR(s.NZ, t.H, 1e-9);
  ASSERT_EQ(s.Rows.size(), t.Rows.size());
  for (size_t i = 0; i < s.Rows.size(); ++i) {
    EXPECT_NEAR(s.Rows[i].M, t.Rows[i].M, 1e-9) << i;
    EXPECT_NEAR(s.Rows[i].Q, t.Rows[i].Q, 1e-9) << i;
    EXPECT_NEAR(s.Rows[i].N, t.Rows[i].N, 1e-9) << i;
  }
}

TEST(ArchStatics, RaisedTieEndsGiveTwoRowsEach) {
  const TArchSolution s = Solve(GoldenTask("sinusoid_raised_tie"));
  ASSERT_TRUE(s.RaisedTie);
  EXPECT_EQ(RowsAt(s, s.XD).size(), 2u);
  EXPECT_EQ(RowsAt(s, s.XK).size(), 2u);
  // The tie meets the axis at its ends: the moment is the same on both sides.
  EXPECT_NEAR(RowsAt(s, s.XD)[0].M, RowsAt(s, s.XD)[1].M, 1e-9);
  EXPECT_NEAR(RowsAt(s, s.XK)[0].M, RowsAt(s, s.XK)[1].M, 1e-9);
}

// Each boundary task passes the input checks but has no statics: it must be refused with a
// message that names the cause, before anything is computed.
struct TRefusalCase {
  const char* Name;
  TTaskSpec Sample;
  const char* Cause;  // a part of the message
};

std::vector<TRefusalCase> RefusalCases() {
  std::vector<TRefusalCase> cases;
  TTaskSpec sinusTie = Parabola("20", "5", "2");
  sinusTie.Shape = kSinusoid;
  sinusTie.Tie = 1;
  sinusTie.Slots = {"5", "1"};  // YD = FC
  cases.push_back({"SinusoidWithTieEndAtTheRise", sinusTie, "конца затяжки YD"});
  sinusTie.Slots = {"1", "5"};  // YK = FC
  cases.push_back({"SinusoidWithRightTieEndAtTheRise", sinusTie, "конца затяжки YK"});

  TTaskSpec crown = Parabola("20", "5", "2");
  crown.Tie = 1;
  crown.Slots = {"5", "5"};  // both tie ends at the crown: XD = XK
  cases.push_back({"TieEndsMeetAtTheCrown", crown, "XD<XC и XK>XC"});

  TTaskSpec order = Parabola("20", "5", "2");
  order.Tie = 1;
  order.Symmetry = 0;
  order.Slots = {"4", "1", "3"};  // YD, YK, XC: the tie starts right of the key hinge
  cases.push_back({"KeyHingeLeftOfTheTie", order, "XD<XC и XK>XC"});

  TTaskSpec onTie = Parabola("20", "5", "2");
  onTie.Tie = 1;
  onTie.Symmetry = 0;
  onTie.Slots = {"2.5499", "0", "3"};  // the key hinge 0.1 mm above the tie line
  cases.push_back({"KeyHingeOnTheTieLine", onTie, "на линии затяжки"});

  TTaskSpec ellipse = Parabola("20", "5", "2");
  ellipse.Shape = kEllipse;
  ellipse.Symmetry = 0;
  ellipse.Levels = 0;
  ellipse.Slots = {"0", "10"};  // YB = 0 with supports "at different levels": vertical at x = L
  cases.push_back({"EllipseSectionAtTheEndOfItsAxis", ellipse, "касательная к оси"});
  return cases;
}

TEST(ArchStatics, BoundaryTasksAreRefusedWithTheirCause) {
  for (const TRefusalCase& c : RefusalCases()) {
    TArchTask task;
    ASSERT_TRUE(EnterTask(c.Sample, task)) << c.Name;
    try {
      SolveArch(task);
      ADD_FAILURE() << c.Name << ": computed";
    } catch (const TArchRefusal& refusal) {
      EXPECT_THAT(FlattenMessage(FormatStr(refusal.Text, refusal.Args)),
                  ::testing::HasSubstr(c.Cause))
          << c.Name;
    }
  }
}

// The table is worked out four sections at once; each section alone gives the same rows to the
// last bit, the sign of a zero included: loads of every kind at and between the sections, zero
// and negative values, moments that cancel, and intensities so small that a sum leaves the range
// of Real (where the four-at-once sums are taken again exactly).
TEST(ArchStatics, SectionsTakenFourAtOnceGiveWhatEachGivesAlone) {
  uint32_t seed = 12345;
  const auto next = [&seed](uint32_t range) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) % range;
  };
  const double values[] = {1, -2, 2.5, 7, -0.125, 3e-38, 1e-30, 5e-39};
  for (int sample = 0; sample < 40; ++sample) {
    TTaskSpec typed = Parabola("20", "5", "2");
    const auto position = [&] { return static_cast<double>(next(41)) / 2; };  // grid and halves
    for (int i = 0, n = static_cast<int>(next(6)); i < n; ++i)
      typed.Forces.push_back({values[next(8)], position()});
    for (int i = 0, n = static_cast<int>(next(5)); i < n; ++i)
      typed.Moments.push_back({values[next(8)], position()});
    for (int i = 0, n = static_cast<int>(next(5)); i < n; ++i) {
      const double start = std::min(19.5, position());
      typed.Uniform.push_back({values[next(8)], start, std::min(20.0, start + 0.5 + next(8))});
    }
    for (int i = 0, n = static_cast<int>(next(5)); i < n; ++i) {
      const double start = std::min(19.5, position());
      typed.Triangular.push_back({values[next(8)], start, std::min(20.0, start + 0.5 + next(8))});
    }
    TArchTask task;
    ASSERT_TRUE(EnterTask(typed, task)) << sample;
    // A data file may hold a load of zero, which the tables refuse.
    const TLoadList intensities[] = {kForceValues, kMomentValues, kUniformIntensity,
                                     kTriangleIntensity};
    const size_t counts[] = {typed.Forces.size(), typed.Moments.size(), typed.Uniform.size(),
                             typed.Triangular.size()};
    for (int kind = 0; kind < kLoadKinds; ++kind) {
      if (counts[kind] > 1 && next(3) == 0)
        task.SetLoadItem(intensities[kind], 1 + static_cast<int>(next(counts[kind])), 0);
    }
    const TArchSolution s = SolveArch(task);
    const TArchLoads loads(task);
    std::vector<TArchRow> alone;
    for (size_t j = 0; j < s.SectionX.size(); ++j)
      ArchSectionRows(task, loads, s, s.SectionX[j], s.SectionY[j], s.SectionT[j],
                      j + 1 != s.SectionX.size(), alone);
    ASSERT_EQ(alone.size(), s.Rows.size()) << sample;
    const auto bits = [](const TArchRow& r) {
      std::array<uint64_t, 6> b;
      const double v[] = {r.X, r.Y, r.T, r.M, r.Q, r.N};
      std::memcpy(b.data(), v, sizeof v);
      return b;
    };
    for (size_t r = 0; r < alone.size(); ++r)
      ASSERT_EQ(bits(alone[r]), bits(s.Rows[r])) << "sample " << sample << ", row " << r;
  }
}

TEST(ArchAxis, IterationsConvergeOnTheHardestAcceptedShapes) {
  // A circle whose crown is the right support converges slowly but surely.
  const TArchAxis circle(2, 20, 5, 5, false);
  EXPECT_NEAR(circle.Y(20), 5, 1e-3);
  // A catenary far higher than its span: Newton's method starts near K = 800.
  const TArchAxis catenary(5, 0.3, 60, 0, true);
  EXPECT_NEAR(std::cosh(catenary.K) - 1, 2 * 60 * catenary.K / 0.3, 1e-6 * std::cosh(catenary.K));
  EXPECT_NEAR(catenary.Y(0), 0, 1e-6 * 60);
  EXPECT_NEAR(catenary.Y(0.3), 0, 1e-6 * 60);
  EXPECT_LT(catenary.Iterations, 2000);
}

TEST(ArchAxis, CircleThatDoesNotConvergeIsReportedNotLooped) {
  // A right support far above the rise (never let through by the checks): no fixed point.
  EXPECT_THROW(TArchAxis(2, 10, 5, 9.5, false), TArchRefusal);
  // A sinusoid with YB = FC, refused by the load-count window, is refused here as well.
  EXPECT_THROW(TArchAxis(4, 20, 5, 5, false), TArchRefusal);
}

}  // namespace
}  // namespace arch_test
