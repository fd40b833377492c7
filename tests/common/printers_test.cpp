/*
 * Checks matrices, results tables, the banner and the header block line by line as they land in a
 * report file. The table tests mostly fill an array with numbers that tell their row and column,
 * run a printer through Printed, and compare the lines read back with ones rebuilt by MatrixRow,
 * ResultsRow and ColumnNumbers. Those helpers hold the expected field widths, so a layout change
 * has to be made in them as well as in the printers.
 */
#include "common/printers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "base/cp866.h"
#include "common/combinations.h"
#include "test_files.h"

namespace {

const std::string kCaption = "      (МАТРИЦА ТРАНСПОНИРОВАНА)";
const std::string kMatrixContinued = "   ПРОДОЛЖЕНИЕ МАТРИЦЫ:";
const std::string kResultsContinued = std::string(8, ' ') + "ПРОДОЛЖЕНИЕ МАТРИЦЫ";
const std::string kNN = "     NN";
// Both captions are 17 characters long, so the column numbers after them start at the same place
// in either kind of table.
const std::string kByVariants = "ВАРИАНТОВ==>     ";
const std::string kByCombinations = "СОЧЕТАНИЙ==>     ";
const std::string kCombinationsOf = "NN ВАРИАНТОВ!";
const std::string kMembers = "ВОЗДЕЙСТВИЙ >=>";
const std::string kInCombinations = "В СОЧЕТАНИЯХ!";

std::string Blanks(int n) { return std::string(n, ' '); }

std::string Fixed(double value, int width, int decimals) {
  char text[64];
  // The width is a minimum: a longer value widens the field instead of being cut, as in the
  // 12345.68 case below.
  std::snprintf(text, sizeof text, "%*.*f", width, decimals, value);
  return text;
}

// A real array whose element (i, j) holds 10 i + j.
TArrayHandle Numbered(int rows, int cols) {
  TArrayHandle h;
  NewArray(h, rows, cols, false, 1);
  for (int i = 1; i <= rows; ++i) {
    // Values are unique only up to ten columns: in a wider array (1, 11) and (2, 1) both hold 21.
    for (int j = 1; j <= cols; ++j) SetElem(i, j, 10 * i + j, h);
  }
  return h;
}

// Swaps the dimensions as well as the elements: a 3 by 12 array comes back as 12 by 3, which gives
// PrintMatrix more rows than columns.
TArrayHandle Transposed(const TArrayHandle& a) {
  TArrayHandle t;
  NewArray(t, a->Cols(), a->Rows(), false, 1);
  for (int i = 1; i <= a->Rows(); ++i) {
    for (int j = 1; j <= a->Cols(); ++j) SetElem(j, i, GetElem(i, j, a), t);
  }
  return t;
}

// Row i of a numbered array, columns first..last, as 7:2 values side by side.
std::string MatrixRow(int i, int first, int last) {
  std::string line;
  for (int j = first; j <= last; ++j) line += Fixed(10 * i + j, 7, 2);
  return line;
}

// A results row of a numbered array: label, bar, the 10:4 values, bar.
std::string ResultsRow(const std::string& label, int i, int first, int last) {
  // The bar follows two blanks after the label, so a nine-character label puts it in the twelfth
  // place. The closing bar also has two blanks before it.
  std::string line = label + "  !";
  for (int j = first; j <= last; ++j) line += Fixed(10 * i + j, 10, 4);
  return line + "  !";
}

// A number takes two places and eight blanks, ten in all, which matches the step of the 10:4
// values below it. The one blank at the end is part of the expected line.
std::string ColumnNumbers(int first, int last) {
  std::string line;
  for (int j = first; j <= last; ++j) line += Fixed(j, 2, 0) + Blanks(8);
  return line + " ";
}

// Runs the printer into a report file and returns its lines as UTF-8 (each checked to end
// with CR LF).
std::vector<std::string> Printed(const std::function<void(TReportWriter&)>& print) {
  // The file is named after the running test alone, so several calls in one test write to the same
  // path. Each report is read back before the next one replaces it.
  const std::string path =
      (std::filesystem::path(::testing::TempDir()) /
       (std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".txt"))
          .string();
  TReportWriter out;
  EXPECT_TRUE(out.Open(path));
  print(out);
  EXPECT_TRUE(out.Close());
  const std::string bytes = test_support::ReadBytes(path);
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    const size_t end = bytes.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "a line not ended by CR LF";
    // EXPECT_NE does not leave the function, so the loop must stop here: npos + 2 wraps round to 1
    // and the scan would start over without end.
    if (end == std::string::npos) break;
    // The split is done on the raw CP866 bytes and each line is converted afterwards, so callers
    // can compare with the UTF-8 literals of the tests.
    lines.push_back(Cp866ToUtf8(bytes.substr(start, end - start)));
    start = end + 2;
  }
  return lines;
}

using Lines = std::vector<std::string>;

TEST(PrintMatrixTest, TwelveColumnsGoInBlocksOfTen) {
  const TArrayHandle a = Numbered(3, 12);
  // Columns 1 to 10 form the first block, 11 and 12 the second. A line with a single blank ends
  // each block, and the continuation caption stands only before the second.
  const Lines expected = {
      MatrixRow(1, 1, 10),  MatrixRow(2, 1, 10),  MatrixRow(3, 1, 10),  " ", kMatrixContinued,
      MatrixRow(1, 11, 12), MatrixRow(2, 11, 12), MatrixRow(3, 11, 12), " "};
  EXPECT_EQ(Printed([&](TReportWriter& out) { PrintMatrix(out, a, 3, 12, 0, 0); }), expected);

  // More rows than columns: the same lines under the caption, element (i, j) in printed row j.
  const TArrayHandle t = Transposed(a);
  Lines transposed = {kCaption};
  transposed.insert(transposed.end(), expected.begin(), expected.end());
  EXPECT_EQ(Printed([&](TReportWriter& out) { PrintMatrix(out, t, 12, 3, 0, 0); }), transposed);
}

TEST(PrintMatrixTest, Layouts) {
  // A single column also has more rows than columns, yet it is laid out along one line without the
  // transposition caption.
  const TArrayHandle column = Numbered(4, 1);
  EXPECT_EQ(Printed([&](TReportWriter& out) { PrintMatrix(out, column, 4, 1, 0, 0); }),
            (Lines{"  11.00  21.00  31.00  41.00", " "}));

  // Ten columns exactly fill a block, so no continuation caption may follow.
  const TArrayHandle ten = Numbered(1, 10);
  EXPECT_EQ(Printed([&](TReportWriter& out) { PrintMatrix(out, ten, 1, 10, 0, 0); }),
            (Lines{MatrixRow(1, 1, 10), " "}));

  TArrayHandle wide;
  NewArray(wide, 1, 2, false, 1);
  // 12345.68 needs eight places in a 7:2 field. It takes them and pushes the next value one place
  // to the right.
  SetElem(1, 1, 12345.678, wide);
  SetElem(1, 2, -1.0, wide);
  EXPECT_EQ(Printed([&](TReportWriter& out) { PrintMatrix(out, wide, 1, 2, 0, 0); }),
            (Lines{"12345.68  -1.00", " "}));
}

TEST(PrintMatrixTest, PrintsThePartAfterTheOffsets) {
  // The last two arguments are the row and column offsets, and the two before them the size of the
  // part. With offsets 1 and 1 printing starts at element (2, 2), which holds 22.
  const TArrayHandle a = Numbered(3, 4);
  EXPECT_EQ(Printed([&](TReportWriter& out) { PrintMatrix(out, a, 2, 2, 1, 1); }),
            (Lines{"  22.00  23.00", "  32.00  33.00", " "}));
  // Rows 1..3 of columns 3 and 4: printed transposed, a line per column.
  EXPECT_EQ(Printed([&](TReportWriter& out) { PrintMatrix(out, a, 3, 2, 0, 2); }),
            (Lines{kCaption, "  13.00  23.00  33.00", "  14.00  24.00  34.00", " "}));
}

TEST(PrintResultsTest, ExactlyFiveColumnsMakeOneBlock) {
  // Five columns are the most one block holds, so nothing may follow the fifth row. This
  // coefficient table also has no NN line: its header starts with 16 blanks.
  const TArrayHandle d = Numbered(5, 5);
  Lines expected = {Blanks(16) + ColumnNumbers(1, 5), " "};
  for (int i = 1; i <= 5; ++i) {
    expected.push_back(ResultsRow(Blanks(6) + "D" + std::to_string(i) + " ", i, 1, 5));
  }
  EXPECT_EQ(Printed([&](TReportWriter& out) { PrintResults(out, ForceResultsStyle(1), 5, 5, d); }),
            expected);
}

TEST(PrintResultsTest, SevenColumnsContinueInASecondBlock) {
  const TArrayHandle df = Numbered(2, 7);
  // The F takes the place of the blank that ends the label in the D table, so both labels are nine
  // characters long and the bars line up.
  const auto label = [](int i) { return Blanks(6) + "D" + std::to_string(i) + "F"; };
  // Seven columns split into 1 to 5 and 6 to 7. The second block repeats the whole header and all
  // row labels, and its column numbers carry on from the first. The line between the blocks is
  // truly empty, while the one under the header holds a blank.
  const Lines expected = {kNN,
                          kByVariants + ColumnNumbers(1, 5),
                          " ",
                          ResultsRow(label(1), 1, 1, 5),
                          ResultsRow(label(2), 2, 1, 5),
                          "",
                          kResultsContinued,
                          kNN,
                          kByVariants + ColumnNumbers(6, 7),
                          " ",
                          ResultsRow(label(1), 1, 6, 7),
                          ResultsRow(label(2), 2, 6, 7)};
  EXPECT_EQ(Printed([&](TReportWriter& out) { PrintResults(out, ForceResultsStyle(2), 2, 7, df); }),
            expected);
}

TEST(PrintResultsTest, SegmentsAreLabelledAndSeparated) {
  const TArrayHandle s = Numbered(3, 2);
  // Its first bar stands in the twelfth place like that of the rows, and each column adds ten
  // characters, so the separator is exactly as long as a row of two values.
  const std::string separator = Blanks(11) + "!" + "- - - - - " + "- - - - - " + "- !";
  const Lines expected = {kNN,
                          kByVariants + ColumnNumbers(1, 2),
                          " ",
                          ResultsRow("УЧАСТОК 1", 1, 1, 2),
                          ResultsRow(Blanks(9), 2, 1, 2),
                          separator,
                          ResultsRow("УЧАСТОК 2", 3, 1, 2),
                          separator};
  // The list {2, 1} gives the rows of each segment. Only the first row of a segment carries its
  // label, the second gets nine blanks, and a separator closes each segment, the last one
  // included.
  EXPECT_EQ(Printed([&](TReportWriter& out) {
              PrintResults(out, ForceResultsStyle(6, {2, 1}), 3, 2, s);
            }),
            expected);
}

TEST(PrintResultsTest, CombinationHeaderListsTheMembersOfEachCombination) {
  TArrayHandle cs;
  // Load 1 is in each combination while 2 and 3 come and go, which makes 2 * 2 = 4 combinations:
  // 1,2,3; 1,2; 1,3; and 1 alone.
  ASSERT_EQ(FormAutoCombinations(3, cs, 1), 4);
  const TArrayHandle sc = Numbered(1, 4);
  const std::string separator =
      Blanks(11) + "!" + "- - - - - " + "- - - - - " + "- - - - - " + "- - - - - " + "- !";
  // The lists are set apart by five blanks and not padded to the ten places of a column, so they
  // do not stand under the column numbers: "1,2,3," takes eleven characters with its blanks, "1,"
  // seven.
  const std::string members =
      kMembers + "1,2,3," + Blanks(5) + "1,2," + Blanks(5) + "1,3," + Blanks(5) + "1," + Blanks(5);
  // The force method closes the header right after the member lists.
  EXPECT_EQ(Printed([&](TReportWriter& out) {
              PrintResults(out, ForceResultsStyle(7, {1}, &cs, 3), 1, 4, sc);
            }),
            (Lines{kNN, kByCombinations + ColumnNumbers(1, 4), " ", kCombinationsOf, members,
                   kInCombinations, ResultsRow("УЧАСТОК 1", 1, 1, 4), separator}));
  // The displacement method puts an empty line between them.
  EXPECT_EQ(Printed([&](TReportWriter& out) {
              PrintResults(out,
                           DisplacementResultsStyle(TDisplacementTable::Combinations, {1}, &cs, 3),
                           1, 4, sc);
            }),
            (Lines{kNN, kByCombinations + ColumnNumbers(1, 4), " ", kCombinationsOf, members, "",
                   kInCombinations, ResultsRow("ЭЛЕМЕНТ 1", 1, 1, 4), separator}));
}

TEST(PrintResultsTest, SecondBlockListsItsOwnCombinations) {
  TArrayHandle cs;
  // With four loads, three of them optional, there are 2 * 2 * 2 = 8 combinations, so the table
  // splits into columns 1 to 5 and 6 to 8.
  ASSERT_EQ(FormAutoCombinations(4, cs, 1), 8);
  const TArrayHandle sc = Numbered(1, 8);
  const Lines lines = Printed(
      [&](TReportWriter& out) { PrintResults(out, ForceResultsStyle(8, {}, &cs, 4), 1, 8, sc); });
  // The first block takes nine lines: six of header, one row, the empty line and the continuation
  // caption. Any change to the header length moves this offset.
  const Lines secondBlock(lines.begin() + 9, lines.end());
  EXPECT_EQ(secondBlock,
            (Lines{kNN, kByCombinations + ColumnNumbers(6, 8), " ", kCombinationsOf,
                   kMembers + "1,3," + Blanks(5) + "1,4," + Blanks(5) + "1," + Blanks(5),
                   kInCombinations, ResultsRow(Blanks(9), 1, 6, 8)}));
}

// The label area of rows 1, 2 and 10 of each kind of table, and the first header line.
TEST(PrintResultsTest, RowLabelsByKind) {
  struct TCase {
    const char* Name;
    TResultsStyle Style;
    std::string Header;
    std::string Row1, Row2, Row10;
  };
  // Tables without numbered labels, and rows inside an element, still keep nine blanks before the
  // bar.
  const std::string nine = Blanks(9);
  const std::string coefficients = Blanks(16) + ColumnNumbers(1, 1);
  // Row 10 shows that a two-digit number lengthens the label instead of being fitted into it. In
  // the S table {9, 1} gives nine rows to the first element, so row 10 opens the second.
  const TCase cases[] = {
      {"force 1", ForceResultsStyle(1), coefficients, "      D1 ", "      D2 ", "      D10 "},
      {"force 2", ForceResultsStyle(2), kNN, "      D1F", "      D2F", "      D10F"},
      {"force 3", ForceResultsStyle(3), kNN, "      X1 ", "      X2 ", "      X10 "},
      {"force 4", ForceResultsStyle(4), kNN, nine, nine, nine},
      {"force 5", ForceResultsStyle(5), kNN, "      Z1", "      Z2", "      Z10"},
      {"force 8", ForceResultsStyle(8), kNN, nine, nine, nine},
      {"force 9", ForceResultsStyle(9), kNN, "      Z1", "      Z2", "      Z10"},
      {"displacement R", DisplacementResultsStyle(TDisplacementTable::R), coefficients, "      R1",
       "      R2", "      R10"},
      {"displacement RF", DisplacementResultsStyle(TDisplacementTable::RF), kNN, "      R1F",
       "      R2F", "      R10F"},
      {"displacement Z", DisplacementResultsStyle(TDisplacementTable::Z), kNN, "      Z1",
       "      Z2", "      Z10"},
      {"displacement S", DisplacementResultsStyle(TDisplacementTable::S, {9, 1}), kNN, "ЭЛЕМЕНТ 1",
       nine, "ЭЛЕМЕНТ 2"},
  };
  const TArrayHandle column = Numbered(10, 1);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const Lines lines =
        Printed([&](TReportWriter& out) { PrintResults(out, c.Style, 10, 1, column); });
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], c.Header);
    const auto labelOf = [&](int i) {
      // With an empty label this is the row from the blanks before the first bar onwards. Each row
      // holds its own value, 10 i + 1 (11 for row 1, 101 for row 10), so the tail picks one line
      // and whatever stands before it is the label.
      const std::string tail = ResultsRow("", i, 1, 1);
      for (const std::string& line : lines) {
        // The size test keeps the subtraction from wrapping on short header lines. Being strict,
        // it also means that a row with no label at all is reported as missing.
        if (line.size() > tail.size() &&
            line.compare(line.size() - tail.size(), tail.size(), tail) == 0) {
          return line.substr(0, line.size() - tail.size());
        }
      }
      return std::string("(no row)");
    };
    EXPECT_EQ(labelOf(1), c.Row1);
    EXPECT_EQ(labelOf(2), c.Row2);
    EXPECT_EQ(labelOf(10), c.Row10);
  }
}

TEST(BannerTest, FillsTheFramesOfTheReports) {
  const std::string banner = kReportBanner;
  // The department, two blanks, the institution's letters with a blank between them.
  const size_t gap = banner.find("  ");
  // Must stop the test on failure, because gap + 2 would wrap round for npos.
  ASSERT_NE(gap, std::string::npos);
  // Decoded to code points so that the index counts characters: a Cyrillic letter takes two bytes
  // in UTF-8, which would upset the even and odd places checked below.
  const std::u32string letters = Utf8ToU32(banner.substr(gap + 2));
  ASSERT_FALSE(letters.empty());
  for (size_t i = 0; i < letters.size(); ++i) EXPECT_EQ(letters[i] == U' ', i % 2 == 1) << i;

  EXPECT_EQ(BannerLine(19), Blanks(19) + "*" + banner + "*");
  // Utf8Length counts characters, where size() would count bytes. With 44 as the second argument
  // the stars stand one blank away from the banner on each side.
  EXPECT_EQ(Utf8Length(FramedBanner(42)), 42u);
  EXPECT_EQ(BannerLine(18, 44), Blanks(18) + "* " + banner + " *");
}

TEST(HeaderBlockTest, ForceMethodResultsHeader) {
  // Only the title is set. The banner indent of 11 and the rule of 64 signs are what the block
  // prints with the other fields left alone.
  THeaderBlockStyle style;
  style.Title = " РЕЗУЛЬТАТЫ РАСЧЕТА СТАТИЧЕСКИ НЕОПРЕДЕЛИМОЙ СИСТЕМЫ МЕТОДОМ СИЛ";
  const Lines lines =
      Printed([&](TReportWriter& out) { PrintHeaderBlock(out, style, "Петров", "С-21"); });
  EXPECT_EQ(lines,
            (Lines{"..", BannerLine(11), style.Title, " " + std::string(64, '='), " ",
                   Blanks(8) + " Считал:  " + "Петров" + "             Группа:  " + "С-21", " "}));
}

}  // namespace
