/*
 * Manages the life of the shared arch task: clearing its input, rebuilding its load lists and
 * padding them to the wanted number of loads.
 */
#include "arch/arch_task.h"

#include <memory>

void TArchGeometryRecord::Clear() { Image = TRecordImage(kArchGeometryRecordSize); }

void TArchTask::ResetForNewData() {
  Values.Counts = {1, 1, 1, 1};
  Values.YD = 0;
  Values.YK = 0;
  Values.XC = 0;
  Values.YB = 0;
  Values.W = 0;
}

void TArchTask::RecreateCollections(bool& collectionsExist) {
  // The flag belongs to the caller and must tell the truth about Lists, since it alone decides
  // whether the old arrays are disposed of.
  if (collectionsExist) {
    for (TArrayHandle& list : Lists) DisposeArray(list);
  }
  for (TArrayHandle& list : Lists) {
    list.Arr = std::make_unique<TArray>(false, kLoadListLimit, kLoadListDelta);
  }
  Solution = TArchSolution();
  collectionsExist = true;
}

int TArchTask::ListsOfKind(int kind) { return kind == kForces || kind == kMoments ? 2 : 3; }

TLoadList TArchTask::FirstListOfKind(int kind) {
  static constexpr TLoadList kFirst[kLoadKinds] = {kForceValues, kMomentValues, kUniformIntensity,
                                                   kTriangleIntensity};
  return kFirst[kind];
}

void TArchTask::EnsureLoadCount(int kind, int n) {
  const int first = FirstListOfKind(kind);
  for (int list = first; list < first + ListsOfKind(kind); ++list) {
    TArrayHandle& handle = Lists[list];
    // Lists only grow: with 3 items and n = 5 two zeros are appended, with n = 2 nothing changes.
    if (handle.Absent())
      handle.Arr = std::make_unique<TArray>(false, kLoadListLimit, kLoadListDelta);
    while (handle->Count() < n) handle->AppendReal(0.0);
  }
}

TArchTask& ArchTask() {
  static TArchTask task;
  return task;
}
