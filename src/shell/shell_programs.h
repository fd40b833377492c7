// The calculation programs as the shell knows them: one descriptor each, listed in the program
// table. The menu bar, the status line, the dispatch of the commands, the task-run flows and the
// diagrams of a data file all read this one table.
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "common/dialogs/program_screen.h"

// The programs of the complex, in the order of the menu bar.
std::span<const TProgramScreen* const> ComplexPrograms();
// Registers their headless halves with the registry of programs, for `compute`.
void RegisterComplexPrograms();

// The table the shell reads: ComplexPrograms(), or the programs of a TShellProgramsScope while
// it lives.
std::span<const TProgramScreen* const> ShellPrograms();

// Puts other programs in the place of the complex's (the shell's tests run fakes so); the
// application reads the table when it is made, so make it after the scope.
class TShellProgramsScope {
 public:
  explicit TShellProgramsScope(std::span<const TProgramScreen* const> programs);
  ~TShellProgramsScope();
  TShellProgramsScope(const TShellProgramsScope&) = delete;
  TShellProgramsScope& operator=(const TShellProgramsScope&) = delete;

 private:
  std::span<const TProgramScreen* const> previous_;
};

// The program whose new-data, old-data or instruction command this is; nullptr for any other.
const TProgramScreen* FindShellProgram(uint16_t command);
// The program of the data files with that signature; nullptr for none.
const TProgramScreen* FindShellProgramOf(const std::string& signature);
