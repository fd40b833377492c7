// The solution's paths beyond the golden reports: the leading element, the sound handling of
// zero pivots and zero determinants, the bound of the fine stepping, rows of unknown types, the
// hidden-form window and the progress message boxes.
#include "stability/stability_solution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "base/message_options.h"
#include "common/message_sink.h"
#include "recording_sink.h"
#include "task_builder.h"

namespace stability_test {
namespace {

class TSolutionTest : public ::testing::Test {
 protected:
  TStabilitySolution& Solve(const TTaskTable& table) {
    BuildTask(table, task_);
    EXPECT_TRUE(CreateStabilityResultArrays(task_));
    solution_ =
        std::make_unique<TStabilitySolution>(task_, [this](int s) { stages_.push_back(s); });
    return *solution_;
  }

  TQuietSink sink_;
  TStabilityTask task_;
  std::unique_ptr<TStabilitySolution> solution_;
  std::vector<int> stages_;
};

TEST_F(TSolutionTest, LeadingElementIsTheLastLargest) {
  struct TCase {
    std::vector<double> Forces;
    int Lead;
  };
  for (const TCase& c : {TCase{{1, 1, 1}, 3}, TCase{{0, 1, 0}, 2}, TCase{{2, 1, 2}, 3},
                         TCase{{-4, 1, 0.5}, 2}, TCase{{0, 0.0001, 0}, 2}}) {
    TTaskTable table{"", "", 1, {4, 4, 4}, c.Forces, {1, 1, 1}, {1, 1, 1}, {{1}, {0}, {0}}};
    TStabilitySolution& s = Solve(table);
    ASSERT_TRUE(s.ComputeLeadParameter());
    EXPECT_EQ(s.LeadElement(), c.Lead);
    EXPECT_EQ(GetElem(1, c.Lead, task_.Work.LeadCoefficients), 1.0);
  }
}

TEST_F(TSolutionTest, NoCompressedElementIsReported) {
  TTaskTable table{"", "", 1, {2, 4}, {0, -1}, {1, 1}, {1, 1}, {{1}, {0}, {1}}};
  EXPECT_FALSE(Solve(table).ComputeLeadParameter());
  ASSERT_EQ(sink_.Messages.size(), 1u);
  EXPECT_EQ(sink_.Messages[0].Options, mfError | mfOKButton);
  EXPECT_EQ(sink_.Messages[0].Text,
            "\r\x03СОГЛАСHО ВВЕДЕHHЫМ ДАHHЫМ, В СИСТЕМЕ HЕТ СЖАТЫХ ЭЛЕМЕHТОВ."
            "\r\x03РАСЧЕТ HА УСТОЙЧИВОСТЬ HЕ ИМЕЕТ СМЫСЛА.");
}

// R(1,1) = 0 in a regular matrix: springs of rigidity 1 and -1 on the first unknown.
TEST_F(TSolutionTest, ZeroPivotGivesTheTrueDeterminant) {
  TTaskTable table{"",        "",         2,         {5, 5, 4},
                   {0, 0, 1}, {1, -1, 1}, {1, 1, 1}, {{1, 1}, {1, 0}, {0, 0}}};
  TStabilitySolution& s = Solve(table);
  ASSERT_TRUE(s.ComputeLeadParameter());
  EXPECT_EQ(GetElem(1, 1, task_.Work.ReactionMatrix), 0.0);
  EXPECT_EQ(s.EvaluateStability(1.0).Value(), -1.0);
  EXPECT_EQ(GetElem(1, 1, task_.Work.ReactionMatrix), 0.0);  // R kept as it was
}

// [A] all zero: det R is zero at every V, so every ratio test meets a zero divisor.
TEST_F(TSolutionTest, DeterminantZeroEverywhereHasNoSolution) {
  TTaskTable table{"",     "",     2,      {1, 2},
                   {1, 1}, {1, 1}, {1, 1}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}};
  TStabilitySolution& s = Solve(table);
  ASSERT_TRUE(s.ComputeLeadParameter());
  EXPECT_FALSE(s.FindCriticalParameter());
  EXPECT_EQ(s.DetTable().size(), 32u);
  EXPECT_TRUE(sink_.Messages.empty());
}

// Two equal bars whose double root lies on the coarse point V = 3.2: det drops below 1 % there
// without a sign change, and the fine stepping from V = 3.0 never sees a sign change. It stops at
// the end of the scan and the minimum search takes over.
TEST_F(TSolutionTest, FineSteppingStopsAtTheScanEnd) {
  TTaskTable table{"",
                   "",
                   2,
                   {2, 2, 5},
                   {1, 1, 1.037528},
                   {1, 1, 1},
                   {1, 1, 1},
                   {{1, 0}, {0, 0}, {0, 1}, {0, 0}, {0, 0}}};
  TStabilitySolution& s = Solve(table);
  ASSERT_TRUE(s.ComputeLeadParameter());
  ASSERT_TRUE(s.FindCriticalParameter());
  EXPECT_FALSE(s.RootBracketed());
  EXPECT_EQ(s.DetTable().size(), 17u);  // the table up to the bracket
  EXPECT_NEAR(s.Vcr(), 3.2, 1e-9);
  EXPECT_EQ(s.LastV(), s.Vcr());
  EXPECT_TRUE(stages_.empty());
}

// The minimum search near the end of the scan stays below it.
TEST_F(TSolutionTest, MinimumSearchStaysWithinTheScan) {
  // The double root at V = 6.24: nu = pi/6.24 for the two bars.
  const double n = (6.24 / 3.14159265358979) * (6.24 / 3.14159265358979);
  TTaskTable table{"",        "",        2,         {2, 2, 5},
                   {1, 1, n}, {1, 1, 1}, {1, 1, 1}, {{1, 0}, {0, 0}, {0, 1}, {0, 0}, {0, 0}}};
  TStabilitySolution& s = Solve(table);
  ASSERT_TRUE(s.ComputeLeadParameter());
  ASSERT_TRUE(s.FindCriticalParameter());
  EXPECT_FALSE(s.RootBracketed());
  EXPECT_EQ(s.DetTable().size(), 32u);
  EXPECT_LT(s.Vcr(), kScanEnd);
  EXPECT_GT(s.Vcr(), 6.2 - 0.12 - 1e-9);
}

// An element of a type outside 1..5 keeps its one row of [A] without stiffness: the bar after
// it finds its own rows and its own critical value.
TEST_F(TSolutionTest, UnknownTypeKeepsTheRowsOfLaterElements) {
  TTaskTable table{"", "", 1, {7, 2}, {1, 1}, {1, 1}, {1, 1}, {{5}, {1}, {0}}};
  TStabilitySolution& s = Solve(table);
  ASSERT_TRUE(s.ComputeLeadParameter());
  ASSERT_TRUE(s.FindCriticalParameter());
  EXPECT_NEAR(s.Vcr(), 3.1416, 5e-5);
  EXPECT_EQ(GetElem(1, 1, task_.Work.BlockStiffness), 0.0);
}

TEST_F(TSolutionTest, HiddenFormJustAboveTheCriticalValue) {
  TStabilitySolution& s = Solve(GoldenTable("hidden_form_above_critical"));
  ASSERT_TRUE(s.ComputeLeadParameter());
  ASSERT_TRUE(s.FindCriticalParameter());
  s.FindBucklingMode();
  s.StudyHiddenForms();
  EXPECT_GT(s.Vloc(), s.Vcr() + 0.0001);
  EXPECT_LE(s.Vloc(), s.Vcr() + 0.002);
  EXPECT_EQ(s.HiddenElements(), std::vector<int>{2});
  // The second pass leaves v(j) at VLOC.
  EXPECT_EQ(GetElem(1, 1, task_.Work.ElementParameters), s.Vloc());
}

TEST_F(TSolutionTest, ProgressBoxesAndLinesInOrder) {
  TStabilitySolution& s = Solve(GoldenTable("cantilever"));
  ASSERT_TRUE(s.ComputeLeadParameter());
  ASSERT_TRUE(s.FindCriticalParameter());
  s.FindBucklingMode();
  s.StudyHiddenForms();
  EXPECT_EQ(stages_, (std::vector<int>{1, 2, 3}));
  const std::string title =
      "\r\x03ИHФОРМАЦИЯ О ХОДЕ РЕШЕHИЯ ЗАДАЧИ:\r\x03ВЫЧИСЛЕH КОРЕHЬ УРАВHЕHИЯ УСТОЙЧИВОСТИ";
  ASSERT_EQ(sink_.Messages.size(), 3u);
  EXPECT_EQ(sink_.Messages[0].Text, title);
  EXPECT_EQ(sink_.Messages[1].Text, title + "\r\x03ОПРЕДЕЛЕH СОБСТВЕHHЫЙ ВЕКТОР ПЕРЕМЕЩЕHИЙ");
  EXPECT_EQ(sink_.Messages[2].Text, title +
                                        "\r\x03ОПРЕДЕЛЕH СОБСТВЕHHЫЙ ВЕКТОР "
                                        "ПЕРЕМЕЩЕHИЙ\r\x03ИССЛЕДОВАHЫ СКРЫТЫЕ ФОРМЫ ПОТЕРИ УСТ-ТИ");
  for (const auto& message : sink_.Messages) EXPECT_EQ(message.Options, mfWarning | mfOKButton);
  EXPECT_EQ(s.Mode(), TBucklingMode::Determined);
  EXPECT_EQ(s.NormalizingUnknown(), 1);
  EXPECT_NEAR(GetElem(2, 1, task_.Work.Eigenvector), 2 / 3.14159265358979, 1e-3);
}

// B solves the rows of R * B = 0 other than the normalizing one, R taken at the last evaluation.
// The spring task makes the minor of unknown 1 start with a zero pivot: R(2,2) = 1 - 1 = 0.
TEST_F(TSolutionTest, EigenvectorSolvesTheOtherRows) {
  const TTaskTable springs{"",
                           "",
                           3,
                           {2, 5, 5, 5},
                           {1, 0, 0, 0},
                           {1, 1, -1, 1},
                           {1, 1, 1, 1},
                           {{1, 0, 0}, {0, 0, 0}, {0, 1, 1}, {0, 1, 0}, {1, 0, 1}}};
  for (const TTaskTable& table : {springs, GoldenTable("portal_frame"),
                                  GoldenTable("nine_unknowns"), GoldenTable("tension_bracing")}) {
    TStabilitySolution& s = Solve(table);
    ASSERT_TRUE(s.ComputeLeadParameter());
    ASSERT_TRUE(s.FindCriticalParameter());
    s.FindBucklingMode();
    ASSERT_EQ(s.Mode(), TBucklingMode::Determined);
    const int k = s.NormalizingUnknown();
    EXPECT_EQ(GetElem(k, 1, task_.Work.Eigenvector), 1.0);
    double norm = 0.0;
    for (int i = 1; i <= task_.Unknowns; ++i)
      norm += std::fabs(GetElem(i, 1, task_.Work.Eigenvector));
    EXPECT_GT(norm, 1.1);  // not only the normalizing unknown
    for (int i = 1; i <= task_.Unknowns; ++i) {
      if (i == k) continue;
      double residual = 0.0;
      for (int j = 1; j <= task_.Unknowns; ++j) {
        residual +=
            GetElem(i, j, task_.Work.ReactionMatrix) * GetElem(j, 1, task_.Work.Eigenvector);
      }
      EXPECT_NEAR(residual, 0.0, 1e-9) << "row " << i;
    }
  }
}

}  // namespace
}  // namespace stability_test
