/*
 * Works a force-method task through on its own arrays, from flexibility blocks to canonical
 * equations, unknowns, forces, combinations and displacements. The input arrays are partly reused
 * for the results: [LS] and [LFO] hold the effects of the given actions first and the final forces
 * afterwards, so the steps that update them must run once each and in order. A flexibility block
 * lies in its global rows of [B], but its columns count from 1 within the block; row ranges worked
 * out from the orders translate between the two. Combinations settle NC before the displacements
 * use it.
 */
#include "forces/forces_solution.h"

#include <algorithm>

namespace {

// The first and last array rows of the flexibility block that holds each row: the segment
// blocks over rows 1..M, the temperature blocks over rows M+1..M+SumT. Index 0 is unused.
struct TBlockRows {
  // Both vectors are indexed by the array row itself: a block of order 3 after one of order 2
  // gives First = 3 and Last = 5 for rows 3, 4 and 5.
  std::vector<int> First;
  std::vector<int> Last;
};

// The size of First is the next free row, so element 0 must already be there and the blocks must
// be added in row order.
void AddBlocks(TBlockRows& rows, const TArrayHandle& orders, int count) {
  for (int i = 1; i <= count; ++i) {
    const int first = static_cast<int>(rows.First.size());
    const int last = first + GetIntElem(i, 1, orders) - 1;
    for (int r = first; r <= last; ++r) {
      rows.First.push_back(first);
      rows.Last.push_back(last);
    }
  }
}

// The temperature blocks simply continue after the last segment row, so they start at M + 1 only
// if the segment orders add up to M.
TBlockRows BlockRows(const TForcesTask& task) {
  TBlockRows rows{{0}, {0}};
  AddBlocks(rows, task.Orders, task.Counts.NB);
  if (task.Counts.NBT > 0) AddBlocks(rows, task.TempOrders, task.Counts.NBT);
  return rows;
}

// A running sum rounded to Real after each term.
class TSum {
 public:
  // Rounding at every step makes the result depend on the order of the terms; reordering a loop
  // that feeds the sum can change its last digits.
  void Add(double term) { value_ = RoundReal(value_ + term); }
  Real Value() const { return value_; }

 private:
  Real value_ = 0.0;
};

// An array left by an earlier calculation is released first, so that a repeated run gets one of
// the current size.
bool Create(TArrayHandle& handle, int rows, int cols, int delta) {
  DisposeArray(handle);
  NewArray(handle, rows, cols, false, delta);
  return !handle.Absent();
}

// [LS](q, v) := [LS](q, v) + sum over k of [L](q, k) [X](k, v).
void AddUnknownForces(TForcesTask& task, const TForcesResults& res, int firstRow, int lastRow,
                      int firstCol, int lastCol) {
  // The sums are added in place: a second call over the same rows and columns would count the
  // unknowns twice.
  for (int v = firstCol; v <= lastCol; ++v) {
    for (int q = firstRow; q <= lastRow; ++q) {
      TSum s;
      for (int k = 1; k <= task.Counts.N; ++k) s.Add(GetElem(q, k, task.L) * GetElem(k, v, res.X));
      SetElem(q, v, GetElem(q, v, task.LS) + s.Value(), task.LS);
    }
  }
}

}  // namespace

void FormFlexibilityBlocks(TForcesTask& task) {
  int r = 1;
  for (int i = 1; i <= task.Counts.NB; ++i) {
    const int n = GetIntElem(i, 1, task.Orders);
    // With L = 6 and G = 2, d is 0.5: order 1 stores 3, order 2 stores 1 and 0.5, order 3 stores
    // 0.5, 2, 0.5. G must not be zero, as it divides.
    const Real d = RoundReal(GetElem(i, 1, task.Lengths) / (GetElem(i, 1, task.Rigidities) * 6.0));
    if (n == 1) {
      SetElem(r, 1, d * 6.0, task.B);
    } else if (n == 2) {
      SetElem(r, 1, d * 2.0, task.B);
      SetElem(r, 2, d, task.B);
      SetElem(r + 1, 2, d * 2.0, task.B);
      SetElem(r + 1, 1, d, task.B);
    } else {
      // The weights 1, 4, 1 are those of Simpson's rule over the segment. Elements off the
      // diagonal are not written and keep what [B] held.
      SetElem(r, 1, d, task.B);
      SetElem(r + 1, 2, d * 4.0, task.B);
      SetElem(r + 2, 3, d, task.B);
    }
    r += n;
  }
}

bool CreateForcesResultArrays(const TForcesTask& task, TForcesResults& res) {
  const TForcesCounts& c = task.Counts;
  // BtL is as wide as the larger of V and N because it takes [B]·[L] by unknowns and later
  // [BT]·[T] by variants.
  return Create(res.BtL, c.M + c.SumT, std::max(c.V, c.N), 1) && Create(res.D, c.N, c.N, 1) &&
         Create(res.DF, c.N, c.VS, 1) && Create(res.X, c.N, c.VS, 1) &&
         Create(res.DCopy, c.N, c.N, 1);
}

void FormCanonicalEquations(TForcesTask& task, TForcesResults& res) {
  const TForcesCounts& c = task.Counts;
  const TBlockRows blocks = BlockRows(task);

  // BtL = [B]·[L] over the segments: each row meets only the block that holds it.
  for (int col = 1; col <= c.N; ++col) {
    for (int r = 1; r <= c.M; ++r) {
      const int f = blocks.First[r];
      TSum s;
      // The block column is counted within the block: for rows 3..5 and r = 4 it is column 2,
      // while q runs over the global rows.
      for (int q = f; q <= blocks.Last[r]; ++q)
        s.Add(GetElem(q, col, task.L) * GetElem(q, r - f + 1, task.B));
      SetElem(r, col, s.Value(), res.BtL);
    }
  }
  for (int i = 1; i <= c.N; ++i) {
    for (int j = 1; j <= c.N; ++j) {
      TSum s;
      for (int q = 1; q <= c.M; ++q) s.Add(GetElem(q, i, res.BtL) * GetElem(q, j, task.L));
      SetElem(i, j, s.Value(), res.D);
    }
    // The columns V + 1..VS get free terms too, so that one solution also yields the unknowns of
    // the unit-displacement states.
    for (int v = 1; v <= c.VS; ++v) {
      TSum s;
      for (int q = 1; q <= c.M; ++q) s.Add(GetElem(q, i, res.BtL) * GetElem(q, v, task.LS));
      SetElem(i, v, s.Value(), res.DF);
    }
  }

  const int firstTemp = c.M + 1;
  const int lastTemp = c.M + c.SumT;
  if (c.SumT > 0) {
    // The temperature displacements of the primary system: [BT]·[T] replaces [T].
    for (int v = 1; v <= c.V; ++v) {
      for (int r = firstTemp; r <= lastTemp; ++r) {
        const int f = blocks.First[r];
        TSum s;
        for (int q = 1; q <= blocks.Last[r] - f + 1; ++q)
          s.Add(GetElem(r, q, task.B) * GetElem(f + q - 1, v, task.LS));
        // Every row of a block needs the original [T] of the whole block, so the products wait in
        // BtL; writing them straight to [LS] would spoil the rows that follow.
        SetElem(r, v, s.Value(), res.BtL);
      }
    }
    // FormDisplacements reads these products from [LS] later. Only columns 1..V change; the
    // unit-state columns keep their forces.
    for (int v = 1; v <= c.V; ++v)
      for (int r = firstTemp; r <= lastTemp; ++r) SetElem(r, v, GetElem(r, v, res.BtL), task.LS);
    for (int i = 1; i <= c.N; ++i) {
      for (int v = 1; v <= c.V; ++v) {
        TSum s;
        for (int q = firstTemp; q <= lastTemp; ++q)
          s.Add(GetElem(q, i, task.L) * GetElem(q, v, res.BtL));
        SetElem(i, v, GetElem(i, v, res.DF) + s.Value(), res.DF);
      }
    }
  }
  if (c.MC > 0) {
    // Given settlements do work on the reactions of the unit states.
    for (int i = 1; i <= c.N; ++i) {
      for (int v = 1; v <= c.V; ++v) {
        TSum s;
        for (int q = lastTemp + 1; q <= c.AllRows(); ++q)
          s.Add(GetElem(q, i, task.L) * GetElem(q, v, task.LS));
        // The minus sign must stay in step with the settlement term of FormDisplacements, which is
        // also subtracted.
        SetElem(i, v, GetElem(i, v, res.DF) - s.Value(), res.DF);
      }
    }
  }
}

TSolveResult SolveForUnknowns(const TForcesTask& task, TForcesResults& res) {
  const TForcesCounts& c = task.Counts;
  // The solver eliminates in place: it works on copies, [X] starting as the free terms.
  for (int i = 1; i <= c.N; ++i) {
    for (int j = 1; j <= c.N; ++j) SetElem(i, j, GetElem(i, j, res.D), res.DCopy);
    for (int v = 1; v <= c.VS; ++v) SetElem(i, v, GetElem(i, v, res.DF), res.X);
  }
  return SolveCanonical(res.DCopy, res.X, res.X, c.N, c.VS);
}

void FormForces(TForcesTask& task, const TForcesResults& res) {
  const TForcesCounts& c = task.Counts;
  // In this case the combinations take their forces from [LFO] and no displacements are wanted, so
  // [S] is not needed.
  if (c.NDef == 0 && c.Sections == 1) return;
  AddUnknownForces(task, res, 1, c.M, 1, c.VS);
  // Columns 1..V of the lower rows are left alone: they hold [BT]·[T] and the given settlements,
  // not forces.
  if (c.NDef > 0) {
    // The unit-displacement states also need their temperature and settlement rows.
    if (c.SumT > 0) AddUnknownForces(task, res, c.M + 1, c.M + c.SumT, c.V + 1, c.VS);
    if (c.MC > 0) AddUnknownForces(task, res, c.M + c.SumT + 1, c.AllRows(), c.V + 1, c.VS);
  }
}

void FormSectionForces(TForcesTask& task, const TForcesResults& res) {
  const TForcesCounts& c = task.Counts;
  // [LFO] turns from forces of the primary system into final ones, so [X] must be solved before
  // and the step must not be repeated.
  for (int v = 1; v <= c.V; ++v) {
    for (int r = 1; r <= c.MS; ++r) {
      TSum s;
      for (int k = 1; k <= c.N; ++k) s.Add(GetElem(r, k, task.LO) * GetElem(k, v, res.X));
      SetElem(r, v, GetElem(r, v, task.LFO) + s.Value(), task.LFO);
    }
  }
}

int CombinationRows(const TForcesTask& task) {
  // This must test the same condition as ForcesByVariants, or the row count would not match the
  // array.
  return task.Counts.Sections == 1 ? task.Counts.MS : task.Counts.M;
}

const TArrayHandle& ForcesByVariants(const TForcesTask& task) {
  return task.Counts.Sections == 1 ? task.LFO : task.LS;
}

bool FormCombinations(TForcesTask& task, TForcesResults& res) {
  TForcesCounts& c = task.Counts;
  if (c.AutoCombinations) {
    DisposeArray(task.CS);
    // The count replaces Counts.NC and sizes the arrays below; V = 3 gives 4 combinations.
    c.NC = FormAutoCombinations(c.V, task.CS, 50);
    if (c.NC == 0) return false;
  }
  const int rows = CombinationRows(task);
  if (!Create(res.SC, rows, c.NC, 10) || !Create(res.Work, c.NC, 1, 1)) return false;
  ForcesByCombinations(ForcesByVariants(task), rows, c.V, task.CS, c.NC, res.SC, res.Work);
  // Design[i - 1] belongs to row i of [SC]; without clearing, the entries of an earlier run would
  // stay in front and shift this.
  res.Design.clear();
  for (int i = 1; i <= rows; ++i)
    res.Design.push_back(DesignEnvelope(res.SC, i, c.NC, TEnvelopeRule::EarlierStays));
  return true;
}

bool FormDisplacements(TForcesTask& task, TForcesResults& res) {
  const TForcesCounts& c = task.Counts;
  const TBlockRows blocks = BlockRows(task);
  // FormForces must have run by now: both the variant columns and the unit-state columns of [LS]
  // are read below as final forces.
  if (!Create(res.P, c.M, c.NDef, 1) || !Create(res.Z, c.NDef, c.V, 1)) return false;
  for (int k = 1; k <= c.NDef; ++k) {
    for (int r = 1; r <= c.M; ++r) {
      const int f = blocks.First[r];
      TSum s;
      for (int q = f; q <= blocks.Last[r]; ++q)
        s.Add(GetElem(q, c.V + k, task.LS) * GetElem(q, r - f + 1, task.B));
      SetElem(r, k, s.Value(), res.P);
    }
  }
  // The unit-state forces do work on the forces [S], on the temperature displacements [BT]·[T]
  // and, against the reactions, on the given settlements [DC].
  const int lastTemp = c.M + c.SumT;
  for (int k = 1; k <= c.NDef; ++k) {
    for (int v = 1; v <= c.V; ++v) {
      TSum s;
      for (int q = 1; q <= c.M; ++q) s.Add(GetElem(q, k, res.P) * GetElem(q, v, task.LS));
      for (int q = c.M + 1; q <= lastTemp; ++q)
        s.Add(GetElem(q, c.V + k, task.LS) * GetElem(q, v, task.LS));
      for (int q = lastTemp + 1; q <= c.AllRows(); ++q)
        s.Add(-(GetElem(q, c.V + k, task.LS) * GetElem(q, v, task.LS)));
      SetElem(k, v, s.Value(), res.Z);
    }
  }
  // With 21 combinations this succeeds without forming [ZC], so a reader of [ZC] has to test the
  // same condition.
  if (c.Combinations == 0 || c.NC > kMaxPrintedCombinations) return true;
  if (!Create(res.ZC, c.NDef, c.NC, 1)) return false;
  for (int k = 1; k <= c.NDef; ++k) {
    for (int cc = 1; cc <= c.NC; ++cc) {
      TSum s;
      // [CS] has a row per combination and a column per variant: displacements 2 and 3 with
      // coefficients 1 and 0.5 give 3.5.
      for (int v = 1; v <= c.V; ++v) s.Add(GetElem(k, v, res.Z) * GetElem(cc, v, task.CS));
      SetElem(k, cc, s.Value(), res.ZC);
    }
  }
  return true;
}
