/*
 * Keeps one process-wide list of program descriptors, searched from the front by signature.
 */
#include "common/registry.h"

#include <vector>

namespace {

// The list is created on first use, so registering during static initialisation works in whatever
// order the files are initialised.
std::vector<const TProgramDescriptor*>& Programs() {
  static std::vector<const TProgramDescriptor*> programs;
  return programs;
}

}  // namespace

void RegisterProgram(const TProgramDescriptor& program) {
  for (const TProgramDescriptor*& known : Programs()) {
    if (std::string(known->Signature) == program.Signature) {
      known = &program;
      return;
    }
  }
  Programs().push_back(&program);
}

const TProgramDescriptor* FindProgram(const std::string& signature) {
  for (const TProgramDescriptor* known : Programs()) {
    if (known->Signature == signature) return known;
  }
  return nullptr;
}

std::span<const TProgramDescriptor* const> RegisteredPrograms() { return Programs(); }
