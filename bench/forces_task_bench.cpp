// The largest force-method task the 16380-item limit allows: N = 30 unknowns, VS = 30 columns
// of [LS] (20 variants and 10 sought displacements), M = 500 rows over 100 segments of order 5,
// 20 combinations typed by hand. One iteration is what `compute` does with its data file: load,
// compute, write the report.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/message_sink.h"
#include "forces/forces_data_file.h"
#include "forces/forces_program.h"
#include "forces/forces_task.h"

namespace {

constexpr int kN = 30;
constexpr int kV = 20;
constexpr int kNDef = 10;
constexpr int kOrder = 5;
constexpr int kSegments = 100;
constexpr int kM = kOrder * kSegments;
constexpr int kCombinations = 20;

TForcesTask LargestTask() {
  TForcesTask task;
  THeaderRecord& h = task.Header;
  h.SetNewTaskDefaults();
  h.SetGroup("Б-1");
  h.SetSurname("Нагрузка");
  h.SetNText(std::to_string(kN));
  h.SetMText(std::to_string(kM));
  h.SetNDefText(std::to_string(kNDef));
  h.SetVText(std::to_string(kV));
  h.SetKinds(kKindForces);
  h.SetCombinations(2);
  h.SetNBText(std::to_string(kSegments));
  task.Second.SetSlot(0, std::to_string(kCombinations));
  std::string reason;
  DeriveCounts(task.Header, task.Second, task.Counts, reason);
  task.Counts.MaxOrder = kOrder;
  NewArray(task.Orders, kSegments, 1, true, 10);
  for (int i = 1; i <= kSegments; ++i) SetIntElem(i, 1, kOrder, task.Orders);
  CreateInputArrays(task);
  // Each unknown acts over its own band of segments, so that [D] is well conditioned.
  for (int r = 1; r <= kM; ++r) {
    for (int k = 1; k <= kN; ++k) {
      const int band = (r - 1) * kN / kM + 1;
      SetElem(r, k, band == k ? 1.0 + r % 3 : 0.1 * ((r + k) % 5 - 2), task.L);
    }
    for (int v = 1; v <= kV + kNDef; ++v) SetElem(r, v, ((r * v) % 11 - 5) * 0.5, task.LS);
  }
  // Flexibility blocks 2 on the diagonal, 0.5 beside it.
  for (int r = 1; r <= kM; ++r) {
    const int first = (r - 1) / kOrder * kOrder + 1;
    for (int c = 1; c <= kOrder; ++c) {
      const int row = first + c - 1;
      SetElem(r, c, row == r ? 2.0 : (row == r - 1 || row == r + 1 ? 0.5 : 0.0), task.B);
    }
  }
  for (int c = 1; c <= kCombinations; ++c)
    for (int v = 1; v <= kV; ++v) SetElem(c, v, (c + v) % 3 == 0 ? 0.0 : 0.9, task.CS);
  return task;
}

class TQuietSink : public TMessageSink {
 public:
  uint16_t Message(const std::string&, const std::vector<std::string>&, uint16_t) override {
    return cmOK;
  }
};

void BM_ComputeLargestTask(benchmark::State& state) {
  TQuietSink sink;
  TScopedSink scoped(&sink);
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("stroymeh_forces_bench_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string data = (dir / "largest.dat").string();
  const std::string report = (dir / "largest.txt").string();
  if (!SaveForcesTask(data, LargestTask())) state.SkipWithError("the data file could not be written");
  for (auto _ : state) {
    const bool written = ComputeForcesFile(data, report);
    if (!written) state.SkipWithError("the report was not written");
    benchmark::DoNotOptimize(written);
  }
  state.counters["report_bytes"] = static_cast<double>(std::filesystem::file_size(report));
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ComputeLargestTask)->Unit(benchmark::kMillisecond);

}  // namespace
