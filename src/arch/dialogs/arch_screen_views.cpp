/*
 * Shows the arch dialogs and moves data between their controls and the flow's records. The
 * geometry and load count dialogs exchange their whole data block with the record's bytes through
 * ExecuteDialog, which works only while the controls and the record agree in layout. The table
 * page has no such record, so its texts are copied line by line around a direct ExecView call.
 * Each method returns the command that closed the dialog.
 */
#include "arch/dialogs/arch_screen_views.h"

#include <cassert>

#include "arch/dialogs/arch_geometry_dialog.h"
#include "arch/dialogs/arch_load_count_dialog.h"
#include "arch/dialogs/arch_load_table_dialog.h"
#include "base/message_options.h"
#include "common/dialogs/dialog_focus.h"
#include "common/dialogs/matrix_dialog.h"
#include "framework/desktop.h"
#include "framework/dialog.h"
#include "framework/input_line.h"
#include "framework/program.h"

uint16_t TArchScreenViews::GeometryDialog(TArchGeometryRecord& record, int focus) {
  TDialog* dialog = MakeArchGeometryDialog();
  // The controls' records follow one another exactly as the fields of the record do.
  assert(dialog->DataSize() == record.Image.Size());
  FocusControl(*dialog, focus);
  return TProgram::Application->ExecuteDialog(dialog, record.Image.Bytes().data());
}

uint16_t TArchScreenViews::LoadCountDialog(const TArchGeometryRecord& geometry,
                                           TArchLoadRecord& record, int focus) {
  TDialog* dialog = MakeArchLoadCountDialog(geometry);
  // The counts and the shown slots are the front of the record; the rest is left as it is.
  assert(dialog->DataSize() <= record.Image.Size());
  FocusControl(*dialog, focus);
  return TProgram::Application->ExecuteDialog(dialog, record.Image.Bytes().data());
}

uint16_t TArchScreenViews::LoadTablePage(const TLoadTablePage& page,
                                         std::vector<std::string>& fields, int focus,
                                         bool saveButton, bool backButton) {
  std::vector<TInputLine*> lines;
  TMatrixDialog* dialog = MakeArchLoadTablePage(page, saveButton, backButton, lines);
  // Makes room for one text per input line: texts already there are kept and shown again, added
  // ones start empty, and any surplus is dropped.
  fields.resize(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) lines[i]->SetText(fields[i]);
  FocusControl(*dialog, focus);
  // A dialog that is refused counts as cancelled, and the texts in fields stay as they were passed
  // in.
  if (!TProgram::Application->ValidView(dialog)) return cmCancel;
  const uint16_t command = TProgram::Desktop->ExecView(dialog);
  // Going back also keeps what was typed, since only cancelling skips the copy. The lines belong
  // to the dialog, so they are read before it is deleted.
  if (command != cmCancel) {
    for (size_t i = 0; i < lines.size(); ++i) fields[i] = lines[i]->GetText();
  }
  delete dialog;
  return command;
}
