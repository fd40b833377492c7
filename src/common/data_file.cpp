/*
 * Saves and loads data files made of a signature followed by a body that the caller's callback
 * writes or reads. Loads from disk and from a preloaded image meet in ReadDataBody, so both check
 * the signature and word a refusal alike. Two thread-local variables link the calls: the reason of
 * the last failed save, and the innermost opened image, which LoadDataFile asks for bytes before
 * it opens the path. Nested images must be destroyed in reverse order of creation, on the thread
 * that made them.
 */
#include "common/data_file.h"

#include <algorithm>
#include <iterator>

#include "base/message_options.h"
#include "base/message_text.h"
#include "common/message_sink.h"

namespace {

const std::string kCannotOpen =
    CentredLine("Не удалось открыть файл данных") + CentredLine("%s") + CentredLine("(%s)");
const std::string kNotForProgram = "Файл данных не для программы ";
const std::string kDamaged =
    CentredLine("Файл данных повреждён и не может быть прочитан:") + CentredLine("%s");
const std::string kInconsistent = "данные файла не согласуются между собой";

thread_local std::string lastSaveFailure;
// Not owned: it points at an image held by some caller, whose destructor puts the outer one back.
thread_local TDataFileImage* currentImage = nullptr;

}  // namespace

bool SaveDataFile(const std::string& path, const std::string& signature,
                  const std::function<void(TStream&)>& writeBody) {
  // An exception from writeBody leaves the temporary file to the stream's destructor, which
  // removes it: the old file stays as it was.
  lastSaveFailure.clear();
  TFileStream stream(path, TFileStream::stCreate);
  if (stream.Ok()) {
    WriteSignature(stream, signature);
    writeBody(stream);
    if (stream.Close()) return true;
  }
  // Reached both when the stream did not open and when Close failed, so the reason covers either
  // case.
  lastSaveFailure = stream.ErrorReason();
  return false;
}

const std::string& LastSaveFailure() { return lastSaveFailure; }

void ForgetSaveFailure() { lastSaveFailure.clear(); }

namespace {

bool ReadDataBody(TStream& stream, const std::string& signature, const std::string& programName,
                  const std::function<bool(TStream&, std::string& reason)>& readBody) {
  // A file too short for a signature holds none, and is not this program's file.
  if (ReadSignature(stream) != signature) {
    ShowMessage(CentredLine(kNotForProgram) + "\"" + programName + "\"!!!", kErrorOptions);
    return false;
  }
  std::string reason;
  const bool accepted = readBody(stream, reason);
  // The stream is checked even when readBody accepted, so a body cut short cannot pass as
  // complete.
  if (!accepted || !stream.Ok()) {
    // The callback's own reason comes first, then the stream's, then the general wording.
    if (reason.empty() && !stream.Ok()) reason = stream.ErrorReason();
    if (reason.empty()) reason = kInconsistent;
    ShowMessage(kDamaged, kErrorOptions, {reason});
    return false;
  }
  return true;
}

}  // namespace

bool LoadDataFile(const std::string& path, const std::string& signature,
                  const std::string& programName,
                  const std::function<bool(TStream&, std::string& reason)>& readBody) {
  std::vector<uint8_t> bytes;
  // An image of another path, or one already used, refuses, and the load goes on to the disk.
  if (currentImage != nullptr && currentImage->Take(path, bytes)) {
    TMemoryStream stream(std::move(bytes));
    return ReadDataBody(stream, signature, programName, readBody);
  }
  TFileStream stream(path, TFileStream::stOpenRead);
  if (!stream.Ok()) {
    ShowMessage(kCannotOpen, kErrorOptions, {path, stream.ErrorReason()});
    return false;
  }
  if (!ReadDataBody(stream, signature, programName, readBody)) return false;
  stream.Close();
  return true;
}

TDataFileImage::TDataFileImage(const std::string& path) : path_(path), outer_(currentImage) {
  TFileStream stream(path, TFileStream::stOpenRead);
  opened_ = stream.Ok();
  if (!opened_) {
    reason_ = stream.ErrorReason();
    return;
  }
  bytes_ = stream.ReadRest();
  // A copy of at most 5 bytes serves the signature, which leaves bytes_ whole for Take; a 3-byte
  // file gives just its 3.
  TMemoryStream head(std::vector<uint8_t>(
      bytes_.begin(), bytes_.begin() + std::min<std::ptrdiff_t>(5, std::ssize(bytes_))));
  signature_ = ReadSignature(head);
  currentImage = this;
}

bool TDataFileImage::Take(const std::string& path, std::vector<uint8_t>& bytes) {
  if (taken_ || !opened_ || path != path_) return false;
  taken_ = true;
  bytes = std::move(bytes_);
  return true;
}

TDataFileImage::~TDataFileImage() {
  // An image that did not open was never made current, so it changes nothing here.
  if (currentImage == this) currentImage = outer_;
}
