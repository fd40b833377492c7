/*
 * Builds one page of a load table as a grid of input lines under joined headings, with two columns
 * for forces and moments and three for distributed loads. The load kind selects the texts and the
 * column count, and the width, help numbers and button positions follow from that count. The
 * dialog goes back to the caller together with a flat list of its input lines, through which the
 * texts are put in and read out. The flags for saving and going back change only the buttons.
 */
#include "arch/dialogs/arch_load_table_dialog.h"

#include <string>

#include "arch/arch_input.h"
#include "arch/dialogs/arch_dialog_texts.h"
#include "base/message_options.h"
#include "common/dialogs/dialog_buttons.h"
#include "common/dialogs/matrix_dialog.h"
#include "common/numtext.h"
#include "framework/button.h"
#include "framework/input_line.h"
#include "framework/label.h"
#include "framework/static_text.h"
#include "framework/text.h"

using namespace arch_texts;

namespace {

constexpr int kFieldLength = kLoadTableFieldLength;
// Long enough for the longest titles: the uniform one with its trailing blank and the triangular
// one both have 26 characters.
constexpr int kTitleLength = 26;

struct TKindTexts {
  const char* Title;
  const char* Sign;
  const char* Head;
  const char* Head2;
};

// Any kind other than the first three gets the triangular texts; SecondHeadOf falls back the same
// way, so the two heading lines stay matched.
TKindTexts TextsOf(int kind) {
  switch (kind) {
    case kForces:
      return {kTitleForces, kSignDown, kHeadValue, kHeadPoint};
    case kMoments:
      return {kTitleMoments, kSignClockwise, kHeadValue, kHeadPoint};
    case kUniform:
      return {kTitleUniform, kSignDown, kHeadIntensity, kHeadStartEnd};
    default:
      return {kTitleTriangular, kSignDown, kHeadIntensity, kHeadStartEnd};
  }
}

const char* SecondHeadOf(int kind) {
  switch (kind) {
    case kForces:
    case kMoments:
      return kHeadApplied;
    case kUniform:
      return kHeadUniform;
    default:
      return kHeadTriangular;
  }
}

TInputLine* AddField(TMatrixDialog& d, int left, int row, uint16_t help) {
  auto* line = new TInputLine(TRect(left, row, left + kFieldLength, row + 1), kFieldLength);
  line->HelpCtx = help;
  d.Insert(line);
  return line;
}

}  // namespace

TMatrixDialog* MakeArchLoadTablePage(const TLoadTablePage& page, bool saveButton, bool backButton,
                                     std::vector<TInputLine*>& lines) {
  const int c = LoadTableColumns(page.Kind);
  const int p = page.Rows;
  // Gives 49 columns for two fields a row and 67 for three. The height of p + 9 covers five rows
  // above the grid, the p loads, and the button area with the frame.
  const int width = 18 * c + 13;
  const bool distributed = c == 3;
  auto* d = new TMatrixDialog(TRect(3, 1, 3 + width, 1 + p + 9), kTableTitle);
  const TKindTexts t = TextsOf(page.Kind);
  const std::string centred{kCentre};
  d->Insert(new TStaticText(TRect(1, 1, width - 1, 2),
                            centred + kTableLoadPrefix + TextLeft(t.Title, kTitleLength)));
  d->Insert(new TStaticText(TRect(1, 2, width - 1, 3), centred + " " + t.Sign));
  d->Insert(
      new TLabel(TRect(1, 3, width - 1, 4), std::string(kHeadNumber) + t.Head + t.Head2, nullptr));
  d->Insert(new TLabel(TRect(1, 4, width - 1, 5), std::string(kHeadLoad) + SecondHeadOf(page.Kind),
                       nullptr));

  // Drops pointers left from an earlier page. The new ones belong to the dialog and must not be
  // used after it is deleted.
  lines.clear();
  for (int i = 0; i < p; ++i) {
    const int row = 5 + i;
    TInputLine* value = AddField(*d, 11, row, 1121);
    lines.push_back(value);
    // Numbering runs on across pages: with FirstLoad 13, the rows read 13, 14 and so on.
    d->Insert(new TLabel(TRect(3, row, 7, row + 1), FormatInt(page.FirstLoad + i, 2), value));
    // The list is filled row by row, so field k of row i sits at index i * c + k; in a
    // three-column table, the start of the second load is at 1 * 3 + 1 = 4.
    lines.push_back(AddField(*d, 30, row, distributed ? 1257 : 1122));
    if (distributed) lines.push_back(AddField(*d, 48, row, 1123));
  }

  if (saveButton) {
    AddButton(*d, 2, 18, p + 6, kTableSaveButton, cmMatrixSave, bfDefault, 1270);
  } else {
    AddButton(*d, 2, 18, p + 6, kTableContinueButton, cmMatrixNext, bfDefault, 1271);
  }
  AddButton(*d, 18 * c - 1, 18 * c + 10, p + 6, kCancelButton, cmCancel, bfNormal, 1273);
  // Sits between the other two buttons, at columns 19 to 34 or 28 to 43, but is inserted last and
  // so comes after the cancel button in tab order.
  if (backButton) {
    AddButton(*d, 9 * c + 1, 9 * c + 16, p + 6, kTableBackButton, cmMatrixBack, bfNormal, 1272);
  }
  return d;
}
