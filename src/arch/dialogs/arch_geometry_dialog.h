// The first input dialog of the arch program: the student, the axis and its options, the span,
// the rise and the step of the sections. Its transfer record is TArchGeometryRecord's image.
#pragma once
class TDialog;

// Tab order: 1 group, 2 surname, 3 shape, 4 tie, 5 symmetry, 6 support levels, 7 support axis,
// 8 span, 9 rise, 10 step, 11 " ~1~ Продолжить" (cmOK), 12 " Отказ".
TDialog* MakeArchGeometryDialog();
