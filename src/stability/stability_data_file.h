// The stability data file: the signature "BRUS", the 30-byte task header and the five input
// arrays (types, force coefficients, rigidities, lengths, [A]) in that order, nothing after.
#pragma once
#include <string>

#include "common/stream.h"
#include "stability/stability_task.h"

// Writes the task; false when the file could not be written completely (no message).
bool SaveStabilityTask(const std::string& path, const TStabilityTask& task);

// Reads the task. On success the header, nk, M, EndDisplacementCount and the five arrays hold the
// file's task (the work arrays of an earlier task are freed); on failure the task is left as it
// was and a message has been shown.
bool LoadStabilityTask(const std::string& path, TStabilityTask& task);

// The body after the signature, read into task (used by LoadStabilityTask and the fuzz target).
// False with a reason for the student when the file is truncated or damaged or its arrays do not
// hold what its counts require; task is then left as it was.
bool ReadStabilityTask(TStream& stream, TStabilityTask& task, std::string& reason);
