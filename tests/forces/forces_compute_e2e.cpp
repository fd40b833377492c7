// `stroymeh compute` on the force-method data files: the report it writes, its exit status and
// what it says on standard error.
#include <gtest/gtest.h>

#include <filesystem>

#include "golden.h"
#include "program_run.h"

namespace {

using forces_test::GoldenDir;
using forces_test::ReadBytes;
using forces_test::SameReport;
using forces_test::TTempDir;
using test_support::RunProgram;

// One body runs for each entry of GoldenReports(); the work sits in test_support, so this class
// adds only the parameter.
class ForcesGoldenReport : public ::testing::TestWithParam<test_support::TGoldenReport> {};

TEST_P(ForcesGoldenReport, ThroughCompute) { test_support::ExpectGoldenThroughCompute(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Forces, ForcesGoldenReport,
                         ::testing::ValuesIn(forces_test::GoldenReports()),
                         test_support::GoldenCaseName);

TEST(ForcesCompute, ReportGoesWhereItIsToldOrBesideTheDataFile) {
  TTempDir dir;
  const std::string data = (dir / "beam.dat").string();
  // The data file is copied because a run without a report name writes beside it, which in the
  // golden folder would mean over one_variant.txt.
  std::filesystem::copy_file(GoldenDir() / "one_variant.dat", data);
  const std::string golden = ReadBytes(GoldenDir() / "one_variant.txt");
  EXPECT_EQ(RunProgram({"compute", data, (dir / "other.txt").string()}).Status, 0);
  EXPECT_TRUE(SameReport(golden, ReadBytes(dir / "other.txt")));
  // This must be checked before the second run, which creates beam.txt itself.
  EXPECT_FALSE(std::filesystem::exists(dir / "beam.txt"));
  EXPECT_EQ(RunProgram({"compute", data}).Status, 0);
  EXPECT_TRUE(SameReport(golden, ReadBytes(dir / "beam.txt")));
}

TEST(ForcesCompute, DamagedFileExitsWithAMessage) {
  TTempDir dir;
  const std::string file = ReadBytes(GoldenDir() / "displacements.dat");
  const std::string data = (dir / "cut.dat").string();
  // Losing the last 7 bytes leaves the start of the file intact, so the program opens it and meets
  // the damage later.
  forces_test::WriteBytes(data, file.substr(0, file.size() - 7));
  const test_support::TProgramRun run = RunProgram({"compute", data, (dir / "cut.txt").string()});
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find("повреждён"), std::string::npos) << run.Err;
  // A refused file leaves no report behind.
  EXPECT_FALSE(std::filesystem::exists(dir / "cut.txt"));
}

}  // namespace
