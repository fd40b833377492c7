#include "common/dialogs/dialog_focus.h"

#include "framework/group.h"

namespace {

bool Selectable(const TView* v) {
  return (v->Options & ofSelectable) && (v->State & sfVisible) && !(v->State & sfDisabled);
}

}  // namespace

TView* ControlAt(const TGroup& dialog, int k) {
  int n = 0;
  for (TView* v : dialog.Subviews()) {
    if (Selectable(v) && ++n == k) return v;
  }
  return nullptr;
}

void FocusControl(TGroup& dialog, int k) {
  // Forward from the last control: one step lands on control 1, k steps on control k.
  int count = 0;
  for (TView* v : dialog.Subviews()) count += Selectable(v) ? 1 : 0;
  if (count == 0) return;
  if (k < 1) k = count;
  if (TView* target = ControlAt(dialog, (k - 1) % count + 1)) target->Select();
}
