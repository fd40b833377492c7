/*
 * Supplies two pieces to the matrix entry forms: a check over a page of typed rigidities, and a
 * hint naming the element and component behind a row of [A]. Both are handed over as lambdas that
 * run when a form calls them. The hint holds its own copy of the element types, so it does not
 * follow later changes in the task.
 */
#include "stability/stability_forms.h"

#include <string>
#include <utility>
#include <vector>

#include "base/message_options.h"
#include "base/message_text.h"
#include "common/message_sink.h"
#include "stability/stability_task.h"

namespace {

// The components of an element of each type, in the order of its rows in [A].
std::vector<std::string> Components(int type) {
  switch (type) {
    case 1:
      return {"поворот конца 1", "смещение концов", "поворот конца 2"};
    case 2:
      return {"поворот конца 1", "смещение концов"};
    case 3:
      return {"поворот конца 1"};
    case 4:
      return {"смещение концов"};
    case 5:
      return {"перемещение связи"};
    default:
      return {};
  }
}

std::string Num(int n) { return std::to_string(n); }

}  // namespace

TEntryCheck RigidityCheck() {
  TEntryCheck check;
  check.Exits = kOnForward;
  // Gives the index on the page of the first refused value, or -1 when the whole page is accepted.
  check.Refused = [](const std::vector<TEntryValue>& page) {
    const std::string lastElement = page.empty() ? "" : std::to_string(page.back().Element);
    for (size_t i = 0; i < page.size(); ++i) {
      if (page[i].Value < 0.0) {
        const uint16_t answer = ShowMessage(
            CentredLines({"Введены неположительные жесткости " + lastElement + "элементов ",
                          "Это действительно требуется по условиям Вашей задачи?"}),
            mfError | mfYesButton | mfNoButton);
        // Any answer but No lets the scan go on, so two negative values bring two questions, and a
        // zero after them is still refused.
        if (answer == cmNo) return static_cast<int>(i);
      } else if (page[i].Value == 0.0) {
        ShowMessage(CentredLines({"Введенa жесткость равная нулю. Решение будет невозможно!"}),
                    kErrorOptions);
        return static_cast<int>(i);
      }
    }
    return -1;
  };
  return check;
}

TLineHint EndDisplacementRowHint(std::vector<int> types) {
  std::vector<int> rows;
  for (int type : types) rows.push_back(EndDisplacementRows(type));
  return BlockRowsHint(std::move(rows), [types = std::move(types)](int j, int s, int n) {
    const int type = types[size_t(j) - 1];
    std::string hint =
        "элемент " + Num(j) + " (тип " + Num(type) + "), строка " + Num(s) + " из " + Num(n);
    const std::vector<std::string> components = Components(type);
    // s counts from 1. A type outside 1 to 5 has no component names, so its hint ends after the
    // row count.
    if (s <= static_cast<int>(components.size())) hint += ": " + components[size_t(s) - 1];
    return hint;
  });
}
