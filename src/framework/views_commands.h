// Commands of the ready-made views (file dialogs, calculator). The framework keeps 800-899 for
// them.
#pragma once
#include <cstdint>

// The file dialog: the open button ends the dialog with it; the list tells the dialog which
// entry has the focus and which one was chosen.
inline constexpr uint16_t cmFileOpen = 800;
inline constexpr uint16_t cmFileFocused = 802;  // InfoPtr: the file list
inline constexpr uint16_t cmFileChosen = 803;   // InfoPtr: the file list

// The change-directory dialog: the change button, and the tree's chosen entry.
inline constexpr uint16_t cmDirChange = 810;
inline constexpr uint16_t cmDirFocused = 811;  // InfoPtr: the tree
inline constexpr uint16_t cmDirChosen = 812;   // InfoPtr: the tree

// The calculator's buttons broadcast this, InfoPtr the button pressed.
inline constexpr uint16_t cmCalcButton = 820;
