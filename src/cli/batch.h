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
  bool Progress = false;            // a progress line on standard error (a terminal)
};

struct TBatchRow {
  std::string DataPath;  // as given, or the folder joined with the file's name
  std::string ReportPath;
  std::string Utf8Path;  // empty without --utf8
  std::string Program;   // the program's title; empty when the signature names none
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
// err while a file is computed (erased before a message and at the end).
void RunBatch(const TBatchOptions& options, std::vector<TBatchRow>& rows, std::FILE* err);

// True when every file was computed.
bool AllComputed(const std::vector<TBatchRow>& rows);

// The whole command: plan, run, the summary table on out, the CSV when asked for. Returns the
// exit status: 0 when every file was computed, 1 when any was not (or the CSV could not be
// written), 2 when the batch could not start.
int RunBatchCommand(const TBatchOptions& options, std::FILE* out, std::FILE* err);
