/*
 * Holds the one table of golden force-method tasks, giving for each its folder, name, expected
 * messages and whether it ends the application. GoldenTasks takes its names from the same table,
 * so the two lists cannot drift apart.
 */
#include "golden.h"

namespace forces_test {

const std::vector<test_support::TGoldenReport>& GoldenReports() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // and test registration can use it early.
  static const std::vector<test_support::TGoldenReport> reports = [] {
    std::vector<test_support::TGoldenReport> out;
    // These tasks expect no messages and a normal end. A name added here needs both its .dat and
    // its .txt file.
    for (const char* name : {"one_variant", "seven_variants", "temperature", "settlements",
                             "displacements", "sections", "sections_displacement", "manual20",
                             "auto_combinations", "orders_1_to_6", "formed_flexibility"})
      out.push_back({"forces", name, {}, false});
    // More than 20 combinations: what is not printed is explained.
    out.push_back({"forces",
                   "manual21",
                   {"ЧИСЛО СОЧЕТАНИЙ ВОЗДЕЙСТВИЙ В ВАШЕЙ ЗАДАЧЕ СЛИШКОМ ВЕЛИКО (БОЛЕЕ 20) ПОЭТОМУ "
                    "МАТРИЦА УСИЛИЙ ПО СОЧЕТАНИЯМ НЕ ПЕЧАТАЕТСЯ.",
                    "ЕСЛИ ЧИСЛО СОЧЕТАНИЙ БОЛЬШЕ 20, КАК В ВАШЕЙ ЗАДАЧЕ, ПЕРЕМЕЩЕНИЯ ПО "
                    "СОЧЕТАНИЯМ НЕ ВЫЧИСЛЯЮТСЯ."},
                   false});
    // A non-positive pivot of the canonical equations ends the application after the echo.
    out.push_back({"forces",
                   "refused_pivot",
                   {"РЕШЕНИЕ ЗАДАЧИ НЕВОЗМОЖНО ИЗ-ЗА НЕПОЛОЖИТЕЛЬНОСТИ КОЭФФИЦИЕНТА D( 2, 2)"},
                   true});
    return out;
  }();
  return reports;
}

std::vector<std::string> GoldenTasks() {
  std::vector<std::string> names;
  for (const test_support::TGoldenReport& g : GoldenReports()) names.push_back(g.Name);
  return names;
}

std::filesystem::path GoldenDir() { return test_support::GoldenDir("forces"); }

}  // namespace forces_test
