// The arch program's input as the two entries run it: the geometry dialog, the load-count
// dialog and the load tables with their loops, checks, focus and "Вернуться" paths. The views
// only show a dialog over the data they are given and return the command that closed it; all
// the rules live here, so the flows are the same on any screen and testable without one.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "arch/arch_checks.h"
#include "arch/arch_task.h"
#include "common/page_commands.h"

class TArchInputViews {
 public:
  virtual ~TArchInputViews() = default;
  // The geometry dialog over the record, the focus on control `focus` (tab order from 1);
  // the record holds what was typed when it returns. cmOK or cmCancel.
  virtual uint16_t GeometryDialog(TArchGeometryRecord& record, int focus) = 0;
  // The load-count dialog for the options of `geometry` (its value fields: ShownValueFields),
  // the focus on input line `focus` (1..4 the counts, then the value fields). cmOK, cmYes
  // ("Вернуться") or cmCancel.
  virtual uint16_t LoadCountDialog(const TArchGeometryRecord& geometry, TArchLoadRecord& record,
                                   int focus) = 0;
  // One page of a load table: the fields row by row (in and out), the focused field (from 1),
  // whether its default button is "~2~ Сохранить" (else "~2~ Продолжить") and whether it has
  // "~1~ Вернуться". cmMatrixSave, cmMatrixNext, cmMatrixBack or cmCancel.
  virtual uint16_t LoadTablePage(const TLoadTablePage& page, std::vector<std::string>& fields,
                                 int focus, bool saveButton, bool backButton) = 0;
};

// Geometry dialog: new-data mode starts from a cleared record. False on cancel (the record then
// keeps what it held before that display).
bool RunGeometryDialog(TArchInputViews& views, TArchTask& task, bool editMode);
// Load-count dialog; "Вернуться" runs the geometry dialog in edit mode and shows this one
// again. In new-data mode the load lists are freed and made anew once it is passed.
bool RunLoadCountDialog(TArchInputViews& views, TArchTask& task, bool editMode,
                        bool& collectionsExist);
// The load tables of the kinds whose count is not 0, page by page.
bool RunLoadTables(TArchInputViews& views, TArchTask& task);
// The three in order: the input of an entry. False when the student cancelled.
bool EnterArchTask(TArchInputViews& views, TArchTask& task, bool editMode, bool& collectionsExist);
