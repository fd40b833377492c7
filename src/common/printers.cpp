/*
 * Lays out numeric arrays as fixed-width text and sends it line by line to a report writer.
 * PrintMatrix prints bare values; PrintResults works out the row labels once for the table, then
 * writes a header and the rows for each block of columns. What differs between tables sits in a
 * TResultsStyle, which ForceResultsStyle and DisplacementResultsStyle fill and the printing only
 * reads. The style holds the combinations array by address, so that array must outlive the
 * printing.
 */
#include "common/printers.h"

#include <algorithm>

#include "base/cp866.h"
#include "common/combinations.h"
#include "common/numtext.h"

namespace {

constexpr int kMatrixBlock = 10;
constexpr int kResultsBlock = 5;

const char* const kTransposedCaption = "      (МАТРИЦА ТРАНСПОНИРОВАНА)";
const char* const kMatrixContinued = "   ПРОДОЛЖЕНИЕ МАТРИЦЫ:";
const char* const kNumbersLine = "     NN";
const char* const kByVariants = "ВАРИАНТОВ==>     ";
const char* const kByCombinations = "СОЧЕТАНИЙ==>     ";
const char* const kCombinationsOf = "NN ВАРИАНТОВ!";
const char* const kMembersLine = "ВОЗДЕЙСТВИЙ >=>";
const char* const kMemberSeparator = ",";
const char* const kInCombinations = "В СОЧЕТАНИЯХ!";
const char* const kRowBar = "  !";
const char* const kSeparatorBar = "!";
// Ten characters, the width of one printed value, so that the dashes keep pace with the columns;
// the two widths must change together.
const char* const kSeparatorDash = "- - - - - ";
const char* const kSeparatorEnd = "- !";
const char* const kResultsContinued = "ПРОДОЛЖЕНИЕ МАТРИЦЫ";
const char* const kSegmentWord = "УЧАСТОК";
const char* const kElementWord = "ЭЛЕМЕНТ";
const char* const kPrintStart = "..";
const char* const kStudent = " Считал:  ";
const char* const kGroup = "Группа:  ";

// The label area of every row and the rows after which a group separator stands.
struct TRowLabels {
  std::vector<std::string> Labels;
  std::vector<bool> SeparatorAfter;
};

// The two group words have seven letters, so with the two-character number a group label is as
// wide as the 9 blanks of the other rows.
TRowLabels MakeRowLabels(const TResultsStyle& style, int rows) {
  TRowLabels result;
  result.Labels.assign(rows, Blanks(9));
  result.SeparatorAfter.assign(rows, false);
  if (style.GroupWord.empty()) {
    if (!style.RowLetter.empty()) {
      for (int i = 1; i <= rows; ++i) {
        result.Labels[i - 1] = Blanks(6) + style.RowLetter + std::to_string(i) + style.RowSuffix;
      }
    }
    return result;
  }
  int first = 0;  // the first row of the group, from 0
  // With GroupRows {2, 0, 3} and 4 rows, rows 1 and 3 are labelled 1 and 3: the empty group prints
  // nothing but uses up its number. A separator follows row 2; the last group is cut at row 4 and
  // gets none.
  for (size_t g = 0; g < style.GroupRows.size() && first < rows; ++g) {
    const int size = style.GroupRows[g];
    if (size <= 0) continue;  // a group without rows prints nothing
    result.Labels[first] = style.GroupWord + FormatInt(static_cast<long long>(g) + 1, 2);
    const int last = std::min(first + size, rows) - 1;
    if (first + size <= rows) result.SeparatorAfter[last] = true;
    first += size;
  }
  return result;
}

void PrintResultsHeader(TReportWriter& out, const TResultsStyle& style, int firstCol, int lastCol) {
  if (style.Header == TResultsHeader::Coefficients) {
    out.Write(Blanks(16));
  } else {
    out.Line(kNumbersLine);
    out.Write(style.Header == TResultsHeader::Combinations ? kByCombinations : kByVariants);
  }
  for (int c = firstCol; c <= lastCol; ++c) out.Write(FormatInt(c, 2) + Blanks(8));
  out.BlankBreak();
  out.BlankBreak();
  if (style.Header != TResultsHeader::Combinations) return;
  out.Line(kCombinationsOf);
  out.Write(kMembersLine);
  for (int c = firstCol; c <= lastCol; ++c) {
    // The null test comes first because Absent is called through the pointer. Without a usable
    // array a column gets only its five blanks; members 1 and 3 would give "1,3," before them.
    if (style.Combinations && !style.Combinations->Absent()) {
      for (const int v : CombinationMembers(*style.Combinations, c, style.Variants)) {
        out.Write(std::to_string(v) + kMemberSeparator);
      }
    }
    out.Write(Blanks(5));
  }
  out.EndLine();
  if (style.EmptyLineAfterMembers) out.Line();
  out.Line(kInCombinations);
}

}  // namespace

// A negative count would turn into a huge unsigned size in the string constructor, so it is raised
// to 0 first.
std::string Blanks(int count) { return std::string(std::max(count, 0), ' '); }

void PrintMatrix(TReportWriter& out, const TArrayHandle& arr, int rows, int cols, int rowOff,
                 int colOff) {
  if (rows <= 0 || cols <= 0) return;
  // A 12 x 3 part is printed as 3 lines of 12 values, in blocks 1 to 10 and 11 to 12; a square one
  // stays as it is.
  const bool transposed = rows > cols;
  const int printedRows = transposed ? cols : rows;
  const int printedCols = transposed ? rows : cols;
  if (transposed && cols != 1) out.Line(kTransposedCaption);
  for (int first = 1; first <= printedCols; first += kMatrixBlock) {
    const int last = std::min(first + kMatrixBlock - 1, printedCols);
    for (int i = 1; i <= printedRows; ++i) {
      std::string line;
      for (int k = first; k <= last; ++k) {
        // The offsets belong to the array's rows and columns, not to the page: when transposed,
        // the printed column k still goes with rowOff and the printed line i with colOff.
        const Real value = transposed ? GetElem(rowOff + k, colOff + i, arr)
                                      : GetElem(rowOff + i, colOff + k, arr);
        line += FormatReal(value, 7, 2);
      }
      out.Line(line);
    }
    out.BlankBreak();
    if (last < printedCols) out.Line(kMatrixContinued);
  }
}

void PrintResults(TReportWriter& out, const TResultsStyle& style, int rows, int cols,
                  const TArrayHandle& arr) {
  if (rows <= 0 || cols <= 0) return;
  const TRowLabels labels = MakeRowLabels(style, rows);
  // Twelve columns give the blocks 1 to 5, 6 to 10 and 11 to 12. The header receives these
  // table-wide numbers, as they also select the combinations.
  for (int first = 1; first <= cols; first += kResultsBlock) {
    const int last = std::min(first + kResultsBlock - 1, cols);
    PrintResultsHeader(out, style, first, last);
    for (int i = 1; i <= rows; ++i) {
      std::string line = labels.Labels[i - 1] + kRowBar;
      for (int j = first; j <= last; ++j)
        line += FormatReal(GetElem(i, j, arr), 10, kResultsDecimals);
      line += kRowBar;
      out.Line(line);
      if (labels.SeparatorAfter[i - 1]) {
        // Eleven blanks put this bar under the bar of a row with a 9-character label: the label,
        // two blanks, then "!".
        std::string separator = Blanks(11) + kSeparatorBar;
        for (int j = first; j <= last; ++j) separator += kSeparatorDash;
        out.Line(separator + kSeparatorEnd);
      }
    }
    if (last < cols) {
      out.Line();
      out.Line(Blanks(8) + kResultsContinued);
    }
  }
}

TResultsStyle ForceResultsStyle(int kind, std::vector<int> segmentRows, const TArrayHandle* cs,
                                int variants) {
  TResultsStyle style;
  style.Combinations = cs;
  style.Variants = variants;
  // Kinds that set no header keep the default, Variants. A number not listed is treated as kind 4.
  switch (kind) {
    case 1:
      style.Header = TResultsHeader::Coefficients;
      style.RowLetter = "D";
      style.RowSuffix = " ";
      break;
    case 2:
      style.RowLetter = "D";
      style.RowSuffix = "F";
      break;
    case 3:
      style.RowLetter = "X";
      style.RowSuffix = " ";
      break;
    case 5:
      style.RowLetter = "Z";
      break;
    case 6:
      style.GroupWord = kSegmentWord;
      style.GroupRows = std::move(segmentRows);
      break;
    case 7:
      style.Header = TResultsHeader::Combinations;
      style.GroupWord = kSegmentWord;
      style.GroupRows = std::move(segmentRows);
      break;
    case 8:
      style.Header = TResultsHeader::Combinations;
      break;
    case 9:
      style.Header = TResultsHeader::Combinations;
      style.RowLetter = "Z";
      break;
    default:  // 4: forces in the given sections, 9 blanks
      break;
  }
  return style;
}

TResultsStyle DisplacementResultsStyle(TDisplacementTable table, std::vector<int> elementRows,
                                       const TArrayHandle* cs, int variants) {
  TResultsStyle style;
  style.Combinations = cs;
  style.Variants = variants;
  // Set for every table, but it is read only when the header is Combinations.
  style.EmptyLineAfterMembers = true;
  switch (table) {
    case TDisplacementTable::R:
      style.Header = TResultsHeader::Coefficients;
      style.RowLetter = "R";
      break;
    case TDisplacementTable::RF:
      style.RowLetter = "R";
      style.RowSuffix = "F";
      break;
    case TDisplacementTable::Z:
      style.RowLetter = "Z";
      break;
    case TDisplacementTable::S:
      style.GroupWord = kElementWord;
      style.GroupRows = std::move(elementRows);
      break;
    case TDisplacementTable::Combinations:
      style.Header = TResultsHeader::Combinations;
      style.GroupWord = kElementWord;
      style.GroupRows = std::move(elementRows);
      break;
  }
  return style;
}

std::string FramedBanner(int frameWidth) {
  const std::string banner = kReportBanner;
  // The length is counted in characters, since a Cyrillic letter takes two bytes in UTF-8. The 2
  // stands for the asterisks. A frame of 45 leaves 3 blanks around a 40-character banner, 1 on the
  // left and 2 on the right; a frame too narrow gets no padding and comes out wider than asked.
  const int pad = std::max(frameWidth - 2 - static_cast<int>(Utf8Length(banner)), 0);
  return "*" + Blanks(pad / 2) + banner + Blanks(pad - pad / 2) + "*";
}

std::string BannerLine(int leadingBlanks, int frameWidth) {
  return Blanks(leadingBlanks) + FramedBanner(frameWidth);
}

void PrintHeaderBlock(TReportWriter& out, const THeaderBlockStyle& style, std::string_view surname,
                      std::string_view group) {
  out.Line(kPrintStart);
  out.Line(BannerLine(style.BannerBlanks, style.BannerFrame));
  out.Line(style.Title);
  out.Line(" " + std::string(std::max(style.RuleLength, 0), '='));
  out.BlankBreak();
  out.Line(Blanks(style.StudentBlanks) + kStudent + std::string(surname) +
           Blanks(style.GroupBlanks) + kGroup + std::string(group));
  out.BlankBreak();
}
