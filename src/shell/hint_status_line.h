// The status line of the complex: while a control of a program's dialog has the focus it shows
// a hint on moving between the fields.
#pragma once
#include <string>

#include "framework/status_line.h"

class THintStatusLine : public TStatusLine {
 public:
  using TStatusLine::TStatusLine;
  std::string Hint(uint16_t helpCtx) override;
};

// The three status definitions: the full set of keys, only F1 for the controls of the programs'
// dialogs and the file dialog (1121-1359), the full set again above.
TStatusDef* ComplexStatusDefs();
