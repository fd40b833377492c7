// The results file: lines of UTF-8 text written as CP866, each ended by CR LF, from the first
// line to the last in one pass. A write failure (a full disk, a file-size limit) is remembered
// and reported by Close(): a report that could not be written must not pass for a written one.
// The lines go to a temporary file beside the report, which Close() renames over the report
// only when every line was written, so a failed write leaves the previous report as it was.
// A run that ends the application leaves the report as far as it got: the destructor flushes
// the lines written so far and gives them the report's name on the way out.
#pragma once
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

class TReportWriter {
 public:
  TReportWriter() = default;
  ~TReportWriter();
  TReportWriter(const TReportWriter&) = delete;
  TReportWriter& operator=(const TReportWriter&) = delete;

  // Starts the new report for path (the old one stays until Close). False when it cannot be
  // created.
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
  // Closes and removes the new report: the previous one under its name stays as it was.
  void Discard();
  bool Ok() const { return ok_; }
  // Why the report could not be created or written, in Russian (empty while all is well).
  std::string FailureReason() const;

 private:
  void Fail(int error);
  // Flushes and closes the temporary file, then renames it over the report when commit is true
  // and every write succeeded, or removes it.
  void Finish(bool commit);

  FILE* file_ = nullptr;
  bool ok_ = false;
  int error_ = 0;
  std::string path_;
  std::string target_;
  std::string tempPath_;
};

// The banner of every report: the department and the institution that use the complex. Each
// report frames it with an asterisk on each side as its own layout says.
extern const char* const kReportBanner;

// The message shown when the results file cannot be created or written; its "%s" arguments are
// the file's name and the reason (TReportWriter::FailureReason).
extern const char* const kReportWriteFailedMessage;

// Shows why a computation could not go on ("\r\x03" and the explanation of the error).
class TComputationError;
void ShowComputationError(const TComputationError& error);

// One computation and its report, as every program runs it. `solve`, when given, runs before
// the report is opened; `write` prints into the open report, computing as it goes. Each returns
// false when the run cannot go on, after its own message. How a run fails is decided here:
//  - a TComputationError: the new report is discarded (a previous one stays as it was) and the
//    explanation shown;
//  - a TRefusedPivot: the report stays as far as it got, its message is shown, and the run
//    ends with the written flag false;
//  - a report that cannot be created or written: kReportWriteFailedMessage with its name and
//    the reason.
// Returns the written flag: every step passed and every line reached the file.
bool RunAndReport(const std::string& path, const std::function<bool()>& solve,
                  const std::function<bool(TReportWriter&)>& write);

// True once, after a run that a refused pivot ended with its report kept as far as it got (the
// complex then shows that report); reading it forgets it. Per thread, as a batch runs files on
// several.
bool TakePartialReportLeft();
