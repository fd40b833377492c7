// Arch tasks for the tests, typed in as the dialogs would take them, and the golden files.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "arch/arch_task.h"
#include "golden_reports.h"
#include "test_files.h"

namespace arch_test {

// A task as the student types it.
struct TTaskSpec {
  std::string Name;  // golden files tests/data/arch/<Name>.dat and .txt
  std::string Group, Surname;
  uint16_t Shape = kParabola, Tie = 0, Symmetry = 1, Levels = 1, AxisVertical = 1;
  std::string Span, Rise, Step;
  std::vector<std::string> Slots;                      // the shown value fields, in dialog order
  std::vector<std::array<double, 2>> Forces, Moments;  // value, abscissa
  std::vector<std::array<double, 3>> Uniform, Triangular;  // intensity, start, end
  // The geometry dialog refuses the step, but a data file may hold it: the records are filled
  // as typed all the same, and the file is computed as stored.
  bool StepRefusedByTheDialog = false;
};

// The golden tasks.
const std::vector<TTaskSpec>& GoldenTasks();
const TTaskSpec& GoldenTask(const std::string& name);

// Fills the task as the geometry dialog, the load-count dialog and the load tables of a new-data
// run would; every check must pass (a failure is reported through gtest and returns false),
// the step check only where the task says the dialog refuses it.
bool EnterTask(const TTaskSpec& sample, TArchTask& task);

std::filesystem::path DataDir();  // tests/data/arch
// The golden data files and the reports they compute to (the arch program says nothing on them).
std::vector<test_support::TGoldenReport> GoldenReports();
using test_support::ReadBytes;
using test_support::SameReport;
using test_support::TTempDir;
using test_support::WriteBytes;

}  // namespace arch_test
