/*
 * Holds the fixed table of calculation programs and finds a program by menu command or by
 * data-file signature. The searches read a replaceable view of the table, which a
 * TShellProgramsScope switches for its lifetime; ComplexPrograms and the registration keep to the
 * fixed table.
 */
#include "shell/shell_programs.h"

#include <algorithm>
#include <iterator>

#include "arch/dialogs/arch_entries.h"
#include "displacements/dialogs/displacements_entries.h"
#include "forces/dialogs/forces_entries.h"
#include "stability/dialogs/stability_entries.h"

namespace {

// The program table: a new program is one more descriptor here.
constexpr const TProgramScreen* kPrograms[] = {
    &kArchScreen,
    &kForcesScreen,
    &kDisplacementScreen,
    &kStabilityScreen,
};

// Returned by reference so that the scope can assign to it; the static is set to the full table on
// first use.
std::span<const TProgramScreen* const>& InUse() {
  static std::span<const TProgramScreen* const> programs = kPrograms;
  return programs;
}

}  // namespace

std::span<const TProgramScreen* const> ComplexPrograms() { return kPrograms; }

void RegisterComplexPrograms() {
  for (const TProgramScreen* p : kPrograms) RegisterProgram(*p->Program);
}

std::span<const TProgramScreen* const> ShellPrograms() { return InUse(); }

TShellProgramsScope::TShellProgramsScope(std::span<const TProgramScreen* const> programs)
    : previous_(InUse()) {
  // The old view is already saved in previous_. A span owns nothing, so the array given must
  // outlive the scope, and nested scopes must end in reverse order.
  InUse() = programs;
}

TShellProgramsScope::~TShellProgramsScope() { InUse() = previous_; }

const TProgramScreen* FindShellProgram(uint16_t command) {
  const auto programs = ShellPrograms();
  // The first match wins, so a command number shared by two programs would reach only the earlier
  // one.
  const auto p = std::find_if(programs.begin(), programs.end(), [&](const TProgramScreen* row) {
    return command == row->Menu.NewCommand || command == row->Menu.OldCommand ||
           command == row->Menu.InstrCommand;
  });
  return p == programs.end() ? nullptr : *p;
}

const TProgramScreen* FindShellProgramOf(const std::string& signature) {
  for (const TProgramScreen* p : ShellPrograms())
    if (p->Program->Signature == signature) return p;
  return nullptr;
}
