// The force-method solution: the flexibility blocks formed from lengths and rigidities, the
// canonical equations [D]·[X] + [DF] = 0, the forces [S] in the statically indeterminate system,
// the forces [SO] in given sections, the forces by combinations with the design forces, and the
// displacements [Z] and [ZC].
//
// Every sum is formed term by term from 0 with the running sum rounded to Real after each term;
// every element stored is rounded to Real. The steps are called in this order by the report,
// which writes its lines between them.
#pragma once
#include <vector>

#include "common/arrays.h"
#include "common/combinations.h"
#include "common/solver.h"
#include "forces/forces_task.h"

// The number of combinations whose forces and displacements are still printed.
inline constexpr int kMaxPrintedCombinations = 20;

struct TForcesResults {
  TArrayHandle BtL;    // products with the flexibility blocks, (M + SumT) x max(V, N)
  TArrayHandle D;      // canonical coefficients, N x N
  TArrayHandle DF;     // free terms, N x VS
  TArrayHandle X;      // the unknowns, N x VS
  TArrayHandle DCopy;  // the solver's copy of [D]
  TArrayHandle SC;     // forces by combinations, rows x NC
  TArrayHandle Work;   // the values t of one row of the forces by combinations, NC x 1
  TArrayHandle P;      // the flexibility blocks applied to the unit-state forces, M x NDEF
  TArrayHandle Z;      // displacements by variants, NDEF x V
  TArrayHandle ZC;     // displacements by combinations, NDEF x NC
  std::vector<TDesignForce> Design;  // per row of [SC]
};

// Forms the flexibility blocks of the segments in [B] from the lengths and rigidities
// (d = L/(6 G): order 1 gives 6d; order 2 gives 2d, d / d, 2d; orders 3 and more set only the
// diagonal d, 4d, d of the first three rows).
void FormFlexibilityBlocks(TForcesTask& task);

// Creates BtL, [D], [DF], [X] and the solver's copy of [D]. False after its message when one
// cannot be created.
bool CreateForcesResultArrays(const TForcesTask& task, TForcesResults& results);

// [D] and [DF] with the temperature and settlement terms; [T] in [LS] becomes [BT]·[T].
void FormCanonicalEquations(TForcesTask& task, TForcesResults& results);
// Solves [D]·[X] + [DF] = 0 for all VS right-hand sides, leaving [D] and [DF] as they were.
TSolveResult SolveForUnknowns(const TForcesTask& task, TForcesResults& results);
// The forces [S] in rows 1..M of [LS] (and the unit-state forces of the temperature and
// settlement rows); skipped when NDEF = 0 and the forces are wanted in given sections.
void FormForces(TForcesTask& task, const TForcesResults& results);
// [SO] in [LFO] (given sections).
void FormSectionForces(TForcesTask& task, const TForcesResults& results);

// The rows and the forces by variants that the combinations are formed from.
int CombinationRows(const TForcesTask& task);
const TArrayHandle& ForcesByVariants(const TForcesTask& task);

// [CS] formed automatically (NC = 2^(V-1)) or as typed, [SC] and the design forces. False when
// an array could not be created (its message shown).
bool FormCombinations(TForcesTask& task, TForcesResults& results);
// [Z], and [ZC] with combinations and NC <= 20. False when an array could not be created.
bool FormDisplacements(TForcesTask& task, TForcesResults& results);
