#include "common/matrix_checks.h"

#include <string>
#include <utility>

#include "common/message_sink.h"
#include "common/numtext.h"

namespace {

// clang-format off
const std::string kTypeOrderText = "Для данного элементва задано недопустимое значение порядка матрицы жесткости, что делает НЕВОЗМОЖНЫМ автоматическое формирование этих матриц. rr=";
// clang-format on

}  // namespace

std::string CentredLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += kNewLine;
    text += kCentre;
    text += line;
  }
  return text;
}

TEntryCheck RangeCheck(double low, double high, std::vector<std::string> message, uint8_t exits) {
  TEntryCheck check;
  check.Exits = exits;
  check.Refused = [low, high, text = CentredLines(message)](const std::vector<TEntryValue>& page) {
    for (size_t i = 0; i < page.size(); ++i) {
      if (page[i].Value < low || page[i].Value > high) {
        ShowMessage(text, mfError | mfOKButton);
        return static_cast<int>(i);
      }
    }
    return -1;
  };
  return check;
}

TEntryCheck PositiveCheck(std::vector<std::string> message, uint8_t exits) {
  TEntryCheck check;
  check.Exits = exits;
  check.Refused = [text = CentredLines(message)](const std::vector<TEntryValue>& page) {
    for (size_t i = 0; i < page.size(); ++i) {
      if (page[i].Value <= 0.0) {
        ShowMessage(text, mfError | mfOKButton);
        return static_cast<int>(i);
      }
    }
    return -1;
  };
  return check;
}

TEntryCheck TypeOrderCheck(const TArrayHandle& orders,
                           std::function<bool(int type, int order)> allows) {
  TEntryCheck check;
  check.Exits = kOnEveryExit;
  check.KeepsEarlier = true;
  check.Refused = [&orders, allows](const std::vector<TEntryValue>& page) {
    for (size_t i = 0; i < page.size(); ++i) {
      const int type = static_cast<int>(page[i].Value);
      const int order = GetIntElem(1, page[i].Element, orders);
      if (!allows(type, order)) {
        ShowMessage(
            CentredLines({kTypeOrderText + FormatInt(order, 2) + "tip=" + FormatInt(type, 2)}),
            mfError | mfOKButton);
        return static_cast<int>(i);
      }
    }
    return -1;
  };
  return check;
}

TEntryCheck RigidityCheck() {
  TEntryCheck check;
  check.Exits = kOnForward;
  check.Refused = [](const std::vector<TEntryValue>& page) {
    const std::string lastElement = page.empty() ? "" : std::to_string(page.back().Element);
    for (size_t i = 0; i < page.size(); ++i) {
      if (page[i].Value < 0.0) {
        const uint16_t answer = ShowMessage(
            CentredLines({"Введены неположительные жесткости " + lastElement + "элементов ",
                          "Это действительно требуется по условиям Вашей задачи?"}),
            mfError | mfYesButton | mfNoButton);
        if (answer == cmNo) return static_cast<int>(i);
      } else if (page[i].Value == 0.0) {
        ShowMessage(CentredLines({"Введенa жесткость равная нулю. Решение будет невозможно!"}),
                    mfError | mfOKButton);
        return static_cast<int>(i);
      }
    }
    return -1;
  };
  return check;
}

TEntryCheck ForceOrderCheck() {
  return RangeCheck(1, 6, {"Задан недопустимый порядок матрицы"}, kOnNext | kOnSave);
}
