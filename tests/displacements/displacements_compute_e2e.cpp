// `stroymeh compute` on the displacement-method data files: the golden reports, and a damaged
// file that exits 1 with a message and no report.
#include <gtest/gtest.h>

#include <filesystem>

#include "golden.h"
#include "program_run.h"

namespace displacement_test {
namespace {

class DisplacementGoldenReport : public ::testing::TestWithParam<test_support::TGoldenReport> {};

TEST_P(DisplacementGoldenReport, ThroughCompute) {
  test_support::ExpectGoldenThroughCompute(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Displacements, DisplacementGoldenReport,
                         ::testing::ValuesIn(GoldenReports()), test_support::GoldenCaseName);

TEST(DisplacementCompute, DamagedDataFileExitsOneWithAMessage) {
  TTempDir dir;
  const std::string golden = ReadBytes(GoldenDir() / "auto_k.dat");
  WriteBytes(dir / "task.dat", golden.substr(0, golden.size() - 7));
  const test_support::TProgramRun run =
      test_support::RunProgram({"compute", "task.dat"}, dir.Path());
  EXPECT_EQ(run.Status, 1);
  EXPECT_NE(run.Err.find("Файл данных повреждён"), std::string::npos) << run.Err;
  EXPECT_FALSE(std::filesystem::exists(dir / "task.txt"));
}

}  // namespace
}  // namespace displacement_test
