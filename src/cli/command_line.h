// The command line of the program besides the interactive run: --help, --version and `compute`
// with its one-file and batch forms. Every message goes to standard output or standard error.
#pragma once
#include <string>
#include <vector>

#include "cli/batch.h"

// What the arguments of `compute` ask for.
struct TComputeRequest {
  // Not empty: the arguments are refused, for this reason (a usage error).
  std::string UsageError;
  bool Batch = false;
  // The one-file form.
  std::string DataPath;
  std::string ReportPath;
  std::string SvgPath;  // empty: no diagrams
  // The notes of the one-file form that need no answer (the stability program's progress of
  // the solution) are printed too; without it only errors and questions are.
  bool Verbose = false;
  // `compute --help`: the help of compute, nothing else.
  bool Help = false;
  // The batch: its data files and folders in Inputs. Progress is left to the caller.
  TBatchOptions Options;
};

// The arguments after "compute". The choice of the form looks at the files named: a folder, or
// a second name that is another data file of a registered program, makes a batch.
TComputeRequest ParseComputeArguments(const std::vector<std::string>& args);

// The arguments after the program's name (at least one). Returns the exit status: for `compute`
// 0 when the report was written (a batch: every report), 1 when not, 2 for a usage error.
int RunCommandLine(const std::vector<std::string>& args, const char* version);
