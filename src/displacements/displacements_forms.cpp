/*
 * Builds the check that sets each typed element type against the order already entered for the
 * same element, and words the refusal with that order and type so that the student sees both.
 */
#include "displacements/displacements_forms.h"

#include <string>
#include <vector>

#include "common/numtext.h"
#include "displacements/displacements_task.h"

namespace {

// clang-format off
const std::string kTypeOrderText = "Для данного элементва задано недопустимое значение порядка матрицы жесткости, что делает НЕВОЗМОЖНЫМ автоматическое формирование этих матриц. rr=";
// clang-format on

}  // namespace

TEntryCheck DisplacementTypeOrderCheck(const TArrayHandle& orders) {
  return TypeOrderCheck(orders, TypeAllowsOrder, [](int type, int order) {
    return std::vector<std::string>{kTypeOrderText + FormatInt(order, 2) +
                                    "tip=" + FormatInt(type, 2)};
  });
}
