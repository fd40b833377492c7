// The data file of a displacement-method task: the signature "GVOT", the 50 header bytes, nc,
// then the input arrays that the header's options make meaningful, in a fixed order.
#pragma once
#include <string>

#include "common/stream.h"
#include "displacements/displacements_task.h"

inline constexpr const char* kDisplacementSignature = "GVOT";
inline constexpr const char* kDisplacementProgramName = "GAVOTA";

// Writes the task (its counts parsed) to path; the old file is replaced only when the new one is
// complete. Shows nothing; false when the file could not be written.
bool SaveDisplacementTask(const std::string& path, const TDisplacementTask& task);

// Reads the task from path. A wrong signature, a truncated or damaged file, arrays too small
// for the counts of the header, or atypical elements with an automatic [K] are refused with a
// message and leave the task as it was. On success the header, nc, the counts and the input
// arrays hold the file's task, and an automatic [K] exists as ma x MaxOrder zeros.
bool LoadDisplacementTask(const std::string& path, TDisplacementTask& task);

// The file after its signature. The reader fills task only when it accepts everything; a refusal
// of its own sets reason (a short read leaves the reason to the stream).
void WriteDisplacementBody(TStream& stream, const TDisplacementTask& task);
bool ReadDisplacementBody(TStream& stream, TDisplacementTask& task, std::string& reason);
// The last step of a load: an automatic [K], which the file does not hold, is created as
// ma x MaxOrder zeros. False after the array routines' message when it cannot be.
bool CreateAutomaticStiffness(TDisplacementTask& task);
