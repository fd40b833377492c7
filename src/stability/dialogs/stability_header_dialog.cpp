/*
 * Builds the form that asks for the four header strings and returns it with pointers to its input
 * lines, so that the caller can set the focus before running it. The lines are added in the order
 * in which the strings lie in the header's image, and their capacities come from TStabilityHeader:
 * the dialog's data is exchanged with that image as one block, so order and sizes must change
 * together.
 */
#include "stability/dialogs/stability_header_dialog.h"

#include "base/message_options.h"
#include "common/dialogs/dialog_buttons.h"
#include "common/dialogs/dialog_fields.h"
#include "common/dialogs/dialog_texts.h"
#include "framework/button.h"
#include "framework/dialog.h"
#include "framework/input_line.h"
#include "stability/dialogs/stability_dialog_texts.h"

using namespace dialog_texts;
using namespace stability_texts;

namespace {

constexpr int Capacity(size_t capacity) { return static_cast<int>(capacity); }

}  // namespace

TStabilityHeaderDialog MakeStabilityHeaderDialog() {
  // The dialog is created with new and handed over as a plain pointer; nothing here frees it.
  TStabilityHeaderDialog h;
  auto* d = new TDialog(TRect(2, 1, 76, 12), kInputTitle);
  h.Dialog = d;
  // Each label stands before its line in this dialog.
  h.Fields[0] = AddLabelBeforeInput(*d, TRect(4, 2, 21, 3), kGroupLabel, TRect(22, 2, 27, 3),
                                    Capacity(TStabilityHeader::kGroupCapacity), 1221);
  h.Fields[1] = AddLabelBeforeInput(*d, TRect(30, 2, 42, 3), kSurnameLabel, TRect(43, 2, 60, 3),
                                    Capacity(TStabilityHeader::kSurnameCapacity), 1222);
  // Both counts are entered as text. Whether they are usable numbers is decided by the input loop
  // after the dialog has closed.
  h.Fields[2] = AddLabelBeforeInput(*d, TRect(2, 4, 67, 5), kUnknownsLabel, TRect(68, 4, 72, 5),
                                    Capacity(TStabilityHeader::kCountCapacity), 1274);
  h.Fields[3] = AddLabelBeforeInput(*d, TRect(2, 6, 67, 7), kElementsLabel, TRect(68, 6, 72, 7),
                                    Capacity(TStabilityHeader::kCountCapacity), 1275);
  AddButton(*d, 12, 29, 8, kContinueButton, cmOK, bfDefault, 1258);
  AddButton(*d, 44, 55, 8, kCancelButton, cmCancel, bfNormal, 1259);
  return h;
}
