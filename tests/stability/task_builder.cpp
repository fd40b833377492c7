#include "task_builder.h"

#include <stdexcept>

namespace stability_test {

void BuildTask(const TTaskTable& table, TStabilityTask& task) {
  DisposeStabilityArrays(task);
  const int m = static_cast<int>(table.Types.size());
  task.Header.Clear();
  task.Header.SetGroup(table.Group);
  task.Header.SetSurname(table.Surname);
  task.Header.SetUnknownsText(std::to_string(table.Unknowns));
  task.Header.SetElementsText(std::to_string(m));
  task.Unknowns = table.Unknowns;
  task.Elements = m;
  NewArray(task.ElementTypes, 1, m, true, kElementTypesDelta);
  NewArray(task.ForceCoefficients, 1, m, false, kElementValuesDelta);
  NewArray(task.RelativeRigidities, 1, m, false, kElementValuesDelta);
  NewArray(task.ElementLengths, 1, m, false, kElementValuesDelta);
  for (int j = 1; j <= m; ++j) {
    SetIntElem(1, j, static_cast<int16_t>(table.Types[j - 1]), task.ElementTypes);
    SetElem(1, j, table.Forces[j - 1], task.ForceCoefficients);
    SetElem(1, j, table.Rigidities[j - 1], task.RelativeRigidities);
    SetElem(1, j, table.Lengths[j - 1], task.ElementLengths);
  }
  task.EndDisplacementCount = CountEndDisplacements(task);
  if (static_cast<int>(table.A.size()) != task.EndDisplacementCount) {
    throw std::logic_error("[A] of the task table has the wrong row count");
  }
  NewArray(task.EndDisplacementMatrix, task.EndDisplacementCount, table.Unknowns, false,
           kEndDisplacementDelta);
  for (int i = 1; i <= task.EndDisplacementCount; ++i) {
    for (int c = 1; c <= table.Unknowns; ++c) {
      SetElem(i, c, table.A[i - 1][c - 1], task.EndDisplacementMatrix);
    }
  }
}

TTaskTable HingedChain(int inner, double k) {
  TTaskTable t{"", "", inner, {}, {}, {}, {}, {}};
  const int bars = inner + 1;
  for (int b = 1; b <= bars; ++b) {
    t.Types.push_back(4), t.Forces.push_back(1), t.Rigidities.push_back(1);
    t.Lengths.push_back(1);
    std::vector<double> row(inner, 0.0);
    if (b <= inner) row[b - 1] = 1;
    if (b > 1) row[b - 2] = -1;
    t.A.push_back(row);
  }
  for (int s = 1; s <= inner; ++s) {
    t.Types.push_back(5), t.Forces.push_back(0), t.Rigidities.push_back(k), t.Lengths.push_back(1);
    std::vector<double> row(inner, 0.0);
    row[s - 1] = 1;
    t.A.push_back(row);
  }
  return t;
}

TTaskTable Portal(int bays, double c) {
  const int joints = bays + 1;
  const int nk = joints + 1;
  TTaskTable t{"", "", nk, {}, {}, {}, {}, {}};
  auto row = [nk](int unknown) {
    std::vector<double> r(nk, 0.0);
    if (unknown > 0) r[unknown - 1] = 1;
    return r;
  };
  for (int j = 1; j <= joints; ++j) {
    t.Types.push_back(1), t.Forces.push_back(1), t.Rigidities.push_back(c), t.Lengths.push_back(4);
    t.A.push_back(row(j)), t.A.push_back(row(nk)), t.A.push_back(row(0));
  }
  for (int b = 1; b <= bays; ++b) {
    t.Types.push_back(1), t.Forces.push_back(0), t.Rigidities.push_back(2 * c);
    t.Lengths.push_back(6);
    t.A.push_back(row(b)), t.A.push_back(row(0)), t.A.push_back(row(b + 1));
  }
  return t;
}

TTaskTable GoldenTable(const std::string& name) {
  // One bar, C = 1, L = 1, n = 1, in its classical end conditions.
  if (name == "clamped_hinged_bar") {
    // The clamped end may rotate, the ends may not move apart: a hinged-hinged bar, v = pi.
    return {"СМ-41", "Петров", 1, {2}, {1}, {1}, {1}, {{1}, {0}}};
  }
  if (name == "hinged_clamped_bar") {
    // The first end rotates, the second is clamped: tan v = v.
    return {"СМ-41", "Петров", 1, {1}, {1}, {1}, {1}, {{1}, {0}, {0}}};
  }
  if (name == "sliding_clamped_bar") {
    // Both ends clamped against rotation, free to move across: v = pi.
    return {"СМ-41", "Петров", 1, {1}, {1}, {1}, {1}, {{0}, {1}, {0}}};
  }
  if (name == "cantilever") {
    // The first end rotates and moves across, the second is clamped: v = pi/2.
    return {"ПГС-2", "Сидорова", 2, {1}, {1}, {1}, {1}, {{1, 0}, {0, 1}, {0, 0}}};
  }
  if (name == "hinged_bar_no_solution") {
    // det R = -V^2: no sign change, smallest at V = 0.2.
    return {"ПГС-2", "Сидорова", 1, {4}, {1}, {1}, {1}, {{1}}};
  }
  if (name == "no_compressed_element") {
    return {"ПГС-2", "Сидорова", 1, {2, 4}, {0, -1}, {1, 1}, {1, 1}, {{1}, {0}, {1}}};
  }
  if (name == "tension_bracing") {
    // A compressed column (rotation Z1, sway Z2) held by a stretched bar at its rotation and a
    // stretched tie across its sway.
    return {"Т-11",        "Ким",     2,         {2, 1, 4},
            {1, -1, -0.5}, {1, 1, 1}, {1, 1, 1}, {{1, 0}, {0, 1}, {1, 0}, {0, 0}, {0, 0}, {0, 1}}};
  }
  if (name == "nine_unknowns") {
    // A column of four clamped-clamped segments hinged at its foot: joint rotations Z1, Z3, Z5,
    // Z7, Z9 and sways Z2, Z4, Z6, Z8 of the segments. The stretched end segments hold the
    // column upright; the two middle ones are compressed.
    return {"Т-11",
            "Ким",
            9,
            {1, 1, 1, 1},
            {-2, 1, 1, -1},
            {1, 2, 1, 1},
            {1, 1, 1, 1},
            {{1, 0, 0, 0, 0, 0, 0, 0, 0},
             {0, 1, 0, 0, 0, 0, 0, 0, 0},
             {0, 0, 1, 0, 0, 0, 0, 0, 0},
             {0, 0, 1, 0, 0, 0, 0, 0, 0},
             {0, 0, 0, 1, 0, 0, 0, 0, 0},
             {0, 0, 0, 0, 1, 0, 0, 0, 0},
             {0, 0, 0, 0, 1, 0, 0, 0, 0},
             {0, 0, 0, 0, 0, 1, 0, 0, 0},
             {0, 0, 0, 0, 0, 0, 1, 0, 0},
             {0, 0, 0, 0, 0, 0, 1, 0, 0},
             {0, 0, 0, 0, 0, 0, 0, 1, 0},
             {0, 0, 0, 0, 0, 0, 0, 0, 1}}};
  }
  if (name == "minimum_search") {
    // Two equal bars, each with its own rotation: det R = (3*phi1)^2 touches zero at pi without
    // changing sign.
    return {"СМ-42", "Орлов", 2, {2, 2}, {1, 1}, {1, 1}, {1, 1}, {{1, 0}, {0, 0}, {0, 1}, {0, 0}}};
  }
  if (name == "hidden_form_above_critical") {
    // A hinged-clamped bar (v = 4.4934) and a fully fixed clamped-hinged bar whose own critical
    // state lies just above.
    return {"СМ-42", "Орлов", 1, {1, 2}, {1, 0.9994}, {1, 1}, {1, 1}, {{1}, {0}, {0}, {0}, {0}}};
  }
  if (name == "portal_frame") {
    // Columns 4 m clamped at the foot (loads F and 2F), a 6 m beam of double rigidity:
    // rotations Z1, Z2 of the joints and the sway Z3.
    return {"ПГС-3",
            "Кузнецов",
            3,
            {1, 1, 1},
            {1, 2, 0},
            {1, 1, 2},
            {4, 4, 6},
            {{0, 0, 0},
             {0, 0, 1},
             {1, 0, 0},
             {0, 0, 0},
             {0, 0, 1},
             {0, 1, 0},
             {1, 0, 0},
             {0, 0, 0},
             {0, 1, 0}}};
  }
  if (name == "mode_by_unknowns") {
    // Three equal bars, each with its own rotation: a triple root, every minor singular.
    return {"СМ-43",   "Белов",
            3,         {2, 2, 2},
            {1, 1, 1}, {1, 1, 1},
            {1, 1, 1}, {{1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 0, 1}, {0, 0, 0}}};
  }
  if (name == "mode_with_local_buckling") {
    // Three equal hinged-clamped bars and a fully fixed clamped-hinged one that buckles with
    // them.
    return {"СМ-43",
            "Белов",
            3,
            {1, 1, 1, 2},
            {1, 1, 1, 1},
            {1, 1, 1, 1},
            {1, 1, 1, 1},
            {{1, 0, 0},
             {0, 0, 0},
             {0, 0, 0},
             {0, 1, 0},
             {0, 0, 0},
             {0, 0, 0},
             {0, 0, 1},
             {0, 0, 0},
             {0, 0, 0},
             {0, 0, 0},
             {0, 0, 0}}};
  }
  throw std::invalid_argument("no golden task " + name);
}

}  // namespace stability_test
