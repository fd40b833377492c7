// The diagrams of M, Q and N come from the solution that writes the report: the labelled
// extremes and the values at the key hinge read as the report's table prints them, and the shear
// force jumps under each concentrated force by the force's component normal to the axis.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "arch/arch_program.h"
#include "arch_test_tasks.h"
#include "common/message_sink.h"
#include "recording_sink.h"

namespace arch_test {
namespace {

// One row of the report's table: the printed X and the printed M, Q, N.
struct TPrintedRow {
  std::string X;
  std::array<std::string, 3> Forces;
};

std::string Trimmed(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  const size_t b = s.find_last_not_of(' ');
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

std::vector<TPrintedRow> PrintedTable(const std::string& report) {
  std::vector<TPrintedRow> rows;
  for (const std::string& line : test_support::ReportLines(report)) {
    if (line.rfind("║", 0) != 0) continue;
    std::vector<std::string> fields;
    // The fields between the double bars.
    size_t at = 0;
    const std::string bar = "║";
    while ((at = line.find(bar, at)) != std::string::npos) {
      const size_t next = line.find(bar, at + bar.size());
      if (next == std::string::npos) break;
      fields.push_back(Trimmed(line.substr(at + bar.size(), next - at - bar.size())));
      at = next;
    }
    if (fields.size() != 7 || fields[0].empty() ||
        !std::isdigit(static_cast<unsigned char>(fields[0][0])))
      continue;
    rows.push_back({fields[1], {fields[4], fields[5], fields[6]}});
  }
  return rows;
}

class ArchDiagrams : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    TRecordingSink sink;
    TScopedSink scoped(&sink);
    TKeyResults keys;
    WriteBytes(dir / "task.dat", ReadBytes(DataDir() / (GetParam() + ".dat")));
    ASSERT_TRUE(
        ComputeArchFile((dir / "task.dat").string(), (dir / "task.txt").string(), keys, &set));
    EXPECT_TRUE(sink.Messages.empty());
    report = ReadBytes(dir / "task.txt");
  }
  TTempDir dir;
  TDiagramSet set;
  std::string report;
};

TEST_P(ArchDiagrams, LabelTheExtremesAndTheKeyHingeAsTheReportPrintsThem) {
  // The report with the diagrams is the report without them.
  EXPECT_TRUE(SameReport(ReadBytes(DataDir() / (GetParam() + ".txt")), report));
  const std::vector<TPrintedRow> table = PrintedTable(report);
  ASSERT_FALSE(table.empty());
  const double xc = ArchTask().Values.XC;
  const char* keys[] = {"M", "Q", "N"};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(keys[k]);
    const TDiagramPlot* plot = set.Find(keys[k]);
    ASSERT_NE(plot, nullptr);
    ASSERT_EQ(plot->Points.size(), table.size());
    // The extremes of the printed column.
    auto value = [&](const TPrintedRow& r) { return std::stod(r.Forces[size_t(k)]); };
    const auto [lo, hi] = std::minmax_element(
        table.begin(), table.end(),
        [&](const TPrintedRow& a, const TPrintedRow& b) { return value(a) < value(b); });
    std::vector<std::string> extremes, atHinge;
    for (const TDiagramLabel& label : plot->Labels)
      (label.Name.empty() ? extremes : atHinge).push_back(label.Text);
    EXPECT_NE(std::find(extremes.begin(), extremes.end(), hi->Forces[size_t(k)]), extremes.end());
    EXPECT_NE(std::find(extremes.begin(), extremes.end(), lo->Forces[size_t(k)]), extremes.end());
    // The first printed row at the key hinge.
    const auto hinge = std::find_if(table.begin(), table.end(), [&](const TPrintedRow& r) {
      return std::fabs(std::stod(r.X) - xc) <= 0.001;
    });
    ASSERT_NE(hinge, table.end());
    ASSERT_EQ(atHinge.size(), 1u);
    EXPECT_EQ(atHinge[0], hinge->Forces[size_t(k)]);
    if (k == 0) {
      EXPECT_EQ(std::fabs(std::stod(atHinge[0])), 0.0) << "M at the hinge";
    }
  }
}

TEST_P(ArchDiagrams, ShearJumpsUnderEachForceByItsNormalComponent) {
  const TArchTask& task = ArchTask();
  const TDiagramPlot& q = *set.Find("Q");
  const std::vector<TArchRow>& rows = task.Solution.Rows;
  for (int i = 1; i <= task.Values.NF(); ++i) {
    const double a = task.LoadItem(kForceX, i);
    const double p = task.LoadItem(kForceValues, i);
    SCOPED_TRACE(a);
    const auto at = std::find_if(q.Points.begin(), q.Points.end(),
                                 [&](const TDiagramPoint& pt) { return pt.X == a; });
    ASSERT_NE(at, q.Points.end());
    ASSERT_NE(at + 1, q.Points.end());
    ASSERT_EQ((at + 1)->X, a) << "two points at the force";
    const double phi = rows[size_t(at - q.Points.begin())].T;
    EXPECT_NEAR(at->Value - (at + 1)->Value, p * std::cos(phi), 1e-6);
  }
}

TEST_P(ArchDiagrams, TheAxisCarriesTheSupportsTheHingeAndTheTie) {
  const TArchTask& task = ArchTask();
  ASSERT_FALSE(set.Shape.empty());
  EXPECT_EQ(set.Shape.front().X, 0.0);
  EXPECT_EQ(set.HasTie, task.HasTie());
  std::string names;
  for (const TDiagramMark& m : set.ShapeMarks) names += m.Name;
  EXPECT_EQ(names, task.HasTie() ? "ABCDK" : "ABC");
  // No two axis points at one abscissa: the second rows of the table are not on the axis twice.
  for (size_t i = 1; i < set.Shape.size(); ++i) EXPECT_LT(set.Shape[i - 1].X, set.Shape[i].X);
}

INSTANTIATE_TEST_SUITE_P(Tasks, ArchDiagrams, ::testing::Values("example", "catenary_all_loads"),
                         [](const auto& paramInfo) { return paramInfo.param; });

TEST(ArchDiagramsRefused, ATaskThatWritesNoReportGivesNoDiagrams) {
  TRecordingSink sink;
  TScopedSink scoped(&sink);
  TKeyResults keys;
  TTempDir dir;
  WriteBytes(dir / "task.dat", ReadBytes(DataDir() / "example.dat"));
  TDiagramSet set;
  set.Title = "stale";
  // A results file in a folder that does not exist cannot be written.
  EXPECT_FALSE(ComputeArchFile((dir / "task.dat").string(), (dir / "none" / "task.txt").string(),
                               keys, &set));
  EXPECT_TRUE(set.Empty());
  EXPECT_TRUE(set.Title.empty());
  EXPECT_EQ(sink.Messages.size(), 1u);
}

}  // namespace
}  // namespace arch_test
