// A batch of data files computed in one command, for a teacher checking a group's tasks: the
// plan of the files with their output paths, the run through the programs, and the rows of the
// summary.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "cli/compute_file.h"
#include "common/key_results.h"

struct TBatchOptions {
  std::vector<std::string> Inputs;  // data files and folders, as they were given
  std::string OutDir;               // empty: every report beside its data file
  std::string SummaryPath;          // empty: no CSV
  bool Utf8 = false;                // a UTF-8 copy NAME.utf8.txt beside every written report
  bool Svg = false;                 // NAME.svg beside every report of a program with diagrams
  bool Progress = false;            // a progress line on standard error (a terminal)
  std::string KeyPath;              // the answer key: a data file or a folder; empty: none
  // The relative tolerance of the comparison with the key, in per cent; a value near zero is
  // compared with an absolute floor instead: one unit of the last digit the report prints.
  double TolerancePercent = 0.5;
  bool RussianCsv = false;  // --csv ru: semicolons and decimal commas
  unsigned Jobs = 0;        // files computed at once; 0: one a core
};

struct TBatchRow {
  std::string DataPath;  // as given, or the folder joined with the file's name
  std::string ReportPath;
  std::string Utf8Path;  // empty without --utf8
  std::string SvgPath;   // empty without --svg
  std::string Program;   // the program's title; empty when the signature names none
  const TProgramDescriptor* Descriptor = nullptr;  // the program the signature names
  bool ReportLeft = false;  // a report (whole or partial) stands on disk after the run
  bool NoSolution = false;  // the report says that the task has no solution
  bool Warnings = false;    // the report's printable part holds starred warnings
  std::string Check;        // the comparison with the key; empty without --key
  std::string InputDiff;    // the first input array element that differs from the key's
  std::string Copies;       // the files whose inputs or key results are this one's
  TComputeStatus Status = TComputeStatus::NotDataFile;
  std::vector<std::string> Messages;  // what the run said, one message each, flattened
  TKeyResults Results;
  // Set by the plan when an output path of this file is taken: the file is not computed.
  std::string Conflict;
};

// The files of the batch in order: a folder gives its files named *.dat (any case), sorted by
// name with numbers by value ("task2" before "task10"); a file named twice (under any spelling) is
// taken once. Each file gets its report path (beside it, or in OutDir) and its UTF-8 path; a file
// whose output would fall on a data file of the batch or on an output of an earlier file is marked
// with its conflict. False with error set when the batch cannot start: a folder that cannot be
// read, no data file found, an OutDir that cannot be made, or a summary path that names a data file
// or an output of the batch.
bool PlanBatch(const TBatchOptions& options, std::vector<TBatchRow>& rows, std::string& error);

// The UTF-8 copy's name for a report: NAME.txt gives NAME.utf8.txt.
std::string Utf8ReportPath(const std::string& reportPath);

// Computes every planned file in turn, each through ComputeDataFile with a sink of its own that
// keeps the row's messages and prints them to err as "FILE: message"; with options.Utf8 writes
// the UTF-8 copy of every report written. With options.Progress a line "[k/n] FILE" stands on
// err while a file is computed (erased before a message and at the end). With options.Jobs above
// one the files are computed on that many threads; the reports, the rows and what err gets are
// those of one job.
void RunBatch(const TBatchOptions& options, std::vector<TBatchRow>& rows, std::FILE* err);

// One job a core of the machine.
unsigned DefaultBatchJobs();

// True when every file was computed.
bool AllComputed(const std::vector<TBatchRow>& rows);

// The whole command: plan, run, the summary table on out, the CSV when asked for. Returns the
// exit status: 0 when every file was computed, 1 when any was not (or the CSV could not be
// written), 2 when the batch could not start.
int RunBatchCommand(const TBatchOptions& options, std::FILE* out, std::FILE* err);
