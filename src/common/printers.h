// The matrix printers of the reports: PrintMatrix (values as 7:2, up to 10 a line) and
// PrintResults (a labelled table, values as 10:4, up to 5 columns a block). The force method
// and the displacement method print every matrix through these; where their layouts differ,
// the difference is a field of the style, not a copy of the printer.
//
// Words used below: a blank line holds one space; an empty line holds nothing.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/arrays.h"
#include "common/report_writer.h"

// Prints the R x C part of a real array after row RowOff and column ColOff; transposed with
// the caption "      (МАТРИЦА ТРАНСПОНИРОВАНА)" when R > C (no caption for a column vector).
// The printed columns go in blocks of 10: each printed row of a block is one line of 7:2 values
// with nothing between them, a blank line ends the block, and the continuation line
// "   ПРОДОЛЖЕНИЕ МАТРИЦЫ:" stands before every further block.
void PrintMatrix(TReportWriter& out, const TArrayHandle& arr, int rows, int cols, int rowOff,
                 int colOff);

// The header of every block of a results table.
enum class TResultsHeader {
  // The canonical coefficients: the 16 blanks of the row-label area, then the column numbers.
  Coefficients,
  // Results by variants: the line "     NN", then the variants' line and the column numbers.
  Variants,
  // Results by combinations: the line "     NN", the combinations' line and the column numbers,
  // then the lists of the member variants of each combination of the block.
  Combinations,
};

// The style of one results table: what the force method's kinds and the displacement method's
// tables differ in. Every block starts with its header line (the column numbers, each in 2
// characters followed by 8 blanks, the line ended by a blank) and a blank line; then one line a
// row: the label, two blanks and "!", the block's values in 10:4, two blanks and "!".
struct TResultsStyle {
  TResultsHeader Header = TResultsHeader::Variants;

  // The row label of an ungrouped table. An empty RowLetter gives a label of 9 blanks (the forces
  // in given sections); otherwise the label is 6 blanks, RowLetter, the row number with no
  // leading blanks, and RowSuffix ("D1 " of the force method's coefficients, "D1F" of its free
  // terms, "R1" of the displacement method's stiffness matrix).
  std::string RowLetter;
  std::string RowSuffix;

  // Grouped tables (non-empty GroupWord): the rows fall into consecutive groups of GroupRows[g]
  // rows each (segments of the force method's primary system, the end forces of the
  // displacement method's elements). The first row of group g is labelled GroupWord followed by
  // g + 1 in 2 characters, its other rows get 9 blanks, and after the last row of every group a
  // separator line follows: 11 blanks, "!", "- - - - - " once a value column, "- !". Rows past
  // the last group are labelled with 9 blanks and get no separator.
  std::string GroupWord;
  std::vector<int> GroupRows;

  // Results by combinations: [CS] (nc x Variants) for the member lists above the columns; column
  // c of the table is combination c. Members are the variants whose coefficient has a magnitude
  // of at least 0.001.
  const TArrayHandle* Combinations = nullptr;
  int Variants = 0;
  // The displacement method writes an empty line between the line of member lists and the line
  // that closes the combination header; the force method does not.
  bool EmptyLineAfterMembers = false;
};

// The digits after the point of every value of a results table.
inline constexpr int kResultsDecimals = 4;

// Prints an R x C real array as a results table in the given style: the columns in blocks of 5;
// before every further block an empty line and 8 blanks with the continuation text.
void PrintResults(TReportWriter& out, const TResultsStyle& style, int rows, int cols,
                  const TArrayHandle& arr);

// The force method's kinds of results table:
//   1 [D] (coefficients, "D" i " "),   2 [DF] ("D" i "F"),   3 [X] ("X" i " "),
//   4 [SO] (9 blanks),                 5 [Z] ("Z" i),         6 [S] (by segments),
//   7 [SC] (by segments, combinations), 8 [SC] of given sections (9 blanks, combinations),
//   9 [ZC] ("Z" i, combinations).
// segmentRows: the orders П(1..NB) of the segments (kinds 6 and 7); cs and variants: [CS] and V
// (kinds 7 to 9).
TResultsStyle ForceResultsStyle(int kind, std::vector<int> segmentRows = {},
                                const TArrayHandle* cs = nullptr, int variants = 0);

// The displacement method's results tables.
enum class TDisplacementTable {
  R,             // [R], the canonical coefficients: "R" i
  RF,            // [RF], the free terms by variants: "R" i "F"
  Z,             // [Z], the unknowns by variants: "Z" i
  S,             // [S], end forces by variants, grouped by element
  Combinations,  // end forces by combinations, grouped by element
};
// elementRows: the orders П(1..M) of the elements (S and Combinations); cs and variants: [CS]
// and V (Combinations).
TResultsStyle DisplacementResultsStyle(TDisplacementTable table, std::vector<int> elementRows = {},
                                       const TArrayHandle* cs = nullptr, int variants = 0);

// The banner framed by asterisks: frameWidth characters from the first asterisk to the last,
// both included. The banner fills a frame of kBannerFrame exactly; a wider frame pads it with
// blanks inside the asterisks, evenly (the odd blank on the right).
inline constexpr int kBannerFrame = 42;
std::string FramedBanner(int frameWidth = kBannerFrame);
// `count` blanks, none for a count below 1: the padding of every report line.
std::string Blanks(int count);

// leadingBlanks blanks and the framed banner: the banner line of a report's results part.
std::string BannerLine(int leadingBlanks, int frameWidth = kBannerFrame);

// The header block of a results part in the common form:
//   ".."; the banner line; the title line; a blank and RuleLength "="; a blank line;
//   StudentBlanks blanks, " Считал:  ", the surname, GroupBlanks blanks, "Группа:  ", the group;
//   a blank line.
// The force method's block: BannerBlanks 11, RuleLength 64, StudentBlanks 8, GroupBlanks 13.
struct THeaderBlockStyle {
  int BannerBlanks = 11;
  int BannerFrame = kBannerFrame;
  std::string Title;  // written as it is, leading blanks included
  int RuleLength = 64;
  int StudentBlanks = 8;
  int GroupBlanks = 13;
};
void PrintHeaderBlock(TReportWriter& out, const THeaderBlockStyle& style, std::string_view surname,
                      std::string_view group);
