/*
 * Builds the second dialog, whose lower part grows with the answers given in the first.
 * ArchLoadCountHeight and MakeArchLoadCountDialog walk through the same conditions, one to size
 * the window and the other to fill it, so a section added or resized in one needs the same change
 * in the other. The shown fields fill the record's value slots from the front: with supports on
 * one level and a tie, the tie's left end takes the first slot, which the support's ordinate would
 * take otherwise.
 */
#include "arch/dialogs/arch_load_count_dialog.h"

#include <string>

#include "arch/dialogs/arch_dialog_texts.h"
#include "base/message_options.h"
#include "common/dialogs/dialog_buttons.h"
#include "common/dialogs/dialog_fields.h"
#include "framework/button.h"
#include "framework/dialog.h"
#include "framework/input_line.h"
#include "framework/label.h"
#include "framework/static_text.h"

using namespace arch_texts;

namespace {

const std::string kCentred{kCentre};

// Each value field has the slot length of TArchLoadRecord, so that it moves exactly one slot when
// the data is transferred.
TInputLine* AddValue(TDialog& d, int row, uint16_t help, const char* label) {
  return AddLabelledInput(d, TRect(46, row, 54, row + 1), TArchLoadRecord::kSlotLength, help,
                          TRect(2, row, 45, row + 1), label);
}

}  // namespace

// Adds up to the builder's last used row, then 5 more for the buttons and the bottom frame. With
// no optional field that is 5 + 5 = 10; with a tie, no symmetry, a sloping axis and different
// levels it is 8 + 2 + 3 + 2 + 5 = 20.
int ArchLoadCountHeight(const TArchGeometryRecord& g) {
  int h = g.Tie() == 1 ? 8 : 5;
  if (g.Symmetry() == 0) h += 2;
  if (g.AxisVertical() == 0 && g.Tie() == 1) h += 3;
  if (g.Levels() == 0) h += 2;
  return h + 5;
}

TDialog* MakeArchLoadCountDialog(const TArchGeometryRecord& g) {
  auto* d = new TDialog(TRect(5, 1, 63, 1 + ArchLoadCountHeight(g)), kArchDialogTitle);
  d->Insert(new TStaticText(TRect(2, 1, 55, 2), kCentred + kLoadCaption));
  const char* const countLabels[kLoadKinds] = {kForceCountLabel, kMomentCountLabel,
                                               kUniformCountLabel, kTriangleCountLabel};
  // The kind picks the row, the help number and the label at once, so the labels above must keep
  // the order of the load kinds.
  for (int kind = 0; kind < kLoadKinds; ++kind) {
    const int row = 2 + kind;
    AddLabelledInput(*d, TRect(50, row, 54, row + 1), TArchLoadRecord::kCountLength,
                     static_cast<uint16_t>(1142 + kind), TRect(2, row, 49, row + 1),
                     countLabels[kind]);
  }

  // Holds the last row in use, here that of the fourth count; each section below starts at r + 1
  // and moves r on by the rows it took.
  int r = 5;
  const bool tie = g.Tie() == 1;
  if (g.Levels() == 0) {
    d->Insert(new TStaticText(TRect(2, r + 1, 55, r + 2), kCentred + kDashes));
    AddValue(*d, r + 2, 1146, kSupportLabel);
    r += 2;
  }
  if (tie) {
    d->Insert(new TStaticText(TRect(2, r + 1, 55, r + 2), kCentred + kTieHeading));
    AddValue(*d, r + 2, 1147, kTieLeftLabel);
    AddValue(*d, r + 3, 1148, kTieRightLabel);
    r += 3;
  }
  if (g.Symmetry() == 0) {
    d->Insert(new TStaticText(TRect(2, r + 1, 55, r + 2), kCentred + kDashes));
    AddValue(*d, r + 2, 1149, kKeyHingeLabel);
    r += 2;
  }
  if (tie && g.AxisVertical() == 0) {
    d->Insert(new TStaticText(TRect(2, r + 1, 55, r + 2), kCentred + kDashes));
    // Made by hand, since AddLabelledInput takes one label and this field needs two. It keeps the
    // slot length of the other value fields.
    auto* line = new TInputLine(TRect(46, r + 3, 54, r + 4), TArchLoadRecord::kSlotLength);
    line->HelpCtx = 1150;
    d->Insert(line);
    // The caption takes two rows; both lines lead to the angle's field.
    d->Insert(new TLabel(TRect(4, r + 2, 45, r + 3), kAngleLabel1, line));
    d->Insert(new TLabel(TRect(4, r + 3, 45, r + 4), kAngleLabel2, line));
    r += 3;
  }

  AddButton(*d, 4, 21, r + 2, kContinueButton, cmOK, bfDefault, 1271);
  AddButton(*d, 24, 40, r + 2, kBackButton, cmYes, bfNormal, 1272);
  AddButton(*d, 43, 55, r + 2, kCancelButton, cmCancel, bfNormal, 1273);
  return d;
}
