/*
 * Runs a multi-page entry form as one loop: show a page, read its texts, apply the checks that
 * belong to the exit taken, store what is accepted, then leave or turn the page. The form supplies
 * its pages through callbacks, while the array carries the values from page to page, since each
 * page turn prefills the texts from it. Slots, texts and read values share one index, so their
 * order must agree.
 */
#include "common/dialogs/matrix_paged_form.h"

#include <algorithm>

#include "common/dialogs/matrix_dialog.h"
#include "common/numtext.h"
#include "common/real.h"

namespace matrix_forms {

namespace {

// clang-format off
const std::string kSaveTitle = "~1~ Сохранить ";
const std::string kNextTitle = "~1~ Продолжить";
const std::string kBackTitle = "~2~ Вернуться";
// clang-format on

uint8_t ExitBit(uint16_t command) {
  switch (command) {
    case cmMatrixNext:
      return kOnNext;
    case cmMatrixSave:
      return kOnSave;
    case cmMatrixBack:
      return kOnBack;
    case cmYes:
      return kOnRestart;
    default:
      return 0;
  }
}

std::vector<std::string> Prefill(const TArrayHandle& arr, const std::vector<TSlot>& slots,
                                 int decimals) {
  std::vector<std::string> texts;
  texts.reserve(slots.size());
  for (const TSlot& slot : slots) texts.push_back(EntryTextAt(arr, slot.Position, decimals));
  return texts;
}

}  // namespace

const double kSmallest = RoundReal(1.0E-6);

std::string Two(int number) { return FormatInt(number, 2); }

void AddPagedButtons(TMatrixPage& page, int row, bool last, bool hasBack, const TMatrixHelp& help) {
  page.Buttons.push_back({TRect(7, row, 24, row + 2), last ? kSaveTitle : kNextTitle,
                          last ? cmMatrixSave : cmMatrixNext, true, last ? help.Save : help.Next});
  page.Buttons.push_back({TRect(52, row, 71, row + 2), kRestartTitle, cmYes, false, help.Restart});
  if (hasBack) {
    page.Buttons.push_back(
        {TRect(30, row, 45, row + 2), kBackTitle, cmMatrixBack, false, help.Back});
  }
}

TMatrixExit RunPaged(const TPagedForm& form, TArrayHandle& arr) {
  if (form.PageCount <= 0) return TMatrixExit::Saved;
  int page = 0;
  std::vector<TSlot> slots = form.Slots(page);
  std::vector<std::string> texts = Prefill(arr, slots, form.Decimals);
  int focus = 0;
  std::string reason;  // why the focused entry could not be read
  auto turnTo = [&](int target) {
    // Continue past the last page therefore stays on it, and the callbacks never get a page
    // outside the form.
    page = std::clamp(target, 0, form.PageCount - 1);
    slots = form.Slots(page);
    texts = Prefill(arr, slots, form.Decimals);
    focus = 0;
  };
  for (;;) {
    const TMatrixPage layout = form.Layout(page);
    const uint16_t command = RunMatrixPage(layout, texts, focus, reason);
    reason.clear();
    std::string unreadable;
    const uint8_t exit = ExitBit(command);
    if (exit == 0) return TMatrixExit::Cancelled;

    std::vector<TEntryValue> values;
    int refused = -1;
    bool keepsEarlier = false;
    // Reading stops at the first unreadable entry, so the checks below run only on a full set of
    // values.
    for (size_t i = 0; i < slots.size(); ++i) {
      double value = 0.0;
      if (!ReadEntry(arr, texts[i], value)) {
        refused = static_cast<int>(i);
        unreadable = EntryReadFailure(arr, texts[i], layout);
        break;
      }
      values.push_back({slots[i].Element, value});
    }
    if (refused < 0) {
      for (const TEntryCheck& check : form.Checks) {
        if (!(check.Exits & exit)) continue;
        refused = check.Refused(values);
        if (refused >= 0) {
          keepsEarlier = check.KeepsEarlier;
          break;
        }
      }
    }
    // If a check refuses index 5, entries 0 to 4 are stored when it keeps earlier ones, otherwise
    // none; an unreadable entry also stores none.
    const size_t stored = refused < 0 ? values.size() : keepsEarlier ? size_t(refused) : 0;
    for (size_t i = 0; i < stored; ++i) StoreAt(arr, slots[i].Position, values[i].Value);

    // Back may leave a page with a refused entry, dropping what was typed there, unless the
    // refusing check keeps earlier entries.
    if (refused >= 0 && (command != cmMatrixBack || keepsEarlier)) {
      focus = refused;  // the page again, as typed
      // Empty when a check refused, as only a failed read sets it.
      reason = unreadable;
      continue;
    }
    switch (command) {
      case cmMatrixSave:
        return TMatrixExit::Saved;
      case cmYes:
        return TMatrixExit::Restart;
      case cmMatrixNext:
        turnTo(page + 1);
        break;
      case cmMatrixBack: {
        const int target = form.BackTarget(page);
        if (target >= 0) {
          turnTo(target);
        } else {
          focus = 0;
        }
        break;
      }
    }
  }
}

}  // namespace matrix_forms
