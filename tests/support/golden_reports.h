// The golden reports of every program, checked the two ways a report is written: in process by
// the program's Compute<P>File, and by the built program's `compute` on a copy of the data file.
// Each program's tests keep a table of its golden tasks and instantiate both checks on it:
//
//   class ForcesGoldenReport : public ::testing::TestWithParam<test_support::TGoldenReport> {};
//   TEST_P(ForcesGoldenReport, InProcess) { ExpectGoldenInProcess(GetParam(), ComputeForcesFile); }
//   INSTANTIATE_TEST_SUITE_P(Forces, ForcesGoldenReport, ::testing::ValuesIn(GoldenReports()),
//                            test_support::GoldenCaseName);
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace test_support {

// tests/data/<program>.
std::filesystem::path GoldenDir(const std::string& program);

// A golden task: tests/data/<Program>/<Name>.dat and the report it computes to, <Name>.txt.
struct TGoldenReport {
  std::string Program;  // "arch", "forces", "displacements", "stability"
  std::string Name;
  // Every message the computation shows, in order, as `compute` prints it (FlattenMessage).
  std::vector<std::string> Says;
  // The computation stops at a refused pivot (the written flag is false; the report stays as
  // far as it got).
  bool Ends = false;

  std::filesystem::path Data() const { return GoldenDir(Program) / (Name + ".dat"); }
  std::filesystem::path Report() const { return GoldenDir(Program) / (Name + ".txt"); }
};
void PrintTo(const TGoldenReport& golden, std::ostream* os);
std::string GoldenCaseName(const ::testing::TestParamInfo<TGoldenReport>& info);

// A program's Compute<P>File (a plain function, so that its name picks the overload).
using TComputeFile = bool (*)(const std::string& dataPath, const std::string& reportPath);

// The golden data file computed in process with a recording sink: the golden report byte for
// byte, the messages, and the written flag (or the end of the application). With
// STROYMEH_UPDATE_GOLDEN=1 the report is written to the golden file instead.
void ExpectGoldenInProcess(const TGoldenReport& golden, TComputeFile computeFile);

// `stroymeh compute task.dat` on a copy of the golden data file in a scratch folder: exit status
// 0 (1 when the computation ends the application), the golden report beside the data file, the
// messages on standard error one a line, the data file unchanged. Link with test_program.
void ExpectGoldenThroughCompute(const TGoldenReport& golden);

}  // namespace test_support
