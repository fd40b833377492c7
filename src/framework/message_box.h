// Message boxes. The message is a template for FormatStr (base/format_str.h: "%s" takes the
// next string of params; params may be null when there are none); in the text character 13 starts
// a new line and character 3 at a line's start centres it. The options word
// (base/message_options.h) chooses the title with its two low bits and the buttons with
// mfYesButton, mfNoButton, mfOKButton, mfCancelButton. The box runs modally on the desktop and
// returns the command of the button pressed; Esc and the close icon give cmCancel.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/message_options.h"
#include "framework/geometry.h"

// The framework's box: 40x9 in the middle of the desktop, the text from row 2, buttons
// "~Д~а", "~Н~ет", "Далее", "Отмена".
uint16_t MessageBox(const std::string& message, const std::vector<std::string>* params,
                    uint16_t options);
uint16_t MessageBox(const std::string& message, const std::vector<std::string>& params,
                    uint16_t options);
uint16_t MessageBoxRect(const TRect& bounds, const std::string& message,
                        const std::vector<std::string>* params, uint16_t options);

// The complex's own box for all its messages and questions: 50x11 in the middle of the desktop,
// the text area columns 3 to width-2, rows 1 to height-3, buttons "Да", "Нет", "Далее",
// "Отмена" (10x2, no hot letters) centred on row height-3.
uint16_t WideMessageBox(const std::string& message, const std::vector<std::string>* params,
                        uint16_t options);
uint16_t WideMessageBox(const std::string& message, const std::vector<std::string>& params,
                        uint16_t options);
uint16_t WideMessageBoxRect(const TRect& bounds, const std::string& message,
                            const std::vector<std::string>* params, uint16_t options);
// The complex's box of the size given, in the middle of the desktop.
uint16_t WideMessageBoxCentred(TPoint size, const std::string& message,
                               const std::vector<std::string>* params, uint16_t options);
// The boxes in the middle of the desktop stay there when the screen changes its size, so that
// one opened on a small screen is whole in the middle of a larger one.

// The titles of the two low option bits: "Внимание", "Ошибка", "Информация", "Confirm".
const std::string& MessageBoxTitle(uint16_t options);
