/*
 * Supplies the stability tests with the list of golden tasks and, for each, the messages its
 * computation must give. Both lists are static locals, built on the first call and returned by
 * reference, so callers may keep the reference and need not care about initialization order
 * between source files. They hold the same names in the same order, and a new task has to be
 * entered in both.
 */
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

std::filesystem::path GoldenDir() { return test_support::GoldenDir("stability"); }

// The capital Н in these messages is typed as a Latin H, and an edit should keep it so: the
// Cyrillic letter looks the same but is a different character.
const std::vector<test_support::TGoldenReport>& GoldenReports() {
  // The progress notes as the computation goes: the root found, the mode found, the hidden
  // forms examined.
  const std::string root =
      "ИHФОРМАЦИЯ О ХОДЕ РЕШЕHИЯ ЗАДАЧИ: ВЫЧИСЛЕH КОРЕHЬ УРАВHЕHИЯ УСТОЙЧИВОСТИ";
  // Each later note repeats the text before it and adds a phrase, so the hidden-forms note
  // contains the words about the mode even for tasks that list no separate mode note.
  const std::string vector = root + " ОПРЕДЕЛЕH СОБСТВЕHHЫЙ ВЕКТОР ПЕРЕМЕЩЕHИЙ";
  const std::string hidden = vector + " ИССЛЕДОВАHЫ СКРЫТЫЕ ФОРМЫ ПОТЕРИ УСТ-ТИ";
  const std::vector<std::string> rootVectorHidden = {root, vector, hidden};
  const std::vector<std::string> rootHidden = {root, hidden};
  // An empty list, as for hinged_bar_no_solution, means that no messages are expected. The strings
  // are copied in on the first call, so the locals above may go out of scope.
  static const std::vector<test_support::TGoldenReport> reports = {
      {"stability", "clamped_hinged_bar", rootHidden},
      {"stability", "hinged_clamped_bar", rootHidden},
      {"stability", "sliding_clamped_bar", rootHidden},
      {"stability", "cantilever", rootVectorHidden},
      {"stability", "hinged_bar_no_solution", {}},
      {"stability",
       "no_compressed_element",
       {"СОГЛАСHО ВВЕДЕHHЫМ ДАHHЫМ, В СИСТЕМЕ HЕТ СЖАТЫХ ЭЛЕМЕHТОВ. РАСЧЕТ HА УСТОЙЧИВОСТЬ HЕ "
        "ИМЕЕТ СМЫСЛА."}},
      {"stability", "tension_bracing", rootVectorHidden},
      {"stability", "nine_unknowns", rootVectorHidden},
      {"stability", "minimum_search", {vector, hidden}},
      {"stability", "hidden_form_above_critical", rootHidden},
      {"stability", "portal_frame", rootVectorHidden},
      {"stability", "mode_by_unknowns", rootHidden},
      {"stability", "mode_with_local_buckling", rootHidden},
  };
  return reports;
}

}  // namespace stability_test
