// The largest stability task the 16380-item limit allows: nk = 127 unknowns (the largest square
// reaction matrix) and 128 rows of [A] (the most a 127-column array can have): 127 elastic
// supports, one to each unknown and tied to the next, and one compressed hinged bar between
// unknowns 63 and 64. One iteration is what `compute` does with its data file: load, compute
// (the scan of det R(V), the refinement, the buckling mode from the inverse of the first regular
// minor: here the one without unknown 60, after 59 singular ones), write the report. Beside it the
// same scan, factorisations and inverse on plain doubles.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "plain_reference.h"
#include "stability/stability_data_file.h"
#include "stability/stability_program.h"
#include "stability/stability_task.h"
#include "task_bench.h"

namespace {

constexpr int kNk = 127;
constexpr int kElements = kNk + 1;
constexpr int kBar = kElements;
constexpr double kTie = -0.3;  // the share of the next unknown in a support's displacement

TStabilityTask LargestTask() {
  TStabilityTask t;
  t.Header.Clear();
  t.Header.SetGroup("Б-1");
  t.Header.SetSurname("Нагрузка");
  t.Header.SetUnknownsText(std::to_string(kNk));
  t.Header.SetElementsText(std::to_string(kElements));
  t.Unknowns = kNk;
  t.Elements = kElements;
  PrepareElementTypes(t, true);
  for (int j = 1; j <= kElements; ++j)
    SetIntElem(1, j, j == kBar ? kHingedHinged : kSingleRigidity, t.ElementTypes);
  PrepareElementArrays(t, true);
  for (int j = 1; j <= kElements; ++j) {
    SetElem(1, j, j == kBar ? 1.0 : 0.0, t.ForceCoefficients);
    SetElem(1, j, 1.0, t.RelativeRigidities);
    SetElem(1, j, 1.0, t.ElementLengths);
  }
  for (int i = 1; i < kElements; ++i) {
    SetElem(i, i, 1.0, t.EndDisplacementMatrix);
    if (i < kNk) SetElem(i, i + 1, kTie, t.EndDisplacementMatrix);
  }
  SetElem(kBar, kNk / 2, 1.0, t.EndDisplacementMatrix);
  SetElem(kBar, kNk / 2 + 1, -1.0, t.EndDisplacementMatrix);
  return t;
}

void BM_ComputeLargestTask(benchmark::State& state) {
  const bench::TQuietScope quiet;
  const bench::TScratch scratch("stability");
  TStabilityTask task = LargestTask();
  if (!SaveStabilityTask(scratch.Data, task))
    state.SkipWithError("the data file could not be written");
  DisposeStabilityArrays(task);
  bench::RunComputeFile(state, scratch, ComputeStabilityFile);
}
BENCHMARK(BM_ComputeLargestTask)->Unit(benchmark::kMillisecond);

// R(V) = [A]^T K(V) [A] with the supports' rigidities and the bar's -V^2 C/L^2, and its
// determinant by LU: tabulated from V = 0 by 0.2 until the sign changes, then stepped through
// again with the step times 0.15 until it is below 0.005; at the root the first regular minor
// without one unknown is inverted and the buckling mode formed from it.
void BM_PlainLargestTask(benchmark::State& state) {
  const bench::TScratch scratch("stability");
  TStabilityTask task = LargestTask();
  if (!SaveStabilityTask(scratch.Data, task))
    state.SkipWithError("the data file could not be written");
  const std::vector<uint8_t> image = plain::ReadFile(scratch.Data);
  const size_t atA = plain::FindArray(image, task.EndDisplacementMatrix),
               atN = plain::FindArray(image, task.ForceCoefficients),
               atC = plain::FindArray(image, task.RelativeRigidities),
               atL = plain::FindArray(image, task.ElementLengths);
  for (auto _ : state) {
    const std::vector<uint8_t> file = plain::ReadFile(scratch.Data);
    const plain::TMatrix A = plain::DecodeArray(file, atA), n = plain::DecodeArray(file, atN),
                         C = plain::DecodeArray(file, atC), L = plain::DecodeArray(file, atL);
    plain::TReport out(scratch.Report);
    out.Matrix("n", n);
    out.Matrix("C", C);
    out.Matrix("L", L);
    out.Matrix("[A]", A);
    plain::TMatrix R(kNk, kNk), W(kElements, kNk), table(64, 2);
    int evaluations = 0;
    auto det = [&](double v) {
      for (int i = 1; i <= kElements; ++i) {
        const double k = i == kBar ? -C(1, i) * v * v / (L(1, i) * L(1, i)) : C(1, i);
        for (int c = 1; c <= kNk; ++c) W(i, c) = k * A(i, c);
      }
      for (int c2 = 1; c2 <= kNk; ++c2) {
        for (int c1 = 1; c1 <= kNk; ++c1) {
          double s = 0;
          for (int i = 1; i <= kElements; ++i) s += A(i, c2) * W(i, c1);
          R(c2, c1) = s;
        }
      }
      const double d = plain::Determinant(R, kNk);
      ++evaluations;
      if (evaluations <= table.Rows) {
        table(evaluations, 1) = v;
        table(evaluations, 2) = d;
      }
      return d;
    };
    // The coarse table until det drops below 1 % of the previous value or changes its sign,
    // then the last step again, finer each time the sign changes.
    auto opposite = [](double a, double b) { return (a < 0 && b > 0) || (a > 0 && b < 0); };
    double h = 0.2, v = 0, previous = det(0), d = previous;
    for (v = h; v < 6.28; v += h) {
      d = det(v);
      if (std::fabs(d) < 0.01 * std::fabs(previous) || opposite(d, previous)) break;
      previous = d;
    }
    v -= h;
    h *= 0.15;
    v += h;
    d = det(v);
    for (;;) {
      if (std::fabs(d) < 0.01 * std::fabs(previous)) break;
      if (!opposite(previous, d)) {
        previous = d;
        v += h;
      } else if (h >= 0.005) {
        v -= h;
        h *= 0.15;
        v += h;
      } else {
        break;
      }
      d = det(v);
    }
    const double vcr = v + h * d / (previous - d);
    det(vcr - 0.00001);
    out.Matrix("V, det R(V)", table, std::min(evaluations, table.Rows), 2);
    // The first minor without one unknown that is regular against det R(0.2), inverted column
    // by column, and the mode from the column of R of that unknown.
    constexpr int kMinor = kNk - 1;
    plain::TMatrix minor(kMinor, kMinor), mode(kNk, 1);
    for (int k = 1; k <= kNk; ++k) {
      auto skip = [k](int i) { return i < k ? i : i + 1; };
      for (int i = 1; i <= kMinor; ++i)
        for (int j = 1; j <= kMinor; ++j) minor(i, j) = R(skip(i), skip(j));
      if (std::fabs(plain::Determinant(minor, kMinor) / table(2, 2)) <= 0.0001) continue;
      plain::TMatrix inverse(kMinor, kMinor);
      for (int i = 1; i <= kMinor; ++i) inverse(i, i) = -1.0;  // Solve gives x of a x + b = 0
      plain::Solve(minor, inverse, kMinor, kMinor);
      for (int i = 1; i <= kNk; ++i) {
        if (i == k) {
          mode(i, 1) = 1.0;
          continue;
        }
        double s = 0;
        for (int q = 1; q <= kMinor; ++q) s += inverse(i < k ? i : i - 1, q) * R(skip(q), k);
        mode(i, 1) = -s;
      }
      break;
    }
    out.Matrix("B", mode);
    plain::TMatrix characteristics(3, kElements);
    for (int j = 1; j <= kElements; ++j) {
      characteristics(1, j) = j == kBar ? vcr : 0.0;
      characteristics(2, j) = j == kBar ? 3.141593 / vcr : 0.0;
      characteristics(3, j) = characteristics(2, j) * L(1, j);
    }
    out.Matrix("vcr, mu, l0", characteristics);
    benchmark::DoNotOptimize(mode.Values.data());
  }
  bench::CountReportBytes(state, scratch.Report);
}
BENCHMARK(BM_PlainLargestTask)->Unit(benchmark::kMillisecond);

}  // namespace
