// The arch data file from any bytes: the loader either refuses them or gives a task that keeps
// every promise the statics rely on; such a task is computed without a fault (or refused with a
// message), no value of its table is NaN or infinite, and its report can be printed.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "arch/arch_data_file.h"
#include "arch/arch_refusal.h"
#include "arch/arch_report.h"
#include "arch/arch_solution.h"
#include "common/errors.h"
#include "common/message_sink.h"
#include "common/report_writer.h"
#include "common/stream.h"
#include "fuzz_support.h"

namespace {

bool Finite(const TArchRow& row) {
  return std::isfinite(row.X) && std::isfinite(row.Y) && std::isfinite(row.T) &&
         std::isfinite(row.M) && std::isfinite(row.Q) && std::isfinite(row.N);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TQuietSink sink;
  SetMessageSink(&sink);
  // The signature is LoadDataFile's business; the body follows its five bytes.
  const size_t skip = size < 5 ? size : 5;
  TMemoryStream stream(std::vector<uint8_t>(data + skip, data + size));
  TArchTask task;
  std::string reason;
  if (!ReadArchBody(stream, task, reason) || !stream.Ok()) return 0;

  // What the loader promises: a grid of sections the arrays hold, counts within the lists.
  const TArchValues& v = task.Values;
  Require(v.DX > 0);
  const double sections = ArchGridSections(v.L, v.DX);
  Require(sections >= 1 && sections <= kMaxArrayItems);
  for (int kind = 0; kind < kLoadKinds; ++kind) {
    const int count = task.Values.Counts[kind];
    Require(count >= 0);
    const TLoadList first = TArchTask::FirstListOfKind(kind);
    for (int list = first; list < first + TArchTask::ListsOfKind(kind); ++list) {
      Require(task.ListSize(static_cast<TLoadList>(list)) >= count);
    }
  }
  // Saving writes back the bytes read (a real whose exponent byte is 0 comes back as zeros).
  TMemoryStream out;
  WriteArchBody(out, task);
  Require(out.Ok() && out.Data().size() <= size - skip);
  Require(std::equal(out.Data().begin(), out.Data().begin() + 129, data + skip));

  try {
    const TArchSolution s = SolveArch(task);
    Require(!s.Rows.empty());
    for (const TArchRow& row : s.Rows) Require(Finite(row));
    TReportWriter report;
    if (report.Open("/dev/null")) {
      PrintArchReport(report, task, s);
      report.Close();
    }
  } catch (const TArchRefusal&) {
  } catch (const TComputationError&) {
  }
  return 0;
}
