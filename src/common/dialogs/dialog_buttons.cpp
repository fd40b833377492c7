/*
 * Makes a button, sets its help context and inserts it into the dialog; the form with columns and
 * a row only builds the rectangle and calls the other.
 */
#include "common/dialogs/dialog_buttons.h"

#include "framework/button.h"
#include "framework/group.h"

TButton* AddButton(TGroup& dialog, const TRect& bounds, const std::string& title, uint16_t command,
                   uint16_t flags, uint16_t help) {
  auto* button = new TButton(bounds, title, command, flags);
  button->HelpCtx = help;
  dialog.Insert(button);
  return button;
}

TButton* AddButton(TGroup& dialog, int left, int right, int row, const std::string& title,
                   uint16_t command, uint16_t flags, uint16_t help) {
  return AddButton(dialog, TRect(left, row, right, row + 2), title, command, flags, help);
}
