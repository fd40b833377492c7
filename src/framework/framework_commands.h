// Commands of the framework beyond the shared ones in common/commands.h (cmQuit, cmMenu,
// cmClose, cmHelp, cmOK, cmCancel, cmYes, cmNo, cmDefault, ...). The complex's own commands are
// 1001-1033; the framework keeps below 100 and in 800-899 for the ready-made views.
#pragma once
#include <cstdint>

#include "common/commands.h"

inline constexpr uint16_t cmTile = 25;
inline constexpr uint16_t cmCascade = 26;

// Broadcasts.
inline constexpr uint16_t cmReceivedFocus = 50;  // InfoPtr: the view that got the focus
inline constexpr uint16_t cmReleasedFocus = 51;  // InfoPtr: the view that lost it
inline constexpr uint16_t cmCommandSetChanged = 52;
inline constexpr uint16_t cmScrollBarChanged = 53;  // InfoPtr: the scroll bar
inline constexpr uint16_t cmScrollBarClicked = 54;
inline constexpr uint16_t cmSelectWindowNum = 55;  // InfoLong: the window number
inline constexpr uint16_t cmListItemSelected = 56;  // InfoPtr: the list viewer
inline constexpr uint16_t cmRecordHistory = 60;
inline constexpr uint16_t cmGrabDefault = 61;
inline constexpr uint16_t cmReleaseDefault = 62;
inline constexpr uint16_t cmTimerExpired = 63;  // InfoLong: the timer's id

// Help contexts.
inline constexpr uint16_t hcNoContext = 0;
inline constexpr uint16_t hcDragging = 1;
