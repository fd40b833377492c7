/*
 * Builds the dialog that collects the student, the arch's shape and options, and its main
 * dimensions. The order in which the controls are inserted gives both the tab order and the layout
 * of the data exchanged with TArchGeometryRecord, so moving a call shifts the fields after it in
 * both. Nothing is checked or stored here; the caller sets the focus and runs the dialog.
 */
#include "arch/dialogs/arch_geometry_dialog.h"

#include <string>

#include "arch/dialogs/arch_dialog_texts.h"
#include "base/message_options.h"
#include "common/dialogs/dialog_buttons.h"
#include "common/dialogs/dialog_fields.h"
#include "framework/button.h"
#include "framework/dialog.h"
#include "framework/label.h"
#include "framework/radio_buttons.h"

using namespace arch_texts;

namespace {

const std::string kCentred{kCentre};

}  // namespace

TDialog* MakeArchGeometryDialog() {
  auto* d = new TDialog(TRect(5, 0, 63, 22), kArchDialogTitle);
  AddLabelledInput(*d, TRect(22, 1, 27, 2), 5, 1124, TRect(4, 1, 21, 2), kGroupLabel);
  AddLabelledInput(*d, TRect(41, 1, 55, 2), 15, 1125, TRect(30, 1, 40, 2), kSurnameLabel);

  // The help numbers leave one for each option: five shapes start at 1126, so the next cluster
  // starts at 1131, and the two-option clusters advance by 2.
  AddCluster<TRadioButtons>(
      *d, TRect(6, 4, 24, 9),
      {kShapeParabola, kShapeCircle, kShapeEllipse, kShapeSinusoid, kShapeCatenary}, 1126,
      TRect(8, 3, 29, 4), kShapeCaption);
  AddCluster<TRadioButtons>(*d, TRect(30, 4, 40, 6), {kNo, kYes}, 1131, TRect(31, 3, 41, 4),
                            kTieCaption);
  AddCluster<TRadioButtons>(*d, TRect(43, 7, 53, 9), {kNo, kYes}, 1133, TRect(44, 6, 54, 7),
                            kSymmetryCaption);
  AddCluster<TRadioButtons>(*d, TRect(4, 12, 24, 14), {kLevelsDifferent, kLevelsOne}, 1135,
                            TRect(4, 10, 25, 12), kCentred + kLevelsCaption);
  // One row high for two options, so they stand side by side. The pointer is kept because the note
  // about the tie is a second label that leads to this same cluster.
  TRadioButtons* axis =
      AddCluster<TRadioButtons>(*d, TRect(28, 13, 53, 14), {kAxisNo, kAxisYes}, 1137,
                                TRect(25, 10, 57, 12), kCentred + kAxisCaption);
  d->Insert(new TLabel(TRect(28, 12, 57, 13), kAxisNote, axis));

  AddLabelledInput(*d, TRect(29, 15, 37, 16), 8, 1139, TRect(4, 15, 28, 16), kSpanLabel);
  AddLabelledInput(*d, TRect(47, 16, 55, 17), 8, 1140, TRect(4, 16, 46, 17), kRiseLabel);
  AddLabelledInput(*d, TRect(30, 17, 38, 18), 8, 1141, TRect(4, 17, 29, 18), kStepLabel);

  AddButton(*d, 12, 29, 19, kContinueButton, cmOK, bfDefault, 1271);
  AddButton(*d, 34, 45, 19, kCancelButton, cmCancel, bfNormal, 1273);
  return d;
}
