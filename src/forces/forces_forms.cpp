#include "forces/forces_forms.h"

#include "forces/forces_checks.h"

TEntryCheck ForceOrderCheck() {
  return RangeCheck(1, kMaxBlockOrder, {"Задан недопустимый порядок матрицы"}, kOnNext | kOnSave);
}
