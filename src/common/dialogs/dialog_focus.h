// Where an input dialog puts the focus when it is shown again: a check names the control at
// fault by its place in tab order.
#pragma once
class TGroup;
class TView;

// Control k (from 1) in tab order: the dialog moves the focus forward from its last control k
// times, so that a check can send the student back to the field at fault.
void FocusControl(TGroup& dialog, int k);
// The control k (from 1) in tab order; nullptr when there is none.
TView* ControlAt(const TGroup& dialog, int k);
