// The complex's own commands (1001-1033; those of the programs' menus are in their descriptors)
// and the help contexts of its menus.
#pragma once
#include <cstdint>

inline constexpr uint16_t cmChangeDir = 1001;
inline constexpr uint16_t cmAbout = 1002;
inline constexpr uint16_t cmRules = 1003;
inline constexpr uint16_t cmCalculator = 1006;
inline constexpr uint16_t cmCatalogue = 1013;
inline constexpr uint16_t cmTutorial = 1014;
inline constexpr uint16_t cmPrintResults = 1022;
inline constexpr uint16_t cmViewResults = 1033;
// Our additions: the diagrams of a data file the student picks, and those of the report in the
// window in front.
inline constexpr uint16_t cmDiagramsOfFile = 1034;
inline constexpr uint16_t cmShowDiagrams = 1035;
// The results window whose report has diagrams, and the menu item of the diagrams.
inline constexpr uint16_t hcResultsWithDiagrams = 1069;
inline constexpr uint16_t hcDiagramsItem = 1070;

// The file dialog as a whole carries this help context.
inline constexpr uint16_t hcFileDialog = 1164;
// The controls of the programs' dialogs: help only, with the hint up to hcHintLast.
inline constexpr uint16_t hcControlsFirst = 1121;
inline constexpr uint16_t hcHintLast = 1357;
inline constexpr uint16_t hcControlsLast = 1359;

// History lists of the file dialogs and of the change-directory dialog.
inline constexpr uint8_t kFileHistory = 100;
inline constexpr uint8_t kDirHistory = 101;
