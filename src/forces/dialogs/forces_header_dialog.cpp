/*
 * Builds the first header dialog control by control and returns it unshown; the caller takes over
 * the pointer, fills the controls from a header record and runs the dialog. The order of the Add
 * calls is a contract: it gives the tab order, the focus numbers used by the header checks and the
 * layout of the transferred record. Moving, adding or dropping a control therefore also means
 * changing the record and those numbers.
 */
#include "forces/dialogs/forces_header_dialog.h"

#include <string>

#include "base/message_options.h"
#include "common/dialogs/dialog_buttons.h"
#include "common/dialogs/dialog_fields.h"
#include "forces/dialogs/forces_dialog_texts.h"
#include "framework/button.h"
#include "framework/check_boxes.h"
#include "framework/dialog.h"
#include "framework/radio_buttons.h"

using namespace forces_texts;

TDialog* MakeForcesHeaderDialog() {
  auto* d = new TDialog(TRect(2, 0, 76, 22), kDialogTitle);
  AddLabelledInput(*d, TRect(22, 1, 27, 2), 5, 1221, TRect(4, 1, 21, 2), kGroupLabel);
  AddLabelledInput(*d, TRect(43, 1, 60, 2), 15, 1222, TRect(30, 1, 42, 2), kSurnameLabel);
  AddLabelledInput(*d, TRect(68, 2, 72, 3), 3, 1232, TRect(2, 2, 67, 3), kNLabel);
  AddLabelledInput(*d, TRect(68, 3, 72, 4), 3, 1235, TRect(2, 3, 67, 4), kMLabel);
  AddLabelledInput(*d, TRect(68, 4, 72, 5), 3, 1223, TRect(2, 4, 67, 5), kNDefLabel);
  AddLabelledInput(*d, TRect(68, 5, 72, 6), 3, 1234, TRect(2, 5, 67, 6), kVLabel);
  // The rectangle has one row per item, 8 to 10 here. The kCentre character in front of the
  // caption centres it.
  AddCluster<TCheckBoxes>(*d, TRect(2, 8, 40, 11),
                          {kKindForces, kKindTemperature, kKindSettlements}, 1227,
                          TRect(2, 7, 29, 8), std::string(1, kCentre) + kKindsCaption);
  AddCluster<TRadioButtons>(*d, TRect(43, 8, 71, 10), {kSectionsCharacteristic, kSectionsArbitrary},
                            1230, TRect(45, 7, 71, 8), kSectionsCaption);
  // The item's index is the stored value, so a new choice belongs at the end.
  AddCluster<TRadioButtons>(*d, TRect(25, 12, 67, 15),
                            {kCombinationsNone, kCombinationsAuto,
                             std::string(kCombinationsManualHead) + kQuotedManually},
                            1224, TRect(2, 12, 26, 14), kCombinationsCaption);
  AddLabelledInput(*d, TRect(68, 15, 72, 16), 3, 1233, TRect(2, 15, 67, 16), kNBLabel);
  AddCluster<TRadioButtons>(*d, TRect(24, 16, 65, 18), {kFlexReady, kFlexAuto}, 1236,
                            TRect(2, 16, 24, 17), kFlexCaption);
  AddButton(*d, TRect(12, 19, 29, 21), kContinueButton, cmOK, bfDefault, 1258);
  AddButton(*d, TRect(44, 19, 55, 21), kCancelButton, cmCancel, bfNormal, 1259);
  return d;
}
