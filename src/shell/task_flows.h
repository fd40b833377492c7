// The two task-run flows: the choice of the data file and of the results file, the call of the
// program's entry, and the results window when the program wrote its report.
#pragma once
#include "common/dialogs/program_screen.h"

// New data for the program: a data file that may exist already (then the student confirms it
// will be replaced).
void RunNewDataFlow(const TProgramScreen& program);
// Old data for the program: a data file that must exist.
void RunOldDataFlow(const TProgramScreen& program);

// The results file of DataFileName: its name part with ".txt" in its directory, or another file
// the student chooses; never the data file itself. False when the student cancelled.
bool NameResultFile();
