// What the program benchmarks share around their own task: a scratch folder for the data file
// and the report, a sink that answers every message, the timed loop of a run as `compute` runs
// it, and the size of the report written.
#pragma once
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/message_sink.h"

namespace bench {

// The data file of the largest task in a scratch folder, for the life of one benchmark.
struct TScratch {
  std::filesystem::path Dir;
  std::string Data;
  std::string Report;
  explicit TScratch(const std::string& program)
      : Dir(std::filesystem::temp_directory_path() /
            ("stroymeh_" + program + "_bench_" + std::to_string(getpid()))),
        Data((Dir / "largest.dat").string()),
        Report((Dir / "largest.txt").string()) {
    std::filesystem::create_directories(Dir);
  }
  ~TScratch() { std::filesystem::remove_all(Dir); }
  TScratch(const TScratch&) = delete;
  TScratch& operator=(const TScratch&) = delete;
};

// Every message of a run answered with OK, so that a run never waits for a student.
class TQuietSink : public TMessageSink {
 public:
  uint16_t Message(const std::string&, const std::vector<std::string>&, uint16_t) override {
    return cmOK;
  }
};

class TQuietScope {
 public:
  TQuietScope() : scoped_(&sink_) {}

 private:
  TQuietSink sink_;
  TScopedSink scoped_;
};

// The size of the report the last iteration wrote, as the counter report_bytes.
inline void CountReportBytes(benchmark::State& state, const std::string& report) {
  std::error_code error;
  const auto bytes = std::filesystem::file_size(report, error);
  if (!error) state.counters["report_bytes"] = static_cast<double>(bytes);
}

// One iteration is what `compute` does with the data file: load, compute, write the report.
inline void RunComputeFile(benchmark::State& state, const TScratch& scratch,
                           bool (*computeFile)(const std::string&, const std::string&)) {
  for (auto _ : state) {
    const bool written = computeFile(scratch.Data, scratch.Report);
    if (!written) state.SkipWithError("the report was not written");
    benchmark::DoNotOptimize(written);
  }
  CountReportBytes(state, scratch.Report);
}

}  // namespace bench
