/*
 * Keeps one constant table of the calculation programs and finds a row by any of its three
 * commands. The table lives for the whole run, so the span and the row pointers handed out stay
 * valid and can be kept.
 */
#include "shell/shell_programs.h"

#include <algorithm>

#include "common/dialogs/program_entries.h"
#include "framework/keys.h"
#include "shell/shell_commands.h"

namespace {

// Each command may stand in one row only, since the search stops at the first match. A command
// without a key has both an empty key name and kbNoKey. A row that leaves out Diagrams gets false.
constexpr TShellProgram kPrograms[] = {
    {.Key = kArchKey,
     .MenuName = "~2~ Арка",
     .MenuHelp = 1055,
     .NewCommand = cmArchNew,
     .NewKeyName = "F4",
     .NewKey = kbF4,
     .NewHelp = 1057,
     .OldCommand = cmArchOld,
     .OldHelp = 1056,
     .InstrCommand = cmArchInstr,
     .InstrKeyName = "F8",
     .InstrKey = kbF8,
     .Instruction = 1,
     .Diagrams = true},
    {.Key = kForceKey,
     .MenuName = "~3~ Метод сил",
     .MenuHelp = 1064,
     .NewCommand = cmForceNew,
     .NewKeyName = "F3",
     .NewKey = kbF3,
     .NewHelp = 1057,
     .OldCommand = cmForceOld,
     .OldHelp = 1056,
     .InstrCommand = cmForceInstr,
     .InstrKeyName = "F9",
     .InstrKey = kbF9,
     .Instruction = 3},
    {.Key = kDisplacementKey,
     .MenuName = "~4~ Метод перемещений",
     .MenuHelp = 1065,
     .NewCommand = cmDisplNew,
     .NewKeyName = "",
     .NewKey = kbNoKey,
     .NewHelp = 1066,
     .OldCommand = cmDisplOld,
     .OldHelp = 1067,
     .InstrCommand = cmDisplInstr,
     .InstrKeyName = "",
     .InstrKey = kbNoKey,
     .Instruction = 5},
    {.Key = kStabilityKey,
     .MenuName = "~5~ Устойчивость",
     .MenuHelp = 1065,
     .NewCommand = cmStabilityNew,
     .NewKeyName = "",
     .NewKey = kbNoKey,
     .NewHelp = 1057,
     .OldCommand = cmStabilityOld,
     .OldHelp = 1056,
     .InstrCommand = cmStabilityInstr,
     .InstrKeyName = "",
     .InstrKey = kbNoKey,
     .Instruction = 4,
     .Diagrams = true},
};

}  // namespace

std::span<const TShellProgram> ShellPrograms() { return kPrograms; }

const TShellProgram* FindShellProgram(uint16_t command) {
  const auto p =
      std::find_if(std::begin(kPrograms), std::end(kPrograms), [&](const TShellProgram& row) {
        // For example, cmDisplOld matches the third row through OldCommand, while cmAbout matches
        // no row and gives nullptr, so callers must test the result.
        return command == row.NewCommand || command == row.OldCommand ||
               command == row.InstrCommand;
      });
  return p == std::end(kPrograms) ? nullptr : p;
}
