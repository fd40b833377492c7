// `stroymeh compute TASK.dat --svg FILE.svg`: the report stays byte for byte as without the
// option, and the SVG file, read back with an XML parser, labels the values the report's table
// prints (the extremes of M, Q and N and their values at the key hinge) or its VCR.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

#include "arch_test_tasks.h"
#include "golden_reports.h"
#include "program_run.h"

namespace arch_test {
namespace {

// `compute` with the arguments, run in the folder; its standard error is kept in the file `log`
// there when one is named.
int Compute(const TTempDir& dir, std::vector<std::string> args, const std::string& log = {}) {
  args.insert(args.begin(), "compute");
  const test_support::TProgramRun run = test_support::RunProgram(args, dir.Path());
  if (!log.empty()) WriteBytes(dir / log, run.Err);
  return run.Status;
}

int Shell(const std::string& command) {
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool HavePython() { return Shell("python3 -c 'import xml.etree.ElementTree' 2>/dev/null") == 0; }

// The labels of the SVG by plot: "M" -> {"18.7500", "C:0.0000", ...}; "D" also gets the root's
// text. The file must parse as XML, or the map is empty.
std::map<std::string, std::vector<std::string>> SvgLabels(const TTempDir& dir,
                                                          const std::string& svg) {
  WriteBytes(dir / "read.py",
             "import sys, xml.etree.ElementTree as E\n"
             "ns = '{http://www.w3.org/2000/svg}'\n"
             "root = E.parse(sys.argv[1]).getroot()\n"
             "assert root.tag == ns + 'svg'\n"
             "for g in root.iter(ns + 'g'):\n"
             "    key = g.get('id', '')[len('plot-'):]\n"
             "    for t in g.iter(ns + 'text'):\n"
             "        if t.get('class') == 'label':\n"
             "            name = t.text.split(':')[0] if ':' in t.text else ''\n"
             "            print(key, (name + ':' if name else '') + t.get('data-value'))\n"
             "        elif t.get('class') == 'critical':\n"
             "            print(key, t.text)\n");
  std::map<std::string, std::vector<std::string>> labels;
  if (Shell("python3 '" + (dir / "read.py").string() + "' '" + (dir / svg).string() + "' > '" +
            (dir / "labels.txt").string() + "'") != 0)
    return labels;
  std::istringstream in(ReadBytes(dir / "labels.txt"));
  std::string key, text;
  while (in >> key >> text) labels[key].push_back(text);
  return labels;
}

std::string Trimmed(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  return a == std::string::npos ? "" : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The printed X and M, Q, N of every row of the report's table.
std::vector<std::array<std::string, 4>> PrintedTable(const std::string& report) {
  std::vector<std::array<std::string, 4>> rows;
  const std::string bar = "║";
  for (const std::string& line : test_support::ReportLines(report)) {
    std::vector<std::string> f;
    for (size_t at = line.find(bar); at != std::string::npos;) {
      const size_t next = line.find(bar, at + bar.size());
      if (next == std::string::npos) break;
      f.push_back(Trimmed(line.substr(at + bar.size(), next - at - bar.size())));
      at = next;
    }
    if (f.size() == 7 && !f[0].empty() && std::isdigit(static_cast<unsigned char>(f[0][0])))
      rows.push_back({f[1], f[4], f[5], f[6]});
  }
  return rows;
}

class ArchSvg : public ::testing::TestWithParam<std::string> {};

TEST_P(ArchSvg, KeepsTheReportAndLabelsTheTablesValues) {
  if (!HavePython()) GTEST_SKIP() << "python3 with xml.etree is needed to read the SVG back";
  TTempDir dir;
  WriteBytes(dir / "task.dat", ReadBytes(DataDir() / (GetParam() + ".dat")));
  ASSERT_EQ(Compute(dir, {"task.dat", "plain.txt"}, "plain.log"), 0);
  ASSERT_EQ(Compute(dir, {"task.dat", "with.txt", "--svg", "task.svg"}, "with.log"), 0);
  EXPECT_EQ(ReadBytes(dir / "with.log"), "");
  const std::string report = ReadBytes(dir / "with.txt");
  EXPECT_TRUE(SameReport(ReadBytes(dir / "plain.txt"), report));
  EXPECT_TRUE(SameReport(ReadBytes(DataDir() / (GetParam() + ".txt")), report));

  const auto labels = SvgLabels(dir, "task.svg");
  ASSERT_EQ(labels.size(), 3u) << "the SVG does not parse, or lacks a plot";
  const auto table = PrintedTable(report);
  ASSERT_FALSE(table.empty());
  const char* keys[] = {"M", "Q", "N"};
  for (size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(keys[k]);
    const std::vector<std::string>& got = labels.at(keys[k]);
    const auto [lo, hi] = std::minmax_element(
        table.begin(), table.end(),
        [&](const auto& a, const auto& b) { return std::stod(a[k + 1]) < std::stod(b[k + 1]); });
    EXPECT_NE(std::find(got.begin(), got.end(), (*hi)[k + 1]), got.end());
    EXPECT_NE(std::find(got.begin(), got.end(), (*lo)[k + 1]), got.end());
    // One value at the key hinge, and it is a row of the table.
    const auto hinge = std::find_if(got.begin(), got.end(),
                                    [](const std::string& s) { return s.rfind("C:", 0) == 0; });
    ASSERT_NE(hinge, got.end());
    EXPECT_TRUE(std::any_of(table.begin(), table.end(),
                            [&](const auto& row) { return "C:" + row[k + 1] == *hinge; }));
    if (k == 0) {
      EXPECT_EQ(std::fabs(std::stod(hinge->substr(2))), 0.0) << *hinge;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Tasks, ArchSvg, ::testing::Values("example", "catenary_all_loads"),
                         [](const auto& paramInfo) { return paramInfo.param; });

TEST(StabilitySvg, MarksTheReportsCriticalValue) {
  if (!HavePython()) GTEST_SKIP() << "python3 with xml.etree is needed to read the SVG back";
  TTempDir dir;
  WriteBytes(dir / "task.dat", ReadBytes(test_support::GoldenDir("stability") / "cantilever.dat"));
  ASSERT_EQ(Compute(dir, {"task.dat", "plain.txt"}, "plain.log"), 0);
  ASSERT_EQ(Compute(dir, {"task.dat", "--svg", "task.svg", "with.txt"}, "with.log"), 0);
  EXPECT_TRUE(SameReport(ReadBytes(dir / "plain.txt"), ReadBytes(dir / "with.txt")));
  const auto labels = SvgLabels(dir, "task.svg");
  ASSERT_EQ(labels.count("D"), 1u);
  const std::vector<std::string>& got = labels.at("D");
  EXPECT_NE(std::find(got.begin(), got.end(), "VCR=1.5708"), got.end());
  // The same value as the report prints it.
  bool found = false;
  for (const std::string& line : test_support::ReportLines(ReadBytes(dir / "with.txt")))
    if (line.find("КРИТИЧЕСКОЕ ЗНАЧЕНИЕ ПАРАМЕТРА V: VCR= 1.5708") != std::string::npos)
      found = true;
  EXPECT_TRUE(found);
}

TEST(ComputeSvg, ProgramsWithoutDiagramsAndBadArgumentsAreSaidSo) {
  TTempDir dir;
  WriteBytes(dir / "task.dat", ReadBytes(DataDir() / "example.dat"));
  EXPECT_EQ(Compute(dir, {"task.dat", "--svg"}), 2);
  EXPECT_EQ(Compute(dir, {"task.dat", "--svg", "a.svg", "--svg", "b.svg"}), 2);
  EXPECT_EQ(Compute(dir, {"task.dat", "--svg", "task.dat"}), 2);
  EXPECT_EQ(ReadBytes(dir / "task.dat"), ReadBytes(DataDir() / "example.dat"));
  // An SVG that cannot be written: the report is there, the status says the run failed.
  EXPECT_EQ(Compute(dir, {"task.dat", "--svg", "none/task.svg"}, "err.log"), 1);
  EXPECT_NE(ReadBytes(dir / "err.log").find("none/task.svg"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(dir / "task.txt"));
  // The force method draws no diagrams: a usage error, said in one line, before any report.
  WriteBytes(dir / "forces.dat",
             ReadBytes(test_support::GoldenDir("forces") / "auto_combinations.dat"));
  EXPECT_EQ(Compute(dir, {"forces.dat", "--svg", "forces.svg"}, "forces.log"), 2);
  EXPECT_EQ(ReadBytes(dir / "forces.log"),
            "stroymeh: для задач программы «метод сил» эпюры не строятся, --svg не к месту; "
            "stroymeh compute --help — справка\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "forces.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir / "forces.svg"));
}

}  // namespace
}  // namespace arch_test
