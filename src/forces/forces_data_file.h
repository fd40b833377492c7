// The force-method data file: the signature "KVIN", the two header records, and the arrays
// present by their conditions, in a fixed order.
#pragma once
#include <string>

#include "common/stream.h"
#include "forces/forces_task.h"

// Writes the task (through a temporary file renamed over the name when complete). False when the
// file could not be written; shows no message (the entries word the failure).
bool SaveForcesTask(const std::string& fileName, const TForcesTask& task);
// The body after the signature, for tests and the fuzz target.
void WriteForcesBody(TStream& stream, const TForcesTask& task);

// Reads the task. On success the task holds the records, the counts and the arrays, with [B]
// formed again from the lengths and rigidities when FlexMode = 1. A wrong signature, a file
// that cannot be opened, a truncated file, or one whose counts and arrays disagree (so that the
// computation would address outside an array) are refused with their message; the task is then
// left as it was. Flexibility blocks that cannot be formed (an overflow) refuse it too, with the
// explanation of the overflow.
bool LoadForcesTask(const std::string& fileName, TForcesTask& task);
// The body after the signature: true and the task filled, or false with the reason (an empty
// reason for a truncated stream).
bool ReadForcesBody(TStream& stream, TForcesTask& task, std::string& reason);

// The counts from the two records as the header checks derive them; false with the reason when
// a record holds what the header dialogs never accept and the computation could not use.
bool DeriveCounts(const THeaderRecord& header, const TSecondRecord& second, TForcesCounts& counts,
                  std::string& reason);
