// make_examples DIR: writes the data files of the worked examples of the instruction texts
// (arch.dat, forces.dat, displacements.dat, stability.dat) with each program's own Save, holding
// what a student types into the program's dialogs for that example. The files are kept under
// tests/data/examples/; the instruction texts quote the reports `stroymeh compute` writes for
// them, and the tests check the quotations.
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "arch/arch_data_file.h"
#include "arch/arch_task.h"
#include "common/arrays.h"
#include "displacements/displacements_data_file.h"
#include "displacements/displacements_task.h"
#include "forces/forces_data_file.h"
#include "forces/forces_solution.h"
#include "forces/forces_task.h"
#include "stability/stability_data_file.h"
#include "stability/stability_task.h"

namespace {

constexpr const char* kGroup = "СТ-21";
constexpr const char* kSurname = "Студентов";

// Fills an array column by column, as the matrix dialogs take the values.
void FillColumns(const TArrayHandle& handle, int rows, std::initializer_list<double> values) {
  int k = 0;
  for (const double v : values) {
    SetElem(k % rows + 1, k / rows + 1, v, handle);
    ++k;
  }
}

void FillInts(const TArrayHandle& handle, int rows, std::initializer_list<int> values) {
  int k = 0;
  for (const int v : values) {
    SetIntElem(k % rows + 1, k / rows + 1, static_cast<int16_t>(v), handle);
    ++k;
  }
}

// Symmetric parabolic arch, L = 20, FC = 5, DX = 1, one force of 10 at x = 5.
bool Arch(const std::string& path) {
  TArchTask task;
  task.ResetForNewData();
  task.Geometry.Clear();
  task.Geometry.SetGroup(kGroup);
  task.Geometry.SetSurname(kSurname);
  task.Geometry.SetShape(kParabola);
  task.Geometry.SetTie(0);
  task.Geometry.SetSymmetry(1);
  task.Geometry.SetLevels(1);
  task.Geometry.SetAxisVertical(0);
  task.Geometry.SetSpanText("20");
  task.Geometry.SetRiseText("5");
  task.Geometry.SetStepText("1");
  for (int kind = 0; kind < kLoadKinds; ++kind) {
    task.Loads.SetCountText(kind, kind == kForces ? "1" : "0");
  }
  bool collections = false;
  task.RecreateCollections(collections);
  task.EnsureLoadCount(kForces, 1);
  task.SetLoadItem(kForceValues, 1, 10);
  task.SetLoadItem(kForceX, 1, 5);
  return SaveArchTask(path, task);
}

// Propped cantilever (clamped at A, roller at B), span 6, uniform load 10; one unknown (the
// roller's reaction), one segment of order 3 formed automatically (length 6, G = 1), and the
// rotation at B sought.
bool Forces(const std::string& path) {
  TForcesTask task;
  THeaderRecord& h = task.Header;
  h.SetNewTaskDefaults();
  h.SetGroup(kGroup);
  h.SetSurname(kSurname);
  h.SetNText("1");
  h.SetMText("3");
  h.SetNDefText("1");
  h.SetVText("1");
  h.SetKinds(kKindForces);
  h.SetSections(0);
  h.SetCombinations(0);
  h.SetNBText("1");
  h.SetFlexMode(1);
  std::string reason;
  if (!DeriveCounts(task.Header, task.Second, task.Counts, reason)) {
    std::fprintf(stderr, "forces: %s\n", reason.c_str());
    return false;
  }
  task.Counts.SumT = 0;
  task.Counts.MaxOrder = 3;
  for (TInputArray which : kInputArrays) {
    const TInputArrayLayout layout = InputArrayLayout(which, task.Counts);
    if (layout.Needed) {
      NewArray(task.Array(which), layout.Rows, layout.Cols, layout.IsInteger, layout.Delta);
    }
  }
  FillInts(task.Orders, 1, {3});
  FillColumns(task.L, 3, {6, 3, 0});
  FillColumns(task.LS, 3, {-180, -45, 0, 1, 1, 1});
  FillColumns(task.Lengths, 1, {6});
  FillColumns(task.Rigidities, 1, {1});
  FormFlexibilityBlocks(task);
  return SaveForcesTask(path, task);
}

// Two-span beam A-B-C, spans 6, hinged at A and C: one unknown (the rotation at B), two elements
// of type 2 and order 2 clamped at B; variant 1: load 8 on span BC, variant 2: load 8 on span
// AB; automatic combinations.
bool Displacements(const std::string& path) {
  TDisplacementTask task;
  TDisplacementHeader& h = task.Header;
  h.SetGroup(kGroup);
  h.SetSurname(kSurname);
  h.SetNkText("1");
  h.SetVText("2");
  h.SetMText("2");
  h.SetMaText("4");
  h.SetMuText("0");
  h.SetForcesVia(kForcesViaK);
  h.SetCombinationMode(1);
  h.SetAtypicalElements(0);
  h.SetStiffnessInput(kStiffnessAuto);
  task.ParseCounts();
  task.Nc = 2;  // 2 to the power V - 1, as the input sets it for automatic combinations
  TDisplacementArrays& a = task.Arrays;
  NewArray(a.Orders, 2, 1, true, kElementVectorDelta);
  FillInts(a.Orders, 2, {2, 2});
  task.UpdateMaxOrder();
  NewArray(a.Types, 2, 1, true, kElementVectorDelta);
  NewArray(a.TensionFlags, 2, 1, true, kElementVectorDelta);
  NewArray(a.Bn, 2, 1, false, kElementVectorDelta);
  FillInts(a.Types, 2, {2, 2});
  RecomputeTensionFlags(task);
  NewArray(a.Lengths, 2, 1, false, kElementVectorDelta);
  NewArray(a.Rigidities, 2, 1, false, kElementVectorDelta);
  FillColumns(a.Lengths, 2, {6, 6});
  FillColumns(a.Rigidities, 2, {1, 1});
  NewArray(a.A, 4, 1, false, kMatrixDelta);
  FillColumns(a.A, 4, {1, 0, 1, 0});
  NewArray(a.Sf, 4, 2, false, kMatrixDelta);
  FillColumns(a.Sf, 4, {0, 0, -36, -18, 36, 18, 0, 0});
  return SaveDisplacementTask(path, task);
}

// A column (type 1, compressed by F, clamped at its foot) carrying at its top a beam (type 2,
// without axial force) whose far end rests on a roller: unknowns the rotation of the joint and
// the sway of the top.
bool Stability(const std::string& path) {
  TStabilityTask task;
  task.Header.Clear();
  task.Header.SetGroup(kGroup);
  task.Header.SetSurname(kSurname);
  task.Header.SetUnknownsText("2");
  task.Header.SetElementsText("2");
  task.Unknowns = 2;
  task.Elements = 2;
  NewArray(task.ElementTypes, 1, 2, true, kElementTypesDelta);
  FillInts(task.ElementTypes, 1, {1, 2});
  task.EndDisplacementCount = CountEndDisplacements(task);
  NewArray(task.ForceCoefficients, 1, 2, false, kElementValuesDelta);
  NewArray(task.RelativeRigidities, 1, 2, false, kElementValuesDelta);
  NewArray(task.ElementLengths, 1, 2, false, kElementValuesDelta);
  FillColumns(task.ForceCoefficients, 1, {1, 0});
  FillColumns(task.RelativeRigidities, 1, {1, 1});
  FillColumns(task.ElementLengths, 1, {4, 4});
  NewArray(task.EndDisplacementMatrix, task.EndDisplacementCount, 2, false, kEndDisplacementDelta);
  FillColumns(task.EndDisplacementMatrix, 5, {1, 0, 0, 1, 0, 0, 1, 0, 0, 0});
  return SaveStabilityTask(path, task);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_examples DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  bool ok = true;
  ok = Arch(dir + "/arch.dat") && ok;
  ok = Forces(dir + "/forces.dat") && ok;
  ok = Displacements(dir + "/displacements.dat") && ok;
  ok = Stability(dir + "/stability.dat") && ok;
  if (!ok) std::fprintf(stderr, "make_examples: a file could not be written\n");
  return ok ? 0 : 1;
}
