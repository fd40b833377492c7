// Commands of the framework. The answers of a message box (cmOK, cmCancel, cmYes, cmNo) come
// from base/message_options.h, as the headless code uses them too. The complex's own commands
// are 1001-1033; the framework keeps below 100 and in 800-899 for the ready-made views.
#pragma once
#include <cstdint>

#include "base/message_options.h"

inline constexpr uint16_t cmValid = 0;
inline constexpr uint16_t cmQuit = 1;
inline constexpr uint16_t cmError = 2;
inline constexpr uint16_t cmMenu = 3;
inline constexpr uint16_t cmClose = 4;
inline constexpr uint16_t cmZoom = 5;
inline constexpr uint16_t cmResize = 6;
inline constexpr uint16_t cmNext = 7;
inline constexpr uint16_t cmPrev = 8;
inline constexpr uint16_t cmHelp = 9;
// cmOK = 10 .. cmNo = 13 are the message box's answers.
inline constexpr uint16_t cmDefault = 14;

inline constexpr uint16_t cmTile = 25;
inline constexpr uint16_t cmCascade = 26;

// Broadcasts.
inline constexpr uint16_t cmReceivedFocus = 50;  // InfoPtr: the view that got the focus
inline constexpr uint16_t cmReleasedFocus = 51;  // InfoPtr: the view that lost it
inline constexpr uint16_t cmCommandSetChanged = 52;
inline constexpr uint16_t cmScrollBarChanged = 53;  // InfoPtr: the scroll bar
inline constexpr uint16_t cmScrollBarClicked = 54;
inline constexpr uint16_t cmSelectWindowNum = 55;   // InfoLong: the window number
inline constexpr uint16_t cmListItemSelected = 56;  // InfoPtr: the list viewer
inline constexpr uint16_t cmRecordHistory = 60;
inline constexpr uint16_t cmGrabDefault = 61;
inline constexpr uint16_t cmReleaseDefault = 62;
inline constexpr uint16_t cmTimerExpired = 63;  // InfoLong: the timer's id

// Help contexts.
inline constexpr uint16_t hcNoContext = 0;
inline constexpr uint16_t hcDragging = 1;
