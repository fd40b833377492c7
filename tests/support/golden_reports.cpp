/*
 * Runs a program's compute function on a golden data file inside the test process, then compares
 * the end of the run, the messages and the report with the golden task. The report goes to a
 * scratch folder, so the golden report itself is rewritten only in an update run.
 */
#include "golden_reports.h"

#include "common/errors.h"
#include "common/message_sink.h"
#include "recording_sink.h"
#include "test_files.h"

namespace test_support {

std::filesystem::path GoldenDir(const std::string& program) {
  return std::filesystem::path(STROYMEH_TEST_DATA) / program;
}

void PrintTo(const TGoldenReport& golden, std::ostream* os) {
  *os << golden.Program << "/" << golden.Name;
}

std::string GoldenCaseName(const ::testing::TestParamInfo<TGoldenReport>& info) {
  return info.param.Name;
}

void ExpectGoldenInProcess(const TGoldenReport& golden, TComputeFile computeFile) {
  SCOPED_TRACE(golden.Program + "/" + golden.Name);
  TQuietSink sink;
  TTempDir dir;
  const std::string report = (dir / "task.txt").string();
  bool written = false;
  bool ended = false;
  try {
    written = computeFile(golden.Data().string(), report);
  } catch (const TApplicationEnd&) {
    ended = true;
  }
  EXPECT_FALSE(ended);  // not even a refused pivot ends the application
  EXPECT_EQ(written, !golden.Ends);
  std::vector<std::string> said;
  for (const TRecordingSink::TEntry& m : sink.Messages) said.push_back(FlattenMessage(m.Text));
  EXPECT_EQ(said, golden.Says);
  // The golden file is rewritten before it is read back, so in an update run the last check
  // compares the new report with itself.
  if (UpdatingGoldens()) WriteBytes(golden.Report(), ReadBytes(report));
  EXPECT_TRUE(SameReport(ReadBytes(golden.Report()), ReadBytes(report)));
}

}  // namespace test_support
