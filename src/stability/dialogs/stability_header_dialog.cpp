#include "stability/dialogs/stability_header_dialog.h"

#include "base/message_options.h"
#include "common/dialogs/dialog_buttons.h"
#include "framework/button.h"
#include "framework/dialog.h"
#include "framework/input_line.h"
#include "framework/label.h"
#include "stability/dialogs/stability_dialog_texts.h"

using namespace stability_texts;

namespace {

TInputLine* AddField(TDialog& d, const TRect& labelAt, const char* label, const TRect& r,
                     size_t capacity, uint16_t help) {
  auto* line = new TInputLine(r, static_cast<int>(capacity));
  line->HelpCtx = help;
  d.Insert(new TLabel(labelAt, label, line));
  d.Insert(line);
  return line;
}

}  // namespace

TStabilityHeaderDialog MakeStabilityHeaderDialog() {
  TStabilityHeaderDialog h;
  auto* d = new TDialog(TRect(2, 1, 76, 12), kHeaderTitle);
  h.Dialog = d;
  h.Fields[0] = AddField(*d, TRect(4, 2, 21, 3), kGroupLabel, TRect(22, 2, 27, 3),
                         TStabilityHeader::kGroupCapacity, 1221);
  h.Fields[1] = AddField(*d, TRect(30, 2, 42, 3), kSurnameLabel, TRect(43, 2, 60, 3),
                         TStabilityHeader::kSurnameCapacity, 1222);
  h.Fields[2] = AddField(*d, TRect(2, 4, 67, 5), kUnknownsLabel, TRect(68, 4, 72, 5),
                         TStabilityHeader::kCountCapacity, 1274);
  h.Fields[3] = AddField(*d, TRect(2, 6, 67, 7), kElementsLabel, TRect(68, 6, 72, 7),
                         TStabilityHeader::kCountCapacity, 1275);
  AddButton(*d, 12, 29, 8, kContinueButton, cmOK, bfDefault, 1258);
  AddButton(*d, 44, 55, 8, kCancelButton, cmCancel, bfNormal, 1259);
  return h;
}
