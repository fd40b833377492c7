#include "arch_test_tasks.h"

#include <unistd.h>

#include <charconv>
#include <fstream>
#include <sstream>

#include "arch/arch_checks.h"
#include "base/cp866.h"
#include "common/numtext.h"

namespace arch_test {

namespace {

// A number as a student types it: the shortest text that reads back as the value.
std::string Typed(double value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace

const std::vector<TTaskSpec>& GoldenTasks() {
  static const std::vector<TTaskSpec> tasks = [] {
    std::vector<TTaskSpec> t;
    // The worked example: symmetric parabola, one force on the grid.
    TTaskSpec example;
    example.Name = "example";
    example.Group = "СТ-21";
    example.Surname = "Иванов";
    example.Span = "20";
    example.Rise = "5";
    example.Step = "1";
    example.Forces = {{10, 5}};
    t.push_back(example);

    // Circle, supports at different levels, no tie, key hinge off the grid, forces on and off
    // the grid, a uniform load.
    TTaskSpec circle;
    circle.Name = "circle_levels";
    circle.Group = "ПГС-3";
    circle.Surname = "Петрова";
    circle.Shape = kCircle;
    circle.Symmetry = 0;
    circle.Levels = 0;
    circle.Span = "24";
    circle.Rise = "6";
    circle.Step = "2";
    circle.Slots = {"2", "11.3"};  // YB, XC
    circle.Forces = {{12, 7.3}, {8, 16}};
    circle.Uniform = {{2, 0, 10}};
    t.push_back(circle);

    // Ellipse with a tie between the support hinges and an inclined movable support; moments
    // and a triangular load; the right support off the grid.
    TTaskSpec ellipse;
    ellipse.Name = "ellipse_tie";
    ellipse.Group = "С-12";
    ellipse.Surname = "Сидоров";
    ellipse.Shape = kEllipse;
    ellipse.Tie = 1;
    ellipse.AxisVertical = 0;
    ellipse.Span = "15";
    ellipse.Rise = "4";
    ellipse.Step = "2";
    ellipse.Slots = {"0", "0", "30"};  // YD, YK, W
    ellipse.Moments = {{5, 3}, {-4, 10}};
    ellipse.Triangular = {{3, 2, 9}};
    t.push_back(ellipse);

    // Sinusoid, supports at different levels, a raised tie, a vertical support axis.
    TTaskSpec sinusoid;
    sinusoid.Name = "sinusoid_raised_tie";
    sinusoid.Group = "АД-4";
    sinusoid.Surname = "Кузнецов";
    sinusoid.Shape = kSinusoid;
    sinusoid.Tie = 1;
    sinusoid.Symmetry = 0;
    sinusoid.Levels = 0;
    sinusoid.Span = "20";
    sinusoid.Rise = "5";
    sinusoid.Step = "2";
    sinusoid.Slots = {"1", "1.5", "2", "9"};  // YB, YD, YK, XC
    sinusoid.Forces = {{10, 6}};
    sinusoid.Uniform = {{1.5, 8, 20}};
    t.push_back(sinusoid);

    // Catenary, symmetric (the key hinge on a grid point), a raised tie, an inclined support,
    // all four load kinds.
    TTaskSpec catenary;
    catenary.Name = "catenary_all_loads";
    catenary.Group = "МТ-1";
    catenary.Surname = "Смирнова";
    catenary.Shape = kCatenary;
    catenary.Tie = 1;
    catenary.AxisVertical = 0;
    catenary.Span = "16";
    catenary.Rise = "4";
    catenary.Step = "1";
    catenary.Slots = {"1", "1", "20"};  // YD, YK, W
    catenary.Forces = {{6, 3}, {4, 12.5}};
    catenary.Moments = {{3, 5}};
    catenary.Uniform = {{1, 0, 8}};
    catenary.Triangular = {{2, 8, 16}};
    t.push_back(catenary);

    // Values too wide for their fields: a huge force on a parabola whose key hinge is off the
    // crown, supports at one level.
    TTaskSpec wide;
    wide.Name = "wide_values";
    wide.Group = "ABC12";
    wide.Surname = "Nikolaev";
    wide.Symmetry = 0;
    wide.Span = "100";
    wide.Rise = "20";
    wide.Step = "10";
    wide.Slots = {"40"};  // XC
    wide.Forces = {{200000, 30}};
    t.push_back(wide);

    // Forces over both supports and one between: the force over B belongs to VB, as the force
    // over A belongs to VA. Symmetric parabola, y = x(1 - x/12), no tie.
    TTaskSpec supports;
    supports.Name = "forces_over_supports";
    supports.Group = "СТ-22";
    supports.Surname = "Сидоров";
    supports.Span = "12";
    supports.Rise = "3";
    supports.Step = "2";
    supports.Forces = {{4, 0}, {10, 3}, {6, 12}};
    t.push_back(supports);

    // A moment nearer than 0.001 left of the right support: no section of its own, and hinge B
    // carries no moment in the last row.
    TTaskSpec momentAtB;
    momentAtB.Name = "moment_before_b";
    momentAtB.Group = "СТ-23";
    momentAtB.Surname = "Орлов";
    momentAtB.Span = "20";
    momentAtB.Rise = "5";
    momentAtB.Step = "1";
    momentAtB.Moments = {{10, 19.9995}};
    t.push_back(momentAtB);

    // DX = L/50 typed, but as a Real just below the fiftieth of the stored span: the dialog
    // refuses it, the file is computed as stored, 51 sections.
    TTaskSpec fiftieth;
    fiftieth.Name = "step_below_fiftieth";
    fiftieth.Group = "СТ-24";
    fiftieth.Surname = "Белова";
    fiftieth.Span = "22.2";
    fiftieth.Rise = "5";
    fiftieth.Step = "0.444";
    fiftieth.StepRefusedByTheDialog = true;
    fiftieth.Forces = {{8, 6.66}};
    t.push_back(fiftieth);
    return t;
  }();
  return tasks;
}

const TTaskSpec& GoldenTask(const std::string& name) {
  for (const TTaskSpec& sample : GoldenTasks()) {
    if (sample.Name == name) return sample;
  }
  throw std::runtime_error("no golden task " + name);
}

bool EnterTask(const TTaskSpec& sample, TArchTask& task) {
  task.ResetForNewData();
  TArchGeometryRecord& g = task.Geometry;
  g.Clear();
  g.SetGroup(sample.Group);
  g.SetSurname(sample.Surname);
  g.SetShape(sample.Shape);
  g.SetTie(sample.Tie);
  g.SetSymmetry(sample.Symmetry);
  g.SetLevels(sample.Levels);
  g.SetAxisVertical(sample.AxisVertical);
  g.SetSpanText(sample.Span);
  g.SetRiseText(sample.Rise);
  g.SetStepText(sample.Step);
  if (TCheckResult failure = CheckArchGeometry(g, task.Values)) {
    // The step is the last geometry check: every value is set when it fails.
    if (!(sample.StepRefusedByTheDialog && failure->Field == 10)) {
      ADD_FAILURE() << sample.Name << ": " << failure->Flat();
      return false;
    }
  } else if (sample.StepRefusedByTheDialog) {
    ADD_FAILURE() << sample.Name << ": the dialog takes the step";
    return false;
  }
  PrepareLoadCountRecord(g, task.Values, task.Loads);
  const size_t counts[kLoadKinds] = {sample.Forces.size(), sample.Moments.size(),
                                     sample.Uniform.size(), sample.Triangular.size()};
  for (int kind = 0; kind < kLoadKinds; ++kind) {
    task.Loads.SetCountText(kind, std::to_string(counts[kind]));
  }
  for (size_t k = 0; k < sample.Slots.size(); ++k) {
    task.Loads.SetSlotText(static_cast<int>(k) + 1, sample.Slots[k]);
  }
  if (TCheckResult failure = CheckArchLoadCounts(g, task.Loads, task.Values)) {
    ADD_FAILURE() << sample.Name << ": " << failure->Flat();
    return false;
  }
  bool exist = true;
  task.RecreateCollections(exist);
  auto enter = [&](int kind, const auto& loads) {
    if (loads.empty()) return true;
    task.EnsureLoadCount(kind, static_cast<int>(loads.size()));
    for (int page = 0; page < LoadTablePageCount(static_cast<int>(loads.size())); ++page) {
      const TLoadTablePage p = LoadTablePageOf(kind, static_cast<int>(loads.size()), page);
      std::vector<std::string> texts;
      for (int row = 0; row < p.Rows; ++row) {
        for (double value : loads[p.FirstLoad - 1 + row]) texts.push_back(Typed(value));
      }
      std::vector<Real> values;
      if (TCheckResult failure = CheckLoadTablePage(p, texts, values)) {
        ADD_FAILURE() << sample.Name << ": load field " << failure->Field;
        return false;
      }
      StoreLoadTablePage(task, p, values);
    }
    return true;
  };
  return enter(kForces, sample.Forces) && enter(kMoments, sample.Moments) &&
         enter(kUniform, sample.Uniform) && enter(kTriangular, sample.Triangular);
}

std::filesystem::path DataDir() { return test_support::GoldenDir("arch"); }

std::vector<test_support::TGoldenReport> GoldenReports() {
  std::vector<test_support::TGoldenReport> reports;
  for (const TTaskSpec& sample : GoldenTasks()) reports.push_back({"arch", sample.Name, {}, false});
  return reports;
}

}  // namespace arch_test
