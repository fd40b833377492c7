// The arch program's data file: the signature, the two records byte for byte, the ten load
// lists. A file is refused as a whole, with a message and without touching the task in memory,
// when it is truncated or damaged, when L, FC or DX is not a number, when the step gives no grid
// of sections the arrays hold, or when a count is not a count or exceeds its lists. Otherwise its
// values are computed as stored, without the input's ranges: the statics refuse what they
// cannot compute.
#pragma once
#include <string>

#include "arch/arch_task.h"
#include "common/stream.h"

extern const char* const kArchSignature;    // "ZEBA"
extern const char* const kArchProgramName;  // the name in the wrong-file message

// Reads everything after the signature into task (records, values, lists). Returns false with a
// reason (Russian, one line) for data it refuses; an empty reason with the stream's error set
// means the file ended early. task is scratch: on failure its contents are unspecified.
bool ReadArchBody(TStream& stream, TArchTask& task, std::string& reason);
// Writes the two records and the ten lists.
void WriteArchBody(TStream& stream, const TArchTask& task);

// Loads the file into the task. Only a file that is accepted whole replaces the task's records,
// values and lists (the old lists and work lists are freed then, and the flag set); after a
// refusal the task is as it was. Messages through the sink.
bool LoadArchTask(const std::string& path, TArchTask& task, bool& collectionsExist);
// Saves the task; false when the file could not be written (no message: the entries word it).
bool SaveArchTask(const std::string& path, const TArchTask& task = ArchTask());
