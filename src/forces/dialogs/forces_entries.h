// The force-method program on the screen: its two entries for the shell's task-run flows, its
// commands and its descriptor. Both entries take the full data-file and results-file names and
// return the written flag.
#pragma once
#include <cstdint>
#include <string>

#include "common/dialogs/program_screen.h"
#include "common/matrix_input.h"
#include "forces/forces_input.h"

inline constexpr uint16_t cmForceNew = 1004;
inline constexpr uint16_t cmForceOld = 1005;
inline constexpr uint16_t cmForceInstr = 1029;

bool ForcesNewDataEntry(const std::string& dataPath, const std::string& resultPath);
bool ForcesOldDataEntry(const std::string& dataPath, const std::string& resultPath);

// The entries over given views and forms (the screen's, or a test's script).
bool RunNewTask(TForcesInputViews& views, TMatrixForms& forms, const std::string& dataPath,
                const std::string& resultPath);
bool RunOldTask(TForcesInputViews& views, TMatrixForms& forms, const std::string& dataPath,
                const std::string& resultPath);

extern const TProgramScreen kForcesScreen;
