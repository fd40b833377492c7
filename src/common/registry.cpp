/*
 * Keeps one process-wide list of programs, unique by signature and searched linearly.
 */
#include "common/registry.h"

namespace {

std::vector<TProgramEntry>& Programs() {
  // Built on first use, so registration may run during static initialization.
  static std::vector<TProgramEntry> programs;
  return programs;
}

}  // namespace

void RegisterProgram(TProgramEntry entry) {
  for (TProgramEntry& known : Programs()) {
    if (known.Signature == entry.Signature) {
      known = std::move(entry);
      return;
    }
  }
  Programs().push_back(std::move(entry));
}

const TProgramEntry* FindProgram(const std::string& signature) {
  for (const TProgramEntry& known : Programs()) {
    // The pointer is into the vector: a later registration may invalidate it.
    if (known.Signature == signature) return &known;
  }
  return nullptr;
}

const std::vector<TProgramEntry>& RegisteredPrograms() { return Programs(); }
