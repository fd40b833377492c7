// The captions of the stability program's header dialog, character for character as the
// program shows them (a Latin "nk" among the Cyrillic letters, the dots of the M line).
#pragma once

namespace stability_texts {

inline constexpr const char* kHeaderTitle = "ВВОД ДАННЫХ";
inline constexpr const char* kGroupLabel = "Студент группы: ";
inline constexpr const char* kSurnameLabel = "Фамилия:";
inline constexpr const char* kUnknownsLabel =
    "СТЕПЕНЬ КИНЕМАТИЧЕСКОЙ НЕОПРЕДЕЛИМОСТИ (ЧИСЛО НЕИЗВЕСТНЫХ Z) nk";
inline constexpr const char* kElementsLabel =
    "КОЛИЧЕСТВО ЭЛЕМЕНТОВ (стержней) М ...........................";
inline constexpr const char* kContinueButton = " ~1~ Продолжить";
inline constexpr const char* kCancelButton = " Отказ";

}  // namespace stability_texts
