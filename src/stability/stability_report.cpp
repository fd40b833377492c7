/*
 * Turns the input and the computed results into fixed-width text, line by line, through one shared
 * writer. The echo reads the task alone, while the result tables combine values held by the
 * solution with arrays it left in the task's work area, so a table is meaningful only after the
 * step that fills its data has run. The printers also share the state of the current line: several
 * leave their last line open, and a later one ends it before writing its own text. Changing the
 * order of calls, or a line break at either end of a printer, therefore shifts the layout of its
 * neighbour.
 */
#include "stability/stability_report.h"

#include <string>

#include "common/numtext.h"
#include "common/printers.h"
#include "common/report_writer.h"
#include "stability/stability_solution.h"
#include "stability/stability_texts.h"

namespace {

using namespace stability_texts;

}  // namespace

// Only references are kept, so the task, the solution and the writer must outlive this object.
// Values are read when a printer runs, which lets one object print the echo before the computation
// and the tables after it.
TStabilityReport::TStabilityReport(const TStabilityTask& task, const TStabilitySolution& solution,
                                   TReportWriter& out)
    : task_(task), out_(out), solution_(solution) {}

void TStabilityReport::WriteEcho() {
  const TStabilityHeader& header = task_.Header;
  out_.Line(kEchoSurname + header.Surname() + kEchoGroup + header.Group());
  out_.Line();
  out_.Line(kEchoTitle);
  out_.Line();
  out_.Line(Blanks(11) + kEchoUnknowns + FormatInt(task_.Unknowns, 2) + kEchoElements +
            FormatInt(task_.Elements, 2));
  out_.Line();
  out_.Line(kEchoElementHead1);
  out_.Line(kEchoElementHead2);
  for (int j = 1; j <= task_.Elements; ++j) {
    out_.Line(Blanks(10) + FormatInt(GetIntElem(1, j, task_.ElementTypes), 1) + Blanks(12) +
              FormatReal(GetElem(1, j, task_.ForceCoefficients), 7, 4) + Blanks(7) +
              FormatReal(GetElem(1, j, task_.RelativeRigidities), 7, 4) + Blanks(7) +
              FormatReal(GetElem(1, j, task_.ElementLengths), 6, 3));
  }
  out_.Line();
  out_.Line();
  out_.Line(Blanks(9) + kEchoMatrixHead);
  // Each row starts on a new line (the first after an empty one); a row of more than 7 values
  // goes on in lines of 8. The last row stays open.
  for (int i = 1; i <= task_.EndDisplacementCount; ++i) {
    out_.EndLine();
    for (int c = 1; c <= task_.Unknowns; ++c) {
      // The break comes before the eighth value, not after it: 17 unknowns print as values 1 to 7,
      // 8 to 15, then 16 and 17.
      if (c % 8 == 0) out_.EndLine();
      out_.Write(FormatReal(GetElem(i, c, task_.EndDisplacementMatrix), 9, 4));
    }
  }
}

void TStabilityReport::WriteHeading() {
  const TStabilityHeader& header = task_.Header;
  out_.EndLine();
  out_.Line(kPrintedPartStart);
  out_.Line(Blanks(11) + "*" + kReportBanner + "*");
  out_.Line(kStarsLine);
  out_.Line(kRuleLine);
  out_.Line(" ");
  out_.Line();
  out_.Line(Blanks(12) + kResultsTitle);
  out_.Line(Blanks(12) + kResultsUnderline);
  out_.Line(" ");
  out_.Line(kResultsSurname + header.Surname() + kResultsGroup + header.Group());
  out_.Line();
}

void TStabilityReport::WriteDetTable() {
  out_.Line(kTableHead1);
  out_.Line(kTableHead2);
  out_.Line(kTableTop);
  out_.Line(kTableCaption);
  out_.Line(kTableSeparator);
  // These are the coarse points V = 0, 0.2, 0.4 and so on. The finer steps towards VCR are
  // evaluated without being stored, so they do not appear here.
  for (const TDetPoint& point : solution_.DetTable()) {
    out_.Line(kTableRowStart + FormatReal(point.V, 8, 2) + kTableRowMiddle +
              DetText(point.Det, 13, 6) + kTableRowEnd);
  }
  out_.Line(kTableBottom);
}

// Needs a successful ComputeLeadParameter, which divides each k(j) by the largest. With k = 2 and
// 1 the shares print as 1.0000 and 0.5000; an element in tension has a negative share. When the
// largest k is shared, the later element is named as leading.
void TStabilityReport::WriteLeadNote() {
  const int lead = solution_.LeadElement();
  const std::string leadText = FormatInt(lead, 1);
  out_.Line(kNoteLine1);
  out_.Line(kNoteLine2Start + FormatInt(lead, 3) + kNoteLine2End);
  out_.Line(kNoteLine3Part1 + leadText + kNoteLine3Part2 + leadText + kNoteLine3Part3 + leadText +
            kNoteLine3Part4 + leadText + kNoteLine3Part5);
  out_.Line();
  out_.Line();
  // Three shares to a line; a last line of one or two stays open until the breaks below.
  for (int j = 1; j <= task_.Elements; ++j) {
    out_.Write(kShareStart + FormatInt(j, 2) + kShareEquals +
               FormatReal(GetElem(1, j, task_.Work.LeadCoefficients), 7, 4) + kShareEnd);
    if (j != task_.Elements) out_.Write(",");
    if (j % 3 == 0) out_.EndLine();
  }
  // With four elements the first break ends the line holding the fourth share and the second
  // leaves an empty line. With three, the loop has already ended the line, so both breaks give
  // empty lines.
  out_.EndLine();
  out_.EndLine();
}

void TStabilityReport::WriteReactions() {
  out_.Line(kCriticalLine + FormatReal(solution_.Vcr(), 7, kVcrDecimals));
  out_.Line();
  out_.Line();
  out_.Line(kReactionHead);
  // Rows as the rows of [A], six values on the first line, seven on each continuation line.
  for (int i = 1; i <= task_.Unknowns; ++i) {
    out_.EndLine();
    out_.Write(kReactionRowStart);
    for (int c = 1; c <= task_.Unknowns; ++c) {
      // Value 7 opens the first continuation, so 14 unknowns print as 6, 7 and 1 values.
      if (c % 7 == 0) {
        out_.EndLine();
        out_.Write(kReactionContinued);
      }
      out_.Write(FormatReal(GetElem(i, c, task_.Work.ReactionMatrix), 9, 3));
    }
  }
}

void TStabilityReport::WriteMode() {
  switch (solution_.Mode()) {
    case TBucklingMode::NotComputed:
      return;  // nk = 1: the last row of R stays open
    case TBucklingMode::Determined:
      // Ends the last row of R, still open from WriteReactions.
      out_.Write("  ");
      out_.EndLine();
      out_.Line(kVectorHead + FormatInt(solution_.NormalizingUnknown(), 2) + ")");
      out_.Line();
      // The entry of the normalizing unknown was set to exactly 1, so the other entries are ratios
      // to it.
      for (int i = 1; i <= task_.Unknowns; ++i) {
        out_.Line(Blanks(21) + kVectorItem + FormatInt(i, 2) + kVectorEquals +
                  FormatReal(GetElem(i, 1, task_.Work.Eigenvector), 7, kModeDecimals));
      }
      return;
    case TBucklingMode::NotDetermined:
      out_.EndLine();
      out_.Line(kModeNotDetermined);
      out_.Line(kModeReason);
      if (!solution_.LocallyBuckling().empty()) {
        out_.Line(kModeLocalElements);
        // The numbers stay on an open line, which the text after the loop completes.
        for (int j : solution_.LocallyBuckling()) out_.Write("  " + FormatInt(j, 3));
        out_.Line(kModeAlsoElements);
      } else {
        out_.Line(kModeOnlyElements);
      }
      out_.Line(kModeByUnknowns);
      // One line of unknowns, left open.
      for (int i : solution_.VanishingUnknowns()) {
        out_.Write(Blanks(20) + kModeUnknown + std::to_string(i) + ")");
      }
      return;
  }
}

// Row 1 of the array holds vcr(j), row 2 mu(j) and row 3 l0(j), filled by
// ComputeElementCharacteristics. With VCR = 4, a share of 0.5 and a length of 3, they are 2.0000,
// 3.141593 / 2 = 1.5708 and 4.7124.
void TStabilityReport::WriteCharacteristics() {
  const TArrayHandle& values = task_.Work.Characteristics;
  out_.Write(" ");  // ends an open line, or stands alone
  out_.EndLine();
  out_.Line(Blanks(17) + kCharTitle);
  out_.Line("  ");
  out_.Line(kCharTop);
  out_.Line(kCharHead1);
  out_.Line(kCharHead2);
  out_.Line(kCharHead3);
  out_.Line(kCharSeparator);
  for (int j = 1; j <= task_.Elements; ++j) {
    // At vcr(j) of 0.001 or less, tension included, mu and l0 were stored as zeros in place of a
    // division by vcr(j), so text is printed instead of numbers.
    if (solution_.CharacteristicsDetermined(j)) {
      out_.Line(kCharRowStart + FormatInt(j, 2) + kCharRowAfterNumber +
                FormatReal(GetElem(1, j, values), 7, 4) + kCharRowAfterVcr +
                FormatReal(GetElem(2, j, values), 8, 4) + kCharRowAfterMu +
                FormatReal(GetElem(3, j, values), 8, 4) + kCharRowEnd);
    } else {
      out_.Line(kCharRowStart + FormatInt(j, 2) + kCharRowNotDetermined);
    }
  }
  out_.Line(kCharBottom);
}

void TStabilityReport::WriteHiddenForms() {
  out_.Write(" ");  // ends an open line, or stands alone
  out_.EndLine();
  out_.Line(Blanks(17) + kHiddenTitle1);
  out_.Line(Blanks(12) + kHiddenTitle2);
  // Vloc is 100 when no element qualified, which leads to the other branch. With VCR = 4.4900, a
  // Vloc of 4.4915 is reported and one of 4.4930 is not. StudyHiddenForms has a wider tolerance of
  // 0.02, so its element list may be filled even when this test fails.
  if (solution_.Vloc() <= solution_.Vcr() + 0.002) {
    out_.Write(Blanks(4) + kHiddenLocal);
    int count = 0;
    for (int j : solution_.HiddenElements()) {
      ++count;
      // The count includes the number about to be written, so the lines hold 3, 25 and 26 numbers,
      // and the rest follow on the fourth.
      if (count == 4 || count == 29 || count == 55) {
        out_.Write(Blanks(5));
        out_.EndLine();
      }
      out_.Write(FormatInt(j, 3));
    }
    out_.Write(" ");
    out_.EndLine();
    out_.Line(Blanks(20) + kHiddenAt + FormatReal(solution_.Vloc(), 7, 4));
  } else {
    out_.Line(Blanks(5) + kHiddenNone);
  }
}

void TStabilityReport::WriteNoSolution() { out_.Line(Blanks(9) + kNoSolutionLine); }

void TStabilityReport::WriteClosing() {
  out_.Line(kClosingLine);
  out_.Line(" ");
  out_.Line(" ");
}

// TStabilitySolution reports stage 1 only after finding a root and stage 2 only after determining
// a mode, so either line can be absent; stage 3 takes the default branch.
void WriteStabilityProgress(TReportWriter& out, int stage) {
  switch (stage) {
    case 1:
      out.Line(Blanks(16) + kProgressTitle);
      out.Line(Blanks(10) + kProgressLine1);
      break;
    case 2:
      out.Line(Blanks(10) + kProgressLine2);
      break;
    default:
      out.Line(Blanks(10) + kProgressLine3);
      out.Line(" ");
      break;
  }
}
