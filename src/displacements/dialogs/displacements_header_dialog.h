// The header dialog of the displacement-method program: the student, the five counts and the
// four options of the task. Its transfer record is TDisplacementHeader's image.
#pragma once
#include "displacements/displacements_checks.h"
#include "displacements/displacements_task.h"

class TDialog;

// Tab order: 1 group, 2 surname, 3 nk, 4 V, 5 m, 6 ma, 7 mu, 8 the way the forces are computed,
// 9 combinations, 10 atypical elements, 11 the way [K] is formed, 12 " ~1~ Продолжить" (cmOK),
// 13 " Отказ" (cmCancel). The focus is put on the line or cluster of `focus` (None: the group).
TDialog* MakeDisplacementHeaderDialog(THeaderField focus);
