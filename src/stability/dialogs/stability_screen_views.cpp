#include "stability/dialogs/stability_screen_views.h"

#include <cassert>

#include "framework/dialog.h"
#include "framework/input_line.h"
#include "framework/program.h"
#include "stability/dialogs/stability_header_dialog.h"

uint16_t TStabilityScreenViews::HeaderDialog(TStabilityHeader& header,
                                             TStabilityHeaderField focus) {
  const TStabilityHeaderDialog dialog = MakeStabilityHeaderDialog();
  // The input lines' records follow one another exactly as the strings of the header do.
  assert(dialog.Dialog->DataSize() == header.Image().Size());
  dialog.Fields[static_cast<size_t>(focus)]->Select();
  return TProgram::Application->ExecuteDialog(dialog.Dialog, header.Image().Bytes().data());
}
