#include "golden_reports.h"
#include "program_run.h"
#include "test_files.h"

namespace test_support {

void ExpectGoldenThroughCompute(const TGoldenReport& golden) {
  SCOPED_TRACE(golden.Program + "/" + golden.Name);
  TTempDir dir;
  const std::string data = ReadBytes(golden.Data());
  WriteBytes(dir / "task.dat", data);
  // With --verbose every message the complex would show is said; without it, only those that
  // are no progress note of the solution.
  const TProgramRun run = RunProgram({"compute", "task.dat", "--verbose"}, dir.Path());
  EXPECT_EQ(run.Status, golden.Ends ? 1 : 0) << run.Err;
  std::string said;
  std::string errors;
  for (const std::string& line : golden.Says) {
    said += line + "\n";
    if (line.rfind("ИHФОРМАЦИЯ О ХОДЕ РЕШЕHИЯ ЗАДАЧИ:", 0) != 0) errors += line + "\n";
  }
  EXPECT_EQ(run.Err, said);
  const TProgramRun quiet = RunProgram({"compute", "task.dat", "quiet.txt"}, dir.Path());
  EXPECT_EQ(quiet.Status, run.Status);
  EXPECT_EQ(quiet.Err, errors);
  EXPECT_EQ(run.Out, "");
  EXPECT_TRUE(SameReport(ReadBytes(golden.Report()), ReadBytes(dir / "task.txt")));
  EXPECT_EQ(ReadBytes(dir / "task.dat"), data) << "the data file is only read";
}

}  // namespace test_support
