// The texts the force-method program shows, character for character as the program has them.
#pragma once

namespace forces_texts {

// clang-format off
// The header checks.
inline constexpr const char* kNMessage = "Число основных неизвестных должно быть больше 0.";
inline constexpr const char* kMMessage = "Число строк не должно быть меньше 1";
inline constexpr const char* kNDefMessage = "Число перемещений  должно быть от 0 до 20";
inline constexpr const char* kVMessage = "Количество вариантов заданных воздействий не должен быть меньше 1 ";
// The sum limited here is VS, the number of columns of [LS]: V = 3 with NDEF = 2 makes 5.
inline constexpr const char* kVSMessage = "ОШИБКА: ДОЛЖНО БЫТЬ 1< V+NDEF< 30";
// The actions meant are the three bits of the Kinds word: loads, temperature and settlements.
inline constexpr const char* kKindsMessage = "В системе должно быть хотя бы одно из указанных воздействий!";
inline constexpr const char* kNBMessage = "Количество матриц упругой податливости расчетных участков основной системы должно быть больше 0 и меньше 100";
// The sentence is split in three around the number; this part ends with an open bracket that
// kAutoLimitTail closes.
inline constexpr const char* kAutoLimitHead = "Количество вариантов заданных воздействий в Вашей задаче превышает предельно возможное (";
inline constexpr const char* kAutoLimitNumber = " 5";
inline constexpr const char* kAutoLimitTail = ") для автоматического формирования сочетаний!";
// The question reads on through kQuotedManually and kManualTail; the spaces at the joins belong to
// the outer parts.
inline constexpr const char* kManualHead = "Составите ";
inline constexpr const char* kQuotedManually = "\"вручную\"";
inline constexpr const char* kManualTail = " матрицу сочетаний?";
inline constexpr const char* kNBTMessage = "Число матриц температурной податливости участков должно быть больше 0 ";
inline constexpr const char* kMCMessage = "Число строк матрицы смещений связи должно быть больше 0";
inline constexpr const char* kMSMessage = "Количество усилий, которые требуется определить, не должен быть меньше 0 и больше 200";
inline constexpr const char* kNCMessage = "Число сочетаний заданных воздействий должно быть больше 0 и меньше 20";

// The prompts of the entry forms and the question on the orders.
inline constexpr const char* kOrdersPrompt = "ПОРЯДКИ МАТРИЦ УПРУГОЙ ПОДАТЛИВОСТИ УЧАСТКОВ:";
// The list is left open for the last index and the closing bracket: four segments make it end in
// П(4).
inline constexpr const char* kOrdersList = "П(1),П(2),...,П(";
// The orders must add up to M, the segment rows of [L], because the blocks lie one below another
// along these rows: orders 2, 3, 1 need M = 6.
inline constexpr const char* kOrdersSumError = "ОШИБКА: порядок матрицы податливости [B] не равен числу  строк матрицы [L]. ";
inline constexpr const char* kOrdersQuestion = "БУДЕТЕ ВНОСИТЬ ИСПРАВЛЕНИЯ В ПОРЯДКИ МАТРИЦ?";
inline constexpr const char* kTempOrdersPrompt = "ПОРЯДКИ МАТРИЦ ТЕМПЕРАТУРНОЙ ПОДАТЛИВОСТИ УЧАСТКОВ:";
// Open-ended like kOrdersList, here for the temperature blocks, whose orders add up to SumT.
inline constexpr const char* kTempOrdersList = "ПТ(1),ПТ(2),...,ПТ(";
inline constexpr const char* kLPrompt = "ПО СТОЛБЦАМ МАТРИЦУ УСИЛИЙ В ЕДИНИЧНЫХ СОСТОЯНИЯХ [L] ";
inline constexpr const char* kDimension = "РАЗМЕРНОСТЬЮ ";
// This beginning takes one of two endings: kLSUnitActions when displacements are sought and [LS]
// has unit-state columns, or kLSNoDisplacements when it holds the given actions alone.
inline constexpr const char* kLSPrompt = "ПО СТОЛБЦАМ МАТРИЦУ УСИЛИЙ ОТ ЗАДАННЫХ ВОЗДЕЙСТВИЙ ";
inline constexpr const char* kLSUnitActions = " И ЕДИНИЧНЫХ ВОЗДЕЙСТВИЙ ПО НАПРАВЛЕНИЮ ИСКОМЫХ ПЕРЕМЕЩЕНИЙ [LS]";
inline constexpr const char* kLSNoDisplacements = " [LF] ";
inline constexpr const char* kLengthWord = "длины ";
inline constexpr const char* kLengthsPrompt = "ДЛИНЫ УЧАСТКОВ:";
inline constexpr const char* kRigidityWord = "жесткости";
// The G values are ratios to one leading rigidity, and FormFlexibilityBlocks divides by them, so a
// stiffer segment gets smaller flexibilities.
inline constexpr const char* kRigiditiesPrompt = "КОЭФФИЦИЕНТЫ G(J)=C(J)/CO, ВЫРАЖАЮЩИЕ ЖЕСТКОСТИ СЕЧЕНИЙ УЧАСТКОВ C(J) ЧЕРЕЗ  ПАРАМЕТР СО, ПРИНЯТЫЙ В КАЧЕСТВЕ ВЕДУЩЕГО:";
inline constexpr const char* kRigiditiesList = "G(1),G(2),...,G(";
inline constexpr const char* kBlockPrompt = "ПО СТОЛБЦАМ МАТРИЦУ ПОДАТЛИВОСТИ УЧАСТКА";
// Block number and sizes go around kBlockSizes, which starts with the bracket closing this one.
inline constexpr const char* kBlockName = "В(";
inline constexpr const char* kBlockSizes = ")  РАЗМЕРЫ  ";
inline constexpr const char* kTempBlockPrompt = "ПО СТОЛБЦАМ МАТРИЦУ ТЕМПЕРАТУРНОЙ ПОДАТЛИВОСТИ УЧАСТКА ВТ(";
// These forces become rows M + 1..M + SumT of [L], directly under the segment rows.
inline constexpr const char* kLTPrompt = "ПО СТОЛБЦАМ МАТРИЦУ УСИЛИЙ В ЕДИНИЧНЫХ СОСТОЯНИЯХ,НЕОБХОДИМУЮ ДЛЯ ОПРЕДЕЛЕНИЯ ТЕМПЕРАТУРНЫХ ПЕРЕМЕЩЕНИЙ В ОСНОВНОЙ СИСТЕМЕ, РАЗМЕРНОСТЬЮ ";
// The temperature changes are typed into [LS] below the segment rows; FormCanonicalEquations later
// replaces them with displacements.
inline constexpr const char* kTPrompt = "ПО СТОЛБЦАМ МАТРИЦУ ПРИРАЩЕНИЙ ТЕМПЕРАТУР ВО ВСЕХ ВАРИАНТАХ ВОЗДЕЙСТВИЙ";
// The leading comma continues a prompt already begun. The joined unit-state columns are V + 1..VS,
// which FormDisplacements reads in the temperature and settlement rows too.
inline constexpr const char* kUnitActionsJoined = ", ОБЪЕДИНЕННУЮ С МАТРИЦЕЙ УСИЛИЙ ОТ ЕДИНИЧНЫХ ВОЗДЕЙСТВИЙ ПО НАПРАВЛЕНИЮ ИСКОМЫХ ПЕРЕМЕЩЕНИЙ ";
// The bracket opened here needs a closing one after the sizes, as does that of kSizeOpen.
inline constexpr const char* kSizesOpen = "(РАЗМЕРЫ ";
// The reactions fill the last MC rows of [L], with one column per unknown.
inline constexpr const char* kRCPrompt = "ПО СТОЛБЦАМ МАТРИЦУ ЕДИНИЧНЫХ РЕАКЦИЙ ВСЕХ СВЯЗЕЙ, ПО НАПРАВЛЕНИЯМ КОТОРЫХ ЗАДАНЫ СМЕЩЕНИЯ.";
inline constexpr const char* kMatrixSizes = "РАЗМЕРЫ МАТРИЦЫ ";
// The settlements stand in the last MC rows of [LS], row for row against the reactions of [L],
// since the two are multiplied in pairs.
inline constexpr const char* kDCPrompt = "ПО СТОЛБЦАМ МАТРИЦУ КОМПОНЕНТОВ ЗАДАННЫХ СМЕЩЕНИЙ СВЯЗЕЙ ВО ВСЕХ ВАРИАНТАХ ВОЗДЕЙСТВИЙ";
inline constexpr const char* kSizeOpen = "(РАЗМЕР ";
// [LO] has MS rows and N columns; its products with [X] are added to [LFO].
inline constexpr const char* kLOPrompt = "ПО СТОЛБЦАМ МАТРИЦУ ЕДИНИЧНЫХ УСИЛИЙ В ЗАДАННЫХ СЕЧЕНИЯХ [LO] ";
// Only the V given variants have columns here; unit-displacement states are not asked for in given
// sections.
inline constexpr const char* kLFOPrompt = "ПО СТОЛБЦАМ МАТРИЦУ УСИЛИЙ В УКАЗАННЫХ СЕЧЕНИЯХ ОТ ЗАДАННЫХ ВОЗДЕЙСТВИЙ [LFO] ";
// Rows are combinations and columns are variants, as InputArrayLayout sizes [CS]; swapping them
// would break the sums by combinations.
inline constexpr const char* kCSPrompt = "ПО СТОЛБЦАМ МАТРИЦУ СОЧЕТАНИЙ ВОЗДЕЙСТВИЙ, У КОТОРОЙ ЧИСЛО СТРОК РАВНО ЧИСЛУ СОЧЕТАНИЙ, ЧИСЛО СТОЛБЦОВ РАВНО ЧИСЛУ ВАРИАНТОВ ВОЗДЕЙСТВИЙ(элементы матрицы - коэффициенты сочетаний).РАЗМЕРЫ";

// The report's notes and the refused pivot.
inline constexpr const char* kTooManyForces = "ЧИСЛО СОЧЕТАНИЙ ВОЗДЕЙСТВИЙ В ВАШЕЙ ЗАДАЧЕ СЛИШКОМ ВЕЛИКО (БОЛЕЕ 20) ПОЭТОМУ МАТРИЦА УСИЛИЙ ПО СОЧЕТАНИЯМ НЕ ПЕЧАТАЕТСЯ.";
// This matches FormDisplacements, which does not form [ZC] at all above the limit.
inline constexpr const char* kTooManyDisplacements = "ЕСЛИ ЧИСЛО СОЧЕТАНИЙ БОЛЬШЕ 20, КАК В ВАШЕЙ ЗАДАЧЕ, ПЕРЕМЕЩЕНИЯ ПО СОЧЕТАНИЯМ НЕ ВЫЧИСЛЯЮТСЯ.";
// The text stops at an open bracket, leaving room for the index of the coefficient and the closing
// bracket.
inline constexpr const char* kRefusedPivot = "РЕШЕНИЕ ЗАДАЧИ НЕВОЗМОЖНО ИЗ-ЗА НЕПОЛОЖИТЕЛЬНОСТИ КОЭФФИЦИЕНТА D(";
// clang-format on

}  // namespace forces_texts
