#include "common/data_file.h"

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

std::string lastSaveFailure;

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
  lastSaveFailure = stream.ErrorReason();
  return false;
}

const std::string& LastSaveFailure() { return lastSaveFailure; }

void ForgetSaveFailure() { lastSaveFailure.clear(); }

bool LoadDataFile(const std::string& path, const std::string& signature,
                  const std::string& programName,
                  const std::function<bool(TStream&, std::string& reason)>& readBody) {
  TFileStream stream(path, TFileStream::stOpenRead);
  if (!stream.Ok()) {
    ShowMessage(kCannotOpen, kErrorOptions, {path, stream.ErrorReason()});
    return false;
  }
  // A file too short for a signature holds none, and is not this program's file.
  if (ReadSignature(stream) != signature) {
    ShowMessage(CentredLine(kNotForProgram) + "\"" + programName + "\"!!!", kErrorOptions);
    return false;
  }
  std::string reason;
  const bool accepted = readBody(stream, reason);
  if (!accepted || !stream.Ok()) {
    if (reason.empty() && !stream.Ok()) reason = stream.ErrorReason();
    if (reason.empty()) reason = kInconsistent;
    ShowMessage(kDamaged, kErrorOptions, {reason});
    return false;
  }
  stream.Close();
  return true;
}
