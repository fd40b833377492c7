#include "cli/compute_file.h"

#include <sys/stat.h>

#include <filesystem>
#include <new>

#include "base/message_options.h"
#include "base/message_text.h"
#include "common/arrays.h"
#include "common/data_file.h"
#include "common/errors.h"
#include "common/message_sink.h"
#include "common/stream.h"

namespace {

// Reads the signature; false with the reason when the file does not open (or is no regular
// file).
bool ReadFileSignature(const std::string& path, std::string& signature, std::string& reason) {
  TFileStream stream(path, TFileStream::stOpenRead);
  if (!stream.Ok()) {
    reason = stream.ErrorReason();
    return false;
  }
  signature = ReadSignature(stream);
  return true;
}

}  // namespace

// A path that stat cannot reach gives false, so a report that does not exist yet counts as a
// different file. Inode numbers are unique only within a device, hence both comparisons.
bool SameFileOnDisk(const std::string& a, const std::string& b) {
  struct stat sa;
  struct stat sb;
  if (stat(a.c_str(), &sa) != 0 || stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::string DefaultReportPath(const std::string& dataPath) {
  // Only the last extension is replaced: "a.b.dat" gives "a.b.txt". A data file already ending in
  // ".txt" gets its own path back, which ComputeDataFile then refuses.
  std::filesystem::path p(dataPath);
  p.replace_extension(".txt");
  return p.string();
}

const TProgramDescriptor* ProgramOfDataFile(const std::string& path) {
  std::string signature;
  std::string reason;
  return ReadFileSignature(path, signature, reason) ? FindProgram(signature) : nullptr;
}

bool IsDataFile(const std::string& path) { return ProgramOfDataFile(path) != nullptr; }

namespace {

// What comes before the computation: the file read, the report kept off the data file, the
// program found. False after its message.
bool Recognise(const TDataFileImage& image, const std::string& dataPath,
               const std::string& reportPath, TComputeOutcome& outcome) {
  if (!image.Opened()) {
    ShowMessage(
        CentredLine("Не удалось открыть файл данных") + CentredLine("%s") + CentredLine("(%s)"),
        kErrorOptions, {dataPath, image.Reason()});
    return false;
  }
  if (SameFileOnDisk(dataPath, reportPath)) {
    ShowMessage(CentredLine("Отчёт нельзя записать на место файла данных:") + CentredLine("%s") +
                    CentredLine("(укажите другой файл отчёта)"),
                kErrorOptions, {reportPath});
    outcome.Status = TComputeStatus::ReportOnData;
    return false;
  }
  outcome.Program = FindProgram(image.Signature());
  if (outcome.Program == nullptr) {
    ShowMessage(CentredLine("Файл не является файлом данных комплекса:") + CentredLine("%s"),
                kErrorOptions, {dataPath});
    return false;
  }
  return true;
}

}  // namespace

TComputeOutcome ComputeDataFile(const std::string& dataPath, const std::string& reportPath,
                                TKeyResults& results, TDiagramSet* diagrams) {
  TComputeOutcome outcome;
  bool written = false;
  try {
    // Read only, and once; the data file is never renamed or rewritten by `compute`.
    const TDataFileImage image(dataPath);
    if (!Recognise(image, dataPath, reportPath, outcome)) return outcome;
    if (diagrams && outcome.Program->ComputeWithDiagrams)
      written = outcome.Program->ComputeWithDiagrams(dataPath, reportPath, results, *diagrams);
    else
      written = outcome.Program->Compute(dataPath, reportPath, results);
  } catch (const TApplicationEnd&) {
    // Its message has been shown; the report stays as far as it got.
  } catch (const TComputationError& e) {
    ShowMessage(e.what(), kErrorOptions);
  } catch (const std::bad_alloc&) {
    // From any step, the reading of the file included.
    ReportShortOfMemory();
  }
  if (written) {
    outcome.Status = TComputeStatus::Computed;
  } else {
    outcome.Status = results.Loaded ? TComputeStatus::Refused : TComputeStatus::Damaged;
    results.Values.clear();
  }
  return outcome;
}
