#include "arch/arch_solution.h"

#include <algorithm>
#include <cmath>

#include "arch/arch_axis.h"
#include "arch/arch_refusal.h"

namespace {

constexpr double kDegreesPerRadian = 57.29578;

const char kTieEnds[] = "\r\x03Не выполняется соотношение XD<XC и XK>XC !!!";
const char kFoSupports[] =
    "\r\x03Ключевой шарнир лежит на линии опорных\r\x03шарниров: арка мгновенно изменяема,\r\x03"
    "распор не определен";
const char kFoTie[] =
    "\r\x03Ключевой шарнир лежит на линии затяжки:\r\x03арка мгновенно изменяема,\r\x03"
    "усилие в затяжке не определено";
const char kSupportThroughA[] =
    "\x03Задан недопустимый угол W - его тангенс численно равен YB/L.\r\x03При этом арка "
    "становится мгновенно изменяемой системой!";
const char kTooManySections[] = "\r\x03Слишком много расчетных сечений:\r\x03увеличьте шаг DX";

Real Rd(double x) { return RoundReal(x); }

}  // namespace

TArchLoads::TArchLoads(const TArchTask& task) {
  for (int kind = 0; kind < kLoadKinds; ++kind) {
    const int count = task.Values.Counts[kind];
    const int first = TArchTask::FirstListOfKind(kind);
    for (int list = first; list < first + TArchTask::ListsOfKind(kind); ++list) {
      std::vector<Real>& items = Lists[list];
      items.reserve(static_cast<size_t>(std::max(count, 0)));
      for (int i = 1; i <= count; ++i)
        items.push_back(task.LoadItem(static_cast<TLoadList>(list), i));
    }
  }
}

void ArchLoadSums(const TArchLoads& loads, int kind, double X, Real& SV, Real& SM) {
  // Local sums and item pointers: through the references every step would go to memory.
  Real sv = SV, sm = SM;
  switch (kind) {
    case kForces: {
      const Real* P = loads[kForceValues].data();
      const Real* a = loads[kForceX].data();
      const size_t n = loads[kForceValues].size();
      for (size_t i = 0; i < n; ++i) {
        if (a[i] + 0.001 <= X) {
          sv = Rd(sv + P[i]);
          sm = Rd(sm + P[i] * (X - a[i]));
        }
      }
      break;
    }
    case kMoments: {
      const Real* M = loads[kMomentValues].data();
      const Real* a = loads[kMomentX].data();
      const size_t n = loads[kMomentValues].size();
      for (size_t i = 0; i < n; ++i) {
        if (a[i] + 0.00001 < X) sm = Rd(sm - M[i]);
      }
      break;
    }
    case kUniform: {
      const Real* q = loads[kUniformIntensity].data();
      const Real* a = loads[kUniformStart].data();
      const Real* b = loads[kUniformEnd].data();
      const size_t n = loads[kUniformIntensity].size();
      for (size_t i = 0; i < n; ++i) {
        if (a[i] < X) {
          Real t = Rd(q[i] * (X - a[i]));
          sv = Rd(sv + t);
          sm = Rd(sm + t * (X - a[i]) / 2);
          // The part of the load beyond its end is taken off again.
          if (b[i] < X) {
            t = Rd(-q[i] * (X - b[i]));
            sm = Rd(sm + t * (X - b[i]) / 2);
            sv = Rd(sv + t);
          }
        }
      }
      break;
    }
    case kTriangular: {
      // Zero at a, q at b.
      const Real* q = loads[kTriangleIntensity].data();
      const Real* a = loads[kTriangleStart].data();
      const Real* b = loads[kTriangleEnd].data();
      const size_t n = loads[kTriangleIntensity].size();
      for (size_t i = 0; i < n; ++i) {
        if (a[i] <= X) {
          Real t;
          if (b[i] > X) {
            t = Rd(q[i] * 0.5 * (X - a[i]) * (X - a[i]) / (b[i] - a[i]));
            sm = Rd(sm + t * (X - a[i]) / 3);
          } else {
            t = Rd(q[i] * 0.5 * (b[i] - a[i]));
            sm = Rd(sm + t * (X - (2 * b[i] + a[i]) / 3));
          }
          sv = Rd(sv + t);
        }
      }
      break;
    }
  }
  SV = sv;
  SM = sm;
}

void InsertSectionPoints(std::vector<Real>& sections, const std::vector<Real>& points) {
  for (const Real p : points) {
    if (p < 0.001) continue;
    bool placed = false;
    for (size_t j = 0; j < sections.size(); ++j) {
      if (std::fabs(p - sections[j]) < 0.001) {
        placed = true;
        break;
      }
      if (p <= sections[j]) {
        sections.insert(sections.begin() + static_cast<std::ptrdiff_t>(j), p);
        placed = true;
        break;
      }
    }
    if (!placed) sections.push_back(p);
  }
}

void ArchSectionRows(const TArchTask& task, const TArchLoads& loads, const TArchSolution& s,
                     double x, double y, double phi, bool secondRow, std::vector<TArchRow>& rows) {
  // Section forces from the left part: the support reactions, the loads left of the section
  // and, where the section cuts the tie, the tie force.
  const TArchValues& v = task.Values;
  const bool tie = task.HasTie();
  const double H = tie ? s.HA : s.H;
  const double alfa = s.ALFA;
  Real SVx = 0, SMx = 0, PS = 0, MS = 0, TS = 0;
  bool forceHere = false, momentHere = false, tieEndHere = false;
  if (v.NF() != 0) {
    ArchLoadSums(loads, kForces, x, SVx, SMx);
    const std::vector<Real>& P = loads[kForceValues];
    const std::vector<Real>& a = loads[kForceX];
    for (size_t i = 0; i < P.size(); ++i) {
      if (a[i] == x) {
        forceHere = true;
        PS = Rd(PS + P[i]);
      }
    }
  }
  if (v.NM() != 0) {
    ArchLoadSums(loads, kMoments, x, SVx, SMx);
    const std::vector<Real>& moments = loads[kMomentValues];
    const std::vector<Real>& at = loads[kMomentX];
    for (size_t i = 0; i < moments.size(); ++i) {
      const double a = at[i];
      if (std::fabs(a - x) > 0.001) continue;
      const double M = moments[i];
      const bool counted = a + 0.00001 < x;  // already in SM by the sums above
      if (x < 0.001) {
        // A moment at the left support belongs to the first row.
        if (!counted) SMx = Rd(SMx - M);
      } else {
        // Elsewhere it makes the jump to the second row, so the first row goes without it;
        // without a second row (the last section) the row keeps every moment left of it.
        if (counted && secondRow) SMx = Rd(SMx + M);
        momentHere = true;
        MS = Rd(MS + M);
      }
    }
  }
  if (v.NQ() != 0) ArchLoadSums(loads, kUniform, x, SVx, SMx);
  if (v.NQT() != 0) ArchLoadSums(loads, kTriangular, x, SVx, SMx);

  TArchRow row;
  row.X = x;
  row.Y = y;
  row.T = phi;
  row.M = Rd(s.VA * x - SMx - H * y);
  row.Q = Rd((s.VA - SVx) * std::cos(phi) - H * std::sin(phi));
  row.N = Rd(-((s.VA - SVx) * std::sin(phi) + H * std::cos(phi)));
  if (tie) {
    // DT: distance from the section's point down to the tie line.
    const Real DT =
        Rd(((y - v.YD) - (x - s.XD) * std::sin(alfa) / std::cos(alfa)) * std::cos(alfa));
    auto correctQN = [&] {
      row.Q = Rd(row.Q - s.NZ * std::sin(phi - alfa));
      row.N = Rd(row.N - s.NZ * std::cos(phi - alfa));
    };
    auto correctAll = [&] {
      row.M = Rd(row.M - s.NZ * DT);
      correctQN();
    };
    if (s.XD + 0.000001 < x && x < s.XK - 0.000001) {
      correctAll();
    } else if (std::fabs(x - s.XD) <= 0.0001) {
      if (s.XD < 0.001) {
        correctQN();  // the tie starts at the left support: every section takes its force
      } else {
        // The left end of a raised tie: the first row is the arch just left of it, without the
        // tie; the second row adds the tie force.
        tieEndHere = true;
        TS = s.NZ;
      }
    } else if (std::fabs(x - s.XK) <= 0.0001) {
      if (std::fabs(s.XK - v.L) >= 0.001) {
        // The right end of a raised tie: the first row still has the tie, the second not.
        tieEndHere = true;
        TS = s.NZ;
        correctAll();
      } else {
        correctQN();
      }
    }
  }
  rows.push_back(row);
  if (secondRow && (forceHere || momentHere || tieEndHere)) {
    TArchRow second = row;
    const double side = phi - alfa > 0 ? 1.0 : -1.0;
    second.M = Rd(row.M + MS);
    second.Q = Rd(row.Q - PS * std::cos(phi) - TS * std::fabs(std::sin(phi - alfa)));
    second.N = Rd(row.N + PS * std::sin(phi) - side * TS * std::cos(phi - alfa));
    rows.push_back(second);
  }
}

double ArchGridSections(double L, double DX) { return std::trunc(L / (DX - 0.00001)) + 1; }

TArchSolution SolveArch(const TArchTask& task) {
  const TArchValues& v = task.Values;
  const bool tie = task.HasTie();
  const double L = v.L;
  const double F = v.FC;
  TArchSolution s;

  // Sections on the step grid.
  const double grid = ArchGridSections(L, v.DX);
  if (!(grid >= 1 && grid <= kMaxArrayItems)) throw TArchRefusal(kTooManySections);
  s.NS = static_cast<int>(grid);

  // Axis, key hinge, tie ends, the line of the thrust.
  const TArchAxis axis(v.IND, v.L, v.FC, v.YB, task.OneLevel());
  s.XV = axis.XV;
  s.A = axis.A;
  s.R = axis.R;
  s.YO = axis.YO;
  s.K = axis.K;
  s.YC = v.FC;
  s.XD = 0;
  s.XK = v.L;
  if (std::fabs(v.XC - s.XV) >= 0.0001) s.YC = axis.Y(v.XC);
  s.RaisedTie = tie && std::fabs(v.YD) + std::fabs(v.YK - v.YB) >= 0.0001;
  if (s.RaisedTie) {
    s.XD = axis.TieLeft(v.YD);
    s.XK = axis.TieRight(v.YK);
  }
  // With XK = XD the order check below fails; the line then has no angle to compute.
  if (s.XK != s.XD) {
    s.ALFA = Rd(std::atan((v.YK - v.YD) / (s.XK - s.XD)));
    s.FO = Rd((s.YC - v.YD) * std::cos(s.ALFA) - (v.XC - s.XD) * std::sin(s.ALFA));
  }
  if (!(s.XD < v.XC && v.XC < s.XK)) throw TArchRefusal(kTieEnds);
  if (std::fabs(s.FO) < kArchMinFoPerRise * F) throw TArchRefusal(tie ? kFoTie : kFoSupports);
  s.LZ = Rd(std::sqrt((s.XK - s.XD) * (s.XK - s.XD) + (v.YK - v.YD) * (v.YK - v.YD)));

  s.WR = Rd(v.W / kDegreesPerRadian);

  // Beam reactions. With a tie the movable support's reaction runs along its axis, which meets
  // the line y = 0 at XB: moments about that point give VA0 free of HA and RB.
  s.XB = tie ? Rd(L + v.YB * std::sin(s.WR) / std::cos(s.WR)) : v.L;
  if (s.XB == 0) throw TArchRefusal(kSupportThroughA);
  const TArchLoads loads(task);
  Real SV = 0, SM = 0;
  ArchLoadSums(loads, kForces, s.XB, SV, SM);
  ArchLoadSums(loads, kMoments, L + 0.001, SV, SM);
  ArchLoadSums(loads, kUniform, s.XB, SV, SM);
  ArchLoadSums(loads, kTriangular, s.XB, SV, SM);
  // A force standing over XB is left of no point the sums look at, yet the support carries it:
  // it goes into SV, and with no arm about XB it leaves VA0 as it is.
  for (size_t i = 0; i < loads[kForceX].size(); ++i) {
    const double a = loads[kForceX][i];
    if (!(a + 0.001 <= s.XB) && std::fabs(a - s.XB) <= 0.001) SV = Rd(SV + loads[kForceValues][i]);
  }
  s.VA0 = Rd(SM / s.XB);
  s.VB0 = Rd(SV - s.VA0);
  if (tie) {
    s.VA = s.VA0;
    s.RB = Rd(s.VB0 / std::cos(s.WR));
    s.HA = Rd(s.RB * std::sin(s.WR));
  }

  // The key hinge carries no moment: that gives the thrust along the line of the support hinges
  // or the tie force.
  SM = 0;
  for (int kind = 0; kind < kLoadKinds; ++kind) ArchLoadSums(loads, kind, v.XC, SV, SM);
  s.MC = Rd(s.VA0 * v.XC - SM);
  if (tie) s.MC = Rd(s.MC - s.HA * s.YC);
  s.Z = Rd(s.MC / s.FO);
  if (tie) {
    s.NZ = s.Z;
  } else {
    s.VA = Rd(s.VA0 + s.Z * std::sin(s.ALFA));
    s.VB = Rd(s.VB0 - s.Z * std::sin(s.ALFA));
    s.H = Rd(s.Z * std::cos(s.ALFA));
  }

  // Sections: the grid, then the loads' points, the key hinge and the ends of a raised tie.
  for (int i = 1; i <= s.NS; ++i) s.SectionX.push_back(Rd((i - 1) * v.DX));
  s.SpecialPoints = loads[kForceX];
  InsertSectionPoints(s.SectionX, s.SpecialPoints);
  std::vector<Real> more = loads[kMomentX];
  more.push_back(v.XC);
  if (s.RaisedTie) {
    more.push_back(s.XD);
    more.push_back(s.XK);
  }
  InsertSectionPoints(s.SectionX, more);
  s.SpecialPoints.insert(s.SpecialPoints.end(), more.begin(), more.end());

  for (const Real x : s.SectionX) {
    Real y, phi;
    axis.AtSection(x, y, phi);
    s.SectionY.push_back(y);
    s.SectionT.push_back(phi);
  }

  for (size_t j = 0; j < s.SectionX.size(); ++j) {
    const bool last = j + 1 == s.SectionX.size();
    ArchSectionRows(task, loads, s, s.SectionX[j], s.SectionY[j], s.SectionT[j], !last, s.Rows);
  }
  return s;
}
