/*
 * Builds the texts and the type check that the shared matrix forms call back while the student
 * types. The hint makers copy the orders and types out of the task when they are called, so a hint
 * keeps showing the values of that moment and has to be made anew after either is changed.
 */
#include "displacements/displacements_forms.h"

#include <string>
#include <utility>
#include <vector>

#include "common/numtext.h"
#include "displacements/displacements_task.h"

namespace {

// clang-format off
const std::string kTypeOrderText = "Для данного элементва задано недопустимое значение порядка матрицы жесткости, что делает НЕВОЗМОЖНЫМ автоматическое формирование этих матриц. rr=";
// clang-format on

std::string Num(int n) { return std::to_string(n); }

// The element and, where the elements are typical, its type: "элемент 3 (тип 2)".
std::function<std::string(int)> ElementName(const TDisplacementTask& task) {
  std::vector<int> types;
  if (task.HasTypes()) {
    for (int j = 1; j <= task.M; ++j) types.push_back(GetIntElem(j, 1, task.Arrays.Types));
  }
  return [types = std::move(types)](int j) {
    std::string name = "элемент " + Num(j);
    // Without types the vector is empty and the bare element name is returned.
    if (j >= 1 && j <= static_cast<int>(types.size()))
      name += " (тип " + Num(types[size_t(j) - 1]) + ")";
    return name;
  };
}

}  // namespace

TEntryCheck DisplacementTypeOrderCheck(const TArrayHandle& orders) {
  return TypeOrderCheck(orders, TypeAllowsOrder, [](int type, int order) {
    return std::vector<std::string>{kTypeOrderText + FormatInt(order, 2) +
                                    "tip=" + FormatInt(type, 2)};
  });
}

// Each order is the number of rows its element takes. With orders 2 and 3, row 4 of the matrix
// belongs to element 2 and reads as component 2 of 3.
TLineHint EndSectionRows(const TDisplacementTask& task, const std::string& word) {
  std::vector<int> orders;
  for (int j = 1; j <= task.M; ++j) orders.push_back(task.Order(j));
  return BlockRowsHint(std::move(orders), [element = ElementName(task), word](int j, int s, int n) {
    return element(j) + ", " + word + " " + Num(s) + " из " + Num(n);
  });
}

TLineHint LoadedNodeRows() {
  return [](int row) { return "компонент " + Num(row) + " загруженных узлов"; };
}

// The hint holds its own element names and does not refer to the task afterwards.
std::function<std::string(int, int, int)> StiffnessHint(const TDisplacementTask& task) {
  return [element = ElementName(task)](int j, int row, int column) {
    return element(j) + ": усилие " + Num(row) + " от перемещения " + Num(column);
  };
}
