/*
 * Supplies the range check that the order vectors' entry forms run.
 */
#include "forces/forces_forms.h"

TEntryCheck ForceOrderCheck() {
  return RangeCheck(1, 6, {"Задан недопустимый порядок матрицы"}, kOnNext | kOnSave);
}
