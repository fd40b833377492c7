// The dialog of the matrix entry forms and of the arch load tables: a plain dialog that also
// ends its modal run on the three paging commands of its buttons.
#pragma once
#include <string>

#include "common/page_commands.h"
#include "framework/dialog.h"

class TMatrixDialog : public TDialog {
 public:
  TMatrixDialog(const TRect& bounds, const std::string& title) : TDialog(bounds, title) {}
  // cmOK, cmCancel, cmYes and cmNo end the run through the dialog itself.
  void HandleEvent(TEvent& event) override;
  uint16_t Execute() override;

 private:
  // The paging commands are the dialog's own, though menu commands carry the same numbers: a
  // button of one is never greyed by the command set, which holds the menu's state.
  void EnablePageButtons();
};
