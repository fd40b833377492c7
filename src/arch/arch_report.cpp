/*
 * Prints a computed arch as fixed-width text: first the input data and the loads, then the
 * reactions and the table of section forces. The task decides which lines appear (axis shape,
 * symmetry, tie), while the solution supplies the computed numbers, so both have to belong to the
 * same computation. Nothing is calculated here; values are only formatted to set widths and
 * decimals, some of which the key results share.
 */
#include "arch/arch_report.h"

#include <cmath>

#include "common/numtext.h"
#include "common/printers.h"

namespace {

std::string F(double value, int width, int decimals) { return FormatReal(value, width, decimals); }
std::string I(long long value, int width) { return FormatInt(value, width); }

const char kTwoBlanks[] = "  ";

const char* const kShapeLines[] = {
    "АРКА ПАРАБОЛИЧЕСКАЯ (IND = ", "АРКА КРУГОВАЯ (IND = ",           "АРКА ЭЛЛИПСОИДНАЯ (IND = ",
    "АРКА СИНУСОИДАЛЬНАЯ (IND = ", "ОСЬ АРКИ - ЦЕПНАЯ ЛИНИЯ (IND = ",
};
// The indent of the kShapeLines entry with the same index; a new shape needs an entry in both
// tables.
const int kShapeBlanks[] = {26, 30, 28, 26, 24};

// The inner column widths are 7, 8, 9, 9, 12, 12 and 12; the rows in PrintResults and the foot
// have to keep them.
const char* const kTableHead[] = {
    "╔═══════╦════════╦═════════╦═════════╦══════════════════════════════════════╗ ",
    "║       ║        ║         ║         ║ ВНУТРЕННИЕ СИЛОВЫЕ ФАКТОРЫ В СЕЧЕНИИ ║",
    "║   N   ║AБСЦИССА║ ОРДИНАТА║   УГОЛ  ╠════════════╦════════════╦════════════╣",
    "║СЕЧЕНИЯ║ СЕЧЕНИЯ║ СЕЧЕНИЯ ║ НАКЛОНА ║ ИЗГИБАЮЩИЙ ║ ПОПЕРЕЧНАЯ ║ ПРОДОЛЬНАЯ ║",
    "║       ║  X (M) ║   Y (M) ║ СЕЧЕНИЯ ║   МОМЕНТ   ║    СИЛА    ║     СИЛА   ║",
    "║       ║        ║         ║ T (RAD) ║     M      ║     Q      ║      N     ║",
    "╠═══════╬════════╬═════════╬═════════╬════════════╬════════════╬════════════╣",
};
const char kTableFoot[] =
    "╚═══════╩════════╩═════════╩═════════╩════════════╩════════════╩════════════╝";

// One kind's echo: a line per load, then a line of two blanks.
struct TLoadEcho {
  int Kind;
  // The third text is null for loads at a point, which have no end abscissa; PrintEcho reads only
  // as many texts as the kind has lists.
  const char* Names[3];  // the texts before each value's number, "(" included
};
const TLoadEcho kLoadEchoes[] = {
    {kForces, {"F(", "    AF(", nullptr}},
    {kMoments, {"M(", "    AM(", nullptr}},
    {kUniform, {"Q(", "    AQ(", "    BQ("}},
    {kTriangular, {"QT(", "    AQT(", "    BQT("}},
};

void PrintEcho(TReportWriter& out, const TArchTask& task) {
  const TArchValues& v = task.Values;
  out.Line(Blanks(33) + "ИСХОДНЫЕ ДАННЫЕ:" + kTwoBlanks);
  out.Line(kTwoBlanks);
  // IND counts from 1 and has to lie in 1..5 here, as it indexes both shape tables: IND = 2 takes
  // entry 1, the circular arch.
  const int shape = v.IND - 1;
  out.Line(Blanks(kShapeBlanks[shape]) + kShapeLines[shape] + I(v.IND, 1) + ")");
  if (task.IsSymmetric()) out.Line(Blanks(34) + "СИММЕТРИЧНАЯ");
  out.Line(Blanks(25) + "ДЛИНА ПРОЛЕТА L =" + F(v.L, 6, 2));
  out.Line(Blanks(25) + "СТРЕЛА ПОДЬЕМА FC = " + F(v.FC, 5, 2));
  // A symmetric arch gets the word for it above in place of these two values.
  if (!task.IsSymmetric()) {
    out.Line(Blanks(22) + "АБСЦИССА КЛЮЧЕВОГО ШАРНИРА XC =" + F(v.XC, 6, 2));
    out.Line(Blanks(25) + "ОРДИНАТА ПРАВОЙ ОПОРЫ YB =" + F(v.YB, 5, 2));
  }
  if (task.HasTie()) {
    out.Line(Blanks(29) + "ОРДИНАТЫ КОНЦОВ ЗАТЯЖКИ");
    out.Line(Blanks(3) + "YD =" + F(v.YD, 6, 2) + Blanks(2) + "YK =" + F(v.YK, 6, 2));
    out.Line(Blanks(23) + "УГОЛ МЕЖДУ ВЕРТИКАЛЬЮ И ОСЬЮ ПРАВОЙ");
    out.Line(Blanks(19) + "ШАРНИРНО ПОДВИЖНОЙ ОПОРЫ  W =" + F(v.W, 6, 2) + " (ГРАД.)");
  }
  out.Line(Blanks(25) + "ЗАДАННЫЙ ШАГ СЕЧЕНИЙ DX =" + F(v.DX, 6, 2));
  out.Line();
  out.Line(Blanks(37) + "НАГРУЗКИ");
  for (const TLoadEcho& echo : kLoadEchoes) {
    const int count = v.Counts[echo.Kind];
    if (count != 0) {
      const int lists = TArchTask::ListsOfKind(echo.Kind);
      const TLoadList first = TArchTask::FirstListOfKind(echo.Kind);
      for (int i = 1; i <= count; ++i) {
        std::string line;
        for (int k = 0; k < lists; ++k) {
          // A kind's lists follow one another, so first + k is the list that Names[k] labels. Load
          // 2 of the uniform kind gives one line with its intensity, start and end, each numbered
          // 2.
          line += std::string(echo.Names[k]) + I(i, 2) +
                  ")=" + F(task.LoadItem(static_cast<TLoadList>(first + k), i), 6, 2);
        }
        out.Line(line);
      }
    }
    // The triangular loads' line of two blanks closes the echo whether there are any or not.
    if (count != 0 || echo.Kind == kTriangular) out.Line(kTwoBlanks);
  }
}

void PrintResults(TReportWriter& out, const TArchTask& task, const TArchSolution& s) {
  const TArchValues& v = task.Values;
  out.Line("..");
  out.Line(BannerLine(19, 42));
  out.Line(Blanks(19) + std::string(42, '='));
  out.Line(Blanks(37) + "* * * * *");
  out.Line(Blanks(10) + "РАСЧЕТ ТРЕХШАРНИРНОЙ АРКИ НА ДЕЙСТВИЕ ВЕРТИКАЛЬНЫХ НАГРУЗОК");
  out.Line(Blanks(10) + std::string(59, '='));
  out.Line();
  out.Line(Blanks(23) + "СЧИТАЛ: " + task.Geometry.Surname() + Blanks(14) +
           "ГРУППА: " + task.Geometry.Group());
  out.Line();
  out.Line(Blanks(30) + "РЕЗУЛЬТАТЫ РАСЧЕТА:");
  // Only the circular axis, IND = 2, has its radius printed.
  if (v.IND == 2) out.Line(Blanks(19) + "РАДИУС КРИВИЗНЫ ОСИ АРКИ R =" + F(s.R, 8, 4));
  if (task.HasTie()) {
    out.Line(Blanks(26) + "АБСЦИССЫ КОНЦОВ ЗАТЯЖКИ");
    out.Line(Blanks(24) + "XD =" + F(s.XD, 8, 3) + Blanks(4) + "XK =" + F(s.XK, 8, 3));
    out.Line(Blanks(17) + "УГОЛ НАКЛОНА ЗАТЯЖКИ ALFA =" + F(s.ALFA, 9, 4) + " (RAD)");
    out.Line(Blanks(24) + "ДЛИНА ЗАТЯЖКИ LZ =" + F(s.LZ, 9, 3));
    out.Line(Blanks(10) + "РАССТОЯНИЕ ОТ КЛЮЧЕВОГО ШАРНИРА ДО ЗАТЯЖКИ FO =" + F(s.FO, 9, 3));
  } else if (!(std::abs(v.XC - s.XV) < 0.0001 && std::abs(v.YB) < 0.0001)) {
    out.Line("УГОЛ НАКЛОНА ЛИНИИ ОПОРНЫХ ШАРНИРОВ  ALFA =" + F(s.ALFA, 9, 4) + " (RAD)");
    out.Line(Blanks(5) +
             "РАССТОЯНИЕ ОТ КЛЮЧЕВОГО ШАРНИРА ДО ЛИНИИ ОПОРНЫХ ШАРНИРОВ FO =" + F(s.FO, 9, 4));
  }
  out.Line();
  out.Line(Blanks(29) + "ОПОРНЫЕ РЕАКЦИИ");
  if (task.HasTie()) {
    out.Line(Blanks(29) + "VA =" + F(s.VA, 9, kArchReactionDecimals));
    // One digit less in a field one narrower keeps the decimal points in line: 8 - 3 = 9 - 4.
    out.Line(Blanks(29) + "HA =" + F(s.HA, 8, kArchTiedHADecimals));
    out.Line(Blanks(29) + "RB =" + F(s.RB, 9, kArchReactionDecimals));
    out.Line(Blanks(22) + "УСИЛИЕ В ЗАТЯЖКЕ NZ =" + F(s.NZ, 9, kArchReactionDecimals));
  } else {
    out.Line(Blanks(23) + "ВЕРТИКАЛЬНЫЕ VA =" + F(s.VA, 9, kArchReactionDecimals));
    out.Line(Blanks(36) + "VB =" + F(s.VB, 9, kArchReactionDecimals));
    out.Line(Blanks(29) + "РАСПОР H  =" + F(s.H, 9, kArchReactionDecimals));
  }
  out.Line(kTwoBlanks);
  out.Line(Blanks(34) + "ТАБЛИЦА");
  for (const char* line : kTableHead) out.Line(line);
  // Counts rows, not sections: with sections at 0, 2 and 4 and a force at 2, rows 2 and 3 both
  // show X = 2.000, before and after the jump.
  int r = 0;
  for (const TArchRow& row : s.Rows) {
    // Each cell fills its column with the blanks beside it: 4 + 3 = 7 for the number, 8 + 1 = 9
    // for Y, 11 + 1 = 12 for M and Q, 1 + 10 + 1 = 12 for N. A change of width here has to be
    // matched in the head and the foot.
    out.Line("║" + I(++r, 4) + Blanks(3) + "║" + F(row.X, 8, 3) + "║" + F(row.Y, 8, 3) + " ║" +
             F(row.T, 9, 4) + "║" + F(row.M, 11, 4) + " ║" + F(row.Q, 11, 4) + " ║ " +
             F(row.N, 10, 4) + " ║");
  }
  out.Line(kTableFoot);
}

}  // namespace

// The solution has to be a finished one: an empty Solution would still print, with zero or unset
// values and a table without rows.
void PrintArchReport(TReportWriter& out, const TArchTask& task, const TArchSolution& solution) {
  PrintEcho(out, task);
  PrintResults(out, task, solution);
}
