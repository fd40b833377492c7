#include "common/report_writer.h"

#include <unistd.h>

#include <cerrno>
#include <utility>

#include "base/cp866.h"
#include "base/message_options.h"
#include "base/message_text.h"
#include "base/system_reason.h"
#include "common/errors.h"
#include "common/file_replace.h"
#include "common/message_sink.h"

// The department of structural mechanics of a (northern state civil-engineering) university.
// It fills the 42-character frame of the arch and force-method reports exactly (40 characters
// between the asterisks); the displacement method's 44-character frame pads it with a blank on
// each side.
const char* const kReportBanner = "КАФЕДРА СТРОИТЕЛЬНОЙ МЕХАНИКИ  С Г И С У";

const char* const kReportWriteFailedMessage =
    "\r\x03Не удалось записать файл результатов\r\x03%s\r\x03(%s)";

TReportWriter::~TReportWriter() {
  // Unwinding from a run that ends the application: the report stays as far as it got.
  if (file_) Finish(true);
}

bool TReportWriter::Open(const std::string& path) {
  if (file_) Close();
  ok_ = false;
  error_ = 0;
  path_ = path;
  const int fd = CreateReplacement(path, target_, tempPath_, error_);
  if (fd < 0) return false;
  file_ = fdopen(fd, "wb");
  if (!file_) {
    error_ = errno;
    close(fd);
    unlink(tempPath_.c_str());
    return false;
  }
  ok_ = true;
  return true;
}

void TReportWriter::Fail(int error) {
  if (ok_) error_ = error;
  ok_ = false;
}

void TReportWriter::Write(std::string_view utf8) {
  if (!file_ || utf8.empty()) return;
  const std::string bytes = Utf8ToCp866(utf8);
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) Fail(errno);
}

void TReportWriter::EndLine() {
  if (!file_) return;
  if (std::fwrite("\r\n", 1, 2, file_) != 2) Fail(errno);
}

void TReportWriter::Line(std::string_view utf8) {
  Write(utf8);
  EndLine();
}

void TReportWriter::Finish(bool commit) {
  // The buffered tail reaches the disk only here: a full disk or a file-size limit shows in
  // fflush, and a failure the stream saw earlier in its error flag. The lines reach the disk
  // before the name is given to them (a batch's deferred reports at their commit).
  if (std::fflush(file_) != 0 || std::ferror(file_)) Fail(errno);
  if (ok_ && !ReplacementsDeferred() && fsync(fileno(file_)) != 0) Fail(errno);
  if (std::fclose(file_) != 0) Fail(errno);
  file_ = nullptr;
  int error = 0;
  if ((commit || ok_) && FinishReplacement(path_, tempPath_, target_, error)) return;
  if (error != 0) Fail(error);
  unlink(tempPath_.c_str());
}

void TReportWriter::Discard() {
  if (!file_) return;
  std::fclose(file_);
  file_ = nullptr;
  unlink(tempPath_.c_str());
}

bool TReportWriter::Close() {
  if (!file_) return false;
  Finish(false);
  return ok_;
}

std::string TReportWriter::FailureReason() const {
  if (ok_) return {};
  return SystemReason(error_ != 0 ? error_ : EIO);
}

namespace {

bool ReportFailed(const std::string& path, const TReportWriter& out) {
  ShowMessage(kReportWriteFailedMessage, kErrorOptions, {path, out.FailureReason()});
  return false;
}

}  // namespace

namespace {
thread_local bool partialReportLeft = false;
}  // namespace

bool TakePartialReportLeft() { return std::exchange(partialReportLeft, false); }

void ShowComputationError(const TComputationError& error) {
  ShowMessage(CentredLine("%s"), kErrorOptions, {error.what()});
}

bool RunAndReport(const std::string& path, const std::function<bool()>& solve,
                  const std::function<bool(TReportWriter&)>& write) {
  try {
    if (solve && !solve()) return false;
  } catch (const TComputationError& error) {
    ShowComputationError(error);
    return false;
  }
  TReportWriter out;
  if (!out.Open(path)) return ReportFailed(path, out);
  bool complete = false;
  try {
    complete = write(out);
  } catch (const TComputationError& error) {
    // A report cut off where the computation stopped is no report: the previous one stays.
    out.Discard();
    ShowComputationError(error);
    return false;
  } catch (const TRefusedPivot& refusal) {
    // The run ends, not the complex: the task is saved, and the report keeps what was printed
    // before the refusal for the student to look at.
    partialReportLeft = out.Close();
    ShowMessage(refusal.Message(), kErrorOptions);
    return false;
  }
  if (!out.Close()) return ReportFailed(path, out);
  return complete;
}
