// The canonical solver on the largest square array the item limit allows (127 x 127, one
// variant), beside a plain Gaussian elimination on doubles of the same size.
#include <benchmark/benchmark.h>

#include <vector>

#include "common/arrays.h"
#include "common/solver.h"

namespace {

constexpr int kN = 127;

// A diagonally dominant symmetric matrix: every pivot stays well above the threshold.
double Coefficient(int i, int j) { return i == j ? 2.0 * kN : 1.0 / (1 + (i > j ? i - j : j - i)); }
double FreeTerm(int i) { return 1.0 + i % 7; }

void BM_SolveCanonical(benchmark::State& state) {
  TArrayHandle a, b;
  NewArray(a, kN, kN, false, 1);
  NewArray(b, kN, 1, false, 1);
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 1; i <= kN; ++i) {
      for (int j = 1; j <= kN; ++j) SetElem(i, j, Coefficient(i, j), a);
      SetElem(i, 1, FreeTerm(i), b);
    }
    state.ResumeTiming();
    const TSolveResult result = SolveCanonical(a, b, b, kN, 1);
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_SolveCanonical);

void BM_PlainGauss(benchmark::State& state) {
  std::vector<double> a(kN * kN), b(kN), x(kN);
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < kN; ++i) {
      for (int j = 0; j < kN; ++j) a[i * kN + j] = Coefficient(i + 1, j + 1);
      b[i] = FreeTerm(i + 1);
    }
    state.ResumeTiming();
    for (int k = 0; k < kN - 1; ++k) {
      const double r = 1.0 / a[k * kN + k];
      for (int i = k + 1; i < kN; ++i) {
        const double f = a[i * kN + k] * r;
        a[i * kN + k] = f;
        for (int j = k + 1; j < kN; ++j) a[i * kN + j] -= f * a[k * kN + j];
      }
    }
    for (int k = 0; k < kN - 1; ++k) {
      for (int i = k + 1; i < kN; ++i) b[i] -= b[k] * a[i * kN + k];
    }
    for (int i = kN - 1; i >= 0; --i) {
      double s = b[i];
      for (int j = i + 1; j < kN; ++j) s += a[i * kN + j] * x[j];
      x[i] = -s / a[i * kN + i];
    }
    benchmark::DoNotOptimize(x.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlainGauss);

}  // namespace
