// The results file: lines of UTF-8 text written as CP866, each ended by CR LF, from the first
// line to the last in one pass. A write failure (a full disk, a file-size limit) is remembered
// and reported by Close(): a report that could not be written must not pass for a written one.
// The file is written in place, so a run that ends the application leaves the report as far as
// it got (the destructor flushes and closes it on the way out).
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

class TReportWriter {
 public:
  TReportWriter() = default;
  ~TReportWriter();
  TReportWriter(const TReportWriter&) = delete;
  TReportWriter& operator=(const TReportWriter&) = delete;

  // Creates (or overwrites) the file. False when it cannot be created.
  bool Open(const std::string& path);
  bool IsOpen() const { return file_ != nullptr; }
  // Appends text to the current line.
  void Write(std::string_view utf8);
  // Ends the current line with CR LF.
  void EndLine();
  // Write(utf8) and EndLine().
  void Line(std::string_view utf8 = {});
  // A blank break: one blank and a line break. After an unfinished line it ends that line with a
  // trailing blank; after a finished one it gives a blank line (a line holding one blank).
  void BlankBreak() { Line(" "); }
  // Flushes and closes; true when the file was opened and every write succeeded.
  bool Close();
  bool Ok() const { return ok_; }

 private:
  FILE* file_ = nullptr;
  bool ok_ = false;
};

// The banner of every report: the department and the institution that use the complex. Each
// report frames it with an asterisk on each side as its own layout says.
extern const char* const kReportBanner;

// The message shown when the results file cannot be created or written; its one "%s" argument
// is the file's name.
extern const char* const kReportWriteFailedMessage;
