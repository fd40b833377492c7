// An independent check: a fixed-base portal frame (two columns, one beam, rigid joints) is
// solved here as a plane frame, by assembling the global stiffness matrix of its free node
// displacements directly, and the program's [Z] and [S] must agree to the report's digits.
//
//     B ________ C      h = 4, l = 6; columns i = 1 (EI = 4), beam i = 2 (EI = 12)
//      |   q    |       variant 1: q = 10 downwards on BC
//   P->|        |       variant 2: P = 5 to the right at B
//      |        |
//     A         D       unknowns: Z1, Z2 the rotations of B and C (clockwise), Z3 the sway
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "common/message_sink.h"
#include "displacements/displacements_program.h"
#include "golden.h"
#include "recording_sink.h"
#include "task_builder.h"

namespace displacement_test {
namespace {

constexpr double kH = 4, kL = 6, kColumnI = 1, kBeamI = 2, kQ = 10, kP = 5;
// Axially rigid members of the displacement method, as a very large EA.
constexpr double kEA = 1e9;

using TVector6 = std::array<double, 6>;
using TMatrix6 = std::array<TVector6, 6>;

struct TMember {
  double X1, Y1, X2, Y2, EI;
  int Node1, Node2;  // -1 for a fixed base, else the index of the free node (0 = B, 1 = C)
};

// The member's stiffness in its own axes: u, v, rotation (counter-clockwise) at each end.
TMatrix6 LocalStiffness(double ei, double length) {
  const double a = kEA / length, b = 12 * ei / std::pow(length, 3), c = 6 * ei / (length * length),
               d = 4 * ei / length, e = 2 * ei / length;
  return {{{a, 0, 0, -a, 0, 0},
           {0, b, c, 0, -b, c},
           {0, c, d, 0, -c, e},
           {-a, 0, 0, a, 0, 0},
           {0, -b, -c, 0, b, -c},
           {0, c, e, 0, -c, d}}};
}

// Global to member axes.
TMatrix6 Rotation(const TMember& m) {
  const double length = std::hypot(m.X2 - m.X1, m.Y2 - m.Y1);
  const double c = (m.X2 - m.X1) / length, s = (m.Y2 - m.Y1) / length;
  TMatrix6 t{};
  for (int k = 0; k < 2; ++k) {
    t[3 * k][3 * k] = c, t[3 * k][3 * k + 1] = s;
    t[3 * k + 1][3 * k] = -s, t[3 * k + 1][3 * k + 1] = c;
    t[3 * k + 2][3 * k + 2] = 1;
  }
  return t;
}

struct TFrameResult {
  std::array<double, 6> Displacements;  // u, v, rotation of B, then of C
  std::array<TVector6, 3> EndForces;    // per member, in its own axes
};

TFrameResult SolveFrame(const std::array<TMember, 3>& members, const TVector6& nodalLoads,
                        const std::array<TVector6, 3>& fixedEndForces) {
  std::array<std::array<double, 7>, 6> system{};  // [K | F]
  for (int r = 0; r < 6; ++r) system[r][6] = nodalLoads[r];
  for (size_t e = 0; e < members.size(); ++e) {
    const TMember& m = members[e];
    const TMatrix6 k = LocalStiffness(m.EI, std::hypot(m.X2 - m.X1, m.Y2 - m.Y1));
    const TMatrix6 t = Rotation(m);
    const int node[2] = {m.Node1, m.Node2};
    for (int i = 0; i < 6; ++i) {
      // Equivalent nodal loads of the span load: the fixed-end forces reversed.
      if (node[i / 3] >= 0) {
        for (int p = 0; p < 6; ++p)
          system[3 * node[i / 3] + i % 3][6] -= t[p][i] * fixedEndForces[e][p];
      }
      for (int j = 0; j < 6; ++j) {
        if (node[i / 3] < 0 || node[j / 3] < 0) continue;
        double kij = 0;  // (T^T k T)(i, j)
        for (int p = 0; p < 6; ++p) {
          for (int q = 0; q < 6; ++q) kij += t[p][i] * k[p][q] * t[q][j];
        }
        system[3 * node[i / 3] + i % 3][3 * node[j / 3] + j % 3] += kij;
      }
    }
  }
  // Gaussian elimination with partial pivoting.
  for (int c = 0; c < 6; ++c) {
    int best = c;
    for (int r = c + 1; r < 6; ++r) {
      if (std::abs(system[r][c]) > std::abs(system[best][c])) best = r;
    }
    std::swap(system[c], system[best]);
    for (int r = c + 1; r < 6; ++r) {
      const double f = system[r][c] / system[c][c];
      for (int k = c; k < 7; ++k) system[r][k] -= f * system[c][k];
    }
  }
  TFrameResult result{};
  for (int r = 5; r >= 0; --r) {
    double s = system[r][6];
    for (int k = r + 1; k < 6; ++k) s -= system[r][k] * result.Displacements[k];
    result.Displacements[r] = s / system[r][r];
  }
  for (size_t e = 0; e < members.size(); ++e) {
    const TMember& m = members[e];
    const TMatrix6 k = LocalStiffness(m.EI, std::hypot(m.X2 - m.X1, m.Y2 - m.Y1));
    const TMatrix6 t = Rotation(m);
    TVector6 global{}, local{};
    const int node[2] = {m.Node1, m.Node2};
    for (int i = 0; i < 6; ++i)
      global[i] = node[i / 3] < 0 ? 0 : result.Displacements[3 * node[i / 3] + i % 3];
    for (int p = 0; p < 6; ++p) {
      for (int i = 0; i < 6; ++i) local[p] += t[p][i] * global[i];
    }
    for (int p = 0; p < 6; ++p) {
      double f = fixedEndForces[e][p];
      for (int q = 0; q < 6; ++q) f += k[p][q] * local[q];
      result.EndForces[e][p] = f;
    }
  }
  return result;
}

TTaskData PortalFrameTask() {
  TTaskData d;
  d.Nk = 3;
  d.V = 2;
  d.Mu = 1;
  d.Orders = {3, 3,
              3};  // each: rotation of end 1, relative transverse displacement, rotation of end 2
  d.Types = {1, 1, 1};
  d.Lengths = {kH, kL, kH};
  d.Rigidities = {kColumnI, kBeamI, kColumnI};
  d.Bn = {0, 0, 0};
  d.A = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0},   // column AB
         {1, 0, 0}, {0, 0, 0}, {0, 1, 0},   // beam BC
         {0, 0, 0}, {0, 0, 1}, {0, 1, 0}};  // column DC
  const double fixedEnd = kQ * kL * kL / 12;
  d.Sf = {{0, 0}, {0, 0}, {0, 0}, {-fixedEnd, 0}, {0, 0}, {fixedEnd, 0}, {0, 0}, {0, 0}, {0, 0}};
  d.NodeDisplacements = {{0, 0, 1}};  // the load P acts along the sway
  d.Fu = {{0, kP}};
  return d;
}

TEST(PortalFrame, ProgramAgreesWithTheAssembledFrame) {
  TQuietSink sink;
  TTempDir dir;
  TDisplacementTask task = BuildTask(PortalFrameTask());
  ASSERT_TRUE(ComputeDisplacementReport(task, (dir / "frame.txt").string()));

  const std::array<TMember, 3> members = {{{0, 0, 0, kH, kColumnI * kH, -1, 0},
                                           {0, kH, kL, kH, kBeamI * kL, 0, 1},
                                           {kL, 0, kL, kH, kColumnI * kH, -1, 1}}};
  const double fixedEnd = kQ * kL * kL / 12;
  const TFrameResult variants[2] = {
      SolveFrame(members, {0, 0, 0, 0, 0, 0},
                 {{{}, {0, kQ * kL / 2, fixedEnd, 0, kQ * kL / 2, -fixedEnd}, {}}}),
      SolveFrame(members, {kP, 0, 0, 0, 0, 0}, {}),
  };
  constexpr double kDigits = 1e-4;  // the report shows four decimals
  for (int v = 0; v < 2; ++v) {
    SCOPED_TRACE("variant " + std::to_string(v + 1));
    const TFrameResult& f = variants[v];
    // Clockwise rotations are the program's; the frame's are counter-clockwise.
    EXPECT_NEAR(GetElem(1, v + 1, task.Arrays.Z), -f.Displacements[2], kDigits);
    EXPECT_NEAR(GetElem(2, v + 1, task.Arrays.Z), -f.Displacements[5], kDigits);
    EXPECT_NEAR(GetElem(3, v + 1, task.Arrays.Z), f.Displacements[0], kDigits);
    EXPECT_NEAR(f.Displacements[0], f.Displacements[3], 1e-6);  // the beam does not stretch
    for (int e = 0; e < 3; ++e) {
      SCOPED_TRACE("member " + std::to_string(e + 1));
      const int row = 3 * e + 1;
      EXPECT_NEAR(GetElem(row, v + 1, task.Arrays.S), -f.EndForces[e][2], kDigits);
      EXPECT_NEAR(GetElem(row + 2, v + 1, task.Arrays.S), -f.EndForces[e][5], kDigits);
      // A column's transverse component is its shear at the base.
      if (e != 1) {
        EXPECT_NEAR(GetElem(row + 1, v + 1, task.Arrays.S), f.EndForces[e][1], kDigits);
      }
    }
  }
  EXPECT_TRUE(sink.Messages.empty());
}

}  // namespace
}  // namespace displacement_test
