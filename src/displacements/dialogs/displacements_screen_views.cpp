/*
 * Runs the two dialogs modally and returns the command that closed each. The header travels as its
 * raw byte image, the combination count as the text of one input line.
 */
#include "displacements/dialogs/displacements_screen_views.h"

#include <cassert>

#include "base/message_options.h"
#include "displacements/dialogs/displacements_count_dialog.h"
#include "displacements/dialogs/displacements_header_dialog.h"
#include "framework/desktop.h"
#include "framework/dialog.h"
#include "framework/input_line.h"
#include "framework/program.h"

uint16_t TDisplacementScreenViews::HeaderDialog(TDisplacementHeader& header, THeaderField focus) {
  TDialog* dialog = MakeDisplacementHeaderDialog(focus);
  // The controls' records follow one another exactly as the fields of the header do.
  assert(dialog->DataSize() == header.Image().Size());
  return TProgram::Application->ExecuteDialog(dialog, header.Image().Bytes().data());
}

uint16_t TDisplacementScreenViews::CombinationCountDialog(std::string& text) {
  TInputLine* line = nullptr;
  TDialog* dialog = MakeCombinationCountDialog(line);
  line->SetText(text);
  // A dialog refused here counts as cancelled, and text keeps its value.
  if (!TProgram::Application->ValidView(dialog)) return cmCancel;
  const uint16_t command = TProgram::Desktop->ExecView(dialog);
  // Read before the delete, because the line goes away with its dialog.
  if (command != cmCancel) text = line->GetText();
  delete dialog;
  return command;
}
