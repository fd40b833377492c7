// The checks of the force-method header, headless: the header dialogs show what they return,
// and the data-file loader derives the counts of a file through the same checks.
#pragma once
#include <vector>

#include "common/check_result.h"
#include "forces/forces_task.h"

// The largest number of columns of [LS] (V + NDEF) the program works with.
inline constexpr int kMaxColumnsLS = 30;
// Automatic combinations are formed up to this many variants.
inline constexpr int kMaxAutoVariants = 6;
// The largest order of a flexibility block.
inline constexpr int kMaxBlockOrder = 6;
inline constexpr int kMaxDisplacements = 20;
inline constexpr int kMaxSegments = 100;
inline constexpr int kMaxSectionForces = 200;
inline constexpr int kMaxCombinations = 20;

// The controls of the header dialog in tab order (labels and captions take no number); a
// failure of the header check names the control to focus.
enum THeaderControl : int {
  kFocusGroup = 1,
  kFocusSurname,
  kFocusN,
  kFocusM,
  kFocusNDef,
  kFocusV,
  kFocusKinds,
  kFocusSections,
  kFocusCombinations,
  kFocusNB,
  kFocusFlexMode,
  kFocusContinue,
  kFocusCancel,
};

// The counts the second header record holds, in the order of its slots.
enum class TSecondField { NBT, MC, MS, NC };
// The counts the second record holds for these options (kinds, sections, combinations): the
// fields of the second header dialog.
std::vector<TSecondField> SecondDialogFields(const TForcesCounts& counts);
int& SecondCount(TForcesCounts& counts, TSecondField field);

// The dialog holds every count to its limits and asks for at least one kind of action; a
// loaded file is only refused for what the computation cannot work with (a count below its
// least value, more than kMaxColumnsLS columns of [LS], a mode of combinations it cannot form).
enum class TForcesCheckMode { Dialog, File };

// The header record's counts into `counts` as the checks pass them (N, M, NDEF, V, VS, the
// options, AutoCombinations, NB); the first failing check ends them. Automatic combinations
// asked for more than kMaxAutoVariants variants fail at kFocusCombinations with the question
// whether to type them by hand (options 0x0301).
TCheckResult CheckForcesHeader(const THeaderRecord& header, TForcesCounts& counts,
                               TForcesCheckMode mode);
// The counts of the second record, slot k for field k of SecondDialogFields (a failure names
// its field from 1).
TCheckResult CheckForcesSecond(const TSecondRecord& second, TForcesCounts& counts,
                               TForcesCheckMode mode);
