// The largest force-method task the 16380-item limit allows: N = 30 unknowns, VS = 30 columns
// of [LS] (20 variants and 10 sought displacements), M = 500 rows over 100 segments of order 5,
// 20 combinations typed by hand. One iteration is what `compute` does with its data file: load,
// compute, write the report. Beside it the same products, solution and printout on plain doubles.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "forces/forces_data_file.h"
#include "forces/forces_program.h"
#include "forces/forces_task.h"
#include "plain_reference.h"
#include "task_bench.h"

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
  CreateForcesInputArrays(task);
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

void BM_ComputeLargestTask(benchmark::State& state) {
  const bench::TQuietScope quiet;
  const bench::TScratch scratch("forces");
  if (!SaveForcesTask(scratch.Data, LargestTask()))
    state.SkipWithError("the data file could not be written");
  bench::RunComputeFile(state, scratch, ComputeForcesFile);
}
BENCHMARK(BM_ComputeLargestTask)->Unit(benchmark::kMillisecond);

// The same task on plain doubles: [B][L], [D] and [DF], the solution, [S] = [LS] + [L][X], the
// combinations with their design forces, the sought displacements, and the matrices the report
// prints.
void BM_PlainLargestTask(benchmark::State& state) {
  const bench::TScratch scratch("forces");
  const TForcesTask task = LargestTask();
  if (!SaveForcesTask(scratch.Data, task))
    state.SkipWithError("the data file could not be written");
  const std::vector<uint8_t> image = plain::ReadFile(scratch.Data);
  const size_t atL = plain::FindArray(image, task.L), atLS = plain::FindArray(image, task.LS),
               atB = plain::FindArray(image, task.B), atCS = plain::FindArray(image, task.CS);
  constexpr int kVS = kV + kNDef;
  for (auto _ : state) {
    const std::vector<uint8_t> file = plain::ReadFile(scratch.Data);
    const plain::TMatrix L = plain::DecodeArray(file, atL), B = plain::DecodeArray(file, atB),
                         CS = plain::DecodeArray(file, atCS);
    plain::TMatrix LS = plain::DecodeArray(file, atLS);
    plain::TReport out(scratch.Report);
    out.Matrix("[L]", L);
    out.Matrix("[LS]", LS, kM, kV);
    out.Matrix("[B]", B);
    out.Matrix("[LD]", LS, kM, kVS);

    // Each row meets only the flexibility block of its segment.
    plain::TMatrix BtL(kM, kN);
    for (int col = 1; col <= kN; ++col) {
      for (int r = 1; r <= kM; ++r) {
        const int f = (r - 1) / kOrder * kOrder + 1;
        double s = 0;
        for (int q = f; q < f + kOrder; ++q) s += L(q, col) * B(q, r - f + 1);
        BtL(r, col) = s;
      }
    }
    plain::TMatrix D(kN, kN), DF(kN, kVS);
    for (int i = 1; i <= kN; ++i) {
      for (int j = 1; j <= kN; ++j) {
        double s = 0;
        for (int q = 1; q <= kM; ++q) s += BtL(q, i) * L(q, j);
        D(i, j) = s;
      }
      for (int v = 1; v <= kVS; ++v) {
        double s = 0;
        for (int q = 1; q <= kM; ++q) s += BtL(q, i) * LS(q, v);
        DF(i, v) = s;
      }
    }
    out.Matrix("[D]", D);
    out.Matrix("[DF]", DF, kN, kV);
    plain::TMatrix A = D, X = DF;
    plain::Solve(A, X, kN, kVS);
    out.Matrix("[X]", X, kN, kV);
    for (int v = 1; v <= kVS; ++v) {
      for (int q = 1; q <= kM; ++q) {
        double s = 0;
        for (int k = 1; k <= kN; ++k) s += L(q, k) * X(k, v);
        LS(q, v) += s;
      }
    }
    out.Matrix("[S]", LS, kM, kV);

    out.Matrix("[CS]", CS);
    plain::TMatrix SC(kM, kCombinations);
    for (int q = 1; q <= kM; ++q) {
      for (int c = 1; c <= kCombinations; ++c) {
        double s = 0;
        for (int v = 1; v <= kV; ++v) s += LS(q, v) * CS(c, v);
        SC(q, c) = s;
      }
    }
    out.Matrix("[SC]", SC);
    plain::TMatrix design(kM, 2);
    for (int q = 1; q <= kM; ++q) {
      design(q, 1) = *std::max_element(&SC(q, 1), &SC(q, 1) + kCombinations);
      design(q, 2) = *std::min_element(&SC(q, 1), &SC(q, 1) + kCombinations);
    }
    out.Matrix("[S MAX] [S MIN]", design);

    plain::TMatrix P(kM, kNDef), Z(kNDef, kV), ZC(kNDef, kCombinations);
    for (int k = 1; k <= kNDef; ++k) {
      for (int r = 1; r <= kM; ++r) {
        const int f = (r - 1) / kOrder * kOrder + 1;
        double s = 0;
        for (int q = f; q < f + kOrder; ++q) s += LS(q, kV + k) * B(q, r - f + 1);
        P(r, k) = s;
      }
      for (int v = 1; v <= kV; ++v) {
        double s = 0;
        for (int q = 1; q <= kM; ++q) s += P(q, k) * LS(q, v);
        Z(k, v) = s;
      }
      for (int c = 1; c <= kCombinations; ++c) {
        double s = 0;
        for (int v = 1; v <= kV; ++v) s += Z(k, v) * CS(c, v);
        ZC(k, c) = s;
      }
    }
    out.Matrix("[Z]", Z);
    out.Matrix("[ZC]", ZC);
    benchmark::DoNotOptimize(ZC.Values.data());
  }
  bench::CountReportBytes(state, scratch.Report);
}
BENCHMARK(BM_PlainLargestTask)->Unit(benchmark::kMillisecond);

}  // namespace
