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
             "            print(key, t.get('data-value'))\n"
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

// The boxes of the SVG's texts and field signs that overlap one another, cross a panel's frame
// or leave the picture, one line each; "unreadable" when the file does not parse. A text's box
// is taken from its font size, 0.6 of it a character, from 0.8 of it above the baseline to 0.2
// below.
std::string TextCollisions(const TTempDir& dir, const std::string& svg) {
  WriteBytes(dir / "boxes.py",
             "import sys, xml.etree.ElementTree as E\n"
             "ns = '{http://www.w3.org/2000/svg}'\n"
             "root = E.parse(sys.argv[1]).getroot()\n"
             "W, H = float(root.get('width')), float(root.get('height'))\n"
             "frames = [(float(r.get('x')), float(r.get('y')), float(r.get('x')) +\n"
             "           float(r.get('width')), float(r.get('y')) + float(r.get('height')))\n"
             "          for r in root.iter(ns + 'rect') if r.get('class') == 'frame']\n"
             "boxes = []\n"
             "for t in root.iter(ns + 'text'):\n"
             "    size = float(t.get('font-size'))\n"
             "    w = len(t.text) * 0.6 * size\n"
             "    x, y = float(t.get('x')), float(t.get('y'))\n"
             "    a = t.get('text-anchor')\n"
             "    x0 = x - w / 2 if a == 'middle' else (x - w if a == 'end' else x)\n"
             "    boxes.append((t.text, (x0, y - 0.8 * size, x0 + w, y + 0.2 * size)))\n"
             "for g in root.iter(ns + 'g'):\n"
             "    if g.get('class') == 'sign':\n"
             "        c = g.find(ns + 'circle')\n"
             "        x, y, r = float(c.get('cx')), float(c.get('cy')), float(c.get('r'))\n"
             "        boxes.append(('sign ' + g.get('data-sign'), (x - r, y - r, x + r, y + r)))\n"
             "def over(a, b):\n"
             "    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]\n"
             "def inside(a, f):\n"
             "    return a[0] >= f[0] and a[2] <= f[2] and a[1] >= f[1] and a[3] <= f[3]\n"
             "for i, (ta, a) in enumerate(boxes):\n"
             "    if not inside(a, (0, 0, W, H)): print('outside:', ta)\n"
             "    for f in frames:\n"
             "        if over(a, f) and not inside(a, f): print('on a frame:', ta)\n"
             "    for tb, b in boxes[i + 1:]:\n"
             "        if over(a, b): print('overlap:', ta, '|', tb)\n");
  if (Shell("python3 '" + (dir / "boxes.py").string() + "' '" + (dir / svg).string() + "' > '" +
            (dir / "boxes.txt").string() + "'") != 0)
    return "unreadable";
  return ReadBytes(dir / "boxes.txt");
}

TEST(DiagramSvg, NoTextCoversAnotherOrAFrame) {
  if (!HavePython()) GTEST_SKIP() << "python3 with xml.etree is needed to read the SVG back";
  struct TTask {
    const char* Program;
    const char* Name;
  };
  for (const TTask& task :
       {TTask{"arch", "example"}, TTask{"arch", "ellipse_tie"}, TTask{"arch", "catenary_all_loads"},
        TTask{"arch", "circle_levels"}, TTask{"arch", "wide_values"},
        TTask{"arch", "moment_before_b"}, TTask{"stability", "cantilever"}}) {
    SCOPED_TRACE(task.Name);
    TTempDir dir;
    WriteBytes(dir / "task.dat", ReadBytes(test_support::GoldenDir(task.Program) /
                                           (std::string(task.Name) + ".dat")));
    ASSERT_EQ(Compute(dir, {"task.dat", "--svg", "task.svg"}), 0);
    EXPECT_EQ(TextCollisions(dir, "task.svg"), "");
  }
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
  EXPECT_EQ(Compute(dir, {"task.dat", "--svg", "a.svg", "--svg", "b.svg"}), 2);
  EXPECT_EQ(Compute(dir, {"task.dat", "--svg=task.dat"}), 2);
  // --svg last: a batch, whose every arch or stability report gets its diagrams beside it.
  EXPECT_EQ(Compute(dir, {"task.dat", "--svg"}), 0);
  EXPECT_NE(ReadBytes(dir / "task.svg").find("<svg"), std::string::npos);
  std::filesystem::remove(dir / "task.svg");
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
