// The texts the displacement-method program shows, character for character as the program has
// them: some words hold misprints and Latin look-alike letters, and they stay.
#pragma once

namespace displacements_texts {

// clang-format off
// The input: the questions, the refusals of the entry forms and their prompts.
inline constexpr const char* kSumLine1 = "ОШИБКА: сумма порядоков векторов концевых усилий не равена числу  строк матрицы [а].";
// Second line of the pair: the first states the mismatch, this one asks whether to correct the
// orders. Orders 6, 6 and 3 add up to 15, so a matrix [a] of 16 rows brings up the question.
inline constexpr const char* kSumLine2 = "БУДЕТЕ ВНОСИТЬ ИСПРАВЛЕНИЯ В ПОРЯДКИ МАТРИЦ?";
// The least accepted count is therefore 1, which agrees with FitCombinationCount for combinations
// typed by hand.
inline constexpr const char* kCountRefused = "Число сочетаний должно быть больше 0 ";
inline constexpr const char* kOrderRefused = "Задан недопустимый порядок ";
inline constexpr const char* kTypeRefused = "Задан недопустимый тип элемента";
inline constexpr const char* kLengthRefused = "Задана недопустимая длина ";
inline constexpr const char* kRigidityRefused = "Задана недопустимая жесткость элемента";
inline constexpr const char* kOrdersPromptHead = "ПОРЯДКИ ВЕКТОРОВ КОНЦЕВЫХ УСИЛИЙ (перемещений концевых сечений) ЭЛЕМЕНТОВ П(1),П(2),...,П(";
// The 12 is written out here, so a change of kMaxElementOrder has to be repeated in this text.
inline constexpr const char* kOrdersPromptTail = ") (1<=П(J)<=12)";
inline constexpr const char* kTypesPromptLine1 = "НОМЕРА ТИПОВ ЭЛЕМЕНТОВ ОСМП (числа от 1 до 4):";
inline constexpr const char* kTypesPromptHead = "Т(1),Т(2),...,T(";
inline constexpr const char* kTypesPromptTail = ")";
// Ends in a colon because the element numbers follow it; RecomputeTensionFlags marks those
// elements.
inline constexpr const char* kTensionPrompt = "ДОПОЛНИТЕЛЬНО ВВЕДИТЕ ЗНАЧЕНИЯ ОТНОСИТЕЛЬНЫХ ЖЕСТКОСТЕЙ BN(J) ПРИ РАСТЯЖЕНИИ-СЖАТИИ ДЛЯ ЭЛЕМЕНТОВ СО СЛЕДУЮЩИМИ НОМЕРАМИ:";
// Ends right at the letter so that the number of elements completes the last name: 4 elements give
// "L1,L2,...,L4".
inline constexpr const char* kLengthsPrompt = "ДЛИНЫ ЭЛЕМЕНТОВ L1,L2,...,L";
inline constexpr const char* kRigiditiesPromptHead = "ОТНОСИТЕЛЬНЫЕ ПОГОННЫЕ ЖЕСТКОСТИ ЭЛЕМЕНТОВ С1,С2,...,С";
// The number of elements goes in twice, before this piece and after it: "С4    (Cj=ij/io,
// j=1,2,...,4)".
inline constexpr const char* kRigiditiesPromptMiddle = "    (Cj=ij/io, j=1,2,...,";
inline constexpr const char* kRigiditiesPromptTail = ")";
// The pieces wrap the element number twice and then its order twice: element 2 of order 6 reads
// "2-ГО ЭЛЕМЕНТА [K(2)]  РАЗМЕРАМИ 6x6".
inline constexpr const char* kStiffnessPrompt1 = "ПО СТОЛБЦАМ МАТРИЦУ ЖЕСТКОСТИ ";
inline constexpr const char* kStiffnessPrompt2 = "-ГО ЭЛЕМЕНТА ";
inline constexpr const char* kStiffnessPrompt3 = "[K(";
inline constexpr const char* kStiffnessPrompt4 = ")]  РАЗМЕРАМИ ";
inline constexpr const char* kStiffnessPromptX = "x";
// The bracket opened here is closed by kSizeClose, with kSizeX between the sizes: 15 rows and 3
// columns end as "(РАЗМЕР 15x3)".
inline constexpr const char* kAPrompt = "ПО СТОЛБЦАМ МАТРИЦУ [a] СМЕЩЕНИЙ КОНЦЕВЫХ СЕЧЕНИЙ ЭЛЕМЕНТОВ ОСМП В ЕДИНИЧНЫХ СОСТОЯНИЯХ (РАЗМЕР ";
inline constexpr const char* kSoPrompt = "ПО СТОЛБЦАМ МАТРИЦУ [So] УСИЛИЙ В КОНЦЕВЫХ СЕЧЕНИЯХ ЭЛЕМЕНТОВ В ЕДИНИЧНЫХ СОСТОЯНИЯХ ОСМП (РАЗМЕР ";
inline constexpr const char* kSfPrompt = "ПО СТОЛБЦАМ МАТРИЦУ [SF] УСИЛИЙ В КОНЦЕВЫХ СЕЧЕНИЯХ ЭЛЕМЕНТОВ ОСМП ОТ ЗАДАННЫХ ВОЗДЕЙСТВИЙ (РАЗМЕР ";
inline constexpr const char* kCPrompt = "ПО СТОЛБЦАМ МАТРИЦУ [C] СМЕЩЕНИЙ УЗЛОВ ОСМП В ЕДИНИЧНЫХ СОСТОЯНИЯХ (РАЗМЕР ";
inline constexpr const char* kFuPrompt = "ПО СТОЛБЦАМ МАТРИЦУ [Fu] УЗЛОВЫХ НАГРУЗОК (РАЗМЕР ";
inline constexpr const char* kSizeX = "x";
inline constexpr const char* kSizeClose = ")";
inline constexpr const char* kCsPromptLine1 = "ПО СТОЛБЦАМ МАТРИЦУ КОЭФФИЦИЕНТОВ СОЧЕТАНИЙ ВОЗДЕЙСТВИЙ";
// The leading space separates the size from the text of the first line if the two are joined.
inline constexpr const char* kCsPromptHead = " (РАЗМЕР ";
// clang-format on

}  // namespace displacements_texts
