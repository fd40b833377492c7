// The largest arch task the input allows: a parabolic arch of span 1000 m, rise 99 m, step
// DX = L/50, and 999 loads of each of the four kinds (the most a count field holds; a load list
// then has 999 of its 16380 items). Every force and moment adds its own section, so the report
// has about 2050 sections, and each section sums all 3996 loads. One iteration is what `compute`
// does with its data file: load, compute, write the report. Beside it the same sections and
// sums on plain doubles.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "arch/arch_checks.h"
#include "arch/arch_data_file.h"
#include "arch/arch_program.h"
#include "arch/arch_task.h"
#include "plain_reference.h"
#include "task_bench.h"

namespace {

constexpr int kLoads = 999;
constexpr double kSpan = 1000;
constexpr double kRise = 99;
constexpr double kStep = 20;

double ForceX(int i) { return i * kSpan / (kLoads + 1); }
double MomentX(int i) { return ForceX(i) + 0.5; }

// The task as the geometry dialog, the load-count dialog and the load tables would leave it.
bool EnterLargestTask(TArchTask& task) {
  task.ResetForNewData();
  TArchGeometryRecord& g = task.Geometry;
  g.Clear();
  g.SetGroup("Б-1");
  g.SetSurname("Нагрузка");
  g.SetShape(kParabola);
  g.SetTie(0);
  g.SetSymmetry(1);
  g.SetLevels(1);
  g.SetAxisVertical(1);
  g.SetSpanText("1000");
  g.SetRiseText("99");
  g.SetStepText("20");
  if (CheckArchGeometry(g, task.Values)) return false;
  PrepareLoadCountRecord(g, task.Values, task.Loads);
  for (int kind = 0; kind < kLoadKinds; ++kind)
    task.Loads.SetCountText(kind, std::to_string(kLoads));
  if (CheckArchLoadCounts(g, task.Loads, task.Values)) return false;
  bool exist = true;
  task.RecreateCollections(exist);
  for (int kind = 0; kind < kLoadKinds; ++kind) task.EnsureLoadCount(kind, kLoads);
  for (int i = 1; i <= kLoads; ++i) {
    task.SetLoadItem(kForceValues, i, 10 + i % 7);
    task.SetLoadItem(kForceX, i, ForceX(i));
    task.SetLoadItem(kMomentValues, i, (i % 5) - 2);
    task.SetLoadItem(kMomentX, i, MomentX(i));
    task.SetLoadItem(kUniformIntensity, i, 0.5 + i % 3);
    task.SetLoadItem(kUniformStart, i, ForceX(i) - 0.25);
    task.SetLoadItem(kUniformEnd, i, ForceX(i) + 0.25);
    task.SetLoadItem(kTriangleIntensity, i, 1.0 + i % 4);
    task.SetLoadItem(kTriangleStart, i, ForceX(i) - 0.3);
    task.SetLoadItem(kTriangleEnd, i, ForceX(i) + 0.3);
  }
  return true;
}

void BM_ComputeLargestTask(benchmark::State& state) {
  const bench::TQuietScope quiet;
  const bench::TScratch scratch("arch");
  TArchTask task;
  if (!EnterLargestTask(task) || !SaveArchTask(scratch.Data, task))
    state.SkipWithError("the task was refused or its data file could not be written");
  bench::RunComputeFile(state, scratch, ComputeArchFile);
}
BENCHMARK(BM_ComputeLargestTask)->Unit(benchmark::kMillisecond);

// The sections of the grid and of the forces and moments, the beam reactions and the thrust,
// then at each section the sums of all loads left of it, M, Q and N, the forces and moments
// that act at it, and the printed loads and table.
void BM_PlainLargestTask(benchmark::State& state) {
  const bench::TScratch scratch("arch");
  TArchTask task;
  if (!EnterLargestTask(task) || !SaveArchTask(scratch.Data, task))
    state.SkipWithError("the task was refused or its data file could not be written");
  const std::vector<uint8_t> image = plain::ReadFile(scratch.Data);
  // A load list is a collection of the values alone, without dimension items.
  std::vector<size_t> at;
  for (int list = 0; list < kLoadListCount; ++list)
    at.push_back(plain::FindArray(image, task.Lists[list]));
  for (auto _ : state) {
    const std::vector<uint8_t> file = plain::ReadFile(scratch.Data);
    std::vector<std::vector<double>> lists;
    for (size_t offset : at) {
      std::vector<double> values(kLoads);
      for (int i = 0; i < kLoads; ++i) values[i] = RealFromBytes(&file[offset + 8 + 8 * i + 2]);
      lists.push_back(std::move(values));
    }
    plain::TReport out(scratch.Report);
    plain::TMatrix echo(kLoads, kLoadListCount);
    for (int i = 1; i <= kLoads; ++i)
      for (int list = 1; list <= kLoadListCount; ++list) echo(i, list) = lists[list - 1][i - 1];
    out.Matrix("loads", echo);

    const std::vector<double>&P = lists[kForceValues], &PX = lists[kForceX],
          &M = lists[kMomentValues], &MX = lists[kMomentX], &Q = lists[kUniformIntensity],
          &QA = lists[kUniformStart], &QB = lists[kUniformEnd], &T = lists[kTriangleIntensity],
          &TA = lists[kTriangleStart], &TB = lists[kTriangleEnd];
    auto sums = [&](double x, double& sv, double& sm) {
      sv = sm = 0;
      for (int i = 0; i < kLoads; ++i) {
        if (PX[i] + 0.001 <= x) {
          sv += P[i];
          sm += P[i] * (x - PX[i]);
        }
        if (MX[i] + 0.00001 < x) sm -= M[i];
        if (QA[i] < x) {
          const double e = std::min(x, QB[i]);
          const double t = Q[i] * (e - QA[i]);
          sv += t;
          sm += t * (x - (e + QA[i]) / 2);
        }
        if (TA[i] <= x) {
          const double t = TB[i] > x ? T[i] * 0.5 * (x - TA[i]) * (x - TA[i]) / (TB[i] - TA[i])
                                     : T[i] * 0.5 * (TB[i] - TA[i]);
          sv += t;
          sm += TB[i] > x ? t * (x - TA[i]) / 3 : t * (x - (2 * TB[i] + TA[i]) / 3);
        }
      }
    };
    double sv, sm;
    sums(kSpan, sv, sm);
    const double va0 = sm / kSpan;
    sums(kSpan / 2, sv, sm);
    const double h = (va0 * kSpan / 2 - sm) / kRise;

    std::vector<double> sections;
    for (int i = 0; i <= static_cast<int>(kSpan / kStep); ++i) sections.push_back(i * kStep);
    sections.insert(sections.end(), PX.begin(), PX.end());
    sections.insert(sections.end(), MX.begin(), MX.end());
    sections.push_back(kSpan / 2);
    std::sort(sections.begin(), sections.end());
    sections.erase(std::unique(sections.begin(), sections.end(),
                               [](double a, double b) { return std::fabs(a - b) < 0.001; }),
                   sections.end());
    plain::TMatrix rows(static_cast<int>(sections.size()), 6);
    for (size_t j = 0; j < sections.size(); ++j) {
      const double x = sections[j];
      const double y = 4 * kRise * x * (kSpan - x) / (kSpan * kSpan);
      const double phi = std::atan(4 * kRise * (kSpan - 2 * x) / (kSpan * kSpan));
      sums(x, sv, sm);
      const int r = static_cast<int>(j) + 1;
      rows(r, 1) = x;
      rows(r, 2) = y;
      rows(r, 3) = phi;
      rows(r, 4) = va0 * x - sm - h * y;
      rows(r, 5) = (va0 - sv) * std::cos(phi) - h * std::sin(phi);
      rows(r, 6) = -((va0 - sv) * std::sin(phi) + h * std::cos(phi));
      // A force or a moment at the section makes the jump to a second row.
      double ps = 0, ms = 0;
      for (int i = 0; i < kLoads; ++i) {
        if (PX[i] == x) ps += P[i];
        if (std::fabs(MX[i] - x) <= 0.001) ms += M[i];
      }
      if (ps != 0 || ms != 0) {
        rows(r, 4) += ms;
        rows(r, 5) -= ps * std::cos(phi);
        rows(r, 6) += ps * std::sin(phi);
      }
    }
    out.Matrix("X Y T M Q N", rows);
    benchmark::DoNotOptimize(rows.Values.data());
  }
  bench::CountReportBytes(state, scratch.Report);
}
BENCHMARK(BM_PlainLargestTask)->Unit(benchmark::kMillisecond);

}  // namespace
