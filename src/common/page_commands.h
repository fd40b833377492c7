// The commands that end a page of the shared entry dialog: the matrix forms' pages and the arch
// program's load tables. Their numbers are also those of menu commands of the shell (the
// stability and displacement instructions); the dialog keeps its buttons out of the command set,
// so that disabling such a menu command never greys a page button.
#pragma once
#include <cstdint>

inline constexpr uint16_t cmMatrixSave = 1030;  // "Сохранить": the entry is complete
inline constexpr uint16_t cmMatrixBack = 1031;  // "Вернуться": the page or block before
inline constexpr uint16_t cmMatrixNext = 1032;  // "Продолжить": the next page
