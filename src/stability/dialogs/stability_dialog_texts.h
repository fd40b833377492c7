// The captions of the stability program's header dialog, character for character as the
// program shows them (a Latin "nk" among the Cyrillic letters, the dots of the M line); the
// title, the group's label and the buttons are the ones every program shares (dialog_texts.h).
#pragma once

namespace stability_texts {

inline constexpr const char* kSurnameLabel = "Фамилия:";
inline constexpr const char* kUnknownsLabel =
    "СТЕПЕНЬ КИНЕМАТИЧЕСКОЙ НЕОПРЕДЕЛИМОСТИ (ЧИСЛО НЕИЗВЕСТНЫХ Z) nk";
inline constexpr const char* kElementsLabel =
    "КОЛИЧЕСТВО ЭЛЕМЕНТОВ (стержней) М ...........................";

}  // namespace stability_texts
