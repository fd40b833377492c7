// The worked examples of the instruction texts: every report line a text quotes (its "@" lines)
// must stand in the report that `stroymeh compute` writes for the example's data file.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "base/cp866.h"
#include "doc_text.h"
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

// Runs the program with the arguments, its output (both streams) into outPath; the exit status.
int RunProgram(const std::vector<std::string>& args, const std::string& outPath) {
  const pid_t pid = fork();
  if (pid == 0) {
    FILE* out = std::fopen(outPath.c_str(), "w");
    if (out) {
      dup2(fileno(out), STDOUT_FILENO);
      dup2(fileno(out), STDERR_FILENO);
    }
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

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
  const std::string program = STROYMEH_PROGRAM;
  ASSERT_EQ(access(program.c_str(), X_OK), 0) << "build the program first: " << program;
  // ctest runs the examples in parallel: each keeps to files of its own.
  const std::string scratch = testing::TempDir() + "stroymeh_example_" + example.Signature;
  const std::string helpPath = scratch + "_help.txt";
  ASSERT_EQ(RunProgram({program, "--help"}, helpPath), 0);
  if (test_support::ReadBytes(helpPath).find(std::string("  ") + example.Signature + "  ") ==
      std::string::npos) {
    GTEST_SKIP() << "compute has no program for " << example.Signature << " yet";
  }

  const std::string data =
      std::string(STROYMEH_SOURCE_DIR) + "/tests/data/examples/" + example.Data;
  const std::string report = scratch + "_report.txt";
  std::remove(report.c_str());
  ASSERT_EQ(RunProgram({program, "compute", data, report}, scratch + "_out.txt"), 0) << data;

  std::vector<std::vector<std::string>> reportLines;
  {
    const std::string text = Cp866ToUtf8(test_support::ReadBytes(report));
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
  for (const char* part : {"_help.txt", "_report.txt", "_out.txt"}) {
    std::remove((scratch + part).c_str());
  }
}

INSTANTIATE_TEST_SUITE_P(Instructions, WorkedExample, testing::ValuesIn(kExamples),
                         [](const testing::TestParamInfo<TExample>& paramInfo) {
                           return std::string(paramInfo.param.Signature);
                         });

}  // namespace
