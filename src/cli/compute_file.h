// One data file through the program its signature names: the step `compute` takes for every
// file, alone or in a batch. Messages go through the current sink.
#pragma once
#include <string>

#include "common/key_results.h"
#include "common/registry.h"

enum class TComputeStatus {
  Computed,      // the report was written
  Refused,       // the task was read, but no report came of it (or its run ended the application)
  Damaged,       // the file bears a program's signature but could not be read as its task
  NotDataFile,   // the file could not be opened, or it bears no signature of the complex
  ReportOnData,  // the report path names the data file itself: nothing was done
  OutputTaken,   // (a batch) an output path of the file is an output of another: nothing was done
};

struct TComputeOutcome {
  TComputeStatus Status = TComputeStatus::NotDataFile;
  const TProgramDescriptor* Program =
      nullptr;  // the program the signature names, when it names one
};

// Opens the data file (only reads it), finds its program by the signature and computes the task
// into reportPath. results gets the student and the key results as the program gives them;
// diagrams, when given, the diagrams of the solution for a program that draws them.
TComputeOutcome ComputeDataFile(const std::string& dataPath, const std::string& reportPath,
                                TKeyResults& results, TDiagramSet* diagrams = nullptr);

// The data file's name part with ".txt", in the data file's folder.
std::string DefaultReportPath(const std::string& dataPath);

// True when both names lead to one existing file (by device and inode, so that another spelling,
// a link or a hard link is caught too).
bool SameFileOnDisk(const std::string& a, const std::string& b);

// The registered program whose signature the file begins with; nullptr when the file does not
// open or no program has its signature.
const TProgramDescriptor* ProgramOfDataFile(const std::string& path);
// True when the file opens and begins with the signature of a registered program.
bool IsDataFile(const std::string& path);
