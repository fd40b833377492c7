// The force-method program's two entries for the shell's task-run flows, and their registration
// under the program's key. Both take the full data-file and results-file names and return the
// written flag.
#pragma once
#include <string>

#include "common/matrix_input.h"
#include "forces/forces_input.h"

bool ForcesNewDataEntry(const std::string& dataPath, const std::string& resultPath);
bool ForcesOldDataEntry(const std::string& dataPath, const std::string& resultPath);

// The entries over given views and forms (the screen's, or a test's script).
bool RunNewTask(TForcesInputViews& views, TMatrixForms& forms, const std::string& dataPath,
                const std::string& resultPath);
bool RunOldTask(TForcesInputViews& views, TMatrixForms& forms, const std::string& dataPath,
                const std::string& resultPath);

// Registers both entries with the shell's table under kForceKey.
void RegisterForcesEntries();
