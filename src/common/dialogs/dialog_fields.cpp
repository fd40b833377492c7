/*
 * Makes an input line and a label linked to it and inserts both into the dialog, in one order or
 * the other.
 */
#include "common/dialogs/dialog_fields.h"

#include "framework/input_line.h"
#include "framework/label.h"

TInputLine* AddLabelledInput(TGroup& dialog, const TRect& bounds, int maxLen, uint16_t help,
                             const TRect& labelAt, const std::string& label) {
  auto* line = new TInputLine(bounds, maxLen);
  line->HelpCtx = help;
  dialog.Insert(line);
  dialog.Insert(new TLabel(labelAt, label, line));
  return line;
}

TInputLine* AddLabelBeforeInput(TGroup& dialog, const TRect& labelAt, const std::string& label,
                                const TRect& bounds, int maxLen, uint16_t help) {
  auto* line = new TInputLine(bounds, maxLen);
  line->HelpCtx = help;
  // The line is made first because the label takes its pointer, though the label is inserted
  // first.
  dialog.Insert(new TLabel(labelAt, label, line));
  dialog.Insert(line);
  return line;
}
