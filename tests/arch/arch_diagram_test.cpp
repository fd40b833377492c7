// The diagrams of M, Q and N come from the solution that writes the report: the labelled
// extremes and the values at the key hinge read as the report's table prints them, and the shear
// force jumps under each concentrated force by the force's component normal to the axis.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "arch/arch_data_file.h"
#include "arch/arch_program.h"
#include "arch/arch_solution.h"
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
    TQuietSink sink;
    TKeyResults keys;
    WriteBytes(dir / "task.dat", ReadBytes(DataDir() / (GetParam() + ".dat")));
    ASSERT_TRUE(
        ComputeArchFile((dir / "task.dat").string(), (dir / "task.txt").string(), keys, &set));
    EXPECT_TRUE(sink.Messages.empty());
    report = ReadBytes(dir / "task.txt");
    // The task and solution the computation had, for the values the diagrams are checked
    // against.
    bool exist = false;
    ASSERT_TRUE(LoadArchTask((dir / "task.dat").string(), task, exist));
    task.Solution = SolveArch(task);
  }
  TTempDir dir;
  TArchTask task;
  TDiagramSet set;
  std::string report;
};

bool PrintsAsZero(const std::string& text) {
  return text.find_first_not_of("-0.") == std::string::npos;
}

TEST_P(ArchDiagrams, MarkTheSectionsAndLabelTheValuesAsTheReportPrintsThem) {
  // The report with the diagrams is the report without them.
  EXPECT_TRUE(SameReport(ReadBytes(DataDir() / (GetParam() + ".txt")), report));
  const std::vector<TPrintedRow> table = PrintedTable(report);
  ASSERT_FALSE(table.empty());
  const double xc = task.Values.XC;
  const char* keys[] = {"M", "Q", "N"};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(keys[k]);
    const TDiagramPlot* plot = set.Find(keys[k]);
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->Decimals, 4);
    // Every row of the table is a marked point, in order, with the printed value.
    std::vector<std::string> marked;
    for (const TDiagramMark& m : plot->Marks)
      if (m.Kind == TDiagramMarkKind::TablePoint) marked.push_back(DiagramValueText(m.Y, 11, 4));
    ASSERT_EQ(marked.size(), table.size());
    for (size_t r = 0; r < table.size(); ++r) EXPECT_EQ(marked[r], table[r].Forces[size_t(k)]) << r;
    // The extremes of the printed column are labelled, unless they are 0 on the zero line.
    auto value = [&](const TPrintedRow& r) { return std::stod(r.Forces[size_t(k)]); };
    const auto [lo, hi] = std::minmax_element(
        table.begin(), table.end(),
        [&](const TPrintedRow& a, const TPrintedRow& b) { return value(a) < value(b); });
    std::vector<std::string> texts, atHinge;
    for (const TDiagramLabel& label : plot->Labels) {
      texts.push_back(label.Text);
      if (label.Name == "C") atHinge.push_back(label.Text);
    }
    for (const auto& extreme : {hi->Forces[size_t(k)], lo->Forces[size_t(k)]}) {
      if (!PrintsAsZero(extreme)) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), extreme), texts.end()) << extreme;
      }
    }
    // The first printed row at the key hinge.
    const auto hinge = std::find_if(table.begin(), table.end(), [&](const TPrintedRow& r) {
      return std::fabs(std::stod(r.X) - xc) <= 0.001;
    });
    ASSERT_NE(hinge, table.end());
    ASSERT_EQ(atHinge.size(), 1u);
    EXPECT_EQ(atHinge[0], hinge->Forces[size_t(k)]);
  }
  EXPECT_TRUE(set.Find("M")->PositiveDown) << "M on the stretched fibre's side";
  EXPECT_FALSE(set.Find("M")->SignMarks);
  EXPECT_TRUE(set.Find("Q")->SignMarks);
  EXPECT_TRUE(set.Find("N")->SignMarks);
}

TEST_P(ArchDiagrams, ShearJumpsUnderEachForceByItsNormalComponent) {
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
    const auto row =
        std::find_if(rows.begin(), rows.end(), [&](const TArchRow& r) { return r.X == a; });
    ASSERT_NE(row, rows.end());
    EXPECT_NEAR(at->Value - (at + 1)->Value, p * std::cos(row->T), 1e-6);
  }
}

TEST_P(ArchDiagrams, TheAxisCarriesTheSupportsTheHingeTheTieAndTheLoads) {
  ASSERT_FALSE(set.Shape.empty());
  EXPECT_EQ(set.Shape.front().X, 0.0);
  EXPECT_EQ(set.HasTie, task.HasTie());
  std::string names;
  for (const TDiagramMark& m : set.ShapeMarks) names += m.Name;
  EXPECT_EQ(names, task.HasTie() ? "ABCDK" : "ABC");
  // No two axis points at one abscissa: the second rows of the table are not on the axis twice.
  for (size_t i = 1; i < set.Shape.size(); ++i) EXPECT_LT(set.Shape[i - 1].X, set.Shape[i].X);
  std::string loads;
  for (const TDiagramLoad& l : set.Loads) loads += l.Text + " ";
  if (GetParam() == "example") {
    EXPECT_EQ(loads, "F1=10.00 ");
  }
  if (GetParam() == "catenary_all_loads") {
    EXPECT_EQ(loads, "F1=6.00 F2=4.00 M1=3.00 Q1=1.00 QT1=2.00 ");
    EXPECT_EQ(set.ShapeMarks[1].Kind, TDiagramMarkKind::MovableSupport);
    EXPECT_EQ(set.ShapeMarks[1].Angle, 20) << "B at its angle W";
  }
}

INSTANTIATE_TEST_SUITE_P(Tasks, ArchDiagrams, ::testing::Values("example", "catenary_all_loads"),
                         [](const auto& paramInfo) { return paramInfo.param; });

// The diagrams close at the span: the axis from its equation reaches B, the curves end at x = L
// with the statics' values there (L 15 with DX 2 has no section at B), and M is 0 at the
// hinges A, B and C where no concentrated moment stands; between the sections the curves are
// drawn at many points by the same section formulas.
class ArchDiagramsClose : public ArchDiagrams {};

TEST_P(ArchDiagramsClose, AtTheSpanWithNoMomentAtTheHinges) {
  const TArchValues& v = task.Values;
  auto momentNear = [&](double x) {
    for (int i = 1; i <= v.NM(); ++i)
      if (std::fabs(task.LoadItem(kMomentX, i) - x) <= 0.001) return true;
    return false;
  };
  ASSERT_FALSE(set.Shape.empty());
  EXPECT_DOUBLE_EQ(set.Shape.back().X, v.L);
  EXPECT_NEAR(set.Shape.back().Value, v.YB, 1e-9);
  const double scale = std::max(v.L, v.FC);
  for (size_t i = 1; i < set.Shape.size(); ++i)
    EXPECT_LE(set.Shape[i].X - set.Shape[i - 1].X, v.L / 100) << "the axis is a curve";
  for (const TDiagramPlot& plot : set.Plots) {
    SCOPED_TRACE(plot.Key);
    ASSERT_FALSE(plot.Points.empty());
    EXPECT_DOUBLE_EQ(plot.Points.front().X, 0);
    EXPECT_DOUBLE_EQ(plot.Points.back().X, v.L);
    for (size_t i = 1; i < plot.Points.size(); ++i)
      EXPECT_LE(plot.Points[i].X - plot.Points[i - 1].X, v.L / 100);
  }
  const TDiagramPlot& m = *set.Find("M");
  double biggest = 0;
  for (const TDiagramPoint& p : m.Points) biggest = std::max(biggest, std::fabs(p.Value));
  const double tolerance = 1e-6 * std::max(biggest, scale);
  if (!momentNear(0)) {
    EXPECT_NEAR(m.Points.front().Value, 0, tolerance) << "at A";
  }
  if (!momentNear(v.L)) {
    EXPECT_NEAR(m.Points.back().Value, 0, tolerance) << "at B";
  }
  if (!momentNear(v.XC)) {
    const auto c = std::min_element(m.Points.begin(), m.Points.end(),
                                    [&](const TDiagramPoint& a, const TDiagramPoint& b) {
                                      return std::fabs(a.X - v.XC) < std::fabs(b.X - v.XC);
                                    });
    ASSERT_NE(c, m.Points.end());
    EXPECT_NEAR(c->Value, 0, tolerance) << "at C";
  }
}

INSTANTIATE_TEST_SUITE_P(Tasks, ArchDiagramsClose,
                         ::testing::Values("example", "ellipse_tie", "catenary_all_loads",
                                           "circle_levels", "moment_before_b",
                                           "sinusoid_raised_tie", "forces_over_supports"),
                         [](const auto& paramInfo) { return paramInfo.param; });

TEST(ArchDiagramsRefused, ATaskThatWritesNoReportGivesNoDiagrams) {
  TQuietSink sink;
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
