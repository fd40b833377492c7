#include "arch/arch_solution.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "arch/arch_axis.h"
#include "arch/arch_refusal.h"
#include "common/errors.h"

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

namespace {

// A kind's load lists as the sums read them: the values (forces, moments or intensities), the
// abscissas (of the load, or of its start), the ends (of a distributed load; null otherwise) and
// the number of loads.
struct TKindLists {
  const Real* Value;
  const Real* From;
  const Real* To;
  size_t Count;
};

TKindLists ListsOf(const TArchLoads& loads, int kind) {
  const TLoadList first = TArchTask::FirstListOfKind(kind);
  const bool distributed = TArchTask::ListsOfKind(kind) == 3;
  return {loads[first].data(), loads[static_cast<TLoadList>(first + 1)].data(),
          distributed ? loads[static_cast<TLoadList>(first + 2)].data() : nullptr,
          loads[first].size()};
}

// The sums of one kind at K sections at once, item by item: each section's sums take the items
// in their order, as one section alone does, and the K independent chains of rounded additions
// overlap in the processor.
template <int K>
void LoadSumsExact(const TArchLoads& loads, int kind, const double* X, Real* SV, Real* SM) {
  Real sv[K], sm[K];
  for (int k = 0; k < K; ++k) {
    sv[k] = SV[k];
    sm[k] = SM[k];
  }
  switch (kind) {
    case kForces: {
      const auto [P, a, noEnds, n] = ListsOf(loads, kind);
      for (size_t i = 0; i < n; ++i) {
        for (int k = 0; k < K; ++k) {
          if (a[i] + 0.001 <= X[k]) {
            sv[k] = Rd(sv[k] + P[i]);
            sm[k] = Rd(sm[k] + P[i] * (X[k] - a[i]));
          }
        }
      }
      break;
    }
    case kMoments: {
      const auto [M, a, noEnds, n] = ListsOf(loads, kind);
      for (size_t i = 0; i < n; ++i) {
        for (int k = 0; k < K; ++k) {
          if (a[i] + 0.00001 < X[k]) sm[k] = Rd(sm[k] - M[i]);
        }
      }
      break;
    }
    case kUniform: {
      const auto [q, a, b, n] = ListsOf(loads, kind);
      for (size_t i = 0; i < n; ++i) {
        for (int k = 0; k < K; ++k) {
          const double x = X[k];
          if (a[i] < x) {
            Real t = Rd(q[i] * (x - a[i]));
            sv[k] = Rd(sv[k] + t);
            sm[k] = Rd(sm[k] + t * (x - a[i]) / 2);
            // The part of the load beyond its end is taken off again.
            if (b[i] < x) {
              t = Rd(-q[i] * (x - b[i]));
              sm[k] = Rd(sm[k] + t * (x - b[i]) / 2);
              sv[k] = Rd(sv[k] + t);
            }
          }
        }
      }
      break;
    }
    case kTriangular: {
      // Zero at a, q at b.
      const auto [q, a, b, n] = ListsOf(loads, kind);
      for (size_t i = 0; i < n; ++i) {
        for (int k = 0; k < K; ++k) {
          const double x = X[k];
          if (a[i] <= x) {
            Real t;
            if (b[i] > x) {
              t = Rd(q[i] * 0.5 * (x - a[i]) * (x - a[i]) / (b[i] - a[i]));
              sm[k] = Rd(sm[k] + t * (x - a[i]) / 3);
            } else {
              t = Rd(q[i] * 0.5 * (b[i] - a[i]));
              sm[k] = Rd(sm[k] + t * (x - (2 * b[i] + a[i]) / 3));
            }
            sv[k] = Rd(sv[k] + t);
          }
        }
      }
      break;
    }
  }
  for (int k = 0; k < K; ++k) {
    SV[k] = sv[k];
    SM[k] = sm[k];
  }
}

#if defined(__SSE2__)
// The magnitudes of the nonzero Reals are [2^-128, kRealLimit); kBelowLeastReal, the double just
// below the least, is what the vector sums note for it.
constexpr double kBelowLeastReal = 0x1.fffffffffffffp-129;
constexpr double kRealLimit = 0x1p127;

// The masks of a load's condition in every pair of sections; false when no lane has it (the
// load is then passed over, as the exact sums pass it over section by section).
template <int kPairs, class TCondition>
bool AnyLane(__m128d* masks, const TCondition& condition) {
  int any = 0;
  for (int p = 0; p < kPairs; ++p) {
    masks[p] = condition(p);
    any |= _mm_movemask_pd(masks[p]);
  }
  return any != 0;
}

// The same sums two sections a vector, every rounding by RoundReal's fast path, which gives
// RoundReal's own result for a zero and for a value in the range of nonzero Reals. A zero where
// RoundReal would give +0.0 may keep a minus sign, which no sum takes on: the sums start from
// +0.0, and a sum with a zero of either sign added is the same. The least nonzero and the
// greatest magnitude rounded are noted; false when one fell outside that range (an underflow or
// an overflow, which RoundReal alone gives rightly), and the caller takes the sums again exactly.
// Both branches of a load are worked out in every lane and the lane's own kept.
template <int K>
bool LoadSumsInPairs(const TArchLoads& loads, int kind, const double* X, Real* SV, Real* SM) {
  static_assert(K % 2 == 0);
  constexpr int kPairs = K / 2;
  const __m128i half = _mm_set1_epi64x(int64_t{1} << 12);
  const __m128i kept = _mm_set1_epi64x(~((int64_t{1} << 13) - 1));
  const __m128i magnitude = _mm_set1_epi64x(INT64_MAX);
  const __m128i one = _mm_set1_epi64x(1);
  const auto rd = [&](__m128d v) {
    return _mm_castsi128_pd(_mm_and_si128(_mm_add_epi64(_mm_castpd_si128(v), half), kept));
  };
  // A zero's magnitude less one is a NaN, which the least passes over; a nonzero magnitude less
  // one is the double just below it.
  __m128d least[kPairs], most[kPairs];
  const auto note = [&](int p, __m128d v) {
    const __m128i m = _mm_and_si128(_mm_castpd_si128(v), magnitude);
    least[p] = _mm_min_pd(_mm_castsi128_pd(_mm_sub_epi64(m, one)), least[p]);
    most[p] = _mm_max_pd(_mm_castsi128_pd(m), most[p]);
  };
  const auto pick = [](__m128d mask, __m128d yes, __m128d no) {
    return _mm_or_pd(_mm_and_pd(mask, yes), _mm_andnot_pd(mask, no));
  };
  __m128d x[kPairs], sv[kPairs], sm[kPairs];
  for (int p = 0; p < kPairs; ++p) {
    x[p] = _mm_loadu_pd(X + 2 * p);
    sv[p] = _mm_loadu_pd(SV + 2 * p);
    sm[p] = _mm_loadu_pd(SM + 2 * p);
    least[p] = _mm_set1_pd(kRealLimit);
    most[p] = _mm_setzero_pd();
  }
  switch (kind) {
    case kForces: {
      const auto [P, a, noEnds, n] = ListsOf(loads, kind);
      for (size_t i = 0; i < n; ++i) {
        const __m128d from = _mm_set1_pd(a[i] + 0.001), ai = _mm_set1_pd(a[i]);
        const __m128d Pi = _mm_set1_pd(P[i]);
        __m128d hereAt[kPairs];
        if (!AnyLane<kPairs>(hereAt, [&](int p) { return _mm_cmple_pd(from, x[p]); })) continue;
        for (int p = 0; p < kPairs; ++p) {
          const __m128d here = hereAt[p];
          sv[p] = pick(here, rd(_mm_add_pd(sv[p], Pi)), sv[p]);
          sm[p] = pick(here, rd(_mm_add_pd(sm[p], _mm_mul_pd(Pi, _mm_sub_pd(x[p], ai)))), sm[p]);
          note(p, sv[p]);
          note(p, sm[p]);
        }
      }
      break;
    }
    case kMoments: {
      const auto [M, a, noEnds, n] = ListsOf(loads, kind);
      for (size_t i = 0; i < n; ++i) {
        const __m128d from = _mm_set1_pd(a[i] + 0.00001), Mi = _mm_set1_pd(M[i]);
        __m128d hereAt[kPairs];
        if (!AnyLane<kPairs>(hereAt, [&](int p) { return _mm_cmplt_pd(from, x[p]); })) continue;
        for (int p = 0; p < kPairs; ++p) {
          const __m128d here = hereAt[p];
          sm[p] = pick(here, rd(_mm_sub_pd(sm[p], Mi)), sm[p]);
          note(p, sm[p]);
        }
      }
      break;
    }
    case kUniform: {
      const auto [q, a, b, n] = ListsOf(loads, kind);
      const __m128d two = _mm_set1_pd(2);
      for (size_t i = 0; i < n; ++i) {
        const __m128d qi = _mm_set1_pd(q[i]), minusQ = _mm_set1_pd(-q[i]);
        const __m128d ai = _mm_set1_pd(a[i]), bi = _mm_set1_pd(b[i]);
        __m128d onAt[kPairs];
        if (!AnyLane<kPairs>(onAt, [&](int p) { return _mm_cmplt_pd(ai, x[p]); })) continue;
        for (int p = 0; p < kPairs; ++p) {
          const __m128d on = onAt[p];
          const __m128d past = _mm_and_pd(on, _mm_cmplt_pd(bi, x[p]));
          const __m128d fromA = _mm_sub_pd(x[p], ai), fromB = _mm_sub_pd(x[p], bi);
          const __m128d t = rd(_mm_mul_pd(qi, fromA));
          const __m128d sv1 = rd(_mm_add_pd(sv[p], t));
          const __m128d sm1 = rd(_mm_add_pd(sm[p], _mm_div_pd(_mm_mul_pd(t, fromA), two)));
          // The part of the load beyond its end is taken off again.
          const __m128d back = rd(_mm_mul_pd(minusQ, fromB));
          const __m128d sm2 = rd(_mm_add_pd(sm1, _mm_div_pd(_mm_mul_pd(back, fromB), two)));
          const __m128d sv2 = rd(_mm_add_pd(sv1, back));
          note(p, pick(on, t, _mm_setzero_pd()));
          note(p, pick(on, sv1, _mm_setzero_pd()));
          note(p, pick(on, sm1, _mm_setzero_pd()));
          note(p, pick(past, back, _mm_setzero_pd()));
          sv[p] = pick(past, sv2, pick(on, sv1, sv[p]));
          sm[p] = pick(past, sm2, pick(on, sm1, sm[p]));
          note(p, sv[p]);
          note(p, sm[p]);
        }
      }
      break;
    }
    case kTriangular: {
      // Zero at a, q at b.
      const auto [q, a, b, n] = ListsOf(loads, kind);
      const __m128d three = _mm_set1_pd(3);
      for (size_t i = 0; i < n; ++i) {
        const __m128d ai = _mm_set1_pd(a[i]), bi = _mm_set1_pd(b[i]);
        const __m128d halfQ = _mm_set1_pd(q[i] * 0.5), length = _mm_set1_pd(b[i] - a[i]);
        const __m128d whole = _mm_set1_pd(q[i] * 0.5 * (b[i] - a[i]));
        const __m128d centre = _mm_set1_pd((2 * b[i] + a[i]) / 3);
        __m128d onAt[kPairs];
        if (!AnyLane<kPairs>(onAt, [&](int p) { return _mm_cmple_pd(ai, x[p]); })) continue;
        for (int p = 0; p < kPairs; ++p) {
          const __m128d on = onAt[p];
          const __m128d inside = _mm_cmpgt_pd(bi, x[p]);
          const __m128d fromA = _mm_sub_pd(x[p], ai);
          const __m128d part = rd(_mm_div_pd(_mm_mul_pd(_mm_mul_pd(halfQ, fromA), fromA), length));
          const __m128d all = rd(whole);
          const __m128d t = pick(inside, part, all);
          const __m128d smPart = _mm_add_pd(sm[p], _mm_div_pd(_mm_mul_pd(t, fromA), three));
          const __m128d smAll = _mm_add_pd(sm[p], _mm_mul_pd(t, _mm_sub_pd(x[p], centre)));
          note(p, pick(on, t, _mm_setzero_pd()));
          sm[p] = pick(on, rd(pick(inside, smPart, smAll)), sm[p]);
          sv[p] = pick(on, rd(_mm_add_pd(sv[p], t)), sv[p]);
          note(p, sv[p]);
          note(p, sm[p]);
        }
      }
      break;
    }
  }
  bool inRange = true;
  for (int p = 0; p < kPairs; ++p) {
    _mm_storeu_pd(SV + 2 * p, sv[p]);
    _mm_storeu_pd(SM + 2 * p, sm[p]);
    double low[2], high[2];
    _mm_storeu_pd(low, least[p]);
    _mm_storeu_pd(high, most[p]);
    for (int k = 0; k < 2; ++k)
      inRange = inRange && low[k] >= kBelowLeastReal && high[k] < kRealLimit;
  }
  return inRange;
}
#endif

// The sums of one kind at K sections: two sections a vector where the processor has them and
// every value stays in the range of Real, exactly otherwise.
template <int K>
void LoadSumsAt(const TArchLoads& loads, int kind, const double* X, Real* SV, Real* SM) {
#if defined(__SSE2__)
  if constexpr (K % 2 == 0) {
    Real sv[K], sm[K];
    std::copy(SV, SV + K, sv);
    std::copy(SM, SM + K, sm);
    if (LoadSumsInPairs<K>(loads, kind, X, SV, SM)) return;
    std::copy(sv, sv + K, SV);
    std::copy(sm, sm + K, SM);
  }
#endif
  LoadSumsExact<K>(loads, kind, X, SV, SM);
}

// The loads left of a section and at it: SV and SM as the first row takes them, PS and MS the
// forces and moments that stand at the section.
struct TLeftLoads {
  Real SV = 0, SM = 0, PS = 0, MS = 0;
  bool ForceHere = false, MomentHere = false;
};

// TLeftLoads of K sections; a section past the n given repeats the first, and is not kept.
template <int K>
void LeftLoadsAt(const TArchValues& v, const TArchLoads& loads, int n, const double* given,
                 const bool* secondRow, TLeftLoads* out) {
  double x[K];
  Real SV[K] = {}, SM[K] = {};
  for (int k = 0; k < K; ++k) x[k] = given[k < n ? k : 0];
  if (v.NF() != 0) {
    LoadSumsAt<K>(loads, kForces, x, SV, SM);
    const std::vector<Real>& P = loads[kForceValues];
    const std::vector<Real>& a = loads[kForceX];
    for (int k = 0; k < n; ++k) {
      for (size_t i = 0; i < P.size(); ++i) {
        if (a[i] == x[k]) {
          out[k].ForceHere = true;
          out[k].PS = Rd(out[k].PS + P[i]);
        }
      }
    }
  }
  if (v.NM() != 0) {
    LoadSumsAt<K>(loads, kMoments, x, SV, SM);
    const std::vector<Real>& moments = loads[kMomentValues];
    const std::vector<Real>& at = loads[kMomentX];
    for (int k = 0; k < n; ++k) {
      for (size_t i = 0; i < moments.size(); ++i) {
        const double a = at[i];
        if (std::fabs(a - x[k]) > 0.001) continue;
        const double M = moments[i];
        const bool counted = a + 0.00001 < x[k];  // already in SM by the sums above
        if (x[k] < 0.001) {
          // A moment at the left support belongs to the first row.
          if (!counted) SM[k] = Rd(SM[k] - M);
        } else {
          // Elsewhere it makes the jump to the second row, so the first row goes without it;
          // without a second row (the last section) the row keeps every moment left of it.
          if (counted && secondRow[k]) SM[k] = Rd(SM[k] + M);
          out[k].MomentHere = true;
          out[k].MS = Rd(out[k].MS + M);
        }
      }
    }
  }
  if (v.NQ() != 0) LoadSumsAt<K>(loads, kUniform, x, SV, SM);
  if (v.NQT() != 0) LoadSumsAt<K>(loads, kTriangular, x, SV, SM);
  for (int k = 0; k < n; ++k) {
    out[k].SV = SV[k];
    out[k].SM = SM[k];
  }
}

// The rows of a section from its loads.
void RowsOfSection(const TArchTask& task, const TArchSolution& s, double x, double y, double phi,
                   bool secondRow, const TLeftLoads& left, std::vector<TArchRow>& rows);

}  // namespace

void ArchLoadSums(const TArchLoads& loads, int kind, double X, Real& SV, Real& SM) {
  LoadSumsAt<1>(loads, kind, &X, &SV, &SM);
}

void InsertSectionPoints(std::vector<Real>& sections, const std::vector<Real>& points) {
  // The first section that the point falls on (closer than 1 mm) or lies before. Along sections
  // in ascending order (the grid, and so after every insertion) that is where the sections
  // passed turn into the sections not passed, found by halving: a task of a thousand forces has
  // two thousand sections.
  for (const Real p : points) {
    if (p < 0.001) continue;
    const auto reached = std::partition_point(sections.begin(), sections.end(), [p](Real x) {
      return !(std::fabs(p - x) < 0.001 || p <= x);
    });
    if (reached != sections.end() && std::fabs(p - *reached) < 0.001) continue;
    sections.insert(reached, p);
  }
}

void ArchSectionRows(const TArchTask& task, const TArchLoads& loads, const TArchSolution& s,
                     double x, double y, double phi, bool secondRow, std::vector<TArchRow>& rows) {
  TLeftLoads left;
  LeftLoadsAt<1>(task.Values, loads, 1, &x, &secondRow, &left);
  RowsOfSection(task, s, x, y, phi, secondRow, left, rows);
}

namespace {

void RowsOfSection(const TArchTask& task, const TArchSolution& s, double x, double y, double phi,
                   bool secondRow, const TLeftLoads& left, std::vector<TArchRow>& rows) {
  // Section forces from the left part: the support reactions, the loads left of the section
  // and, where the section cuts the tie, the tie force.
  const TArchValues& v = task.Values;
  const bool tie = task.HasTie();
  const double H = tie ? s.HA : s.H;
  const double alfa = s.ALFA;
  const Real SVx = left.SV, SMx = left.SM, PS = left.PS, MS = left.MS;
  const bool forceHere = left.ForceHere, momentHere = left.MomentHere;
  Real TS = 0;
  bool tieEndHere = false;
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

}  // namespace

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

  // The sections four at a time, their rows in order.
  constexpr int kBlock = 4;
  const size_t count = s.SectionX.size();
  for (size_t j = 0; j < count; j += kBlock) {
    const int n = static_cast<int>(std::min<size_t>(kBlock, count - j));
    bool secondRow[kBlock];
    for (int k = 0; k < n; ++k) secondRow[k] = j + k + 1 != count;
    TLeftLoads left[kBlock];
    try {
      LeftLoadsAt<kBlock>(v, loads, n, &s.SectionX[j], secondRow, left);
    } catch (const TComputationError&) {
      // Section by section, so that the failure is the one the first failing section gives.
      for (int k = 0; k < n; ++k)
        ArchSectionRows(task, loads, s, s.SectionX[j + k], s.SectionY[j + k], s.SectionT[j + k],
                        secondRow[k], s.Rows);
      throw;
    }
    for (int k = 0; k < n; ++k)
      RowsOfSection(task, s, s.SectionX[j + k], s.SectionY[j + k], s.SectionT[j + k], secondRow[k],
                    left[k], s.Rows);
  }
  return s;
}
