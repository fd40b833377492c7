// Palettes. A view's palette maps its colour indices (from 1) to indices of its owner's palette;
// the application's palette finally maps them to attribute bytes (low nibble foreground, high
// nibble background, in the PC's colour numbering: 0 black, 1 blue, 2 green, 3 cyan, 4 red,
// 5 magenta, 6 brown, 7 light grey, 8-15 their bright forms).
//
// The application palette: 1 desktop; 2-7 menus and status line (normal, disabled, shortcut,
// selected, selected disabled, selected shortcut); 8-15 blue, 16-23 cyan, 24-31 grey windows;
// 32-63 dialogs; 64-71 the help window. Dialog roles, as application positions: 32 frame passive,
// 33 frame active, 34 frame icons, 35 scroll bar page, 36 scroll bar controls, 37 static text,
// 38 label normal, 39 label selected, 40 label shortcut, 41 button normal, 42 button default,
// 43 button selected, 44 button disabled, 45 button shortcut, 46 button shadow, 47 cluster
// normal, 48 cluster selected, 49 cluster shortcut, 50 input line normal, 51 input line selected
// text, 52 input line arrows, 53 history arrow, 54 history sides, 55 history scroll bar page,
// 56 history scroll bar controls, 57 list normal, 58 list focused, 59 list selected, 60 list
// divider, 61 information pane, 62 cluster disabled, 63 reserved.
#pragma once
#include <cstdint>
#include <string>

using TPalette = std::string;  // one byte an entry

// The application palette variants chosen by TProgram::AppPalette.
inline constexpr int apColor = 0;
inline constexpr int apBlackWhite = 1;
inline constexpr int apMonochrome = 2;

// The framework's standard application palettes: 63 entries and the 8 of the help window
// (71 bytes each). The colour variant's help entries are 37 3F 3A 13 13 30 3E 1E.
const TPalette& StandardAppPalette(int appPalette);

// Window palettes (8 entries: frame passive, frame active, frame icons, scroll bar page, scroll
// bar controls, scroller normal text, scroller selected text, reserved).
inline constexpr int wpBlueWindow = 0;
inline constexpr int wpCyanWindow = 1;
inline constexpr int wpGrayWindow = 2;
const TPalette& WindowPalette(int windowPalette);
// The dialog palette: its 32 entries map to application positions 32-63.
const TPalette& DialogPalette();
// The help window's palette: 8 entries mapping to application positions 64-71.
const TPalette& HelpWindowPalette();

// The attribute shown when a colour index falls outside a palette.
inline constexpr uint8_t kErrorAttr = 0xCF;
// Shadows keep the characters and darken them to this attribute.
inline constexpr uint8_t kShadowAttr = 0x08;
