#include "forces/dialogs/forces_screen_views.h"

#include <cassert>

#include "common/dialogs/dialog_focus.h"
#include "forces/dialogs/forces_header_dialog.h"
#include "forces/dialogs/forces_second_dialog.h"
#include "framework/dialog.h"
#include "framework/program.h"

uint16_t TForcesScreenViews::HeaderDialog(THeaderRecord& record, int focus) {
  TDialog* dialog = MakeForcesHeaderDialog();
  // The controls' records follow one another exactly as the fields of the record do.
  assert(dialog->DataSize() == record.Size());
  FocusControl(*dialog, focus);
  return TProgram::Application->ExecuteDialog(dialog, record.Bytes().data());
}

uint16_t TForcesScreenViews::SecondDialog(const std::vector<TSecondField>& fields,
                                          TSecondRecord& record, int focus) {
  TDialog* dialog = MakeForcesSecondDialog(fields);
  // The shown fields are the front of the record; the other slots are left as they are.
  assert(dialog->DataSize() <= record.Size());
  FocusControl(*dialog, focus);
  return TProgram::Application->ExecuteDialog(dialog, record.Bytes().data());
}
