// The arch program's input dialogs on the screen: each display builds its dialog afresh, puts
// the focus where the flow asks, runs it modally on the desktop and hands back what was typed.
// The loops, checks and back paths are the headless flow's (arch/arch_input.h).
#pragma once
#include "arch/arch_input.h"

class TArchScreenViews : public TArchInputViews {
 public:
  uint16_t GeometryDialog(TArchGeometryRecord& record, int focus) override;
  uint16_t LoadCountDialog(const TArchGeometryRecord& geometry, TArchLoadRecord& record,
                           int focus) override;
  uint16_t LoadTablePage(const TLoadTablePage& page, std::vector<std::string>& fields, int focus,
                         bool saveButton, bool backButton) override;
};
