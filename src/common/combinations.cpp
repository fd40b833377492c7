#include "common/combinations.h"

#include <cmath>

namespace {

// Slightly above ln 2, so that truncating e^(0.6932 n) never falls one short of 2^n.
constexpr double kLn2Above = 0.6932;

// The threshold is the Real nearest 0.001, as the coefficients themselves are Reals: a typed
// 0.001 (stored just below the double 0.001) is a member.
const Real kMemberThreshold = RoundReal(0.001);

}  // namespace

int FormAutoCombinations(int variants, TArrayHandle& cs, int delta) {
  if (variants < 1) return 0;
  const double count = std::trunc(std::exp(kLn2Above * (variants - 1)));
  // A count past the item limit is refused by the array itself with its own message.
  const int nc = count > kMaxArrayItems ? kMaxArrayItems + 1 : static_cast<int>(count);
  if (!cs.Absent() && (cs->Rows() != nc || cs->Cols() != variants)) DisposeArray(cs);
  if (cs.Absent()) NewArray(cs, nc, variants, false, delta);
  if (cs.Absent()) return 0;
  for (int c = 1; c <= nc; ++c) {
    for (int v = 1; v <= variants; ++v) SetElem(c, v, 1.0, cs);
  }
  // Column V - i + 1 alternates blocks of b = 2^(i-1) ones and b zeros, ones first.
  for (int i = 1; i <= variants - 1; ++i) {
    const int b = static_cast<int>(std::trunc(0.5 * std::exp(kLn2Above * i)));
    const int n = nc / (2 * b);
    for (int j = 1; j <= n; ++j) {
      for (int k = 1; k <= b; ++k) SetElem((2 * j - 1) * b + k, variants - i + 1, 0.0, cs);
    }
  }
  return nc;
}

void ForcesByCombinations(const TArrayHandle& s, int rows, int variants, const TArrayHandle& cs,
                          int nc, const TArrayHandle& sc, const TArrayHandle& work) {
  for (int i = 1; i <= rows; ++i) {
    for (int c = 1; c <= nc; ++c) {
      Real t = 0.0;
      for (int v = 1; v <= variants; ++v) t = RoundReal(t + GetElem(i, v, s) * GetElem(c, v, cs));
      SetElem(c, 1, t, work);
    }
    for (int c = 1; c <= nc; ++c) SetElem(i, c, GetElem(c, 1, work), sc);
  }
}

TDesignForce DesignEnvelope(const TArrayHandle& sc, int row, int nc, TEnvelopeRule rule) {
  const Real first = GetElem(row, 1, sc);
  TDesignForce result{first, 1, first, 1};
  for (int c = 1; c <= nc; ++c) {
    const Real value = GetElem(row, c, sc);
    const bool newMin = rule == TEnvelopeRule::LaterWins ? value <= result.Min : value < result.Min;
    const bool newMax = rule == TEnvelopeRule::LaterWins ? value >= result.Max : value > result.Max;
    if (newMin) {
      result.Min = value;
      result.MinCombination = c;
    }
    if (newMax) {
      result.Max = value;
      result.MaxCombination = c;
    }
  }
  return result;
}

std::vector<int> CombinationMembers(const TArrayHandle& cs, int c, int variants) {
  std::vector<int> members;
  for (int v = 1; v <= variants; ++v) {
    if (std::fabs(GetElem(c, v, cs)) >= kMemberThreshold) members.push_back(v);
  }
  return members;
}
