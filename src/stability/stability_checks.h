// The checks of the stability header, headless: the header dialog shows what they return, and
// the data-file loader refuses a file whose header they do not pass.
#pragma once
#include <string>

#include "common/check_result.h"
#include "stability/stability_task.h"

// The fields of the header dialog, in tab order; a failed check names the one to focus.
enum class TStabilityHeaderField { Group, Surname, Unknowns, Elements };

// Reads nk or M from its header text: an integer of at least 1. False otherwise.
bool ParseStabilityCount(const std::string& text, int& value);

// nk, then M, from the header texts into the task as the checks pass them (Field: a
// TStabilityHeaderField).
TCheckResult CheckStabilityHeader(TStabilityTask& task);

// Before a computation: a task the input checks would have refused, not corrected since it was
// loaded. A rigidity or a length of 0 would divide by zero in the element coefficients and the
// stiffness.
TCheckResult CheckStabilityComputable(const TStabilityTask& task);
