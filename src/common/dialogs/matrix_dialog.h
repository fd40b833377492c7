// The dialog of the matrix entry forms: a plain dialog that also ends its modal run on the three
// paging commands of its buttons.
#pragma once
#include <cstdint>
#include <string>

#include "common/page_commands.h"
#include "framework/dialog.h"

class TMatrixDialog : public TDialog {
 public:
  TMatrixDialog(const TRect& bounds, const std::string& title) : TDialog(bounds, title) {}
  // cmOK, cmCancel, cmYes and cmNo end the run through the dialog itself.
  void HandleEvent(TEvent& event) override;
};
