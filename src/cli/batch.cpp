#include "cli/batch.h"

#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <new>
#include <set>
#include <system_error>
#include <thread>
#include <utility>

#include "base/cp866.h"
#include "base/message_options.h"
#include "base/regular_file.h"
#include "base/system_reason.h"
#include "cli/answer_key.h"
#include "cli/summary.h"
#include "common/diagram_svg.h"
#include "common/file_replace.h"
#include "common/message_sink.h"
#include "common/report_writer.h"

namespace fs = std::filesystem;

namespace {

const char kUtf8WriteFailedMessage[] = "Не удалось записать отчёт в UTF-8: %s (%s)";

// The progress line at most this wide, and a column narrower than the terminal: a line that
// wrapped could not be written over.
constexpr size_t kProgressWidth = 72;

using TFileId = std::pair<dev_t, ino_t>;

bool FileId(const std::string& path, TFileId& id) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return false;
  id = {st.st_dev, st.st_ino};
  return true;
}

// One spelling for a path that may not exist yet: absolute, links of its existing part resolved.
std::string PathKey(const std::string& path) {
  std::error_code ec;
  const fs::path absolute = fs::absolute(path, ec);
  if (ec) return path;
  const fs::path canonical = fs::weakly_canonical(absolute, ec);
  return (ec ? absolute.lexically_normal() : canonical).string();
}

// The keys of the output paths: a batch's reports share a few folders, so each folder is
// resolved once; a name that is itself a link (or names no plain file of its folder) is
// resolved whole.
class TOutputKeys {
 public:
  std::string Key(const std::string& path) {
    const fs::path p(path);
    const fs::path name = p.filename();
    std::error_code ec;
    if (name.empty() || name == "." || name == ".." || fs::is_symlink(p, ec)) return PathKey(path);
    const fs::path folder = p.parent_path();
    auto known = folders_.find(folder.string());
    if (known == folders_.end())
      known =
          folders_.emplace(folder.string(), PathKey(folder.empty() ? "." : folder.string())).first;
    return (fs::path(known->second) / name).string();
  }

 private:
  std::map<std::string, std::string> folders_;
};

bool IsDatName(const fs::path& name) {
  std::string extension = name.extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".dat";
}

// Names in the order a person reads them: runs of digits compare by their value, so that
// "task2" comes before "task10"; otherwise byte by byte.
bool NameBefore(const std::string& a, const std::string& b) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  size_t i = 0;
  size_t j = 0;
  while (i < a.size() && j < b.size()) {
    if (digit(a[i]) && digit(b[j])) {
      size_t ia = i;
      size_t jb = j;
      while (ia < a.size() && a[ia] == '0') ++ia;
      while (jb < b.size() && b[jb] == '0') ++jb;
      size_t ea = ia;
      size_t eb = jb;
      while (ea < a.size() && digit(a[ea])) ++ea;
      while (eb < b.size() && digit(b[eb])) ++eb;
      if (ea - ia != eb - jb) return ea - ia < eb - jb;
      const int order = a.compare(ia, ea - ia, b, jb, eb - jb);
      if (order != 0) return order < 0;
      i = ea;
      j = eb;
    } else {
      if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
      ++i;
      ++j;
    }
  }
  if (a.size() - i != b.size() - j) return a.size() - i < b.size() - j;
  return a < b;  // "t01" and "t1": one order all the same
}

// The data files a folder gives, in the order of their names; false with ec set when the folder
// cannot be read.
bool FolderFiles(const std::string& folder, std::vector<std::string>& files, std::error_code& ec) {
  std::vector<std::string> names;
  fs::directory_iterator entry(folder, ec);
  for (; !ec && entry != fs::directory_iterator(); entry.increment(ec)) {
    // Any entry named *.dat, a FIFO, a folder or a broken link among them: such a one is listed
    // with the reason it could not be read, as on the command line.
    if (IsDatName(entry->path().filename())) names.push_back(entry->path().filename().string());
  }
  if (ec) return false;
  std::sort(names.begin(), names.end(), NameBefore);
  for (const std::string& name : names) files.push_back((fs::path(folder) / name).string());
  return true;
}

std::string ReportPathFor(const std::string& dataPath, const std::string& outDir) {
  if (outDir.empty()) return DefaultReportPath(dataPath);
  return (fs::path(outDir) / fs::path(dataPath).filename().replace_extension(".txt")).string();
}

// The progress line on a terminal: written over in place, erased before anything else is
// printed on the same stream.
class TProgressLine {
 public:
  TProgressLine(bool enabled, std::FILE* err) : enabled_(enabled), err_(err) {
    struct winsize size;
    if (enabled_ && ioctl(fileno(err_), TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
      width_ = std::min<size_t>(width_, size.ws_col - 1);
    }
  }
  ~TProgressLine() { Erase(); }
  TProgressLine(const TProgressLine&) = delete;
  TProgressLine& operator=(const TProgressLine&) = delete;

  void Show(size_t number, size_t total, const std::string& path) {
    if (!enabled_) return;
    std::string text = "[" + std::to_string(number) + "/" + std::to_string(total) + "] ";
    std::u32string name = Utf8ToU32(path);
    const size_t room = width_ > Utf8Length(text) ? width_ - Utf8Length(text) : 0;
    if (name.size() > room && room > 1) name = U"…" + name.substr(name.size() - room + 1);
    text += U32ToUtf8(name);
    for (char& c : text) {
      if (static_cast<unsigned char>(c) < 0x20) c = '?';
    }
    std::fprintf(err_, "\r\x1b[K%s", text.c_str());
    std::fflush(err_);
    shown_ = true;
  }

  void Erase() {
    if (!shown_) return;
    std::fputs("\r\x1b[K", err_);
    std::fflush(err_);
    shown_ = false;
  }

 private:
  bool enabled_;
  std::FILE* err_;
  size_t width_ = kProgressWidth;
  bool shown_ = false;
};

// The sink of one file of the batch: keeps the file's error messages for its row and hands each
// to emit as it goes on the error stream, after the file's name. The notes of the other kinds
// (the stability program's progress of the solution) say nothing a summary needs and are left
// out. Every question is answered cmCancel, as `compute` answers it.
class TBatchSink : public TMessageSink {
 public:
  TBatchSink(TBatchRow& row, std::function<void(const std::string&)> emit)
      : row_(row), emit_(std::move(emit)) {}

  uint16_t Message(const std::string& templ, const std::vector<std::string>& args,
                   uint16_t options) override {
    const bool question = IsQuestion(options);
    if ((options & kMessageKindMask) != mfError) return question ? cmCancel : cmOK;
    const std::string text = FlattenMessage(FormatStr(templ, args));
    row_.Messages.push_back(text);
    // A message that names the file already is not prefixed with it a second time.
    emit_(text.find(row_.DataPath) != std::string::npos ? text + "\n"
                                                        : row_.DataPath + ": " + text + "\n");
    return question ? cmCancel : cmOK;
  }

 private:
  TBatchRow& row_;
  std::function<void(const std::string&)> emit_;
};

// The report's bytes, read back once for what the batch takes from it; 0 or the error.
int ReadReport(const std::string& reportPath, std::string& bytes) {
  int error = 0;
  const int fd = OpenRegularFile(reportPath, error);
  if (fd < 0) return error;
  char buffer[64 << 10];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    if (n <= 0) break;
    bytes.append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  return error;
}

// A starred frame of warnings in the report's printable part, from its line ".." on.
bool HasStarredWarnings(const std::string& report) {
  bool printable = false;
  for (size_t start = 0; start < report.size();) {
    size_t end = report.find('\n', start);
    if (end == std::string::npos) end = report.size();
    std::string line = report.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == "..") printable = true;
    if (printable && !line.empty() && line[0] == '*') return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

std::string Utf8ReportPath(const std::string& reportPath) {
  fs::path p(reportPath);
  p.replace_extension(".utf8.txt");
  return p.string();
}

bool PlanBatch(const TBatchOptions& options, std::vector<TBatchRow>& rows, std::string& error) {
  rows.clear();
  std::vector<std::string> files;
  for (const std::string& input : options.Inputs) {
    std::error_code ec;
    if (fs::is_directory(input, ec)) {
      if (!FolderFiles(input, files, ec)) {
        error = "не удалось прочитать папку " + input + " (" + SystemReason(ec.value()) + ")";
        return false;
      }
    } else {
      files.push_back(input);
    }
  }
  // One row a file, whatever the spelling that named it.
  std::set<TFileId> seenIds;
  std::set<std::string> seenKeys;
  std::vector<TFileId> dataIds;
  for (const std::string& file : files) {
    TFileId id;
    if (FileId(file, id)) {
      if (!seenIds.insert(id).second) continue;
      dataIds.push_back(id);
    } else if (!seenKeys.insert(PathKey(file)).second) {
      continue;
    }
    TBatchRow row;
    row.DataPath = file;
    rows.push_back(std::move(row));
  }
  if (rows.empty()) {
    error = "не найдено ни одного файла данных";
    return false;
  }
  if (!options.OutDir.empty()) {
    std::error_code ec;
    fs::create_directories(options.OutDir, ec);
    std::error_code typeError;
    if (!fs::is_directory(options.OutDir, typeError)) {
      const bool taken = fs::exists(fs::symlink_status(options.OutDir, typeError));
      error = "не удалось создать папку отчётов " + options.OutDir + " (" +
              (taken ? std::string("под этим именем уже есть файл")
                     : SystemReason(ec ? ec.value() : ENOTDIR)) +
              ")";
      return false;
    }
  }
  const std::set<TFileId> dataFiles(dataIds.begin(), dataIds.end());
  const auto onDataFile = [&](const std::string& path) {
    TFileId id;
    return FileId(path, id) && dataFiles.count(id) > 0;
  };
  std::map<std::string, std::string> outputs;  // path key -> the data file it belongs to
  TOutputKeys outputKeys;
  const auto keysOf = [&outputKeys](const std::vector<std::string>& paths) {
    std::vector<std::string> keys;
    for (const std::string& path : paths) keys.push_back(outputKeys.Key(path));
    return keys;
  };
  const auto outputsOf = [&options](TBatchRow& row, const std::string& report) {
    row.ReportPath = report;
    row.Utf8Path = options.Utf8 ? Utf8ReportPath(report) : std::string();
    row.SvgPath = options.Svg ? fs::path(report).replace_extension(".svg").string() : std::string();
    std::vector<std::string> paths = {row.ReportPath};
    if (options.Utf8) paths.push_back(row.Utf8Path);
    if (options.Svg) paths.push_back(row.SvgPath);
    return paths;
  };
  for (TBatchRow& row : rows) {
    std::vector<std::string> paths = outputsOf(row, ReportPathFor(row.DataPath, options.OutDir));
    std::vector<std::string> keys = keysOf(paths);
    // Files of one name from several folders into one --out folder: NAME~2.txt, NAME~3.txt, ...
    for (int n = 2; !options.OutDir.empty() && n < 10000; ++n) {
      const bool taken = std::any_of(
          keys.begin(), keys.end(), [&](const std::string& key) { return outputs.count(key) > 0; });
      if (!taken) break;
      const fs::path name = fs::path(row.DataPath).filename().replace_extension();
      paths = outputsOf(
          row,
          (fs::path(options.OutDir) / (name.string() + "~" + std::to_string(n) + ".txt")).string());
      keys = keysOf(paths);
    }
    for (size_t k = 0; k < paths.size(); ++k) {
      const std::string& path = paths[k];
      if (onDataFile(path)) {
        row.Status = TComputeStatus::ReportOnData;
        row.Conflict = "Отчёт нельзя записать на место файла данных: " + path;
        break;
      }
      const auto taken = outputs.find(keys[k]);
      if (taken != outputs.end()) {
        row.Status = TComputeStatus::OutputTaken;
        row.Conflict = "Файл " + path + " уже пишется для " + taken->second;
        break;
      }
    }
    if (!row.Conflict.empty()) continue;
    for (const std::string& key : keys) outputs[key] = row.DataPath;
  }
  if (!options.SummaryPath.empty()) {
    for (const std::string& path : SummaryPaths(options.SummaryPath)) {
      std::error_code ec;
      if (fs::is_directory(path, ec)) {
        error = "сводку нельзя записать на место папки " + path;
        return false;
      }
      if (onDataFile(path)) {
        error = "сводку нельзя записать на место файла данных " + path;
        return false;
      }
      if (outputs.count(outputKeys.Key(path)) > 0) {
        error = "сводку нельзя записать на место отчёта " + path;
        return false;
      }
    }
  }
  return true;
}

namespace {

// One file of the batch, with its sink: the report, then its UTF-8 copy and its diagrams. What it
// would print on the error stream goes to emit, line by line.
void ComputeRow(const TBatchOptions& options, TBatchRow& row, size_t number,
                std::vector<TPendingReplacement>& pending,
                const std::function<void(const std::string&)>& emit) {
  TBatchSink sink(row, emit);
  TScopedSink scoped(&sink);
  const TDeferredReplacements deferred(pending, number);
  TDiagramSet diagrams;
  const TComputeOutcome outcome =
      ComputeDataFile(row.DataPath, row.ReportPath, row.Results, options.Svg ? &diagrams : nullptr);
  row.Status = outcome.Status;
  row.Descriptor = outcome.Program;
  if (outcome.Program) row.Program = outcome.Program->Title;
  std::error_code ec;
  row.ReportLeft = row.Status != TComputeStatus::ReportOnData &&
                   fs::is_regular_file(CurrentName(row.ReportPath), ec);
  if (row.Status != TComputeStatus::Computed) return;
  row.NoSolution = !row.Results.Note.empty();
  std::string reason;
  bool copied = !options.Utf8;
  try {
    // The report read back once: its warnings, and its UTF-8 copy decoded from CP866, line ends
    // as they are.
    std::string report;
    const int readError = ReadReport(CurrentName(row.ReportPath), report);
    row.Warnings = readError == 0 && HasStarredWarnings(report);
    int error = readError;
    if (options.Utf8 && readError != 0) {
      reason = "отчёт " + row.ReportPath + " не прочитан: " + SystemReason(readError);
    } else if (options.Utf8) {
      copied = WriteWholeFile(row.Utf8Path, Cp866ToUtf8(report), error);
      if (!copied) reason = SystemReason(error);
    }
  } catch (const std::bad_alloc&) {
    reason = "не хватает памяти";
  }
  if (!copied) {
    ShowMessage(kUtf8WriteFailedMessage, kErrorOptions, {row.Utf8Path, reason});
    row.Status = TComputeStatus::Refused;
  }
  if (options.Svg && outcome.Program && outcome.Program->ComputeWithDiagrams && !diagrams.Empty() &&
      !WriteDiagramSvg(row.SvgPath, diagrams, reason)) {
    ShowMessage(kDiagramsWriteFailedMessage, kErrorOptions, {row.SvgPath, reason});
    row.Status = TComputeStatus::Refused;
  }
}

// What a row computed on a worker leaves for the error stream, and whether it is done.
struct TRowDone {
  std::vector<std::string> Lines;
  std::exception_ptr Failure;
  bool Done = false;
};

// The written files of this many rows are given their names at once, in the order of the rows,
// with one or two syncs of the disk for all of them in place of one a file. A batch killed
// half-way keeps the old outputs of the rows of its last group, never half a file.
constexpr size_t kCommitGroup = 1024;

// The rows' outputs of one group waiting for their names.
class TCommitGroup {
 public:
  TCommitGroup(std::vector<TBatchRow>& rows, unsigned threads,
               std::function<void(const std::string&)> print)
      : rows_(rows), threads_(threads), print_(std::move(print)) {}
  // The temporaries of rows never committed (a batch that ends on an exception) are removed.
  ~TCommitGroup() { DiscardPendingReplacements(pending_); }
  TCommitGroup(const TCommitGroup&) = delete;
  TCommitGroup& operator=(const TCommitGroup&) = delete;

  // The row's outputs join the group; the group is committed after every kCommitGroup rows and
  // after the last.
  void Add(size_t row, std::vector<TPendingReplacement>&& outputs) {
    for (TPendingReplacement& p : outputs) pending_.push_back(std::move(p));
    outputs.clear();
    if ((row + 1) % kCommitGroup == 0 || row + 1 == rows_.size()) Commit();
  }

  // Gives the group's files their names. A row whose output could not take its name says so as
  // the write would have said it, and counts as not computed.
  void Commit() {
    CommitPendingReplacements(pending_, threads_);
    for (const TPendingReplacement& p : pending_) {
      if (p.Error == 0 || p.Error == kNotCommitted) continue;
      TBatchRow& row = rows_[p.Owner];
      TBatchSink sink(row, print_);
      TScopedSink scoped(&sink);
      const std::string reason = SystemReason(p.Error);
      if (p.Path == row.ReportPath) {
        ShowMessage(kReportWriteFailedMessage, kErrorOptions, {row.ReportPath, reason});
      } else if (p.Path == row.Utf8Path) {
        ShowMessage(kUtf8WriteFailedMessage, kErrorOptions, {p.Path, reason});
      } else {
        ShowMessage(kDiagramsWriteFailedMessage, kErrorOptions, {p.Path, reason});
      }
      row.Status = TComputeStatus::Refused;
      std::error_code ec;
      row.ReportLeft = fs::is_regular_file(row.ReportPath, ec);
    }
    pending_.clear();
  }

 private:
  std::vector<TBatchRow>& rows_;
  unsigned threads_;
  std::function<void(const std::string&)> print_;
  std::vector<TPendingReplacement> pending_;
};

}  // namespace

unsigned DefaultBatchJobs() {
  const unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : cores;
}

void RunBatch(const TBatchOptions& options, std::vector<TBatchRow>& rows, std::FILE* err) {
  const TStaleTemporaryScanOnce scanOnce;
  TProgressLine progress(options.Progress, err);
  const auto print = [&](const std::string& line) {
    progress.Erase();
    std::fputs(line.c_str(), err);
    std::fflush(err);
  };
  const size_t jobs =
      std::min<size_t>(options.Jobs == 0 ? DefaultBatchJobs() : options.Jobs, rows.size());
  TCommitGroup group(rows, static_cast<unsigned>(jobs), print);
  const auto oneByOne = [&] {
    for (size_t i = 0; i < rows.size(); ++i) {
      progress.Show(i + 1, rows.size(), rows[i].DataPath);
      std::vector<TPendingReplacement> outputs;
      if (!rows[i].Conflict.empty()) {
        print(rows[i].DataPath + ": " + rows[i].Conflict + "\n");
      } else {
        try {
          ComputeRow(options, rows[i], i, outputs, print);
        } catch (...) {
          // The rows before this one keep their new outputs; this one none.
          group.Commit();
          DiscardPendingReplacements(outputs);
          throw;
        }
      }
      group.Add(i, std::move(outputs));
    }
  };
  if (jobs <= 1) {
    oneByOne();
    return;
  }
  // Workers compute the files in any order; the error stream gets each file's progress line and
  // messages in the order of the rows, as one job gives them.
  std::vector<TRowDone> done(rows.size());
  std::vector<std::vector<TPendingReplacement>> outputs(rows.size());
  std::mutex lock;
  std::condition_variable finished;
  std::atomic<size_t> next{0};
  const auto work = [&] {
    for (size_t i; (i = next.fetch_add(1)) < rows.size();) {
      TRowDone result;
      if (rows[i].Conflict.empty()) {
        try {
          ComputeRow(options, rows[i], i, outputs[i],
                     [&result](const std::string& line) { result.Lines.push_back(line); });
        } catch (...) {
          result.Failure = std::current_exception();
        }
      }
      const std::lock_guard<std::mutex> guard(lock);
      result.Done = true;
      done[i] = std::move(result);
      finished.notify_all();
    }
  };
  std::vector<std::thread> workers;
  for (size_t k = 0; k < jobs; ++k) {
    try {
      workers.emplace_back(work);
    } catch (const std::system_error&) {
      // No room for another thread's stack (a memory limit): the threads there are take its files.
      break;
    }
  }
  if (workers.empty()) {
    oneByOne();
    return;
  }
  std::exception_ptr failure;
  for (size_t i = 0; i < rows.size() && !failure; ++i) {
    progress.Show(i + 1, rows.size(), rows[i].DataPath);
    std::unique_lock<std::mutex> guard(lock);
    finished.wait(guard, [&] { return done[i].Done; });
    TRowDone result = std::move(done[i]);
    guard.unlock();
    if (!rows[i].Conflict.empty()) print(rows[i].DataPath + ": " + rows[i].Conflict + "\n");
    for (const std::string& line : result.Lines) print(line);
    failure = result.Failure;
    if (failure) {
      // As with one job: the rows before this one keep their new outputs, the later ones none.
      group.Commit();
    } else {
      group.Add(i, std::move(outputs[i]));
    }
  }
  if (failure) next = rows.size();  // the workers take no further file
  for (std::thread& worker : workers) worker.join();
  if (failure) {
    for (auto& row : outputs) DiscardPendingReplacements(row);
    std::rethrow_exception(failure);
  }
}

bool AllComputed(const std::vector<TBatchRow>& rows) {
  return std::all_of(rows.begin(), rows.end(),
                     [](const TBatchRow& row) { return row.Status == TComputeStatus::Computed; });
}

int RunBatchCommand(const TBatchOptions& options, std::FILE* out, std::FILE* err) {
  std::vector<TBatchRow> rows;
  std::string error;
  if (!PlanBatch(options, rows, error)) {
    std::fprintf(err, "stroymeh: %s\n", error.c_str());
    return 2;
  }
  // The key first: a key that cannot be computed stops the batch before any report is written.
  TAnswerKey key;
  if (!options.KeyPath.empty() && !key.Load(options.KeyPath, err, error)) {
    std::fprintf(err, "stroymeh: %s\n", error.c_str());
    return 2;
  }
  RunBatch(options, rows, err);
  if (!options.KeyPath.empty()) {
    for (TBatchRow& row : rows) CompareWithKey(row, key.For(row), options.TolerancePercent);
  }
  FindCopies(rows);
  const TSummaryLayout layout{.WithKey = !options.KeyPath.empty(),
                              .RussianCsv = options.RussianCsv};
  std::fputs(SummaryTable(rows, layout).c_str(), out);
  std::fflush(out);
  bool ok = AllComputed(rows);
  std::string failed;
  std::string reason;
  if (!options.SummaryPath.empty() &&
      !WriteSummaryCsvs(options.SummaryPath, rows, layout, failed, reason)) {
    std::fprintf(err, "stroymeh: не удалось записать сводку %s (%s)\n", failed.c_str(),
                 reason.c_str());
    ok = false;
  }
  return ok ? 0 : 1;
}
