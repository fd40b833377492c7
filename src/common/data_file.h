// Reading and writing a data file with its signature, as every program's Load and Save do.
#pragma once
#include <functional>
#include <string>

#include "common/stream.h"

// Writes signature and body to a temporary file beside path and renames it over path when
// complete. Returns false when anything failed (the old file, if any, is then untouched).
// Shows no message: the entries word the failure.
bool SaveDataFile(const std::string& path, const std::string& signature,
                  const std::function<void(TStream&)>& writeBody);

// Why the last SaveDataFile failed, in Russian; empty after a save that succeeded, and after
// ForgetSaveFailure, so the entries can add it to their own wording of the failure.
const std::string& LastSaveFailure();
void ForgetSaveFailure();

// Opens the file, checks the signature and runs readBody, which reads everything into its own
// temporaries and returns false for data it refuses (after setting reason). The caller commits
// what readBody read only when this returns true. Messages (through the sink, options 0x0401):
//  - the file cannot be opened, or is no regular file (a FIFO, a device: never waited for):
//    "\r\x03Не удалось открыть файл данных\r\x03%s\r\x03(%s)" with the name and the reason;
//  - a wrong signature: "\r\x03Файл данных не для программы \"" + programName + "\"!!!";
//  - a truncated or refused file: "\r\x03Файл данных повреждён и не может быть прочитан:\r\x03"
//    followed by the reason (or "файл короче, чем указано в нём" for a short read).
bool LoadDataFile(const std::string& path, const std::string& signature,
                  const std::string& programName,
                  const std::function<bool(TStream&, std::string& reason)>& readBody);
