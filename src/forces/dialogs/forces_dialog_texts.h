// The captions of the force-method program's header dialogs, character for character as the
// program shows them (trailing blanks, runs of dots, Latin letters beside Cyrillic look-alikes).
#pragma once
#include "common/dialogs/dialog_texts.h"

namespace forces_texts {

// clang-format off
inline constexpr const char* kDialogTitle = dialog_texts::kInputTitle;
using dialog_texts::kGroupLabel;
inline constexpr const char* kSurnameLabel = "Фамилия:";
inline constexpr const char* kNLabel = "ЧИСЛО ОСНОВНЫХ НЕИЗВЕСТНЫХ Х (число столбцов матрицы [L] ).....";
inline constexpr const char* kMLabel = "ЧИСЛО СТРОК МАТРИЦ ЕДИНИЧНЫХ УСИЛИЙ [L] и от ВОЗДЕЙСТВИЙ [LS])";
inline constexpr const char* kNDefLabel = "КОЛИЧЕСТВО ПЕРЕМЕЩЕНИЙ, КОТОРЫЕ ТРЕБУЕТСЯ ОПРЕДЕЛИТЬ В СИСТЕМЕ: ";
inline constexpr const char* kVLabel = "ЧИСЛО ВАРИАНТОВ ЗАДАННЫХ ВОЗДЕЙСТВИЙ (столбцов матрицы [LS]) V ";
// The tildes enclose the letter shown as the item's shortcut. This caption and the next two fill
// one check-box cluster, so their order there decides which bit of the kinds belongs to which
// caption.
inline constexpr const char* kKindForces = "~С~иловое (нагрузки)";
// The mask tested against Kinds in the counts code has the same name. A file that sees both and
// opens this namespace cannot use the bare name, since the lookup would be ambiguous.
inline constexpr const char* kKindTemperature = "~И~зменение температур";
inline constexpr const char* kKindSettlements = "~К~инематические (смещения связей)";
inline constexpr const char* kKindsCaption = "ВИДЫ ВОЗДЕЙСТВИЙ:";
// Item 0 of its cluster. Item 1, the next caption, makes the input ask for MS and the matrices
// [LO] and [LFO].
inline constexpr const char* kSectionsCharacteristic = "~В~ характерных сечениях";
inline constexpr const char* kSectionsArbitrary = "~П~роизвольных сечениях";
inline constexpr const char* kSectionsCaption = "ИСКОМЫЕ УСИЛИЯ ОПРЕДЕЛЯТЬ: ";
// Items 0, 1 and 2 of one cluster, in this order; item 2 calls for NC and the typed matrix of
// combinations.
inline constexpr const char* kCombinationsNone = "~Н~ет сочетаний воздействий";
inline constexpr const char* kCombinationsAuto = "~А~втоматическое формирование сочетаний";
// Joined with kQuotedManually into one item when the dialog is built, hence the trailing blank.
inline constexpr const char* kCombinationsManualHead = "~Н~азначение сочетаний ";
inline constexpr const char* kQuotedManually = "\"вручную\"";
inline constexpr const char* kCombinationsCaption = "ОПРЕДЕЛЕНИЕ  УСИЛИЙ ПО СОЧЕТАНИЯМ ВОЗДЕЙСТВИЙ:";
inline constexpr const char* kNBLabel = "ЧИСЛО МАТРИЦ УПРУГОЙ ПОДАТЛИВОСТИ УЧАСТКОВ NB...............................";
// Item 0 has [B] typed block by block; item 1 has it formed from lengths and rigidities.
inline constexpr const char* kFlexReady = "~В~водить заранее вычисленные";
inline constexpr const char* kFlexAuto = "~Ф~ормировать автоматически";
inline constexpr const char* kFlexCaption = "МАТРИЦЫ ПОДАТЛИВОСТИ:";
using dialog_texts::kContinueButton;
using dialog_texts::kCancelButton;
using dialog_texts::kBackButton;
inline constexpr const char* kNBTLabel = "КОЛИЧЕСТВО МАТРИЦ ТЕМПЕРАТУРНОЙ ПОДАТЛИВОСТИ УЧАСТКОВ(NBT)";
inline constexpr const char* kMCLabel = "ЧИСЛО СТРОК МАТРИЦЫ СМЕЩЕНИЙ СВЯЗЕЙ (МС)..................";
inline constexpr const char* kMSLabel = "ЧИСЛО УСИЛИЙ, КОТОРЫЕ ТРЕБУЕТСЯ ОПРЕДЕЛИТЬ В СИСТЕМЕ: (MS) ";
inline constexpr const char* kNCLabel = "КОЛИЧЕСТВО СОЧЕТАНИЙ ЗАДАННЫХ ВОЗДЕЙСТВИЙ (NC)............ ";
// clang-format on

}  // namespace forces_texts
