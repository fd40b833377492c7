/*
 * Carries out the matrix steps of the displacement method on the arrays of one task, from element
 * stiffness to design forces. Each step reads what earlier steps left there, so the calls must
 * follow the order stiffness, unit end forces, [R], free terms, unknowns, end forces,
 * combinations. Steps after the elimination release matrices that are no longer needed before
 * creating new ones, and cannot be repeated without forming those matrices again. Element blocks
 * lie one under another in [K], [a] and [So], and a running first row finds them.
 */
#include "displacements/displacements_solution.h"

#include "common/array_access.h"
#include "common/combinations.h"
#include "common/real.h"

namespace {

// Adds (subtracts) one product to a sum kept in an array element, so that the sum is rounded
// to Real after every term.
[[gnu::always_inline]] inline void AddProduct(int i, int j, double x, double y,
                                              const TArrayHandle& sum) {
  // The product is formed in double, and only the new sum is stored as Real. The element must hold
  // its starting value before the first call.
  SetElem(i, j, GetElem(i, j, sum) + x * y, sum);
}
[[gnu::always_inline]] inline void SubtractProduct(int i, int j, double x, double y,
                                                   const TArrayHandle& sum) {
  SetElem(i, j, GetElem(i, j, sum) - x * y, sum);
}

// Releases the old array first, so the new one can take its memory and the new sizes. On failure
// the handle is left absent, which is what callers test.
void Recreate(TArrayHandle& handle, int rows, int cols, bool isInteger, int delta) {
  DisposeArray(handle);
  NewArray(handle, rows, cols, isInteger, delta);
}

// The patterns of the stiffness matrices of typical elements, row by row. Letters stand for the
// values formed from the element's rigidities; '0' is a zero entry.
struct TStiffnessPattern {
  int Type;
  int Order;
  // Only the first Order strings are set; the rest are null pointers and must not be indexed.
  const char* Rows[6];
};

// Type 1: bar clamped at both ends; type 2: clamped at end 1, hinged at end 2; type 3: a single
// rigidity i. 'b' is the rigidity in tension-compression of the axial components.
const TStiffnessPattern kPatterns[] = {
    {1, 3, {"pqh", "qsq", "hqp"}},
    {1, 4, {"pqhq", "qsqs", "hqpq", "qsqs"}},
    {1, 6, {"pq0hq0", "qs0qs0", "00b00b", "hq0pq0", "qs0qs0", "00b00b"}},
    {2, 2, {"pq", "qs"}},
    {2, 3, {"pqq", "qss", "qss"}},
    {2, 5, {"pq0q0", "qs0s0", "00b0b", "qs0s0", "00b0b"}},
    {3, 1, {"i"}},
    {3, 2, {"ii", "ii"}},
};

// Both type and order must match: type 1 with order 4 finds the second pattern, type 1 with order
// 5 finds none. The pairs agree with those TypeAllowsOrder accepts for types 1 to 3, so a new
// pattern needs a change in both places.
const TStiffnessPattern* FindPattern(int type, int order) {
  for (const TStiffnessPattern& pattern : kPatterns) {
    if (pattern.Type == type && pattern.Order == order) return &pattern;
  }
  return nullptr;  // type 4: no rigidity, the block stays zero
}

// The values a pattern letter can stand for, for one element. Those a type does not use stay zero.
struct TElementRigidities {
  Real P = 0, Q = 0, S = 0, H = 0, I = 0, B = 0;
  Real Value(char letter) const {
    switch (letter) {
      case 'p':
        return P;
      case 'q':
        return Q;
      case 's':
        return S;
      case 'h':
        return H;
      case 'i':
        return I;
      case 'b':
        return B;
      default:
        return 0.0;
    }
  }
};

// With i = 2 and l = 4, type 1 gives P = 8, Q = -3, S = 1.5 and H = 4; type 2 gives P = 6, Q =
// -1.5 and S = 0.375. Both divide by l, which must not be zero; other types do not use it. Each
// value is rounded to Real before it is used further, so H and the S of type 2 come from rounded
// values.
TElementRigidities ElementRigidities(int type, Real i, Real l, Real b) {
  TElementRigidities r;
  r.I = i;
  r.B = b;
  if (type == 1) {
    r.P = RoundReal(4 * i);
    r.Q = RoundReal((i * -6) / l);
    r.S = RoundReal(((i * 12) / l) / l);
    r.H = RoundReal(r.P / 2);
  } else if (type == 2) {
    r.P = RoundReal(3 * i);
    r.Q = RoundReal((i * -3) / l);
    r.S = RoundReal(-r.Q / l);
  }
  return r;
}

// [R] = [a]^T [So], each sum kept in its element of [R] (rounded after every term), for the
// checked and the direct access to the arrays (see array_access.h).
template <class TAccess>
void FormExternalStiffness(const TAccess& a, const TAccess& so, const TAccess& r, int nk, int ma) {
  // Element (i, c) is column i of [a] times column c of [So], over all Ma rows. The zero set first
  // makes the result independent of what [R] held before.
  for (int c = 1; c <= nk; ++c) {
    for (int i = 1; i <= nk; ++i) {
      r.Set(i, c, 0.0);
      for (int k = 1; k <= ma; ++k) r.Set(i, c, r.Get(i, c) + a.Get(k, i) * so.Get(k, c));
    }
  }
}

}  // namespace

bool CreateDisplacementResultArrays(TDisplacementTask& task) {
  TDisplacementArrays& a = task.Arrays;
  for (TArrayHandle* handle : {&a.R, &a.Rf, &a.RfWork, &a.Z}) {
    if (!handle->Absent()) continue;
    // [R] is square, Nk by Nk; the other three have a column for each variant of actions.
    const int cols = handle == &a.R ? task.Nk : task.V;
    NewArray(*handle, task.Nk, cols, false, kCanonicalDelta);
    // Arrays created before the failure stay in the task, and a later call would skip them.
    if (handle->Absent()) return false;
  }
  return true;
}

void FormStiffnessMatrices(TDisplacementTask& task) {
  const TDisplacementArrays& a = task.Arrays;
  // The whole array is cleared, not just the blocks, because a block narrower than MaxOrder leaves
  // columns unused and an element without a pattern writes nothing.
  for (int row = 1; row <= task.Ma; ++row) {
    for (int col = 1; col <= task.MaxOrder; ++col) SetElem(row, col, 0.0, a.K);
  }
  int first = 1;
  for (int j = 1; j <= task.M; ++j) {
    const int type = GetIntElem(j, 1, a.Types);
    const int order = task.Order(j);
    if (const TStiffnessPattern* pattern = FindPattern(type, order)) {
      const TElementRigidities r = ElementRigidities(type, GetElem(j, 1, a.Rigidities),
                                                     GetElem(j, 1, a.Lengths), GetElem(j, 1, a.Bn));
      // Pattern indices start at 0 and array indices at 1. With orders 3 and 2 the second block
      // fills rows 4 and 5, columns 1 and 2.
      for (int row = 0; row < order; ++row) {
        for (int col = 0; col < order; ++col) {
          SetElem(first + row, col + 1, r.Value(pattern->Rows[row][col]), a.K);
        }
      }
    }
    // Advances for elements without a pattern too, otherwise the blocks after them would shift.
    first += order;
  }
}

void FormUnitEndForces(TDisplacementTask& task) {
  const TDisplacementArrays& a = task.Arrays;
  for (int c = 1; c <= task.Nk; ++c) {
    int first = 1;
    for (int j = 1; j <= task.M; ++j) {
      const int order = task.Order(j);
      for (int k = 1; k <= order; ++k) {
        const int row = first + k - 1;
        SetElem(row, c, 0.0, a.So);
        // Column k of the block is multiplied by the element's rows of [a]. For order 3, first = 4
        // and k = 2, row 5 gets the sum of K(r, 2) times a(r, c) over rows 4 to 6.
        for (int r = 1; r <= order; ++r) {
          AddProduct(row, c, GetElem(first + r - 1, k, a.K), GetElem(first + r - 1, c, a.A), a.So);
        }
      }
      first += order;
    }
  }
}

void FormExternalStiffness(TDisplacementTask& task) {
  const TDisplacementArrays& a = task.Arrays;
  // Direct access is taken only when all three arrays hold every index the loops reach. Otherwise
  // the same template runs with checked access, so a change to the formula reaches both.
  if (HoldsAll(a.A, task.Ma, task.Nk) && HoldsAll(a.So, task.Ma, task.Nk) &&
      HoldsAll(a.R, task.Nk, task.Nk)) {
    FormExternalStiffness(TDirectAccess(a.A), TDirectAccess(a.So), TDirectAccess(a.R), task.Nk,
                          task.Ma);
  } else {
    FormExternalStiffness(TCheckedAccess(a.A), TCheckedAccess(a.So), TCheckedAccess(a.R), task.Nk,
                          task.Ma);
  }
}

void FormFreeTerms(TDisplacementTask& task) {
  const TDisplacementArrays& a = task.Arrays;
  for (int i = 1; i <= task.Nk; ++i) {
    for (int v = 1; v <= task.V; ++v) {
      SetElem(i, v, 0.0, a.Rf);
      for (int k = 1; k <= task.Ma; ++k)
        AddProduct(i, v, GetElem(k, i, a.A), GetElem(k, v, a.Sf), a.Rf);
    }
  }
  // Loads applied at the nodes enter with the opposite sign: they act against the constraints.
  if (task.Mu > 0) {
    for (int i = 1; i <= task.Nk; ++i) {
      for (int v = 1; v <= task.V; ++v) {
        for (int k = 1; k <= task.Mu; ++k) {
          SubtractProduct(i, v, GetElem(k, i, a.NodeDisplacements), GetElem(k, v, a.Fu), a.Rf);
        }
      }
    }
  }
  // The elimination changes its right-hand sides in place, so it works on this copy and [RF]
  // itself keeps the free terms.
  for (int i = 1; i <= task.Nk; ++i) {
    for (int v = 1; v <= task.V; ++v) SetElem(i, v, GetElem(i, v, a.Rf), a.RfWork);
  }
}

TSolveResult SolveForUnknowns(TDisplacementTask& task) {
  return SolveCanonical(task.Arrays.R, task.Arrays.RfWork, task.Arrays.Z, task.Nk, task.V);
}

bool FormUnknownEndForces(TDisplacementTask& task) {
  TDisplacementArrays& a = task.Arrays;
  // [a] was last needed for [R] and [RF], both formed by now.
  DisposeArray(a.A);
  // A new array is made on every call, because the loop adds to it without setting the elements
  // first.
  Recreate(a.SoZ, task.Ma, task.V, false, kEndForcesDelta);
  if (a.SoZ.Absent()) return false;
  for (int i = 1; i <= task.Ma; ++i) {
    for (int v = 1; v <= task.V; ++v) {
      for (int k = 1; k <= task.Nk; ++k)
        AddProduct(i, v, GetElem(i, k, a.So), GetElem(k, v, a.Z), a.SoZ);
    }
  }
  return true;
}

bool FormEndForces(TDisplacementTask& task) {
  TDisplacementArrays& a = task.Arrays;
  // [So][Z] is already formed, so FormUnknownEndForces must have succeeded before this call.
  DisposeArray(a.So);
  Recreate(a.S, task.Ma, task.V, false, kEndForcesDelta);
  if (a.S.Absent()) return false;
  for (int i = 1; i <= task.Ma; ++i) {
    for (int v = 1; v <= task.V; ++v) {
      SetElem(i, v, GetElem(i, v, a.Sf) + GetElem(i, v, a.SoZ), a.S);
    }
  }
  return true;
}

bool PrepareCombinations(TDisplacementTask& task) {
  TDisplacementArrays& a = task.Arrays;
  // Nc has to be settled first, since it gives the sizes of [SC] and the work vector; a typed task
  // already has it. A count of 0 means that [CS] was not formed.
  if (task.Header.CombinationMode() == kAutoCombinations) {
    const int nc = FormAutoCombinations(task.V, a.Cs, kCombinationDelta);
    if (nc == 0) return false;
    task.Nc = nc;
  }
  // Each release is followed by a creation that may use the freed memory. [K], [SF] and the
  // rigidities have had their last use, while [S] and [CS] are still needed.
  DisposeArray(a.K);
  Recreate(a.Sc, task.Ma, task.Nc, false, kCombinationDelta);
  if (a.Sc.Absent()) return false;
  DisposeArray(a.Sf);
  Recreate(a.Design, task.Ma, 2, false, kCombinationDelta);
  if (a.Design.Absent()) return false;
  DisposeArray(a.Rigidities);
  Recreate(a.CombinationWork, task.Nc, 1, false, kCombinationDelta);
  if (a.CombinationWork.Absent()) return false;
  Recreate(a.MinNumbers, task.Ma, 1, true, kCombinationDelta);
  if (a.MinNumbers.Absent()) return false;
  Recreate(a.MaxNumbers, task.Ma, 1, true, kCombinationDelta);
  return !a.MaxNumbers.Absent();
}

void FormCombinationForces(TDisplacementTask& task) {
  const TDisplacementArrays& a = task.Arrays;
  ForcesByCombinations(a.S, task.Ma, task.V, a.Cs, task.Nc, a.Sc, a.CombinationWork);
  for (int i = 1; i <= task.Ma; ++i) {
    // For row values 5, -2, 5 the minimum is -2 from combination 2, and the maximum 5 is credited
    // to combination 3.
    const TDesignForce design = DesignEnvelope(a.Sc, i, task.Nc, TEnvelopeRule::LaterWins);
    SetElem(i, 1, design.Min, a.Design);
    SetElem(i, 2, design.Max, a.Design);
    SetIntElem(i, 1, static_cast<int16_t>(design.MinCombination), a.MinNumbers);
    SetIntElem(i, 1, static_cast<int16_t>(design.MaxCombination), a.MaxNumbers);
  }
}
