/*
 * Checks the path from load variants to design forces. FormAutoCombinations fills a coefficient
 * matrix with a row per combination and a column per variant, ForcesByCombinations weighs the
 * variant forces with it, CombinationMembers lists the variants that count as present in a
 * combination, and DesignEnvelope picks the extremes of one row of forces. Matrix and Rows convert
 * between nested vectors and array handles so that whole matrices can be compared.
 */
#include "common/combinations.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "common/message_sink.h"
#include "recording_sink.h"

namespace {

using ::testing::ElementsAre;

// Elements are addressed from 1 and vectors from 0, hence the shift by one.
std::vector<std::vector<Real>> Rows(const TArrayHandle& h) {
  std::vector<std::vector<Real>> rows(h->Rows());
  for (int i = 1; i <= h->Rows(); ++i) {
    for (int j = 1; j <= h->Cols(); ++j) rows[i - 1].push_back(GetElem(i, j, h));
  }
  return rows;
}

// The column count comes from the first row, so there must be at least one row and none may be
// longer than the first.
TArrayHandle Matrix(const std::vector<std::vector<double>>& rows) {
  TArrayHandle h;
  NewArray(h, static_cast<int>(rows.size()), static_cast<int>(rows[0].size()), false, 10);
  for (size_t i = 0; i < rows.size(); ++i) {
    for (size_t j = 0; j < rows[i].size(); ++j) SetElem(i + 1, j + 1, rows[i][j], h);
  }
  return h;
}

TEST(FormAutoCombinationsTest, SmallVariantCounts) {
  TArrayHandle one;
  ASSERT_EQ(FormAutoCombinations(1, one, 10), 1);
  EXPECT_EQ(Rows(one), (std::vector<std::vector<Real>>{{1}}));
  EXPECT_EQ(one->Delta(), 10);

  TArrayHandle three;
  ASSERT_EQ(FormAutoCombinations(3, three, 1), 4);
  // The rows count down in binary with variant 1 as the highest digit, always set: 111, 110, 101,
  // 100. For five variants row 15, counted from 0, is 31 - 15 = 16, or 10000.
  EXPECT_EQ(Rows(three),
            (std::vector<std::vector<Real>>{{1, 1, 1}, {1, 1, 0}, {1, 0, 1}, {1, 0, 0}}));

  TArrayHandle five;
  ASSERT_EQ(FormAutoCombinations(5, five, 1), 16);
  EXPECT_EQ(Rows(five)[1], (std::vector<Real>{1, 1, 1, 1, 0}));
  EXPECT_EQ(Rows(five)[15], (std::vector<Real>{1, 0, 0, 0, 0}));
}

// Every subset of variants 2..V once, variant 1 in each, the full set first: the truncated
// exponential never falls one short of the power of two.
TEST(FormAutoCombinationsTest, EnumeratesEverySubsetOnce) {
  for (int v = 1; v <= 6; ++v) {
    SCOPED_TRACE(v);
    TArrayHandle cs;
    const int nc = FormAutoCombinations(v, cs, 1);
    ASSERT_EQ(nc, 1 << (v - 1));
    std::set<std::vector<Real>> subsets;
    for (const auto& row : Rows(cs)) {
      EXPECT_EQ(row[0], 1.0);
      for (const Real c : row) EXPECT_TRUE(c == 0.0 || c == 1.0);
      subsets.insert(row);
    }
    // The set drops duplicates, so a size equal to the row count means that no subset came up
    // twice.
    EXPECT_EQ(static_cast<int>(subsets.size()), nc);
    EXPECT_EQ(Rows(cs)[0], std::vector<Real>(v, 1.0));
  }
}

TEST(FormAutoCombinationsTest, TooManyCombinationsAreRefusedWithTheLimitMessage) {
  TQuietSink sink;
  TArrayHandle cs;
  // A result of 0 marks the refusal; the handle stays absent and one message names the limit.
  EXPECT_EQ(FormAutoCombinations(15, cs, 1), 0);  // 16384 combinations
  EXPECT_TRUE(cs.Absent());
  ASSERT_EQ(sink.Messages.size(), 1u);
  EXPECT_NE(sink.Messages[0].Text.find("16380"), std::string::npos);
}

TEST(ForcesByCombinationsTest, OneVariantGivesTheForcesThemselves) {
  const TArrayHandle s = Matrix({{1.5}, {-2.25}, {0}});
  TArrayHandle cs, sc, work;
  ASSERT_EQ(FormAutoCombinations(1, cs, 10), 1);
  // The result array is created by the caller beforehand, with a row per force and a column per
  // combination.
  NewArray(sc, 3, 1, false, 10);
  NewArray(work, 1, 1, false, 10);
  ForcesByCombinations(s, 3, 1, cs, 1, sc, work);
  EXPECT_EQ(Rows(sc), Rows(s));
}

// A typed coefficient below 0.001 keeps its variant out of the member lists but still weighs in
// the forces; a typed 0.001 is a member.
TEST(ForcesByCombinationsTest, SmallCoefficientCountsInTheForcesOnly) {
  const TArrayHandle s = Matrix({{100, 10, 4}});
  const TArrayHandle cs = Matrix({{1, 0.0005, -0.001}, {0, 1, 1}});
  TArrayHandle sc, work;
  NewArray(sc, 1, 2, false, 10);
  NewArray(work, 2, 1, false, 10);
  ForcesByCombinations(s, 1, 3, cs, 2, sc, work);
  // 100 * 1 + 10 * 0.0005 + 4 * (-0.001) = 100.001; the tolerance allows for rounding to Real.
  EXPECT_NEAR(GetElem(1, 1, sc), 100.001, 1e-9);
  EXPECT_EQ(GetElem(1, 2, sc), 14.0);
  // Membership goes by magnitude: -0.001 makes variant 3 a member, while 0.0005 leaves variant 2
  // out.
  EXPECT_THAT(CombinationMembers(cs, 1, 3), ElementsAre(1, 3));
  EXPECT_THAT(CombinationMembers(cs, 2, 3), ElementsAre(2, 3));
}

// The sum is rounded to Real after each term: 1 + u/2 + u/2 (u the unit of the last place of 1)
// rounds up twice, where a sum kept wide would round only once.
TEST(ForcesByCombinationsTest, SumIsRoundedAfterEachTerm) {
  // The last place of 1 in a Real is 2^-39, so this is half of it. The first term lifts the sum to
  // 1 + 2^-39 and the second to 1 + 2^-38; a wide sum would end at 1 + 2^-39.
  const double halfUlp = std::ldexp(1.0, -40);
  const TArrayHandle s = Matrix({{1, halfUlp, halfUlp}});
  const TArrayHandle cs = Matrix({{1, 1, 1}});
  TArrayHandle sc, work;
  NewArray(sc, 1, 1, false, 10);
  NewArray(work, 1, 1, false, 10);
  ForcesByCombinations(s, 1, 3, cs, 1, sc, work);
  EXPECT_EQ(GetElem(1, 1, sc), 1.0 + std::ldexp(1.0, -38));
}

TEST(DesignEnvelopeTest, EqualValuesByEachProgramsRule) {
  struct TCase {
    std::vector<double> Values;
    TEnvelopeRule Rule;
    TDesignForce Expected;
  };
  // Combinations are numbered from 1. In 3, -1, 5, -1, 5 the minimum stands at 2 and 4 and the
  // maximum at 3 and 5; the later rule gives 4 and 5, the earlier one 2 and 3.
  const TCase cases[] = {
      {{2.5, 2.5, 2.5, 2.5}, TEnvelopeRule::LaterWins, {2.5, 4, 2.5, 4}},
      {{2.5, 2.5, 2.5, 2.5}, TEnvelopeRule::EarlierStays, {2.5, 1, 2.5, 1}},
      {{3, -1, 5, -1, 5}, TEnvelopeRule::LaterWins, {-1, 4, 5, 5}},
      {{3, -1, 5, -1, 5}, TEnvelopeRule::EarlierStays, {-1, 2, 5, 3}},
      {{-7}, TEnvelopeRule::LaterWins, {-7, 1, -7, 1}},
      {{-7}, TEnvelopeRule::EarlierStays, {-7, 1, -7, 1}},
  };
  for (const TCase& c : cases) {
    // Row 1 stays zero, so reading the wrong row would show: the maximum of the -7 case would
    // become 0.
    TArrayHandle row;  // row 2 is the one tested
    NewArray(row, 2, static_cast<int>(c.Values.size()), false, 10);
    for (size_t j = 0; j < c.Values.size(); ++j) SetElem(2, j + 1, c.Values[j], row);
    const TDesignForce d = DesignEnvelope(row, 2, static_cast<int>(c.Values.size()), c.Rule);
    SCOPED_TRACE(testing::Message()
                 << "values " << c.Values.size() << " rule " << static_cast<int>(c.Rule));
    EXPECT_EQ(d.Min, c.Expected.Min);
    EXPECT_EQ(d.MinCombination, c.Expected.MinCombination);
    EXPECT_EQ(d.Max, c.Expected.Max);
    EXPECT_EQ(d.MaxCombination, c.Expected.MaxCombination);
  }
}

}  // namespace
