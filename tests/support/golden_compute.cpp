/*
 * Runs the built program on a scratch copy of a golden data file and checks its exit status, both
 * output streams, the report and the untouched input.
 */
#include "golden_reports.h"
#include "program_run.h"
#include "test_files.h"

namespace test_support {

void ExpectGoldenThroughCompute(const TGoldenReport& golden) {
  SCOPED_TRACE(golden.Program + "/" + golden.Name);
  TTempDir dir;
  const std::string data = ReadBytes(golden.Data());
  WriteBytes(dir / "task.dat", data);
  const TProgramRun run = RunProgram({"compute", "task.dat"}, dir.Path());
  EXPECT_EQ(run.Status, golden.Ends ? 1 : 0) << run.Err;
  std::string said;
  // Each message gains a newline, so an empty Says demands an empty standard error.
  for (const std::string& line : golden.Says) said += line + "\n";
  EXPECT_EQ(run.Err, said);
  EXPECT_EQ(run.Out, "");
  EXPECT_TRUE(SameReport(ReadBytes(golden.Report()), ReadBytes(dir / "task.txt")));
  EXPECT_EQ(ReadBytes(dir / "task.dat"), data) << "the data file is only read";
}

}  // namespace test_support
