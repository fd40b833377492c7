#include "golden.h"

namespace forces_test {

const std::vector<std::string>& GoldenTasks() {
  static const std::vector<std::string> names = {
      "one_variant",   "seven_variants",        "temperature",  "settlements", "displacements",
      "sections",      "sections_displacement", "manual20",     "manual21",    "auto_combinations",
      "orders_1_to_6", "formed_flexibility",    "refused_pivot"};
  return names;
}

std::filesystem::path GoldenDir() { return std::filesystem::path(STROYMEH_TEST_DATA) / "forces"; }

}  // namespace forces_test
