/*
 * Builds the header dialog from top to bottom and selects the control the caller asked for. The
 * order in which the input lines and clusters are inserted is part of the contract: it gives the
 * tab order and the sequence of their data in the header's transfer record. Pointers are kept just
 * for the controls that can be asked to take the focus. The dialog is returned without being run.
 */
#include "displacements/dialogs/displacements_header_dialog.h"

#include <string>

#include "base/message_options.h"
#include "common/dialogs/dialog_buttons.h"
#include "common/dialogs/dialog_fields.h"
#include "displacements/dialogs/displacements_dialog_texts.h"
#include "framework/button.h"
#include "framework/dialog.h"
#include "framework/input_line.h"
#include "framework/radio_buttons.h"
#include "framework/static_text.h"

using namespace displacement_texts;

namespace {

// A std::string rather than a bare character, so that + can join it to the const char* captions.
const std::string kCentred{kCentre};

}  // namespace

TDialog* MakeDisplacementHeaderDialog(THeaderField focus) {
  auto* d = new TDialog(TRect(2, 0, 76, 22), kHeaderTitle);
  TView* group =
      AddLabelledInput(*d, TRect(22, 1, 27, 2), 5, 1289, TRect(4, 1, 21, 2), kGroupLabel);
  AddLabelledInput(*d, TRect(43, 1, 60, 2), 15, 1290, TRect(30, 1, 42, 2), kSurnameLabel);
  // Three characters limit this count and the four below to 999 as typed.
  TView* nk = AddLabelledInput(*d, TRect(68, 2, 72, 3), 3, 1291, TRect(2, 2, 67, 3), kNkLabel);
  TView* v = AddLabelledInput(*d, TRect(68, 3, 72, 4), 3, 1292, TRect(2, 3, 67, 4), kVLabel);
  TView* m = AddLabelledInput(*d, TRect(68, 4, 72, 5), 3, 1293, TRect(2, 4, 67, 5), kMLabel);
  TView* ma = AddLabelledInput(*d, TRect(68, 5, 72, 6), 3, 1294, TRect(2, 5, 67, 6), kMaLabel);
  TView* mu = AddLabelledInput(*d, TRect(68, 6, 72, 7), 3, 1295, TRect(2, 6, 67, 7), kMuLabel);

  d->Insert(new TStaticText(TRect(2, 7, 20, 9), kForcesCaption));
  // A radio cluster stores the position of the pressed item, counted from 0, so swapping items
  // would change the meaning of saved headers.
  AddCluster<TRadioButtons>(*d, TRect(21, 7, 72, 9), {kForcesViaKItem, kForcesViaSoItem}, 1296);
  d->Insert(new TStaticText(TRect(2, 10, 24, 12), kCombinationsCaption));
  // Three items give 0 to 2, the range the loader accepts for CombinationMode().
  AddCluster<TRadioButtons>(*d, TRect(25, 10, 71, 13),
                            {kNoCombinationsItem, kAutoCombinationsItem, kTypedCombinationsItem},
                            1297);
  d->Insert(new TStaticText(TRect(2, 14, 30, 16), kAtypicalCaption));
  AddCluster<TRadioButtons>(*d, TRect(30, 14, 71, 16), {kAllTypical, kSomeAtypical}, 1298);
  d->Insert(new TStaticText(TRect(8, 16, 64, 18), kCentred + kAtypicalWarning));
  TView* stiffness = AddCluster<TRadioButtons>(*d, TRect(53, 18, 71, 20),
                                               {kStiffnessAutoItem, kStiffnessTypedItem}, 1299);
  d->Insert(new TStaticText(TRect(2, 18, 52, 20), kCentred + kStiffnessCaption));

  AddButton(*d, TRect(12, 20, 29, 22), kContinueButton, cmOK, bfDefault, 1300);
  AddButton(*d, TRect(38, 20, 49, 22), kCancelButton, cmCancel, bfNormal, 1301);

  // The group line serves None and also a focus value the switch does not list.
  TView* focused = group;
  switch (focus) {
    case THeaderField::None:
      break;
    case THeaderField::Nk:
      focused = nk;
      break;
    case THeaderField::V:
      focused = v;
      break;
    case THeaderField::M:
      focused = m;
      break;
    case THeaderField::Ma:
      focused = ma;
      break;
    case THeaderField::Mu:
      focused = mu;
      break;
    case THeaderField::StiffnessInput:
      focused = stiffness;
      break;
  }
  focused->Select();
  return d;
}
