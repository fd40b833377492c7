// A calculation program as the shell shows it: its headless descriptor, its two task-run entries,
// the diagrams of its last report, and its submenu on the menu bar. Each program's dialogs half
// defines one; the shell lists them in its program table and knows nothing else of a program.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "common/diagram.h"
#include "common/registry.h"
#include "framework/keys.h"

// A task-run entry: takes the full data-file and results-file names and returns the written flag.
// archCollectionsExist is the shell's flag; only the arch program uses it.
using TTaskEntry = std::function<bool(const std::string& dataPath, const std::string& resultPath,
                                      bool& archCollectionsExist)>;

// The task-run entry of a program that has no use for the arch's flag.
template <bool (*Entry)(const std::string& dataPath, const std::string& resultPath)>
bool WithoutArchFlag(const std::string& dataPath, const std::string& resultPath, bool&) {
  return Entry(dataPath, resultPath);
}

// The program's submenu, its commands and their keys.
struct TProgramMenu {
  const char* Name;
  uint16_t Help;
  // A task with new data: the command, the item's help, and its key (shown beside the item).
  uint16_t NewCommand;
  uint16_t NewHelp;
  const char* NewKeyName = "";
  uint16_t NewKey = kbNoKey;
  // A task with old data.
  uint16_t OldCommand;
  uint16_t OldHelp;
  // The program's instruction text: the command, the number of the text (see
  // InstructionFileName) and its key.
  uint16_t InstrCommand;
  int Instruction;
  const char* InstrKeyName = "";
  uint16_t InstrKey = kbNoKey;
  // Its new-data key on the status line (e.g. "~F4~ZEBR"); nullptr for none.
  const char* StatusKey = nullptr;
};

struct TProgramScreen {
  const TProgramDescriptor* Program;
  TTaskEntry NewDataEntry;
  TTaskEntry OldDataEntry;
  // The diagrams of the report the last entry wrote (empty for none); empty for a program that
  // draws none. Its menu offers the diagrams of a data file when the program computes them.
  std::function<TDiagramSet()> LastDiagrams = {};
  TProgramMenu Menu;
};
