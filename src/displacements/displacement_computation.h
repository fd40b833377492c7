// The computation of one displacement-method task with its report, as the run entries and
// `compute` call it after the task is loaded or typed and its input arrays exist.
#pragma once
#include <string>

#include "displacements/displacement_task.h"

// Creates the result arrays (when still absent), then computes and writes the report into
// reportPath, section by section as the solution goes. Returns the written flag:
//  - false when an array cannot be created (its message shown; the report ends at the block
//    that needed it), when the report cannot be written, or when the arithmetic cannot go on
//    (the report is closed, then the reason is shown);
//  - a refused pivot of the canonical equations shows its two-line message and throws
//    TApplicationEnd: the report stays as far as it got.
// The arrays are left to the caller, which destroys them when the run ends.
bool ComputeDisplacementTask(TDisplacementTask& task, const std::string& reportPath);

// The message of a refused pivot k of [R].
std::string RefusedPivotMessage(int pivot);
