/*
 * Builds the second header dialog from a list of fields, giving each a line with its caption and
 * help context, and puts three buttons below. The list's order becomes the order of the record's
 * slots and of the focus numbers.
 */
#include "forces/dialogs/forces_second_dialog.h"

#include "base/message_options.h"
#include "common/dialogs/dialog_buttons.h"
#include "common/dialogs/dialog_fields.h"
#include "forces/dialogs/forces_dialog_texts.h"
#include "framework/button.h"
#include "framework/dialog.h"

using namespace forces_texts;

namespace {

struct TFieldView {
  const char* Label;
  uint16_t Help;
};

// NC leaves the switch for the return at the end, so every path yields a view.
TFieldView ViewOf(TSecondField field) {
  switch (field) {
    case TSecondField::NBT:
      return {kNBTLabel, 1238};
    case TSecondField::MC:
      return {kMCLabel, 1239};
    case TSecondField::MS:
      return {kMSLabel, 1240};
    case TSecondField::NC:
      break;
  }
  return {kNCLabel, 1241};
}

}  // namespace

TDialog* MakeForcesSecondDialog(const std::vector<TSecondField>& fields) {
  // Four fields give h = 9: inputs in rows 2, 4, 6 and 8, buttons from row 11. An empty list gives
  // h = 1 and a dialog of buttons alone.
  const int h = 1 + 2 * static_cast<int>(fields.size());
  auto* d = new TDialog(TRect(7, 1, 75, h + 6), kDialogTitle);
  int y = 0;
  for (TSecondField field : fields) {
    y += 2;
    const TFieldView view = ViewOf(field);
    AddLabelledInput(*d, TRect(62, y, 66, y + 1), 3, view.Help, TRect(2, y, 61, y + 1), view.Label);
  }
  AddButton(*d, 6, 23, h + 2, kContinueButton, cmOK, bfDefault, 1260);
  AddButton(*d, 27, 43, h + 2, kBackButton, cmYes, bfNormal, 1261);
  AddButton(*d, 47, 58, h + 2, kCancelButton, cmCancel, bfNormal, 1262);
  return d;
}
