// The diagram of the stability equation is the report's coarse table with its root.
#include "stability/stability_diagram.h"

#include <gtest/gtest.h>

#include "common/message_sink.h"
#include "golden.h"
#include "recording_sink.h"
#include "stability/stability_program.h"
#include "stability/stability_report.h"
#include "task_builder.h"

namespace {

using stability_test::GoldenDir;
using test_support::ReadBytes;
using test_support::ReportLines;
using test_support::TTempDir;
using test_support::WriteBytes;

// Runs the golden data file through the whole computation in a temporary directory and hands back
// the diagrams together with the text of the report. Both come from one run, so a test can compare
// them value by value.
TDiagramSet Diagrams(const std::string& name, std::string& report) {
  TQuietSink sink;
  TKeyResults keys;
  TTempDir dir;
  WriteBytes(dir / "task.dat", ReadBytes(GoldenDir() / (name + ".dat")));
  TDiagramSet set;
  // A fatal ASSERT needs a function returning void, so a failed computation is only recorded here
  // and the calling test goes on with whatever the set holds.
  EXPECT_TRUE(
      ComputeStabilityFile((dir / "task.dat").string(), (dir / "task.txt").string(), keys, &set));
  report = ReadBytes(dir / "task.txt");
  return set;
}

// The rows "║ V ║ det ║" of the report's table of det R(V), as printed.
std::vector<std::pair<std::string, std::string>> PrintedTable(const std::string& report) {
  std::vector<std::pair<std::string, std::string>> rows;
  for (const std::string& line : ReportLines(report)) {
    const std::string bar = "║";
    // The table stands 13 blanks in; the characteristics table has bars of its own.
    if (line.rfind(std::string(13, ' ') + bar, 0) != 0) continue;
    const size_t a = line.find(bar);
    // A bar that is not found passes npos on through b and c, so the single check of c covers all
    // three. Searching from npos + bar.size() would wrap round to the start of the line.
    const size_t b = a == std::string::npos ? a : line.find(bar, a + bar.size());
    const size_t c = b == std::string::npos ? b : line.find(bar, b + bar.size());
    if (c == std::string::npos) continue;
    std::string v = line.substr(a + bar.size(), b - a - bar.size());
    std::string d = line.substr(b + bar.size(), c - b - bar.size());
    // A cell of blanks only becomes empty: the first erase removes everything, and npos + 1 in the
    // second is 0.
    auto trim = [](std::string s) {
      s.erase(0, s.find_first_not_of(' '));
      s.erase(s.find_last_not_of(' ') + 1);
      return s;
    };
    v = trim(v);
    d = trim(d);
    // Heading rows are dropped because their first cell does not start with a digit. The cast is
    // needed since isdigit is undefined for the negative char values that non-ASCII bytes can
    // give.
    if (!v.empty() && (std::isdigit(static_cast<unsigned char>(v[0])))) rows.push_back({v, d});
  }
  return rows;
}

TEST(StabilityDiagram, HoldsTheReportsTableAndMarksItsRoot) {
  std::string report;
  const TDiagramSet set = Diagrams("cantilever", report);
  ASSERT_EQ(set.Plots.size(), 1u);
  const TDiagramPlot& plot = set.Plots[0];
  const auto table = PrintedTable(report);
  // Fatal, because the loop indexes both lists with the same i.
  ASSERT_EQ(plot.Points.size(), table.size());
  for (size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(DiagramValueText(plot.Points[i].X, 8, 2), table[i].first);
    EXPECT_EQ(DiagramValueText(plot.Points[i].Value, 13, 6), table[i].second);
  }
  // Counted, since the name check inside the loop would also pass if no critical mark existed.
  int roots = 0;
  for (const TDiagramMark& m : plot.Marks)
    if (m.Kind == TDiagramMarkKind::Critical) {
      ++roots;
      EXPECT_EQ(m.Name, "VCR=1.5708");
    }
  EXPECT_EQ(roots, 1);
  EXPECT_TRUE(set.Note.empty());
}

// A frame of 22 unknowns: det R(V) runs to 1e27, which neither the table column nor an axis
// holds in fixed form. The labels read as the table does, the axis numbers fit its margin.
TEST(StabilityDiagram, LargeDeterminantsAreWrittenWithAnExponent) {
  TQuietSink sink;
  TTempDir dir;
  TStabilityTask task;
  stability_test::BuildTask(stability_test::Portal(20, 1), task);  // nk 22
  ASSERT_TRUE(
      ComputeStabilityReport(task, (dir / "task.txt").string(), [&](const TStabilitySolution& s) {
        const TDiagramSet set = BuildStabilityDiagrams(s, true);
        ASSERT_EQ(set.Plots.size(), 1u);
        EXPECT_EQ(set.Plots[0].Labels[0].Text, "4.230885E+27");
      }));
  const auto table = PrintedTable(ReadBytes(dir / "task.txt"));
  ASSERT_FALSE(table.empty());
  EXPECT_EQ(table[0].second, "4.230885E+27");
  for (const auto& r : table) EXPECT_LE(r.second.size(), 13u) << r.second;
  // Each of these texts is nine characters long: a minus sign or a third exponent digit costs one
  // decimal of the mantissa, and 999999999 still fits in fixed form.
  EXPECT_EQ(DiagramValueText(4.230885e27, 1, 0), "4.231E+27");
  EXPECT_EQ(DiagramValueText(-3.28184e63, 1, 0), "-3.28E+63");
  EXPECT_EQ(DiagramValueText(3.0e166, 1, 0), "3.00E+166");
  EXPECT_EQ(DiagramValueText(999999999.0, 1, 0), "999999999");
}

TEST(StabilityDiagram, WithoutASolutionTheTableIsDrawnAndNoRootMarked) {
  std::string report;
  const TDiagramSet set = Diagrams("hinged_bar_no_solution", report);
  ASSERT_EQ(set.Plots.size(), 1u);
  for (const TDiagramMark& m : set.Plots[0].Marks) EXPECT_NE(m.Kind, TDiagramMarkKind::Critical);
  EXPECT_FALSE(set.Note.empty());
  EXPECT_FALSE(set.Plots[0].Points.empty());
}

TEST(StabilityDiagram, NoCompressedElementGivesNoDiagram) {
  std::string report;
  // The computation is still expected to succeed here; only the set of diagrams stays empty.
  const TDiagramSet set = Diagrams("no_compressed_element", report);
  EXPECT_TRUE(set.Empty());
}

}  // namespace
