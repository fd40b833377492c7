// The texts the stability program shows and writes, character for character as the program
// has them: some words hold Latin look-alike letters (H for Н) and they stay.
#pragma once

namespace stability_texts {

// Data file.
inline constexpr const char* kStabilitySignature = "BRUS";
inline constexpr const char* kStabilityProgramName = "Brusk";
inline constexpr const char* kMemoryShortText = "Для решения задачи не хватает памяти!";

// The finding that no element is compressed (two centred lines).
inline constexpr const char* kNoCompressedLine1 =
    "СОГЛАСHО ВВЕДЕHHЫМ ДАHHЫМ, В СИСТЕМЕ HЕТ СЖАТЫХ ЭЛЕМЕHТОВ.";
inline constexpr const char* kNoCompressedLine2 = "РАСЧЕТ HА УСТОЙЧИВОСТЬ HЕ ИМЕЕТ СМЫСЛА.";

// The progress message boxes.
inline constexpr const char* kProgressTitle = "ИHФОРМАЦИЯ О ХОДЕ РЕШЕHИЯ ЗАДАЧИ:";
// The three progress texts recur in the report as kProgressLine1 to kProgressLine3 with a number
// in front. They are separate constants, so a change of wording has to be made in both places.
inline constexpr const char* kProgressRoot = "ВЫЧИСЛЕH КОРЕHЬ УРАВHЕHИЯ УСТОЙЧИВОСТИ";
inline constexpr const char* kProgressVector = "ОПРЕДЕЛЕH СОБСТВЕHHЫЙ ВЕКТОР ПЕРЕМЕЩЕHИЙ";
inline constexpr const char* kProgressHidden = "ИССЛЕДОВАHЫ СКРЫТЫЕ ФОРМЫ ПОТЕРИ УСТ-ТИ";

// Report: input echo.
inline constexpr const char* kEchoSurname = "    Считал:  ";
inline constexpr const char* kEchoGroup = "         Группа:  ";
inline constexpr const char* kEchoTitle = "              ДЛЯ КОНТРОЛЯ: ИСХОДНЫЕ ДАННЫЕ ЗАДАЧИ";
inline constexpr const char* kEchoUnknowns = "ЧИСЛО НЕИЗВЕСТНЫХ N= ";
inline constexpr const char* kEchoElements = "   ЧИСЛО ЭЛЕМЕНТОВ М= ";
// Each column heading is split over two lines, and the blanks in both keep the halves above one
// another. The columns are the element type, the force coefficient n(j), the rigidity ratio C(j)
// and the length L(j).
inline constexpr const char* kEchoElementHead1 =
    "       ПРИЗНАКИ       ПРОДОЛЬНЫЕ    ОТНОШЕНИЯ      ДЛИНЫ";
inline constexpr const char* kEchoElementHead2 =
    "     ТИПОВ ЭЛ-ТОВ       СИЛЫ/F      ЖЕСТКОСТЕЙ     ЭЛ-ТОВ";
inline constexpr const char* kEchoMatrixHead = "СМЕЩЕНИЯ КОНЦЕВЫХ СЕЧЕНИЙ В ЕДИНИЧНЫХ СОСТОЯНИЯХ";

// Report: results heading.
inline constexpr const char* kPrintedPartStart = "..";
inline constexpr const char* kStarsLine = "                            * * * * * ";
inline constexpr const char* kRuleLine =
    " ================================================================";
inline constexpr const char* kResultsTitle = "РЕЗУЛЬТАТЫ РАСЧЕТА СИСТЕМЫ НА УСТОЙЧИВОСТЬ";
// The title above has 42 characters (10 + 7 + 7 + 2 + 12 and four spaces). This line is tied to
// that length, so a new title needs a new underline.
inline constexpr const char* kResultsUnderline = "__________________________________________";
inline constexpr const char* kResultsSurname = "    Считал:  ";
// Has one leading blank fewer than kEchoGroup, so the two cannot share a constant without shifting
// a report line.
inline constexpr const char* kResultsGroup = "        Группа:  ";

// Report: progress lines and the no-solution line.
inline constexpr const char* kProgressLine1 = "1. ВЫЧИСЛЕH КОРЕHЬ УРАВHЕHИЯ УСТОЙЧИВОСТИ";
inline constexpr const char* kProgressLine2 = "2. ОПРЕДЕЛЕH СОБСТВЕHHЫЙ ВЕКТОР ПЕРЕМЕЩЕHИЙ";
inline constexpr const char* kProgressLine3 = "3. ИССЛЕДОВАHЫ СКРЫТЫЕ ФОРМЫ ПОТЕРИ УСТ-ТИ";
inline constexpr const char* kNoSolutionLine = "НЕТ РЕШЕНИЯ, ПРОВЕРИТЬ ИСХОДНЫЕ ДАННЫЕ ";

// Report: table of the stability equation.
inline constexpr const char* kTableHead1 = "       ЗНАЧЕНИЯ ЛЕВОЙ ЧАСТИ УРАВНЕНИЯ УСТОЙЧИВОСТИ ";
inline constexpr const char* kTableHead2 = "              В ЗАВИСИМОСТИ ОТ ПАРАМЕТРА V ";
inline constexpr const char* kTableTop = "             ╔════════════╦═══════════════╗ ";
inline constexpr const char* kTableCaption = "             ║     V      ║      DET(R)   ║ ";
inline constexpr const char* kTableSeparator = "             ╠════════════╬═══════════════╣";
// The frame has cells of 12 and 15 characters. The row pieces add 4 blanks after V and 2 after the
// determinant, which leaves 12 - 4 = 8 characters for V and 15 - 2 = 13 for DET(R); a longer
// number pushes the border out of line.
inline constexpr const char* kTableRowStart = "             ║";
inline constexpr const char* kTableRowMiddle = "    ║";
inline constexpr const char* kTableRowEnd = "  ║";
inline constexpr const char* kTableBottom = "             ╚════════════╩═══════════════╝";

// Report: note on the leading parameter and the shares of V.
inline constexpr const char* kNoteLine1 = "  П Р И М Е Ч А Н И Е: В КАЧЕСТВЕ ВЕДУЩЕГО ПАРАМЕТРА V";
// The number of the leading element goes between this piece and the next. Neither has a blank
// beside it, so a gap before the number must come with the number itself.
inline constexpr const char* kNoteLine2Start = "   ПРИНЯТ КОЭФФИЦИЕНТ ПРОДОЛЬНОЙ СИЛЫ";
inline constexpr const char* kNoteLine2End = "-ГО ЭЛЕМЕНТА:";
// The five pieces of this line are joined by the same element number. For element 3 they read
// V=MAX[V(J)]=V(3)=L(3)*[-N(3)/EI(3)]**0.5; and the minus sign makes a compressing force negative
// here, whereas the entered n(j) is positive for compression.
inline constexpr const char* kNoteLine3Part1 = "        V=MAX[V(J)]=V(";
inline constexpr const char* kNoteLine3Part2 = ")=L(";
inline constexpr const char* kNoteLine3Part3 = ")*[-N(";
inline constexpr const char* kNoteLine3Part4 = ")/EI(";
inline constexpr const char* kNoteLine3Part5 = ")]**0.5;";
// One share reads, for example, V(2)=0.75*V, where 0.75 is nu(2) = k(2)/k(lead). The leading
// element itself has the share 1.
inline constexpr const char* kShareStart = "  V(";
inline constexpr const char* kShareEquals = ")=";
inline constexpr const char* kShareEnd = "*V";

// Report: critical value and reaction matrix.
inline constexpr const char* kCriticalLine = "      КРИТИЧЕСКОЕ ЗНАЧЕНИЕ ПАРАМЕТРА V: VCR=";
inline constexpr const char* kReactionHead = "           МАТРИЦА ЕДИНИЧНЫХ РЕАКЦИЙ ПРИ V=VCR";
inline constexpr const char* kReactionRowStart = "           !";
inline constexpr const char* kReactionContinued = "продолжение";

// Report: buckling mode.
inline constexpr const char* kVectorHead = "  СОБСТВЕННЫЙ ВЕКТОР ПЕРЕМЕЩЕНИЙ В, ГДЕ В(I)=Z(I)/Z(";
// The heading above ends in an open bracket that waits for the number of the reference unknown.
// Every component is divided by that unknown: Z = (3, 6) referred to Z(2) gives B(1)=0.5 and
// B(2)=1.
inline constexpr const char* kVectorItem = "B(";
inline constexpr const char* kVectorEquals = ")=";
inline constexpr const char* kModeNotDetermined =
    "       СОБСТВЕННЫЙ ВЕКТОР ПЕРЕМЕЩЕНИЙ НЕ ОПРЕДЕЛЕН";
inline constexpr const char* kModeReason = "      ВВИДУ ОДНОВРЕМЕННОГО ВОЗНИКНОВЕНИЯ ЛОКАЛЬНОЙ";
// kModeReason breaks off at an adjective, and both this line and kModeOnlyElements complete it
// with the same noun, so only one of them can follow. This one takes element numbers and can be
// continued by kModeAlsoElements; that line and kModeOnlyElements both lead into kModeByUnknowns.
inline constexpr const char* kModeLocalElements = "      ПОТЕРИ УСТОЙЧИВОСТИ ЭЛЕМЕНТОВ NN";
inline constexpr const char* kModeAlsoElements = "            А ТАКЖЕ ТЕХ ЭЛЕМЕНТОВ, ИСКРИВЛЕНИЕ ";
inline constexpr const char* kModeOnlyElements =
    "     ПОТЕРИ УСТОЙЧИВОСТИ ТЕХ ЭЛЕМЕНТОВ, ИСКРИВЛЕНИЕ ";
inline constexpr const char* kModeByUnknowns =
    "     КОТОРЫХ ХАРАКТЕРИЗУЕТСЯ ОСНОВНЫМИ НЕИЗВЕСТНЫМИ";
inline constexpr const char* kModeUnknown = "Z(";

// Report: element characteristics.
inline constexpr const char* kCharTitle = "ХАРАКТЕРИСТИКИ ЭЛЕМЕHТОВ";
inline constexpr const char* kCharTop =
    "  ╔════════╦═══════════╦════════════════╦═══════════════╗ ";
inline constexpr const char* kCharHead1 =
    "  ║ N  ЭЛЕ-║КРИТИЧЕСКОЕ║  КОЭФФИЦИЕHТ   ║  ПРИВЕДЕHHАЯ  ║";
inline constexpr const char* kCharHead2 =
    "  ║  МЕHТА ║ ЗHАЧЕHИЕ  ║ПРИВЕДЕHИЯ ДЛИHЫ║     ДЛИHА     ║";
// П stands for pi. A bar with VCR(J) = 1.5708 gets M(J) = 2, and with L(J) = 4 its reduced length
// is 8.
inline constexpr const char* kCharHead3 =
    "  ║   (J)  ║   VCR(J)  ║  M(J)=П/V(J)   ║LO(J)=M(J)*L(J)║";
inline constexpr const char* kCharSeparator =
    "  ╠════════╬═══════════╬════════════════╬═══════════════╣";
// The cells are 8, 11, 16 and 15 characters wide. Less the blanks in the row pieces, that leaves 2
// for the element number, 7 for VCR, 8 for M and 8 for LO.
inline constexpr const char* kCharRowStart = "  ║   ";
inline constexpr const char* kCharRowAfterNumber = "   ║  ";
inline constexpr const char* kCharRowAfterVcr = "  ║   ";
inline constexpr const char* kCharRowAfterMu = "     ║    ";
inline constexpr const char* kCharRowEnd = "   ║";
// Replaces the last three cells of a row by one text. It fills 11 + 16 + 15 characters and the two
// borders between them, 44 in all, so rewording must keep that length.
inline constexpr const char* kCharRowNotDetermined =
    "   ║HЕ ОПРЕДЕЛЕHЫ (ЭЛЕМЕHТ HЕ ИСПЫТЫВАЕТ СЖАТИЯ)║";
inline constexpr const char* kCharBottom =
    "  ╚════════╩═══════════╩════════════════╩═══════════════╝";

// Report: hidden forms and the closing line.
inline constexpr const char* kHiddenTitle1 = "РЕЗУЛЬТАТЫ ИССЛЕДОВАНИЯ";
inline constexpr const char* kHiddenTitle2 = "СКРЫТЫХ ФОРМ ПОТЕРИ УСТОЙЧИВОСТИ:";
inline constexpr const char* kHiddenLocal = "ЛОКАЛЬНАЯ ПОТЕРЯ УСТОЙЧИВОСТИ ЭЛЕМЕНТОВ NN,";
inline constexpr const char* kHiddenAt = "ПРИ  VCR=";
inline constexpr const char* kHiddenNone = "СКРЫТЫЕ ФОРМЫ ПОТЕРИ УСТОЙЧИВОСТИ ОТСУТСТВУЮТ";
inline constexpr const char* kClosingLine =
    "  -----------------------------------------------------";

// clang-format off
// Input: the prompts of the entry forms and their refusals.
inline constexpr const char* kTypesPrompt = "НОМЕРА ТИПОВ ЭЛЕМЕНТОВ - ";
inline constexpr const char* kTypesPromptTail = " целых чисел";
// The sign rule matters for the result: if the signs are entered the other way round, compressed
// bars count as stretched, and a system with no compressed bar ends in kNoCompressedLine1.
inline constexpr const char* kCoefficientsPrompt = "КОЭФФИЦИЕНТЫ, ВЫРАЖАЮЩИЕ ПРОДОЛЬНЫЕ СИЛЫ В ЭЛЕМЕНТАХ ЧЕРЕЗ ПАРАМЕТР НАГРУЗКИ F (для сжатых стержней коэффициенты положительные, для растянутых - отрицательные)";
inline constexpr const char* kRigiditiesPrompt = "ОТНОСИТЕЛЬНЫЕ ПОГОННЫЕ ЖЕСТКОСТИ ЭЛЕМЕНТОВ";
// The element count goes between this piece and the tail: for 6 elements it reads
// Cj=ij/i0,j=1,...,6 and then the note on i0.
inline constexpr const char* kRigiditiesCount = "Cj=ij/i0,j=1,...,";
inline constexpr const char* kRigiditiesTail = "  (i0-ведущий параметр погонной жесткости)";
inline constexpr const char* kLengthsPrompt = "ДЛИНЫ  ЭЛЕМЕНТОВ ";
inline constexpr const char* kMatrixPrompt = " ПО СТОЛБЦАМ МАТРИЦУ [A] (смещений концевых сечений элементов в единичных состояниях основной системы метода перемещений)";
inline constexpr const char* kMatrixSize = "(размер ";
inline constexpr const char* kContinuation = " продолжение";
inline constexpr const char* kTypeMessage1 = "Задан недопустимый тип элементов. ";
// The range repeats the values of TStabilityElementType, so a new type has to be added here too.
inline constexpr const char* kTypeMessage2 = "Тип элемента может быть числом от 1 до 5. ";
inline constexpr const char* kLengthMessage = "Длины элементов заданы неверно (неположительные). ";
// clang-format on

}  // namespace stability_texts
