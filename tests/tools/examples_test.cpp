// The worked examples of the instruction texts: every report line a text quotes (its "@" lines)
// must stand in the report that `stroymeh compute` writes for the example's data file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/cp866.h"
#include "doc_text.h"
#include "program_run.h"
#include "test_files.h"

namespace {

struct TExample {
  const char* Doc;        // source of the instruction text under data/
  const char* Data;       // data file under tests/data/examples/
  const char* Signature;  // of the program that computes it
};

void PrintTo(const TExample& example, std::ostream* os) { *os << example.Doc; }

const TExample kExamples[] = {
    {"Instr.txt", "arch.dat", "ZEBA"},
    {"InstKvin.txt", "forces.dat", "KVIN"},
    {"Insgav.txt", "displacements.dat", "GVOT"},
    {"Inbrusk.txt", "stability.dat", "BRUS"},
};

std::vector<std::string> Tokens(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> tokens;
  for (std::string t; in >> t;) tokens.push_back(t);
  return tokens;
}

// True when the quoted tokens stand, one after another, in the line's tokens.
bool Contains(const std::vector<std::string>& line, const std::vector<std::string>& quote) {
  if (quote.size() > line.size()) return false;
  for (size_t start = 0; start + quote.size() <= line.size(); ++start) {
    if (std::equal(quote.begin(), quote.end(), line.begin() + static_cast<long>(start))) {
      return true;
    }
  }
  return false;
}

class WorkedExample : public testing::TestWithParam<TExample> {};

TEST_P(WorkedExample, QuotesTheReportOfCompute) {
  const TExample& example = GetParam();
  // Every program's data files are computed: one missing from compute's list is a fault.
  const test_support::TProgramRun help = test_support::RunProgram({"--help"});
  ASSERT_EQ(help.Status, 0);
  ASSERT_NE(help.Out.find(std::string("  ") + example.Signature + "  "), std::string::npos)
      << "compute lists no program for " << example.Signature << ":\n"
      << help.Out;

  const test_support::TTempDir dir;
  const std::string data =
      std::string(STROYMEH_SOURCE_DIR) + "/tests/data/examples/" + example.Data;
  const test_support::TProgramRun run =
      test_support::RunProgram({"compute", data, (dir / "report.txt").string()});
  ASSERT_EQ(run.Status, 0) << data << "\n" << run.Err;

  std::vector<std::vector<std::string>> reportLines;
  {
    const std::string text = Cp866ToUtf8(test_support::ReadBytes(dir / "report.txt"));
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) reportLines.push_back(Tokens(line));
  }
  const std::string doc = std::string(STROYMEH_SOURCE_DIR) + "/data/" + example.Doc;
  const std::vector<TQuotedLine> quoted = QuotedLines(test_support::ReadBytes(doc));
  EXPECT_GE(quoted.size(), 3u) << example.Doc << " quotes too little of its example";
  for (const TQuotedLine& q : quoted) {
    const std::vector<std::string> tokens = Tokens(q.Text);
    bool found = false;
    for (const auto& line : reportLines)
      found = found || (!tokens.empty() && Contains(line, tokens));
    EXPECT_TRUE(found) << example.Doc << ":" << q.Line << " quotes a line the report of "
                       << example.Data << " does not hold:\n"
                       << q.Text;
  }
}

INSTANTIATE_TEST_SUITE_P(Instructions, WorkedExample, testing::ValuesIn(kExamples),
                         [](const testing::TestParamInfo<TExample>& paramInfo) {
                           return std::string(paramInfo.param.Signature);
                         });

}  // namespace
