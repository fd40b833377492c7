#include "framework/dialog.h"

#include <climits>

#include "framework/button.h"

TDialog::TDialog(const TRect& bounds, const std::string& title)
    : TWindow(bounds, title, wnNoNumber) {
  GrowMode = 0;
  Flags = wfMove | wfClose;
}

const TPalette* TDialog::GetPalette() const { return &DialogPalette(); }

namespace {

bool Selectable(const TView* v) {
  return (v->State & sfVisible) && (v->Options & ofSelectable) && !(v->State & sfDisabled);
}

// The arrows move the focus from a button to the nearest button on that side: Left and Right
// along a row of buttons, Up and Down along a column of them. Anything that is not a button
// keeps its own use of the arrows.
bool FocusButtonBeside(TGroup& group, uint16_t key) {
  const auto* current = dynamic_cast<const TButton*>(group.Current);
  if (!current || !(current->State & sfFocused)) return false;
  const bool across = key == kbLeft || key == kbRight;
  const int sign = key == kbRight || key == kbDown ? 1 : -1;
  const TRect from = current->GetBounds();
  TView* best = nullptr;
  int bestDistance = INT_MAX;
  for (TView* v : group.Subviews()) {
    if (v == current || !Selectable(v) || !dynamic_cast<const TButton*>(v)) continue;
    const TRect to = v->GetBounds();
    // Same row band for Left/Right, same column band for Up/Down.
    const bool inLine =
        across ? to.A.Y < from.B.Y && from.A.Y < to.B.Y : to.A.X < from.B.X && from.A.X < to.B.X;
    if (!inLine) continue;
    const int distance = across ? (to.A.X - from.A.X) * sign : (to.A.Y - from.A.Y) * sign;
    if (distance > 0 && distance < bestDistance) {
      best = v;
      bestDistance = distance;
    }
  }
  if (best) best->Focus();
  return true;
}

}  // namespace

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
      } else if ((event.KeyDown.KeyCode == kbLeft || event.KeyDown.KeyCode == kbRight ||
                  event.KeyDown.KeyCode == kbUp || event.KeyDown.KeyCode == kbDown) &&
                 FocusButtonBeside(*this, event.KeyDown.KeyCode)) {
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
