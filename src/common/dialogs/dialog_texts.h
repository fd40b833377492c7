// The captions that the input dialogs of every program share, character for character as the
// complex shows them (the buttons' captions begin with a blank).
#pragma once

namespace dialog_texts {

inline constexpr const char* kInputTitle = "ВВОД ДАННЫХ";
inline constexpr const char* kGroupLabel = "Студент группы: ";
inline constexpr const char* kContinueButton = " ~1~ Продолжить";
inline constexpr const char* kBackButton = " ~2~ Вернуться";
inline constexpr const char* kCancelButton = " Отказ";

}  // namespace dialog_texts
