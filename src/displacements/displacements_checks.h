// The checks of the displacement-method header, headless: the header dialog shows what they
// return, and the data-file loader refuses a file whose header they do not pass.
#pragma once

#include "common/check_result.h"
#include "displacements/displacements_task.h"

// The largest number of action variants.
inline constexpr int kMaxVariants = 5;

// The fields of the header dialog a failed check puts the focus on (None: the group line).
enum class THeaderField { None, Nk, V, M, Ma, Mu, StiffnessInput };

// Atypical elements give no types to form [K] from: that choice must be refused.
bool AtypicalWithAutoStiffness(const TDisplacementTask& task);

// nk, V, m, ma and mu from the header texts into the task as the checks pass them, then the
// choice of [K]; the first failing check ends them (Field: a THeaderField).
TCheckResult CheckDisplacementHeader(TDisplacementTask& task);
