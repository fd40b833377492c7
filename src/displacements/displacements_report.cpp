/*
 * Turns the arrays of a displacement task into the text of the report, one function to a section.
 * Each function reads the task without changing it and writes to the shared report writer, so a
 * section shows whatever its arrays hold at the moment of the call. The caller therefore has to
 * keep to the order of the solution: the echo before input matrices are released, [R] and [RF]
 * before elimination. Sections laid out by elements walk the rows with a running index that grows
 * by the order of each element.
 */
#include "displacements/displacements_report.h"

#include <algorithm>
#include <vector>

#include "common/numtext.h"
#include "common/printers.h"

namespace {

// The banner's frame in this report: 44 characters from asterisk to asterisk.
constexpr int kBannerFrameWidth = 44;
// Element values of the echo: nine to a line.
constexpr int kEchoValuesPerLine = 9;
// Entries of a typed K(j) row: nine to a line.
constexpr int kStiffnessEntriesPerLine = 9;
// The echo of [CS] numbers at most this many variants in its heading.
constexpr int kEchoedVariantNumbers = 8;

// Gives the tables of end forces the number of rows that belong to each element, with element 1 at
// index 0.
std::vector<int> ElementOrders(const TDisplacementTask& task) {
  std::vector<int> orders;
  for (int j = 1; j <= task.M; ++j) orders.push_back(task.Order(j));
  return orders;
}

// Values x:6:2 with a blank break before the 10th, 19th, ... value; the line is left open.
void WriteElementValues(TReportWriter& out, const std::vector<Real>& values) {
  // The test on k > 0 keeps a break from opening the list, and nine values exactly leave no empty
  // line after them.
  for (size_t k = 0; k < values.size(); ++k) {
    if (k > 0 && k % kEchoValuesPerLine == 0) out.BlankBreak();
    out.Write(FormatReal(values[k], 6, 2));
  }
}

// Copies column 1 for elements 1 to M, so arr must be a vector with one row per element.
std::vector<Real> ElementVector(const TDisplacementTask& task, const TArrayHandle& arr) {
  std::vector<Real> values;
  for (int j = 1; j <= task.M; ++j) values.push_back(GetElem(j, 1, arr));
  return values;
}

// Prints each K(j) as a square block of its own order, although the blocks share one array as wide
// as the largest order. The unused columns to the right of a smaller block are not shown.
void WriteTypedStiffness(TReportWriter& out, const TDisplacementTask& task) {
  out.BlankBreak();
  out.Line("МАТРИЦЫ ЖЕСТКОСТИ ЭЛЕМЕНТОВ ОСМП (ПОСТРОЧНО):");
  // The row of [K] where the current block starts: with orders 3 and 2 it is 1 for the first
  // element and 4 for the second.
  int first = 1;
  for (int j = 1; j <= task.M; ++j) {
    const int order = task.Order(j);
    out.BlankBreak();
    out.Line("K(" + std::to_string(j) + ")=");
    for (int r = 0; r < order; ++r) {
      out.BlankBreak();
      out.Write(" !");
      for (int c = 1; c <= order; ++c) {
        // A row longer than nine entries goes on under a new bar: order 10 puts entries 1 to 9 on
        // one line and the 10th on the next.
        if (c > 1 && (c - 1) % kStiffnessEntriesPerLine == 0) {
          out.BlankBreak();
          out.Write(" !");
        }
        out.Write(FormatReal(GetElem(first + r, c, task.Arrays.K), 8, 3) + " !");
      }
    }
    first += order;
  }
  // The last row of the last block is still open, because rows are otherwise ended by the break
  // before the next one.
  out.EndLine();
}

}  // namespace

// Has to run before the solution starts: the steps that follow form [K] and [So] in the arrays
// echoed here as typed, and later ones release [a], [So], [K] and [SF].
void WriteInputEcho(TReportWriter& out, const TDisplacementTask& task) {
  const TDisplacementArrays& a = task.Arrays;
  out.Line(" Считал:  " + task.Header.Surname() + "     Группа:  " + task.Header.Group());
  out.Line("         ДЛЯ КОНТРОЛЯ: ИСХОДНЫЕ ДАННЫЕ ЗАДАЧИ");
  out.BlankBreak();
  out.Line("- СТЕПЕНЬ КИНЕМАТИЧЕСКОЙ НЕОПРЕДЕЛИМОСТИ СИСТЕМЫ");
  out.Line("     (ЧИСЛО ОСНОВНЫХ НЕИЗВЕСТНЫХ Z)  NK=" + FormatInt(task.Nk, 2));
  out.Line("- ЧИСЛО ЭЛЕМЕНТОВ ОСНОВНОЙ СИСТЕМЫ МЕТОДА ПЕРЕМЕЩЕНИЙ  M=" + FormatInt(task.M, 2));
  out.Line("- СУММАРНОЕ ЧИСЛО ПЕРЕМЕЩЕНИЙ КОНЦЕВЫХ СЕЧЕНИЙ ЭЛЕМЕНТОВ ОСМП  NA=" +
           FormatInt(task.Ma, 2));
  out.Line("- ЧИСЛО ВАРИАНТОВ ЗАДАННЫХ ВОЗДЕЙСТВИЙ   NF=" + FormatInt(task.V, 2));
  out.Line("- ЧИСЛО ПЕРЕМЕЩЕНИЙ УЗЛОВ СИСТЕМЫ, К КОТОРЫМ ПРИЛОЖЕНЫ НАГРУЗКИ FU,  NU=" +
           FormatInt(task.Mu, 2));
  if (task.AutoStiffness()) {
    out.BlankBreak();
    out.Line("- ДЛИНЫ ЭЛЕМЕНТОВ L(1),..,L(" + FormatInt(task.M, 2) + ") = ? ");
    WriteElementValues(out, ElementVector(task, a.Lengths));
    out.BlankBreak();
    out.Line("- ОТНОШЕНИЯ ПОГОННЫХ ЖЕСТКОСТЕЙ ЭЛЕМЕНТОВ  B(1),...,B(" + FormatInt(task.M, 2) +
             ") = ? ");
    WriteElementValues(out, ElementVector(task, a.Rigidities));
    // Ends the line of values that WriteElementValues left open.
    out.BlankBreak();
  }
  if (task.HasTypes()) {
    if (task.TensionCount > 0) {
      out.Line("- ДОПОЛНИТЕЛЬНО: ОТНОСИТЕЛЬНЫЕ ПОГОННЫЕ ЖЕСТКОСТИ ПРИ РАСТЯЖЕНИИ-СЖАТИИ");
      out.Line("  ИЗГИБАЕМЫХ ЭЛЕМЕНТОВ:");
      std::vector<Real> flagged;
      for (int j = 1; j <= task.M; ++j) {
        // Only flagged elements contribute, so the printed values are packed: flags on elements 2
        // and 5 give two values, in that order, without element numbers.
        if (GetIntElem(j, 1, a.TensionFlags) != 0) flagged.push_back(GetElem(j, 1, a.Bn));
      }
      // The blank break that stands before the types ends their line.
      WriteElementValues(out, flagged);
    }
    out.BlankBreak();
    out.Line("- ТИПЫ ЭЛЕМЕНТОВ  Т(1),...,Т(" + FormatInt(task.M, 2) + ") = ? ");
    for (int j = 1; j <= task.M; ++j) out.Write(FormatInt(GetIntElem(j, 1, a.Types), 3));
  }
  out.BlankBreak();
  out.BlankBreak();
  out.Line("[A] - МАТРИЦА ПЕРЕМЕЩЕНИЙ КОНЦЕВЫХ СЕЧЕНИЙ ЭЛЕМЕНТОВ ОСМП");
  out.Line("                 В ЕДИНИЧНЫХ СОСТОЯНИЯХ:");
  PrintMatrix(out, a.A, task.Ma, task.Nk, 0, 0);
  // [So] takes precedence over [K]. When neither test holds, no stiffness matrix is echoed, since
  // an automatic [K] is formed only after this section.
  if (task.ThroughSo()) {
    out.BlankBreak();
    out.Line("[SO] - МАТРИЦА КОНЦЕВЫХ УСИЛИЙ ЭЛЕМЕНТОВ ОСМП В ЕДИНИЧНЫХ СОСТОЯНИЯХ:");
    PrintMatrix(out, a.So, task.Ma, task.Nk, 0, 0);
  } else if (task.TypedStiffness()) {
    WriteTypedStiffness(out, task);
  }
  out.Line("[SF] - УСИЛИЯ В КОНЦЕВЫХ СЕЧЕНИЯХ ЭЛЕМЕНТОВ ОСМП");
  out.Line(Blanks(8) + "ОТ ВСЕХ ВАРИАНТОВ ЗАДАННЫХ ВОЗДЕЙСТВИЙ:");
  PrintMatrix(out, a.Sf, task.Ma, task.V, 0, 0);
  // Without loaded nodes both matrices would have no rows, so their headings are left out as well.
  if (task.Mu > 0) {
    out.Line("[C] - СМЕЩЕНИЯ УЗЛОВ В ЕДИНИЧНЫХ СОСТОЯНИЯХ: ");
    PrintMatrix(out, a.NodeDisplacements, task.Mu, task.Nk, 0, 0);
    out.Line("[FU] - УЗЛОВЫЕ НАГРУЗКИ ПО ВАРИАНТАМ ЗАДАННЫХ ВОЗДЕЙСТВИЙ:");
    PrintMatrix(out, a.Fu, task.Mu, task.V, 0, 0);
  }
}

void WriteResultsHeader(TReportWriter& out, const TDisplacementTask& task) {
  out.BlankBreak();
  out.Line("..");
  out.BlankBreak();
  out.Line(BannerLine(18, kBannerFrameWidth));
  out.Line(Blanks(35) + "* * * * * ");
  out.Line(Blanks(17) + "РЕЗУЛЬТАТЫ РАСЧЕТА СИСТЕМЫ МЕТОДОМ ПЕРЕМЕЩЕНИЙ");
  // The 46 signs match the length of the title above; a changed title needs a changed count.
  out.Line(Blanks(17) + std::string(46, '='));
  out.BlankBreak();
  out.Line(Blanks(18) + "Считал: " + task.Header.Surname() + "     Группа: " + task.Header.Group());
  out.BlankBreak();
}

void WriteExternalStiffness(TReportWriter& out, const TDisplacementTask& task) {
  out.Line(Blanks(11) + " МАТРИЦА [R] ВНЕШНЕЙ ЖЕСТКОСТИ ОСМП");
  out.Line("(КОЭФФИЦИЕНТЫ КАНОНИЧЕСКИХ УРАВНЕНИЙ МЕТОДA ПЕРЕЩЕЩЕНИЙ)");
  out.BlankBreak();
  PrintResults(out, DisplacementResultsStyle(TDisplacementTable::R), task.Nk, task.Nk,
               task.Arrays.R);
  // The automatic [K] is built from symmetric patterns, which makes [R] symmetric up to rounding.
  // Typed matrices carry no such guarantee, hence the box for them alone.
  if (!task.StiffnessFromTypedData()) return;
  // The 65 stars equal the width of the text lines of the box, their own asterisks included.
  const std::string stars(65, '*');
  out.Line(stars);
  out.Line("*        ВНИМАНИЕ!  Матрица [R] должна быть симметричной.       *");
  out.Line("* Если это не так, то распечатывать результaты не имеет смысла. *");
  out.Line(task.ThroughSo() ? "*                    ПРОВЕРЬТЕ МАТРИЦУ [SO] !                   *"
                            : "*     ПРОВЕРЬТЕ ВВЕДЕННУЮ МАТРИЦУ ЖЕСТКОСТИ ЭЛЕМЕНТОВ [К] !     *");
  out.Line(stars);
}

void WriteFreeTerms(TReportWriter& out, const TDisplacementTask& task) {
  out.BlankBreak();
  out.Line("МАТРИЦА [RF] СВОБОДНЫХ ЧЛЕНОВ КАНОНИЧЕСКИХ УРАВНЕНИЙ:");
  out.BlankBreak();
  // The work copy still equals [RF] at this point; after the elimination it would no longer show
  // the free terms.
  PrintResults(out, DisplacementResultsStyle(TDisplacementTable::RF), task.Nk, task.V,
               task.Arrays.RfWork);
}

void WriteUnknowns(TReportWriter& out, const TDisplacementTask& task) {
  out.BlankBreak();
  out.Line("[Z] - ОСНОВНЫЕ НЕИЗВЕСТНЫЕ (ПО ВАРИАНТАМ ВОЗДЕЙСТВИЙ):");
  PrintResults(out, DisplacementResultsStyle(TDisplacementTable::Z), task.Nk, task.V,
               task.Arrays.Z);
}

void WriteEndForces(TReportWriter& out, const TDisplacementTask& task) {
  out.BlankBreak();
  out.Line("[S] - УСИЛИЯ В КОНЦЕВЫХ СЕЧЕНИЯХ ЭЛЕМЕНТОВ ЗАДАННОЙ СИСТЕМЫ");
  out.Line(Blanks(18) + "(ПО ВАРИАНТАМ ВОЗДЕЙСТВИЙ):");
  // Rows of [S] run over the end sections element by element, so the orders go along to tell where
  // one element ends and the next begins.
  PrintResults(out, DisplacementResultsStyle(TDisplacementTable::S, ElementOrders(task)), task.Ma,
               task.V, task.Arrays.S);
}

void WriteCombinationEcho(TReportWriter& out, const TDisplacementTask& task) {
  out.BlankBreak();
  out.Line("   ДЛЯ КОНТРОЛЯ: ВВЕДЕННАЯ МАТРИЦА КОЭФФИЦИЕНТОВ СОЧЕТАНИЙ ВОЗДЕЙСТВИЙ:");
  out.Line("NN ВАРИАНТОВ");
  out.Write("ВОЗДЕЙСТВИЙ =>   ");
  // Each number takes 2 + 6 = 8 characters, the width of a coefficient below it. With 10 variants
  // the heading stops at 8, while the rows still show all 10 coefficients.
  for (int v = 1; v <= std::min(task.V, kEchoedVariantNumbers); ++v) {
    out.Write(FormatInt(v, 2) + Blanks(6));
  }
  out.BlankBreak();
  for (int c = 1; c <= task.Nc; ++c) {
    out.Write("           ! ");
    for (int v = 1; v <= task.V; ++v) out.Write(FormatReal(GetElem(c, v, task.Arrays.Cs), 8, 3));
    out.BlankBreak();
  }
  out.BlankBreak();
  out.Line("   " + std::string(61, '-'));
}

void WriteForcesByCombinations(TReportWriter& out, const TDisplacementTask& task) {
  out.BlankBreak();
  out.BlankBreak();
  out.Line(Blanks(13) + "УСИЛИЯ В КОНЦЕВЫХ СЕЧЕНИЯХ ЭЛЕМЕНТОВ СИСТЕМЫ");
  out.Line(Blanks(22) + "ПО СОЧЕТАНИЯМ ВОЗДЕЙСТВИЙ");
  // Columns are combinations here, not variants, so the width is Nc. The style also receives [CS]
  // and its number of columns, V.
  PrintResults(out,
               DisplacementResultsStyle(TDisplacementTable::Combinations, ElementOrders(task),
                                        &task.Arrays.Cs, task.V),
               task.Ma, task.Nc, task.Arrays.Sc);
}

void WriteDesignForces(TReportWriter& out, const TDisplacementTask& task) {
  const TDisplacementArrays& a = task.Arrays;
  out.BlankBreak();
  out.BlankBreak();
  out.Line(Blanks(5) + "РАСЧЕТНЫЕ УСИЛИЯ В КОНЦЕВЫХ СЕЧЕНИЯХ ЭЛЕМЕНТОВ");
  out.Line(Blanks(17) + "[S MIN]" + Blanks(16) + "[S MAX]");
  // Runs on through all elements and is not reset: with orders 3 and 2 the second element takes
  // rows 4 and 5.
  int row = 1;
  for (int e = 1; e <= task.M; ++e) {
    const int order = task.Order(e);
    for (int r = 0; r < order; ++r, ++row) {
      // The element is named on its first row only. Both beginnings are 14 characters long, which
      // keeps the bars in one column while the number fits two digits.
      std::string line = r == 0 ? "   ЭЛЕМЕНТ" + FormatInt(e, 2) + " !" : Blanks(13) + "!";
      // Column 1 of the design array is the minimum and column 2 the maximum; the numbers of their
      // combinations come from two separate integer vectors on the same row.
      line += FormatReal(GetElem(row, 1, a.Design), 10, 4) + " !(" +
              FormatInt(GetIntElem(row, 1, a.MinNumbers), 2) + ")" + Blanks(6) + "!" +
              FormatReal(GetElem(row, 2, a.Design), 10, 4) + " !(" +
              FormatInt(GetIntElem(row, 1, a.MaxNumbers), 2) + ")";
      out.Line(line);
    }
    out.Line(Blanks(13) + "!-----------!          !-----------!");
  }
  out.Line(Blanks(11) + "В СКОБКАХ ДАНЫ НОМЕРА СОЧЕТАНИЙ ВОЗДЕЙСТВИЙ,");
  out.Line(Blanks(11) + "          ДАЮЩИХ [S MIN] И [S MAX]");
  out.BlankBreak();
}
