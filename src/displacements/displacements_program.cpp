#include "displacements/displacements_program.h"

#include "common/registry.h"
#include "displacements/displacement_computation.h"
#include "displacements/displacement_file.h"

bool ComputeDisplacementFile(const std::string& dataPath, const std::string& reportPath) {
  TDisplacementTask task;
  if (!LoadDisplacementTask(dataPath, task)) return false;
  if (!AllocateDisplacementInputs(task)) return false;
  return ComputeDisplacementTask(task, reportPath);
}

void RegisterDisplacementsProgram() {
  RegisterProgram({kDisplacementSignature, "метод перемещений", ComputeDisplacementFile});
}
