// Events: keyboard, mouse, command and broadcast.
#pragma once
#include <cstdint>
#include <string>

#include "framework/geometry.h"
#include "framework/keys.h"

// What.
inline constexpr uint16_t evNothing = 0x0000;
inline constexpr uint16_t evMouseDown = 0x0001;
inline constexpr uint16_t evMouseUp = 0x0002;
inline constexpr uint16_t evMouseMove = 0x0004;
inline constexpr uint16_t evMouseAuto = 0x0008;  // repeated while a button is held still
inline constexpr uint16_t evKeyDown = 0x0010;
inline constexpr uint16_t evMouseWheel = 0x0020;
inline constexpr uint16_t evCommand = 0x0100;
inline constexpr uint16_t evBroadcast = 0x0200;

inline constexpr uint16_t evMouse =
    evMouseDown | evMouseUp | evMouseMove | evMouseAuto | evMouseWheel;
inline constexpr uint16_t evKeyboard = evKeyDown;
inline constexpr uint16_t evMessage = 0xFF00;

// Mouse buttons.
inline constexpr uint8_t mbLeftButton = 0x01;
inline constexpr uint8_t mbRightButton = 0x02;
inline constexpr uint8_t mbMiddleButton = 0x04;
// Mouse event flags.
inline constexpr uint8_t meMouseMoved = 0x01;
inline constexpr uint8_t meDoubleClick = 0x02;
// Wheel directions.
inline constexpr uint8_t mwUp = 0x01;
inline constexpr uint8_t mwDown = 0x02;

struct TMouseEvent {
  TPoint Where;         // global (screen) coordinates
  uint8_t Buttons = 0;  // buttons held (for evMouseUp: the one released)
  uint8_t EventFlags = 0;
  uint8_t Wheel = 0;
  uint16_t ControlKeyState = 0;
};

struct TKeyDownEvent {
  uint16_t KeyCode = kbNoKey;
  char32_t CharCode = 0;  // the character the key typed (also for Alt+letter), 0 for none
  uint16_t ControlKeyState = 0;
  std::string Text;  // the pasted text (UTF-8) for kbPaste
  // Hot letters are looked for twice: first the typed letter itself, then (SameKey) the letter
  // of the other layout on the same key. The modal loop sets it for the second look.
  bool SameKey = false;

  bool IsAlt() const { return (ControlKeyState & kbAltShift) != 0; }
  // A plain typed character (no Alt, no Ctrl).
  bool IsCharacter() const { return KeyCode == kbChar && CharCode >= 0x20; }
};

struct TMessageEvent {
  uint16_t Command = 0;
  void* InfoPtr = nullptr;
  long InfoLong = 0;
};

struct TEvent {
  uint16_t What = evNothing;
  TMouseEvent Mouse;
  TKeyDownEvent KeyDown;
  TMessageEvent Message;

  static TEvent Key(uint16_t keyCode, char32_t ch = 0, uint16_t controlKeyState = 0);
  static TEvent Command(uint16_t command, void* infoPtr = nullptr);
  static TEvent Broadcast(uint16_t command, void* infoPtr = nullptr);
};
