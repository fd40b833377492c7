// The calculation programs as the headless side knows them: one descriptor each, found by the
// signature of the program's data files. `compute`, the batch and --help read them here.
#pragma once
#include <span>
#include <string>

#include "common/diagram.h"
#include "common/key_results.h"

struct TProgramDescriptor {
  const char* Signature;  // of its data files: "ZEBA", "KVIN", "GVOT", "BRUS"
  const char* Key;        // of its task-run flows, five characters: "ZEBR ", "Kvint", ...
  const char* Title;      // shown by --help and the batch summary, e.g. "метод сил"
  const char* Name;       // a Latin word for file names: "arch", "forces", "displacements", ...
  // Loads the data file (only reads it), computes and writes the report, as an old-data run
  // without correction does, but with no backup and no save. Messages go through the sink.
  // Returns the written flag. May throw TApplicationEnd (an array position outside its array;
  // the report then stays as far as it got).
  // results gets the student once the file is loaded, and the key results of the solution that
  // wrote the report once it is written.
  bool (*Compute)(const std::string& dataPath, const std::string& reportPath, TKeyResults& results);
  // The same run, and the diagrams of the solution that wrote the report (empty when none was
  // written). nullptr for a program that draws no diagrams.
  bool (*ComputeWithDiagrams)(const std::string& dataPath, const std::string& reportPath,
                              TKeyResults& results, TDiagramSet& diagrams) = nullptr;
};

// Adds the program, or puts it in the place of the one with the same signature. The registry
// holds the descriptor by its address.
void RegisterProgram(const TProgramDescriptor& program);
// nullptr when no program has that signature.
const TProgramDescriptor* FindProgram(const std::string& signature);
// In the order of registration.
std::span<const TProgramDescriptor* const> RegisteredPrograms();
