// The largest displacement-method task the 16380-item limit allows: nk = 127 unknowns (the
// largest square [R]), ma = 128 rows of [a] (the most rows a 127-column array can have) over
// 21 elements of order 6 and one of order 2 with their stiffness matrices typed in, V = 5
// variants, mu = 128 loaded node components, combinations formed automatically (16). One
// iteration is what `compute` does with its data file: load, compute, write the report. Beside
// it the same products, solution and printout on plain doubles.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "displacements/displacements_checks.h"
#include "displacements/displacements_data_file.h"
#include "displacements/displacements_program.h"
#include "displacements/displacements_task.h"
#include "plain_reference.h"
#include "task_bench.h"

namespace {

constexpr int kNk = 127;
constexpr int kV = 5;
constexpr int kBlocks = 21;
constexpr int kOrder = 6;
constexpr int kLastOrder = 2;
constexpr int kElements = kBlocks + 1;
constexpr int kMa = kBlocks * kOrder + kLastOrder;
constexpr int kMu = 128;

int Order(int element) { return element <= kBlocks ? kOrder : kLastOrder; }

TDisplacementTask LargestTask() {
  TDisplacementTask t;
  TDisplacementHeader& h = t.Header;
  h.Clear();
  h.SetGroup("Б-1");
  h.SetSurname("Нагрузка");
  h.SetNkText(std::to_string(kNk));
  h.SetVText(std::to_string(kV));
  h.SetMText(std::to_string(kElements));
  h.SetMaText(std::to_string(kMa));
  h.SetMuText(std::to_string(kMu));
  h.SetForcesVia(kForcesViaK);
  h.SetCombinationMode(kAutoCombinations);
  h.SetAtypicalElements(1);
  h.SetStiffnessInput(kStiffnessTyped);
  CheckDisplacementHeader(t);
  t.Nc = AutoCombinationCount(t.V);
  EnsureArray(t.Arrays.Orders, kElements, 1, true, kElementVectorDelta);
  for (int j = 1; j <= kElements; ++j)
    SetIntElem(j, 1, static_cast<int16_t>(Order(j)), t.Arrays.Orders);
  t.UpdateMaxOrder();
  AllocateDisplacementInputs(t);
  const TDisplacementArrays& a = t.Arrays;
  // Each stiffness block diagonally dominant, so that [R] = [a]^T [K] [a] is positive definite.
  int first = 1;
  for (int j = 1; j <= kElements; ++j) {
    for (int r = 1; r <= Order(j); ++r) {
      for (int c = 1; c <= Order(j); ++c)
        SetElem(first + r - 1, c, r == c ? 4.0 : 1.0 / (1 + std::abs(r - c)), a.K);
    }
    first += Order(j);
  }
  for (int i = 1; i <= kMa; ++i) {
    for (int k = 1; k <= kNk; ++k) {
      SetElem(i, k, i == k ? 1.0 : (i == k + 1 ? 0.25 : 0.0), a.A);
    }
    for (int v = 1; v <= kV; ++v) SetElem(i, v, ((i * v) % 7 - 3) * 0.5, a.Sf);
  }
  for (int i = 1; i <= kMu; ++i) {
    for (int k = 1; k <= kNk; ++k) SetElem(i, k, i == k ? 1.0 : 0.0, a.NodeDisplacements);
    for (int v = 1; v <= kV; ++v) SetElem(i, v, ((i + v) % 5 - 2) * 0.25, a.Fu);
  }
  return t;
}

void BM_ComputeLargestTask(benchmark::State& state) {
  const bench::TQuietScope quiet;
  const bench::TScratch scratch("displacements");
  TDisplacementTask task = LargestTask();
  if (!SaveDisplacementTask(scratch.Data, task))
    state.SkipWithError("the data file could not be written");
  task.Arrays.DisposeAll();
  bench::RunComputeFile(state, scratch, ComputeDisplacementFile);
}
BENCHMARK(BM_ComputeLargestTask)->Unit(benchmark::kMillisecond);

// [So] = [K][a] block by block, [R] = [a]^T [So], [RF] = [a]^T [SF] - [C]^T [Fu], the solution,
// [S] = [SF] + [So][Z], the 16 combinations with the design forces, and the printed matrices.
void BM_PlainLargestTask(benchmark::State& state) {
  const bench::TScratch scratch("displacements");
  TDisplacementTask task = LargestTask();
  if (!SaveDisplacementTask(scratch.Data, task))
    state.SkipWithError("the data file could not be written");
  const TDisplacementArrays& arrays = task.Arrays;
  const std::vector<uint8_t> image = plain::ReadFile(scratch.Data);
  const size_t atK = plain::FindArray(image, arrays.K), atA = plain::FindArray(image, arrays.A),
               atSF = plain::FindArray(image, arrays.Sf),
               atC = plain::FindArray(image, arrays.NodeDisplacements),
               atFu = plain::FindArray(image, arrays.Fu);
  constexpr int kNc = 16;
  for (auto _ : state) {
    const std::vector<uint8_t> file = plain::ReadFile(scratch.Data);
    const plain::TMatrix K = plain::DecodeArray(file, atK), A = plain::DecodeArray(file, atA),
                         SF = plain::DecodeArray(file, atSF), C = plain::DecodeArray(file, atC),
                         Fu = plain::DecodeArray(file, atFu);
    plain::TReport out(scratch.Report);
    out.Matrix("[K]", K);
    out.Matrix("[a]", A);
    out.Matrix("[SF]", SF);
    out.Matrix("[C]", C);
    out.Matrix("[Fu]", Fu);

    plain::TMatrix So(kMa, kNk);
    for (int c = 1; c <= kNk; ++c) {
      int first = 1;
      for (int j = 1; j <= kElements; ++j) {
        for (int k = 1; k <= Order(j); ++k) {
          double s = 0;
          for (int r = 1; r <= Order(j); ++r) s += K(first + r - 1, k) * A(first + r - 1, c);
          So(first + k - 1, c) = s;
        }
        first += Order(j);
      }
    }
    plain::TMatrix R(kNk, kNk), RF(kNk, kV);
    for (int c = 1; c <= kNk; ++c) {
      for (int r = 1; r <= kNk; ++r) {
        double s = 0;
        for (int k = 1; k <= kMa; ++k) s += A(k, r) * So(k, c);
        R(r, c) = s;
      }
    }
    for (int i = 1; i <= kNk; ++i) {
      for (int v = 1; v <= kV; ++v) {
        double s = 0;
        for (int k = 1; k <= kMa; ++k) s += A(k, i) * SF(k, v);
        for (int k = 1; k <= kMu; ++k) s -= C(k, i) * Fu(k, v);
        RF(i, v) = s;
      }
    }
    out.Matrix("[R]", R);
    out.Matrix("[RF]", RF);
    plain::TMatrix Z = RF;
    plain::Solve(R, Z, kNk, kV);
    out.Matrix("[Z]", Z);
    plain::TMatrix S(kMa, kV);
    for (int i = 1; i <= kMa; ++i) {
      for (int v = 1; v <= kV; ++v) {
        double s = 0;
        for (int k = 1; k <= kNk; ++k) s += So(i, k) * Z(k, v);
        S(i, v) = SF(i, v) + s;
      }
    }
    out.Matrix("[S]", S);
    plain::TMatrix SC(kMa, kNc), design(kMa, 2);
    for (int i = 1; i <= kMa; ++i) {
      for (int c = 1; c <= kNc; ++c) {
        // Combination c takes the variants of its binary digits, the first always.
        double s = S(i, 1);
        for (int v = 2; v <= kV; ++v) s += ((c - 1) >> (v - 2) & 1) ? S(i, v) : 0.0;
        SC(i, c) = s;
      }
      design(i, 1) = *std::min_element(&SC(i, 1), &SC(i, 1) + kNc);
      design(i, 2) = *std::max_element(&SC(i, 1), &SC(i, 1) + kNc);
    }
    out.Matrix("[SC]", SC);
    out.Matrix("[S MIN] [S MAX]", design);
    benchmark::DoNotOptimize(design.Values.data());
  }
  bench::CountReportBytes(state, scratch.Report);
}
BENCHMARK(BM_PlainLargestTask)->Unit(benchmark::kMillisecond);

}  // namespace
