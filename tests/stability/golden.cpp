#include "golden.h"

namespace stability_test {

const std::vector<std::string>& GoldenNames() {
  static const std::vector<std::string> names = {"clamped_hinged_bar",
                                                 "hinged_clamped_bar",
                                                 "sliding_clamped_bar",
                                                 "cantilever",
                                                 "hinged_bar_no_solution",
                                                 "no_compressed_element",
                                                 "tension_bracing",
                                                 "nine_unknowns",
                                                 "minimum_search",
                                                 "hidden_form_above_critical",
                                                 "portal_frame",
                                                 "mode_by_unknowns",
                                                 "mode_with_local_buckling"};
  return names;
}

std::filesystem::path GoldenDir() {
  return std::filesystem::path(STROYMEH_TEST_DATA) / "stability";
}

}  // namespace stability_test
