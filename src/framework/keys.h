// Key codes of keyboard events: the scan code of the key in the high byte and, where the key
// types a control character, that character in the low byte, as on the PC keyboard the complex
// was made for. Alt+letter codes name the key position (kbAltX is the X key whatever layout is on;
// the event's CharCode tells which letter the layout typed).
#pragma once
#include <cstdint>

// Keys that are no key: a typed character (its text in CharCode) and a bracketed paste (its text
// in the event's Text).
inline constexpr uint16_t kbNoKey = 0x0000;
inline constexpr uint16_t kbChar = 0xFF00;
inline constexpr uint16_t kbPaste = 0xFF01;

inline constexpr uint16_t kbEsc = 0x011B;
inline constexpr uint16_t kbBack = 0x0E08;
inline constexpr uint16_t kbCtrlBack = 0x0E7F;
inline constexpr uint16_t kbTab = 0x0F09;
inline constexpr uint16_t kbShiftTab = 0x0F00;
inline constexpr uint16_t kbEnter = 0x1C0D;
inline constexpr uint16_t kbCtrlEnter = 0x1C0A;

inline constexpr uint16_t kbHome = 0x4700;
inline constexpr uint16_t kbUp = 0x4800;
inline constexpr uint16_t kbPgUp = 0x4900;
inline constexpr uint16_t kbLeft = 0x4B00;
inline constexpr uint16_t kbRight = 0x4D00;
inline constexpr uint16_t kbEnd = 0x4F00;
inline constexpr uint16_t kbDown = 0x5000;
inline constexpr uint16_t kbPgDn = 0x5100;
inline constexpr uint16_t kbIns = 0x5200;
inline constexpr uint16_t kbDel = 0x5300;
inline constexpr uint16_t kbCtrlLeft = 0x7300;
inline constexpr uint16_t kbCtrlRight = 0x7400;
inline constexpr uint16_t kbCtrlEnd = 0x7500;
inline constexpr uint16_t kbCtrlPgDn = 0x7600;
inline constexpr uint16_t kbCtrlHome = 0x7700;
inline constexpr uint16_t kbCtrlPgUp = 0x8400;
inline constexpr uint16_t kbCtrlUp = 0x8D00;
inline constexpr uint16_t kbCtrlDown = 0x9100;
inline constexpr uint16_t kbCtrlIns = 0x0400;
inline constexpr uint16_t kbShiftIns = 0x0500;
inline constexpr uint16_t kbCtrlDel = 0x0600;
inline constexpr uint16_t kbShiftDel = 0x0700;

inline constexpr uint16_t kbF1 = 0x3B00;
inline constexpr uint16_t kbF2 = 0x3C00;
inline constexpr uint16_t kbF3 = 0x3D00;
inline constexpr uint16_t kbF4 = 0x3E00;
inline constexpr uint16_t kbF5 = 0x3F00;
inline constexpr uint16_t kbF6 = 0x4000;
inline constexpr uint16_t kbF7 = 0x4100;
inline constexpr uint16_t kbF8 = 0x4200;
inline constexpr uint16_t kbF9 = 0x4300;
inline constexpr uint16_t kbF10 = 0x4400;
inline constexpr uint16_t kbF11 = 0x8500;
inline constexpr uint16_t kbF12 = 0x8600;

inline constexpr uint16_t kbShiftF1 = 0x5400;
inline constexpr uint16_t kbShiftF2 = 0x5500;
inline constexpr uint16_t kbShiftF3 = 0x5600;
inline constexpr uint16_t kbShiftF4 = 0x5700;
inline constexpr uint16_t kbShiftF5 = 0x5800;
inline constexpr uint16_t kbShiftF6 = 0x5900;
inline constexpr uint16_t kbShiftF7 = 0x5A00;
inline constexpr uint16_t kbShiftF8 = 0x5B00;
inline constexpr uint16_t kbShiftF9 = 0x5C00;
inline constexpr uint16_t kbShiftF10 = 0x5D00;
inline constexpr uint16_t kbShiftF11 = 0x8700;
inline constexpr uint16_t kbShiftF12 = 0x8800;

inline constexpr uint16_t kbCtrlF1 = 0x5E00;
inline constexpr uint16_t kbCtrlF2 = 0x5F00;
inline constexpr uint16_t kbCtrlF3 = 0x6000;
inline constexpr uint16_t kbCtrlF4 = 0x6100;
inline constexpr uint16_t kbCtrlF5 = 0x6200;
inline constexpr uint16_t kbCtrlF6 = 0x6300;
inline constexpr uint16_t kbCtrlF7 = 0x6400;
inline constexpr uint16_t kbCtrlF8 = 0x6500;
inline constexpr uint16_t kbCtrlF9 = 0x6600;
inline constexpr uint16_t kbCtrlF10 = 0x6700;
inline constexpr uint16_t kbCtrlF11 = 0x8900;
inline constexpr uint16_t kbCtrlF12 = 0x8A00;

inline constexpr uint16_t kbAltF1 = 0x6800;
inline constexpr uint16_t kbAltF2 = 0x6900;
inline constexpr uint16_t kbAltF3 = 0x6A00;
inline constexpr uint16_t kbAltF4 = 0x6B00;
inline constexpr uint16_t kbAltF5 = 0x6C00;
inline constexpr uint16_t kbAltF6 = 0x6D00;
inline constexpr uint16_t kbAltF7 = 0x6E00;
inline constexpr uint16_t kbAltF8 = 0x6F00;
inline constexpr uint16_t kbAltF9 = 0x7000;
inline constexpr uint16_t kbAltF10 = 0x7100;
inline constexpr uint16_t kbAltF11 = 0x8B00;
inline constexpr uint16_t kbAltF12 = 0x8C00;

inline constexpr uint16_t kbAltQ = 0x1000;
inline constexpr uint16_t kbAltW = 0x1100;
inline constexpr uint16_t kbAltE = 0x1200;
inline constexpr uint16_t kbAltR = 0x1300;
inline constexpr uint16_t kbAltT = 0x1400;
inline constexpr uint16_t kbAltY = 0x1500;
inline constexpr uint16_t kbAltU = 0x1600;
inline constexpr uint16_t kbAltI = 0x1700;
inline constexpr uint16_t kbAltO = 0x1800;
inline constexpr uint16_t kbAltP = 0x1900;
inline constexpr uint16_t kbAltA = 0x1E00;
inline constexpr uint16_t kbAltS = 0x1F00;
inline constexpr uint16_t kbAltD = 0x2000;
inline constexpr uint16_t kbAltF = 0x2100;
inline constexpr uint16_t kbAltG = 0x2200;
inline constexpr uint16_t kbAltH = 0x2300;
inline constexpr uint16_t kbAltJ = 0x2400;
inline constexpr uint16_t kbAltK = 0x2500;
inline constexpr uint16_t kbAltL = 0x2600;
inline constexpr uint16_t kbAltZ = 0x2C00;
inline constexpr uint16_t kbAltX = 0x2D00;
inline constexpr uint16_t kbAltC = 0x2E00;
inline constexpr uint16_t kbAltV = 0x2F00;
inline constexpr uint16_t kbAltB = 0x3000;
inline constexpr uint16_t kbAltN = 0x3100;
inline constexpr uint16_t kbAltM = 0x3200;
inline constexpr uint16_t kbAlt1 = 0x7800;
inline constexpr uint16_t kbAlt2 = 0x7900;
inline constexpr uint16_t kbAlt3 = 0x7A00;
inline constexpr uint16_t kbAlt4 = 0x7B00;
inline constexpr uint16_t kbAlt5 = 0x7C00;
inline constexpr uint16_t kbAlt6 = 0x7D00;
inline constexpr uint16_t kbAlt7 = 0x7E00;
inline constexpr uint16_t kbAlt8 = 0x7F00;
inline constexpr uint16_t kbAlt9 = 0x8000;
inline constexpr uint16_t kbAlt0 = 0x8100;
inline constexpr uint16_t kbAltMinus = 0x8200;
inline constexpr uint16_t kbAltEqual = 0x8300;
inline constexpr uint16_t kbAltSpace = 0x0200;

// Ctrl+letter: the letter's scan code and its control character.
inline constexpr uint16_t kbCtrlA = 0x1E01;
inline constexpr uint16_t kbCtrlB = 0x3002;
inline constexpr uint16_t kbCtrlC = 0x2E03;
inline constexpr uint16_t kbCtrlD = 0x2004;
inline constexpr uint16_t kbCtrlE = 0x1205;
inline constexpr uint16_t kbCtrlF = 0x2106;
inline constexpr uint16_t kbCtrlG = 0x2207;
inline constexpr uint16_t kbCtrlH = 0x2308;
inline constexpr uint16_t kbCtrlI = 0x1709;
inline constexpr uint16_t kbCtrlJ = 0x240A;
inline constexpr uint16_t kbCtrlK = 0x250B;
inline constexpr uint16_t kbCtrlL = 0x260C;
inline constexpr uint16_t kbCtrlM = 0x320D;
inline constexpr uint16_t kbCtrlN = 0x310E;
inline constexpr uint16_t kbCtrlO = 0x180F;
inline constexpr uint16_t kbCtrlP = 0x1910;
inline constexpr uint16_t kbCtrlQ = 0x1011;
inline constexpr uint16_t kbCtrlR = 0x1312;
inline constexpr uint16_t kbCtrlS = 0x1F13;
inline constexpr uint16_t kbCtrlT = 0x1414;
inline constexpr uint16_t kbCtrlU = 0x1615;
inline constexpr uint16_t kbCtrlV = 0x2F16;
inline constexpr uint16_t kbCtrlW = 0x1117;
inline constexpr uint16_t kbCtrlX = 0x2D18;
inline constexpr uint16_t kbCtrlY = 0x1519;
inline constexpr uint16_t kbCtrlZ = 0x2C1A;

// Shift states of the event's ControlKeyState.
inline constexpr uint16_t kbRightShift = 0x0001;
inline constexpr uint16_t kbLeftShift = 0x0002;
inline constexpr uint16_t kbShift = kbLeftShift | kbRightShift;
inline constexpr uint16_t kbCtrlShift = 0x0004;
inline constexpr uint16_t kbAltShift = 0x0008;

// The Alt code of the key that types the character (Latin letter or digit, or a Cyrillic letter
// by its key in the ЙЦУКЕН layout); kbNoKey when no key position is known for it.
uint16_t GetAltCode(char32_t ch);
// The lower-case Latin letter or digit of an Alt code; 0 for other codes.
char32_t GetAltChar(uint16_t keyCode);
// The Ctrl+letter code of a control character 1..26; kbNoKey otherwise.
uint16_t GetCtrlCode(char32_t controlChar);
// F1..F12 (n) in the form of the shift states held: Alt, else Ctrl, else Shift, else plain;
// kbNoKey for another n.
uint16_t FunctionKeyCode(int n, uint16_t controlKeyState);
// A cursor or editing key (kbLeft ... kbDel) in the form of the shift states held: the Ctrl
// forms, and Shift+Ins / Shift+Del; other keys unchanged.
uint16_t EditKeyCode(uint16_t key, uint16_t controlKeyState);
