// The second input dialog of the arch program: the four load counts and the value fields that
// the options of the geometry call for (the right support's ordinate, the tie ends, the key
// hinge, the angle of the right support's axis). Its height follows the fields it shows; its
// transfer record is the front of TArchLoadRecord's image: the four count texts, then one value
// slot per shown field, so the slots it does not show keep their bytes.
#pragma once
#include "arch/arch_task.h"

class TDialog;

// The dialog's height for these options.
int ArchLoadCountHeight(const TArchGeometryRecord& geometry);
// Tab order: the four counts, the shown value fields (ShownValueFields), " ~1~ Продолжить"
// (cmOK), " ~2~ Вернуться" (cmYes), " Отказ" (cmCancel).
TDialog* MakeArchLoadCountDialog(const TArchGeometryRecord& geometry);
