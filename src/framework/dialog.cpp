#include "framework/dialog.h"

TDialog::TDialog(const TRect& bounds, const std::string& title)
    : TWindow(bounds, title, wnNoNumber) {
  GrowMode = 0;
  Flags = wfMove | wfClose;
}

const TPalette* TDialog::GetPalette() const { return &DialogPalette(); }

void TDialog::HandleEvent(TEvent& event) {
  TWindow::HandleEvent(event);
  switch (event.What) {
    case evKeyDown:
      if (event.KeyDown.KeyCode == kbEsc) {
        PutEvent(TEvent::Command(cmCancel));
        ClearEvent(event);
      } else if (event.KeyDown.KeyCode == kbEnter) {
        PutEvent(TEvent::Broadcast(cmDefault));
        ClearEvent(event);
      }
      break;
    case evCommand:
      switch (event.Message.Command) {
        case cmOK:
        case cmCancel:
        case cmYes:
        case cmNo:
          if (State & sfModal) {
            EndModal(event.Message.Command);
            ClearEvent(event);
          }
          break;
      }
      break;
  }
}

bool TDialog::Valid(uint16_t command) {
  if (command == cmCancel) return true;
  return TGroup::Valid(command);
}
