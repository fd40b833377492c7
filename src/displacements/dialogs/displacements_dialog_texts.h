// The captions of the displacement-method program's header and combination-count dialogs,
// character for character as the program shows them: the hot letter of the first way of
// computing the forces is the Cyrillic С, of the second the Latin C; the two ways of forming
// [K] have empty hot marks and the first begins with a Latin A.
#pragma once
#include "common/dialogs/dialog_texts.h"

namespace displacement_texts {

// clang-format off
inline constexpr const char* kHeaderTitle = dialog_texts::kInputTitle;
using dialog_texts::kGroupLabel;
inline constexpr const char* kSurnameLabel = "Фамилия:";
inline constexpr const char* kNkLabel = "СТЕПЕНЬ КИНЕМАТИЧЕСКОЙ НЕОПРЕДЕЛИМОСТИ (число неизвестных Z)  nk";
inline constexpr const char* kVLabel = "ЧИСЛО ВАРИАНТОВ ЗАДАННЫХ ВОЗДЕЙСТВИЙ (столбцов матрицы [SF])  V";
inline constexpr const char* kMLabel = "ЧИСЛО ЭЛЕМЕНТОВ ОСНОВНОЙ СИСТЕМЫ МЕТОДА ПЕРЕМЕЩЕНИЙ (ОСМП)    m";
inline constexpr const char* kMaLabel = "ЧИСЛО СТРОК МАТРИЦЫ [a] СМЕЩЕНИЙ КОНЦЕВЫХ СЕЧЕНИЙ ЭЛЕМЕНТОВ   ma";
inline constexpr const char* kMuLabel = "КОЛИЧЕСТВО УЧИТЫВАЕМЫХ КОМПОНЕНТОВ СМЕЩЕНИЙ ЗАГРУЖЕННЫХ УЗЛОВ mu";
inline constexpr const char* kForcesCaption = "ВАРИАНТ ВЫЧИСЛЕНИЯ  ИСКОМЫХ УСИЛИЙ  ";
inline constexpr const char* kForcesViaKItem = "~С~ использованием матрицы жесткости [K]";
inline constexpr const char* kForcesViaSoItem = "~C~ исп. матрицы единичных концевых усилий [So]";
inline constexpr const char* kCombinationsCaption = "ОПРЕДЕЛЕНИЕ УСИЛИЙ  ПО  СОЧЕТАНИЯМ ВОЗДЕЙСТВИЙ ";
inline constexpr const char* kNoCombinationsItem = "~Н~ет сочетаний воздействий";
inline constexpr const char* kAutoCombinationsItem = "~А~втоматическое формирование сочетаний";
inline constexpr const char* kTypedCombinationsItem = "~Н~азначение сочетаний \"вручную\"";
inline constexpr const char* kAtypicalCaption = "НАЛИЧИЕ В ОСНОВНОЙ СИСТЕМЕ НЕТИПОВЫХ ЭЛЕМЕНТОВ";
inline constexpr const char* kAllTypical = "~В~се элементы типовые";
inline constexpr const char* kSomeAtypical = "~Е~сть нетиповые элементы";
inline constexpr const char* kAtypicalWarning = "Предупреждение: при наличии в ОСМП нетиповых элементов автоматическое формирование матрицы [K] невозможно.";
inline constexpr const char* kStiffnessAutoItem = "~~Aвтоматически";
inline constexpr const char* kStiffnessTypedItem = "~~\"Вручную\"";
inline constexpr const char* kStiffnessCaption = "ПРИ РАСЧЕТЕ С ИСПОЛЬЗОВАНИЕМ МАТРИЦЫ ЖЕСТКОСТИ [K] СПОСОБ ФОРМИРОВАНИЯ И ВВОДА МАТРИЦЫ [K]";
using dialog_texts::kContinueButton;
using dialog_texts::kCancelButton;
inline constexpr const char* kCountTitle = "ЧИСЛО СОЧЕТАНИЙ";
inline constexpr const char* kCountLabel = "НАЗНАЧЕННОЕ ЧИСЛО СОЧЕТАНИЙ ЗАДАННЫХ ВОЗДЕЙСТВИЙ nc ";
inline constexpr const char* kCountContinueButton = dialog_texts::kContinueButton;
inline constexpr const char* kCountCancelButton = dialog_texts::kCancelButton;
// clang-format on

}  // namespace displacement_texts
