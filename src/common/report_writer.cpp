#include "common/report_writer.h"

#include "base/cp866.h"

// The department of structural mechanics of a (northern state civil-engineering) university.
// It fills the 42-character frame of the arch and force-method reports exactly (40 characters
// between the asterisks); the displacement method's 44-character frame pads it with a blank on
// each side.
const char* const kReportBanner = "КАФЕДРА СТРОИТЕЛЬНОЙ МЕХАНИКИ  С Г И С У";

const char* const kReportWriteFailedMessage =
    "\r\x03Не удалось записать файл результатов\r\x03%s\r\x03"
    "(диск заполнен или запись в файл запрещена)";

TReportWriter::~TReportWriter() {
  if (file_) std::fclose(file_);
}

bool TReportWriter::Open(const std::string& path) {
  if (file_) Close();
  file_ = std::fopen(path.c_str(), "wb");
  ok_ = file_ != nullptr;
  return ok_;
}

void TReportWriter::Write(std::string_view utf8) {
  if (!file_ || utf8.empty()) return;
  const std::string bytes = Utf8ToCp866(utf8);
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) ok_ = false;
}

void TReportWriter::EndLine() {
  if (!file_) return;
  if (std::fwrite("\r\n", 1, 2, file_) != 2) ok_ = false;
}

void TReportWriter::Line(std::string_view utf8) {
  Write(utf8);
  EndLine();
}

bool TReportWriter::Close() {
  if (!file_) return false;
  // The buffered tail reaches the disk only here: a full disk or a file-size limit shows in
  // fflush, and a failure the stream saw earlier in its error flag.
  if (std::fflush(file_) != 0 || std::ferror(file_)) ok_ = false;
  if (std::fclose(file_) != 0) ok_ = false;
  file_ = nullptr;
  return ok_;
}
