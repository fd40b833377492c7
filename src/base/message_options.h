// The message box as every layer sees it: the options word that chooses its title and buttons,
// the commands that answer it, and the two marks of its text.
#pragma once
#include <cstdint>

// Answers: the command of the button pressed (Esc and the close icon give cmCancel).
inline constexpr uint16_t cmOK = 10;
inline constexpr uint16_t cmCancel = 11;
inline constexpr uint16_t cmYes = 12;
inline constexpr uint16_t cmNo = 13;

// Options: the two low bits choose the title, the high bits the buttons.
inline constexpr uint16_t mfWarning = 0x0000;
inline constexpr uint16_t mfError = 0x0001;
inline constexpr uint16_t mfInformation = 0x0002;
inline constexpr uint16_t mfConfirmation = 0x0003;
// The bits of the options that hold the kind above.
inline constexpr uint16_t kMessageKindMask = 0x0003;
inline constexpr uint16_t mfYesButton = 0x0100;
inline constexpr uint16_t mfNoButton = 0x0200;
inline constexpr uint16_t mfOKButton = 0x0400;
inline constexpr uint16_t mfCancelButton = 0x0800;
inline constexpr uint16_t mfYesNoCancel = mfYesButton | mfNoButton | mfCancelButton;
inline constexpr uint16_t mfOKCancel = mfOKButton | mfCancelButton;
// The program's own error messages: the error title and the one button.
inline constexpr uint16_t kErrorOptions = mfError | mfOKButton;

// Message texts: character 3 at the start of a line centres it, character 13 starts a new line.
inline constexpr char kCentre = '\x03';
inline constexpr char kNewLine = '\r';
