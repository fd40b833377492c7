// The displacement method in matrix form, step by step on the task's arrays:
//   [So] = [K][a] (or typed),  [R] = [a]^T [So],  [RF] = [a]^T [SF] - [C]^T [Fu],
//   [R][Z] + [RF] = 0,  [S] = [SF] + [So][Z],  then the combinations.
// Every sum is accumulated term by term in its Real array element. Input matrices are released
// as soon as their last use is behind them, and their memory goes to the arrays that follow.
#pragma once
#include "common/solver.h"
#include "displacements/displacements_task.h"

// Creates [R], [RF], the work copy of [RF] and [Z] (those still absent), in this order. False
// after the array routines' message when one cannot be created.
bool CreateDisplacementResultArrays(TDisplacementTask& task);

// The automatic [K] of typical elements from their types, orders, L, C and BN.
void FormStiffnessMatrices(TDisplacementTask& task);
// [So] from [K] and [a], block by block; a block K(j) enters transposed as it is stored.
void FormUnitEndForces(TDisplacementTask& task);
// [R] = [a]^T [So].
void FormExternalStiffness(TDisplacementTask& task);
// [RF] = [a]^T [SF], less [C]^T [Fu] when mu > 0; then its work copy.
void FormFreeTerms(TDisplacementTask& task);
// [Z] = -[R]^-1 [RF]: eliminates [R] and the work copy in place.
TSolveResult SolveForUnknowns(TDisplacementTask& task);
// [a] is released and [So][Z] formed in a new array. False when it cannot be created.
bool FormUnknownEndForces(TDisplacementTask& task);
// [So] is released and [S] = [SF] + [So][Z] formed in a new array. False when it cannot be created.
bool FormEndForces(TDisplacementTask& task);

// The combination step: automatic [CS] (nc set), then [SC], the design values, the work
// vector and the two vectors of combination numbers in place of [K], [SF] and C. False after
// the array routines' message when one cannot be created.
bool PrepareCombinations(TDisplacementTask& task);
// [SC] = [S] by combinations, and per row the design forces with their combination numbers
// (on equal values the later combination wins).
void FormCombinationForces(TDisplacementTask& task);
