/*
 * Turns the header texts into TForcesCounts, stopping at the first value that does not pass.
 * CheckForcesHeader has to run before CheckForcesSecond, because the options it stores decide
 * which counts the second record holds and in which slots. A failure carries the control to focus,
 * the text for the dialog and a short reason for a refused file. Counts are stored as the checks
 * proceed, so after a failure the structure is partly filled.
 */
#include "forces/forces_checks.h"

#include <climits>
#include <string>

#include "base/message_text.h"
#include "common/matrix_checks.h"
#include "forces/forces_texts.h"

namespace {

using namespace forces_texts;

// The range is tested after the text has been read, so a number outside it is already in value
// when this returns false.
bool CountIn(const std::string& text, int low, int high, int& value) {
  return ReadCount(text, value) && value >= low && value <= high;
}

TCheckFailure Refused(int field, const std::string& message, const char* reason) {
  TCheckFailure failure;
  failure.Field = field;
  failure.Text = CentredLines({message});
  failure.FileReason = reason;
  return failure;
}

struct TSecondRule {
  int High;
  const char* Message;
  const char* Reason;
};

TSecondRule SecondRuleOf(TSecondField field) {
  switch (field) {
    case TSecondField::NBT:
      return {INT16_MAX, kNBTMessage, "неверно число матриц температурной податливости NBT"};
    case TSecondField::MC:
      return {INT16_MAX, kMCMessage, "неверно число строк матрицы смещений связей MC"};
    case TSecondField::MS:
      return {kMaxSectionForces, kMSMessage, "неверно число усилий MS"};
    case TSecondField::NC:
      // NC leaves the switch and takes the return below, which also gives the function a result on
      // every path.
      break;
  }
  return {kMaxCombinations, kNCMessage, "неверно число сочетаний NC"};
}

}  // namespace

// Returns a reference into c, so the caller can assign the count through it; it is valid as long
// as c is.
int& SecondCount(TForcesCounts& c, TSecondField field) {
  switch (field) {
    case TSecondField::NBT:
      return c.NBT;
    case TSecondField::MC:
      return c.MC;
    case TSecondField::MS:
      return c.MS;
    case TSecondField::NC:
      break;
  }
  return c.NC;
}

// The order of the pushes is the slot order of the second record. With temperature and Sections 1
// but no settlements, the fields are NBT and MS, so MS sits in slot 1 instead of slot 2.
std::vector<TSecondField> SecondDialogFields(const TForcesCounts& c) {
  std::vector<TSecondField> fields;
  if (c.Kinds & kKindTemperature) fields.push_back(TSecondField::NBT);
  if (c.Kinds & kKindSettlements) fields.push_back(TSecondField::MC);
  if (c.Sections == 1) fields.push_back(TSecondField::MS);
  if (c.Combinations == 2) fields.push_back(TSecondField::NC);
  return fields;
}

TCheckResult CheckForcesHeader(const THeaderRecord& h, TForcesCounts& c, TForcesCheckMode mode) {
  const bool dialog = mode == TForcesCheckMode::Dialog;
  // The upper limits hold for the dialog only (see TForcesCheckMode).
  const auto most = [dialog](int limit) { return dialog ? limit : INT_MAX; };
  if (!CountIn(h.NText(), 1, INT_MAX, c.N))
    return Refused(kFocusN, kNMessage, "неверно число основных неизвестных N");
  if (!CountIn(h.MText(), 1, INT_MAX, c.M))
    return Refused(kFocusM, kMMessage, "неверно число строк M");
  if (!CountIn(h.NDefText(), 0, most(kMaxDisplacements), c.NDef))
    return Refused(kFocusNDef, kNDefMessage, "неверно число искомых перемещений NDEF");
  if (!CountIn(h.VText(), 1, INT_MAX, c.V))
    return Refused(kFocusV, kVMessage, "неверно число вариантов V");
  c.VS = c.V + c.NDef;
  // Holds in both modes, unlike the limits passed through most(). V = 12 with NDEF = 19 gives 31
  // and is refused, although 19 is allowed by itself.
  if (c.VS > kMaxColumnsLS) return Refused(kFocusV, kVSMessage, "сумма V+NDEF больше 30");
  c.Kinds = h.Kinds();
  c.Sections = h.Sections();
  c.Combinations = h.Combinations();
  c.FlexMode = h.FlexMode();
  c.AutoCombinations = c.Combinations == 1 && c.V <= kMaxAutoVariants;
  // The reason is empty because this check runs for the dialog alone, and the reason is the
  // wording for files.
  if (dialog && c.Kinds == 0) return Refused(kFocusKinds, kKindsMessage, "");
  // Automatic forming beyond kMaxAutoVariants variants, or an unknown mode, would leave the
  // combination step without a number of combinations.
  if ((c.Combinations == 1 && c.V > kMaxAutoVariants) || (!dialog && c.Combinations > 2)) {
    // Built by hand and not through Refused because it needs the Yes and No buttons. V = 6 still
    // passes with automatic combinations, V = 7 comes here.
    TCheckFailure question;
    question.Field = kFocusCombinations;
    question.Text = CentredLines({std::string(kAutoLimitHead) + kAutoLimitNumber + kAutoLimitTail,
                                  std::string(kManualHead) + kQuotedManually + kManualTail});
    question.Options = mfError | mfYesButton | mfNoButton;
    question.FileReason = "неверен способ определения сочетаний";
    return question;
  }
  if (!CountIn(h.NBText(), 1, most(kMaxSegments), c.NB))
    return Refused(kFocusNB, kNBMessage, "неверно число матриц податливости NB");
  return std::nullopt;
}

TCheckResult CheckForcesSecond(const TSecondRecord& second, TForcesCounts& c,
                               TForcesCheckMode mode) {
  const std::vector<TSecondField> fields = SecondDialogFields(c);
  for (size_t k = 0; k < fields.size(); ++k) {
    const TSecondRule rule = SecondRuleOf(fields[k]);
    const int high = mode == TForcesCheckMode::Dialog ? rule.High : INT_MAX;
    int value = 0;
    if (!CountIn(second.Slot(static_cast<int>(k)), 1, high, value))
      return Refused(static_cast<int>(k) + 1, rule.Message, rule.Reason);
    // Stored after the check, so a refused slot leaves its own count unchanged while earlier ones
    // are already set.
    SecondCount(c, fields[k]) = value;
  }
  return std::nullopt;
}
