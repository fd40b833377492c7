// The calculation programs as the shell knows them: for each, the key its entries are found by,
// its commands and the items of its menu. The menu bar, the dispatch of the commands and the
// greying of a program without entries all read this one table.
#pragma once
#include <cstdint>
#include <span>

struct TShellProgram {
  const char* Key;
  // Its submenu on the menu bar.
  const char* MenuName;
  uint16_t MenuHelp;
  // A task with new data: the command, its key (shown beside the item) and the item's help.
  uint16_t NewCommand;
  const char* NewKeyName;
  uint16_t NewKey;
  uint16_t NewHelp;
  // A task with old data.
  uint16_t OldCommand;
  uint16_t OldHelp;
  // The program's instruction text: the command, its key and the number of the text (see
  // InstructionFileName).
  uint16_t InstrCommand;
  const char* InstrKeyName;
  uint16_t InstrKey;
  int Instruction;
  // Whether its menu offers the diagrams of a data file.
  bool Diagrams = false;
};

// In the order of the menu bar.
std::span<const TShellProgram> ShellPrograms();

// The program whose new-data, old-data or instruction command this is; nullptr for any other.
const TShellProgram* FindShellProgram(uint16_t command);
