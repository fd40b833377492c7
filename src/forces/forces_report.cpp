/*
 * Prints the report in sections that the caller asks for as the computation advances. The order
 * matters: [LS] and [LFO] are printed first as given data and later as the resulting forces [S],
 * so each echo has to be written before those forces are formed. Matrices stacked in one array are
 * picked out by row and column offsets taken from the counts. Orders of the blocks divide the
 * force tables into segments, except when forces are asked for in given sections.
 */
#include "forces/forces_report.h"

#include <algorithm>

#include "base/message_options.h"
#include "base/message_text.h"
#include "common/errors.h"
#include "common/message_sink.h"
#include "common/numtext.h"
#include "common/printers.h"
#include "forces/forces_texts.h"

namespace {

using namespace forces_texts;

constexpr int kBlockValuesPerLine = 9;
constexpr int kBannerBlanks = 11;
constexpr int kRuleLength = 64;

std::string Int2(long long value) { return FormatInt(value, 2); }

// Gives the printing routines the orders as a plain vector, with block i at index i - 1.
std::vector<int> Orders(const TArrayHandle& orders, int count) {
  std::vector<int> result;
  for (int i = 1; i <= count; ++i) result.push_back(GetIntElem(i, 1, orders));
  return result;
}

}  // namespace

void WriteForcesEcho(TReportWriter& out, const TForcesTask& task) {
  const TForcesCounts& c = task.Counts;
  out.Line(Blanks(6) + " Считал:  " + task.Header.Surname() +
           "     Группа:  " + task.Header.Group());
  out.Line("         ДЛЯ КОНТРОЛЯ: ИСХОДНЫЕ ДАННЫЕ ЗАДАЧИ");
  out.BlankBreak();
  out.Line("  СТЕПЕНЬ СТАТИЧЕСКОЙ НЕОПРЕДЕЛИМОСТИ (ЧИСЛО ОСНОВНЫХ НЕИЗВЕСТНЫХ Х): N=" + Int2(c.N));
  out.Line("  ЧИСЛО ВАРИАНТОВ ЗАДАННЫХ ВОЗДЕЙСТВИЙ: V=" + Int2(c.V));
  out.Line("  КОЛИЧЕСТВО РАСЧЕТНЫХ УЧАСТКОВ ОСНОВНОЙ СИСТЕМЫ МЕТОДА СИЛ: М=" + Int2(c.NB));
  out.BlankBreak();
  out.Line("  УСИЛИЯ В ЕДИНИЧНЫХ СОСТОЯНИЯХ [L]");
  PrintMatrix(out, task.L, c.M, c.N, 0, 0);
  out.Line("  УСИЛИЯ ОТ ЗАДАННЫХ ВОЗДЕЙСТВИЙ [LS]");
  // Only the V columns of the given actions are printed here. The columns after them, for the
  // sought displacements, come at the end of the echo.
  PrintMatrix(out, task.LS, c.M, c.V, 0, 0);
  out.Line("  ПОРЯДКИ МАТРИЦ УПРУГОЙ ПОДАТЛИВОСТИ УЧАСТКОВ П(1),...,П(" + Int2(c.NB) + ") =");
  std::string orders;
  for (const int order : Orders(task.Orders, c.NB)) orders += "  " + Int2(order) + ",";
  out.Line(orders + " ");
  // In mode 1 the report shows the lengths and rigidities that were typed, not the blocks formed
  // from them.
  if (c.FlexMode == 1) {
    out.Line("  ДЛИНЫ УЧАСТКОВ L(1),...,L(" + Int2(c.NB) + ") =");
    PrintMatrix(out, task.Lengths, c.NB, 1, 0, 0);
    out.Line("  ОТНОСИТЕЛЬНЫЕ ЖЕСТКОСТИ СЕЧЕНИЙ УЧАСТКОВ G(1),...,G(" + Int2(c.NB) + ") =");
    PrintMatrix(out, task.Rigidities, c.NB, 1, 0, 0);
  } else {
    out.Line("  МАТРИЦЫ УПРУГОЙ ПОДАТЛИВОСТИ УЧАСТКОВ (ПОСТРОЧНО):");
    PrintFlexibilityBlocks(out, task.B, task.Orders, c.NB, 1);
  }
  if (c.SumT > 0) {
    out.Line("  МАТРИЦЫ ТЕМПЕРАТУРНОЙ ПОДАТЛИВОСТИ УЧАСТКОВ (ПОСТРОЧНО):");
    // This routine takes the number of the first row, hence M + 1, while PrintMatrix below takes
    // the number of rows to skip, hence M. With M = 6 both begin at row 7.
    PrintFlexibilityBlocks(out, task.B, task.TempOrders, c.NBT, c.M + 1);
    out.Line();
    out.Line("  ПРИРАЩЕНИЯ ТЕМПЕРАТУР [T]");
    PrintMatrix(out, task.LS, c.SumT, c.V, c.M, 0);
    out.Line("  УСИЛИЯ [LT] В ЕДИНИЧНЫХ СОСТОЯНИЯХ ОСНОВНОЙ СИСТЕМЫ,");
    out.Line("  НЕОБХОДИМЫЕ ДЛЯ УЧЕТА ТЕМПЕРАТУРНЫХ ВОЗДЕЙСТВИЙ");
    PrintMatrix(out, task.L, c.SumT, c.N, c.M, 0);
  }
  if (c.MC > 0) {
    out.Line("  ЗАДАННЫЕ СМЕЩЕНИЯ СВЯЗЕЙ [DC]");
    // Skips the main and the temperature rows: with M = 6 and SumT = 2, printing starts at row 9.
    PrintMatrix(out, task.LS, c.MC, c.V, c.M + c.SumT, 0);
    out.Line("  РЕАКЦИИ СМЕЩАЕМЫХ СВЯЗЕЙ [RC] ОТ ЕДИНИЧНЫХ ОСНОВНЫХ НЕИЗВЕСТНЫХ");
    PrintMatrix(out, task.L, c.MC, c.N, c.M + c.SumT, 0);
  }
  if (c.NDef > 0) {
    out.Line("  УСИЛИЯ ОТ ЕДИНИЧНЫХ ВОЗДЕЙСТВИЙ ПО НАПРАВЛЕНИЯМ ИСКОМЫХ ПЕРЕМЕЩЕНИЙ [LD]");
    // Skips the first V columns, already printed in parts above, and prints the unit actions over
    // all rows in one table.
    PrintMatrix(out, task.LS, c.AllRows(), c.NDef, 0, c.V);
  }
}

// Must run before the section forces are formed, because WriteCanonicalResults later prints [LFO]
// as the result.
void WriteSectionsEcho(TReportWriter& out, const TForcesTask& task) {
  const TForcesCounts& c = task.Counts;
  out.Line(" УСИЛИЯ В ЗАДАННЫХ СЕЧЕНИЯХ ОТ ЕДИНИЧНЫХ ОСНОВНЫХ");
  out.Line("                  НЕИЗВЕСТНЫХ [LO]");
  PrintMatrix(out, task.LO, c.MS, c.N, 0, 0);
  out.Line(" УСИЛИЯ В УКАЗАННЫХ СЕЧЕНИЯХ ОТ ЗАДАННЫХ ВОЗДЕЙСТВИЙ [LFO]");
  PrintMatrix(out, task.LFO, c.MS, c.V, 0, 0);
}

void WriteCanonicalResults(TReportWriter& out, const TForcesTask& task, const TForcesResults& res) {
  const TForcesCounts& c = task.Counts;
  THeaderBlockStyle header;
  header.BannerBlanks = kBannerBlanks;
  header.Title = " РЕЗУЛЬТАТЫ РАСЧЕТА СТАТИЧЕСКИ НЕОПРЕДЕЛИМОЙ СИСТЕМЫ МЕТОДОМ СИЛ";
  header.RuleLength = kRuleLength;
  header.StudentBlanks = 8;
  header.GroupBlanks = 13;
  PrintHeaderBlock(out, header, task.Header.Surname(), task.Header.Group());

  out.Line(" МАТРИЦА ПОДАТЛИВОСТИ [D] (КОЭФФИЦИЕНТЫ КАНОНИЧЕСКИХ УРАВНЕНИЙ)");
  out.Line();
  PrintResults(out, ForceResultsStyle(1), c.N, c.N, res.D);
  out.Line();
  out.Line("    МАТРИЦА СВОБОДНЫХ ЧЛЕНОВ КАНОНИЧЕСКИХ УРАВНЕНИЙ [DF]");
  PrintResults(out, ForceResultsStyle(2), c.N, c.V, res.DF);
  out.Line();
  out.Line("  ОСНОВНЫЕ НЕИЗВЕСТНЫЕ [X] ПО ВАРИАНТАМ ЗАДАННЫХ ВОЗДЕЙСТВИЙ");
  PrintResults(out, ForceResultsStyle(3), c.N, c.V, res.X);
  out.Line();
  out.Line("     УСИЛИЯ В ЗАДАННОЙ СИСТЕМЕ [S] (ПО ВАРИАНТАМ ВОЗДЕЙСТВИЙ)");
  // Given sections replace the full table: their forces are in [LFO], with MS rows and no
  // segments. Otherwise the M rows of [LS] are printed, divided by the orders of the blocks.
  if (c.Sections == 1) {
    PrintResults(out, ForceResultsStyle(4), c.MS, c.V, task.LFO);
  } else {
    PrintResults(out, ForceResultsStyle(6, Orders(task.Orders, c.NB)), c.M, c.V, task.LS);
  }
  out.Line();
}

void WriteCombinations(TReportWriter& out, const TForcesTask& task, const TForcesResults& res) {
  const TForcesCounts& c = task.Counts;
  // Only a typed matrix is echoed, since automatic combinations are not input data.
  if (!c.AutoCombinations) {
    out.Line("ДЛЯ КОНТРОЛЯ: ВВЕДЕННАЯ МАТРИЦА КОЭФФИЦИЕНТОВ СОЧЕТАНИЙ ВОЗДЕЙСТВИЙ [CS]");
    PrintMatrix(out, task.CS, c.NC, c.V, 0, 0);
  }
  // Rows for given sections belong to no segment, and an empty list makes PrintDesignForces leave
  // out the segment labels and rules.
  const std::vector<int> segments =
      c.Sections == 1 ? std::vector<int>{} : Orders(task.Orders, c.NB);
  // Too many combinations suppress only the table by combinations and bring up a message. The
  // design forces below are still printed, so the extremes are not lost.
  if (c.NC > kMaxPrintedCombinations) {
    ShowMessage(CentredLine(kTooManyForces), kErrorOptions);
  } else {
    out.Line();
    out.Line();
    out.Line(Blanks(12) + "УСИЛИЯ В ЗАДАННОЙ СИСТЕМЕ [S] (ПО СОЧЕТАНИЯМ ВОЗДЕЙСТВИЙ)");
    const int kind = c.Sections == 1 ? 8 : 7;
    PrintResults(out, ForceResultsStyle(kind, segments, &task.CS, c.V), CombinationRows(task), c.NC,
                 res.SC);
  }
  PrintDesignForces(out, res.Design, segments);
}

void WriteDisplacements(TReportWriter& out, const TForcesTask& task, const TForcesResults& res) {
  const TForcesCounts& c = task.Counts;
  out.Line();
  out.Line();
  out.Line(Blanks(12) + "ПЕРЕМЕЩЕНИЯ В ЗАДАННОЙ СИСТЕМЕ (ПО ВАРИАНТАМ ВОЗДЕЙСТВИЙ)");
  PrintResults(out, ForceResultsStyle(5), c.NDef, c.V, res.Z);
  // Without combinations the table by variants is the whole section.
  if (c.Combinations == 0) return;
  out.Line();
  out.Line();
  if (c.NC > kMaxPrintedCombinations) {
    ShowMessage(CentredLine(kTooManyDisplacements), kErrorOptions);
    out.Line(" ЕСЛИ ЧИСЛО СОЧЕТАНИЙ БОЛЬШЕ 20, КАК В ВАШЕЙ ЗАДАЧЕ,");
    out.Line(" ПЕРЕМЕЩЕНИЯ ПО СОЧЕТАНИЯМ НЕ ВЫЧИСЛЯЮТСЯ.");
  } else {
    out.Line(Blanks(12) + "ПЕРЕМЕЩЕНИЯ В ЗАДАННОЙ СИСТЕМЕ (ПО СОЧЕТАНИЯМ ВОЗДЕЙСТВИЙ)");
    PrintResults(out, ForceResultsStyle(9, {}, &task.CS, c.V), c.NDef, c.NC, res.ZC);
  }
}

void WriteReportEnd(TReportWriter& out) {
  out.Line(Blanks(79) + "-");
  out.Line();
}

void PrintFlexibilityBlocks(TReportWriter& out, const TArrayHandle& b, const TArrayHandle& orders,
                            int count, int firstRow) {
  // Tracks the first array row of the current block. Orders 2 and 3 from row 1 take rows 1 to 2
  // and then 3 to 5.
  int r = firstRow;
  for (int i = 1; i <= count; ++i) {
    const int n = GetIntElem(i, 1, orders);
    out.Write("B[" + Int2(i) + "]=");
    int onLine = 0;
    for (int row = r; row < r + n; ++row) {
      for (int col = 1; col <= n; ++col) {
        // Tested before a value is written, so a block of order 3, with exactly 9 values, gets no
        // empty continuation line. Order 4 gives 16 values: 9 on the first line and 7 on an
        // indented second one. Line breaks do not follow the rows of the block.
        if (onLine == kBlockValuesPerLine) {
          out.EndLine();
          out.Write(Blanks(6));
          onLine = 0;
        }
        out.Write(FormatReal(GetElem(row, col, b), 7, 3));
        ++onLine;
      }
    }
    out.EndLine();
    r += n;
  }
}

void PrintDesignForces(TReportWriter& out, const std::vector<TDesignForce>& design,
                       const std::vector<int>& segmentOrders) {
  out.Line();
  out.Line();
  out.Line(Blanks(30) + "РАСЧЕТНЫЕ УСИЛИЯ");
  out.Line(Blanks(24) + "[S MAX]" + Blanks(16) + "[S MIN]");
  // The segment of every row, and whether the row opens or closes it.
  std::vector<int> segment(design.size(), 0);
  std::vector<bool> opens(design.size(), false), closes(design.size(), false);
  size_t row = 0;
  for (size_t s = 0; s < segmentOrders.size() && row < design.size(); ++s) {
    // Orders 2 and 3 over five rows give last = 1 and then last = 4. The minimum cuts a segment
    // that would run past the final row. Each order must be at least 1, or last would fall before
    // row. A segment of one row both opens and closes there.
    const size_t last = std::min(row + segmentOrders[s], design.size()) - 1;
    opens[row] = true;
    closes[last] = true;
    for (size_t q = row; q <= last; ++q) segment[q] = static_cast<int>(s) + 1;
    row = last + 1;
  }
  for (size_t i = 0; i < design.size(); ++i) {
    const TDesignForce& d = design[i];
    // The segment is named on its first row only; the other rows get 19 blanks, so that the column
    // bars start further right under the label.
    const std::string label = opens[i] ? Blanks(9) + "УЧАСТОК " + Int2(segment[i]) : Blanks(19);
    out.Line(label + "!" + FormatReal(d.Max, 10, 4) + "  !(" + Int2(d.MaxCombination) + ")" +
             Blanks(5) + "!" + FormatReal(d.Min, 10, 4) + "  !(" + Int2(d.MinCombination) + ")");
    // The dashed rule goes after the last row of a segment. Rows outside any segment have neither
    // flag set and print without a label or rule.
    if (closes[i]) out.Line(Blanks(19) + "!- - - - - - !" + Blanks(9) + "!- - - - - - !");
  }
  out.Line();
  out.Line(Blanks(9) + "ПРИМЕЧАНИЕ: В СКОБКАХ УКАЗАНЫ НОМЕРА СОЧЕТАНИЙ ВОЗДЕЙСТВИЙ.");
}
