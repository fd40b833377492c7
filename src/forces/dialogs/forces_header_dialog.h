// The first header dialog of the force-method program: the student, the counts N, M, NDEF and V,
// the kinds of actions, where the forces are wanted, the combinations, the number of flexibility
// matrices NB and how they are given. Its transfer record is THeaderRecord's image.
#pragma once
class TDialog;

// Tab order as THeaderControl: 1 group, 2 surname, 3 N, 4 M, 5 NDEF, 6 V, 7 kinds, 8 sections,
// 9 combinations, 10 NB, 11 flexibility matrices, 12 " ~1~ Продолжить" (cmOK), 13 " Отказ".
TDialog* MakeForcesHeaderDialog();
