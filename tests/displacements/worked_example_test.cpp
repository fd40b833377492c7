// The worked example of the program's instruction text (a two-span continuous beam with one
// unknown rotation): its data computed, every report line the text quotes (the lines marked
// "@") must stand in the report as quoted.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "common/message_sink.h"
#include "displacements/displacements_program.h"
#include "golden.h"
#include "recording_sink.h"
#include "task_builder.h"

namespace displacement_test {
namespace {

std::vector<std::string> QuotedReportLines() {
  std::ifstream in(std::string(STROYMEH_SOURCE_DATA) + "/Insgav.txt");
  std::vector<std::string> quoted;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '@') quoted.push_back(line.substr(1));
  }
  return quoted;
}

TEST(WorkedExample, ComputesToTheNumbersTheInstructionQuotes) {
  const std::vector<std::string> quoted = QuotedReportLines();
  ASSERT_FALSE(quoted.empty());
  TTaskData d;
  d.Nk = 1;
  d.V = 2;
  d.CombinationMode = kAutoCombinations;
  d.Orders = {2, 2};
  d.Types = {2, 2};
  d.Lengths = {6, 6};
  d.Rigidities = {1, 1};
  d.Bn = {0, 0};
  d.A = {{1}, {0}, {1}, {0}};
  d.Sf = {{0, 36}, {0, 18}, {-36, 0}, {-18, 0}};
  TQuietSink sink;
  TTempDir dir;
  TDisplacementTask task = BuildTask(d);
  ASSERT_TRUE(ComputeDisplacementReport(task, (dir / "example.txt").string()));
  const std::vector<std::string> report = ReportLines(ReadBytes(dir / "example.txt"));
  for (const std::string& line : quoted) {
    EXPECT_NE(std::find(report.begin(), report.end(), line), report.end()) << "|" << line << "|";
  }
}

}  // namespace
}  // namespace displacement_test
