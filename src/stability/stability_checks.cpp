/*
 * Turns the header texts into the task's counts and refuses element values that the computation
 * would divide by. Both checks stop at the first failure and return nullopt when they pass. A
 * header failure carries the field to focus and a separate reason for the file loader, while a
 * failure before the computation carries the element's number as the message argument.
 */
#include "stability/stability_checks.h"

#include <cstdint>

#include "base/message_options.h"
#include "base/message_text.h"
#include "common/numtext.h"

namespace {

TCheckFailure Refused(TStabilityHeaderField field, const char* message, const char* reason) {
  TCheckFailure failure;
  failure.Field = static_cast<int>(field);
  failure.Text = CentredLine(message);
  failure.FileReason = reason;
  return failure;
}

const char* const kZeroRigidity =
    "\r\x03Жесткость элемента %s равна нулю: решение невозможно.\r\x03Исправьте исходные данные "
    "задачи.";
const char* const kZeroLength =
    "\r\x03Длина элемента %s равна нулю: решение невозможно.\r\x03Исправьте исходные данные "
    "задачи.";

TCheckFailure Unsolvable(const char* message, int element) {
  TCheckFailure failure;
  failure.Text = message;
  failure.Args = {std::to_string(element)};
  return failure;
}

}  // namespace

bool ParseStabilityCount(const std::string& text, int& value) {
  long long parsed = 0;
  // Accepts 1 to 32767, so "0" and "32768" are both refused, and value keeps its old content on
  // refusal.
  if (!ParseInteger(text, parsed, 1, INT16_MAX)) return false;
  value = static_cast<int>(parsed);
  return true;
}

TCheckResult CheckStabilityHeader(TStabilityTask& task) {
  if (!ParseStabilityCount(task.Header.UnknownsText(), task.Unknowns)) {
    return Refused(TStabilityHeaderField::Unknowns,
                   "Степень кинематической неопределимости должна быть больше 0.",
                   "число неизвестных в заголовке не является целым числом больше 0");
  }
  // Unknowns has already been overwritten when this count is refused, so a caller that must keep
  // its task passes a copy.
  if (!ParseStabilityCount(task.Header.ElementsText(), task.Elements)) {
    return Refused(TStabilityHeaderField::Elements,
                   "Количество элементов стержней не должно быть меньше 1",
                   "число элементов в заголовке не является целым числом больше 0");
  }
  return std::nullopt;
}

TCheckResult CheckStabilityComputable(const TStabilityTask& task) {
  for (int j = 1; j <= task.Elements; ++j) {
    // Only an exact zero is refused. With both values zero the rigidity is the one reported.
    if (GetElem(1, j, task.RelativeRigidities) == 0) return Unsolvable(kZeroRigidity, j);
    if (GetElem(1, j, task.ElementLengths) == 0) return Unsolvable(kZeroLength, j);
  }
  return std::nullopt;
}
