#include "golden.h"

#include "common/message_sink.h"
#include "displacements/displacements_program.h"

namespace displacement_test {

std::filesystem::path GoldenDir() { return test_support::GoldenDir("displacements"); }

const std::vector<test_support::TGoldenReport>& GoldenReports() {
  static const std::vector<test_support::TGoldenReport> reports = {
      {"displacements", "via_so", {}, false},
      {"displacements", "auto_k", {}, false},
      {"displacements", "typed_k", {}, false},
      // A negative own reaction ends the application; the report stays as far as it got.
      {"displacements", "singular", {FlattenMessage(RefusedPivotMessage(2))}, true},
  };
  return reports;
}

}  // namespace displacement_test
