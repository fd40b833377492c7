// Reading and writing a data file with its signature, as every program's Load and Save do.
#pragma once
#include <functional>
#include <string>
#include <vector>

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

// `compute` reads a data file once: the whole file is read here, the signature taken from its
// bytes, and while the image lives the first LoadDataFile of the same path on this thread takes
// those bytes instead of opening the file again.
class TDataFileImage {
 public:
  explicit TDataFileImage(const std::string& path);
  ~TDataFileImage();
  TDataFileImage(const TDataFileImage&) = delete;
  TDataFileImage& operator=(const TDataFileImage&) = delete;
  // False with the reason when the file does not open (or is no regular file).
  bool Opened() const { return opened_; }
  const std::string& Reason() const { return reason_; }
  const std::string& Signature() const { return signature_; }
  // Hands the bytes over once, to a load of the same path.
  bool Take(const std::string& path, std::vector<uint8_t>& bytes);

 private:
  std::string path_;
  bool opened_ = false;
  bool taken_ = false;
  std::string reason_;
  std::string signature_;
  std::vector<uint8_t> bytes_;
  TDataFileImage* outer_ = nullptr;
};
