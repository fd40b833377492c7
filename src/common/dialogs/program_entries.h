// The entries of the calculation programs, by program key, for the shell's task-run flows.
// Each program's dialogs half registers its two entries; the shell finds them by the key and
// knows nothing else of the program. A key with no entries leaves its commands disabled.
#pragma once
#include <functional>
#include <string>

#include "common/diagram.h"

// Program keys: exactly five characters.
inline constexpr const char* kArchKey = "ZEBR ";
inline constexpr const char* kForceKey = "Kvint";
inline constexpr const char* kDisplacementKey = "Gavot";
inline constexpr const char* kStabilityKey = "Brusk";

struct TProgramEntries {
  // Both entries take the full data-file and results-file names and return the written flag.
  // archCollectionsExist is the shell's flag; only the arch program uses it.
  std::function<bool(const std::string& dataPath, const std::string& resultPath,
                     bool& archCollectionsExist)>
      NewData;
  std::function<bool(const std::string& dataPath, const std::string& resultPath,
                     bool& archCollectionsExist)>
      OldData;
  // The diagrams of the report the last entry wrote (empty for none); empty for a program that
  // draws none.
  std::function<TDiagramSet()> LastDiagrams = {};
};

void RegisterProgramEntries(const std::string& key, TProgramEntries entries);
// nullptr when the key has no entries registered.
const TProgramEntries* FindProgramEntries(const std::string& key);
