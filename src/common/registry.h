// The calculation programs by the signature of their data files, for `compute`.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "common/diagram.h"
#include "common/key_results.h"

struct TProgramEntry {
  std::string Signature;  // "ZEBA", "KVIN", "GVOT", "BRUS"
  std::string Title;      // shown by --help, e.g. "метод сил"
  // Loads the data file (only reads it), computes and writes the report, as an old-data run
  // without correction does, but with no backup and no save. Messages go through the sink.
  // Returns the written flag. May throw TApplicationEnd (the report then stays as far as it got).
  // results gets the student once the file is loaded, and the key results of the solution that
  // wrote the report once it is written.
  std::function<bool(const std::string& dataPath, const std::string& reportPath,
                     TKeyResults& results)>
      Compute;
  // The same run, and the diagrams of the solution that wrote the report (empty when none was
  // written). Empty for a program that draws no diagrams.
  std::function<bool(const std::string& dataPath, const std::string& reportPath,
                     TKeyResults& results, TDiagramSet& diagrams)>
      ComputeWithDiagrams = {};
};

void RegisterProgram(TProgramEntry entry);
// nullptr when no program has that signature.
const TProgramEntry* FindProgram(const std::string& signature);
const std::vector<TProgramEntry>& RegisteredPrograms();
