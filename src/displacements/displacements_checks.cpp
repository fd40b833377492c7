/*
 * Turns the count texts of the header into integers in the task, one rule after another, and stops
 * at the first that fails. A failure names the header field, so the dialog can put the focus
 * there, and carries one text for the screen and another for a refused data file. The choice of
 * [K] is tested last, once the five counts have passed.
 */
#include "displacements/displacements_checks.h"

#include <string>

#include "base/message_options.h"
#include "base/message_text.h"
#include "common/numtext.h"

namespace {

const char* const kAtypicalAutoStiffnessMessage =
    "\r\x03При наличии нетиповых элементов автоматическое формирование матрицы [K] "
    "невозможно.\r\x03Выберите ввод матрицы [K] \"вручную\".";
const char* const kBadCounts = "числа nk, V, m, ma, mu в заголовке задачи записаны неверно";

// The field is stored as a plain int because the failure type is shared; the header input casts it
// back to THeaderField.
TCheckFailure Refused(THeaderField field, std::string text, const char* reason) {
  TCheckFailure failure;
  failure.Field = static_cast<int>(field);
  failure.Text = std::move(text);
  failure.FileReason = reason;
  return failure;
}

}  // namespace

bool AtypicalWithAutoStiffness(const TDisplacementTask& task) {
  return task.AutoStiffness() && !task.AllTypical();
}

TCheckResult CheckDisplacementHeader(TDisplacementTask& task) {
  struct TRule {
    std::string Text;
    int* Count;
    long long Min, Max;
    const char* Message;
    THeaderField Field;
  };
  // The order of the rows decides which mistake is reported first. Mu alone may be 0; V stops at
  // kMaxVariants and the other counts at INT16_MAX.
  const TRule rules[] = {
      {task.Header.NkText(), &task.Nk, 1, INT16_MAX,
       "Степень кинематической неопределимости должна быть больше 0.", THeaderField::Nk},
      {task.Header.VText(), &task.V, 1, kMaxVariants,
       "Число вариантов заданных воздействий не должно быть меньше 1  и больше 5 !",
       THeaderField::V},
      {task.Header.MText(), &task.M, 1, INT16_MAX,
       "Число элементов основной системы метода перемещений  должно быть больше 0. ",
       THeaderField::M},
      {task.Header.MaText(), &task.Ma, 1, INT16_MAX,
       "Число строк матрицы смещений концевых сечений элементов не должен быть меньше 1 ",
       THeaderField::Ma},
      {task.Header.MuText(), &task.Mu, 0, INT16_MAX,
       "Количество учитываемых компонентов смещений загруженных узлов не должен быть меньше 0 ",
       THeaderField::Mu},
  };
  for (const TRule& rule : rules) {
    long long value = 0;
    // A count is stored only after its own test, so a refusal leaves the later ones as they were.
    // With nk "4" and V "6", Nk becomes 4, then 6 > 5 refuses V and M is not touched.
    if (!ParseInteger(rule.Text, value) || value < rule.Min || value > rule.Max)
      return Refused(rule.Field, CentredLine(rule.Message), kBadCounts);
    *rule.Count = static_cast<int>(value);
  }
  if (AtypicalWithAutoStiffness(task)) {
    return Refused(THeaderField::StiffnessInput, kAtypicalAutoStiffnessMessage,
                   "при нетиповых элементах матрица [K] не может быть сформирована автоматически");
  }
  return std::nullopt;
}
