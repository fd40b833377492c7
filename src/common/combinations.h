// Load-case combinations shared by the force method and the displacement method.
#pragma once
#include <vector>

#include "common/arrays.h"

// nc = trunc(e^(0.6932 (V - 1))) combinations of all subsets of variants 2..V with variant 1 in
// every one. Creates [CS] (nc x V) in an absent handle (Delta given) or fills a present one of
// that size. Returns nc, or 0 when the array could not be created (its message shown).
int FormAutoCombinations(int variants, TArrayHandle& cs, int delta);

// [SC](i, c) = sum over v of S(i, v) [CS](c, v), the sum rounded to Real after each term, for
// the first `rows` rows of S. SC must hold rows x nc; work must hold nc x 1 (the values t).
void ForcesByCombinations(const TArrayHandle& s, int rows, int variants, const TArrayHandle& cs,
                          int nc, const TArrayHandle& sc, const TArrayHandle& work);

// Which combination wins on equal values.
enum class TEnvelopeRule {
  LaterWins,     // displacement method: <= and >=
  EarlierStays,  // force method: < and >
};

struct TDesignForce {
  Real Min;
  int MinCombination;
  Real Max;
  int MaxCombination;
};

// The design forces of row i of [SC] over its nc combinations.
TDesignForce DesignEnvelope(const TArrayHandle& sc, int row, int nc, TEnvelopeRule rule);

// The variants that belong to combination c (|[CS](c, v)| >= 0.001), in ascending order.
std::vector<int> CombinationMembers(const TArrayHandle& cs, int c, int variants);
