/*
 * Flattens each form into a list of (row, column) positions and plays it through one shared loop.
 * The Enter methods differ only in how they build that list; Play then reads the array at those
 * positions, records the display, lets a step edit a copy of the values and stores the result.
 * Vector pages alone pass through RefusedEntry first. Positions, Values and the page's entries run
 * in one index order, so entry k belongs to position k.
 */
#include "scripted_forms.h"

namespace test_support {

namespace {

// The bit is matched against a check's Exits mask. Cancelled gives 0, which matches no mask.
uint8_t ExitBit(TMatrixExit exit) {
  switch (exit) {
    case TMatrixExit::Saved:
      return kOnSave;
    case TMatrixExit::Restart:
      return kOnRestart;
    case TMatrixExit::Back:
      return kOnBack;
    case TMatrixExit::Cancelled:
      break;
  }
  return 0;
}

// What every display records of its form.
template <typename TForm>
TFormShown Display(char kind, const TForm& form, std::string prompt) {
  TFormShown shown;
  shown.Kind = kind;
  shown.Title = form.Title;
  shown.Prompt = std::move(prompt);
  shown.EntryHelp = form.Help.Entry;
  return shown;
}

double ValueAt(const TArrayHandle& arr, int i, int j) {
  return arr->IsInteger() ? GetIntElem(i, j, arr) : GetElem(i, j, arr);
}

void StoreAt(const TArrayHandle& arr, int i, int j, double value) {
  // An integer array drops the fraction: 2.7 is stored as 2. The value must fit int16_t.
  if (arr->IsInteger()) {
    SetIntElem(i, j, static_cast<int16_t>(value), arr);
  } else {
    SetElem(i, j, value, arr);
  }
}

}  // namespace

// The step owns the values and only copies from them, so it can serve as Otherwise and run for
// many displays.
TFormStep Type(std::vector<double> values, TMatrixExit exit) {
  return [values = std::move(values), exit](TFormPage& page) {
    if (values.size() > page.Entries.size()) {
      ADD_FAILURE() << values.size() << " values typed into " << page.Entries.size() << " entries";
    }
    for (size_t k = 0; k < values.size() && k < page.Entries.size(); ++k)
      page.Entries[k] = values[k];
    return exit;
  };
}

TFormStep Press(TMatrixExit exit) {
  return [exit](TFormPage&) { return exit; };
}

// The first match wins, so an element listed twice on a page is reached at its earlier entry.
double& TFormPage::At(int i, int j) {
  for (size_t k = 0; k < Shown.Positions.size(); ++k)
    if (Shown.Positions[k] == std::pair(i, j)) return Entries[k];
  ADD_FAILURE() << "no entry of element (" << i << ", " << j << ") on the page";
  // Static, so that the returned reference outlives the call; what is written there reaches no
  // page.
  static double nowhere;
  return nowhere;
}

// Checks run in list order and the first refusal wins, even if a later check would refuse an
// earlier entry. keepsEarlier is written only on a refusal, so the caller sets its default.
int RefusedEntry(const std::vector<TEntryCheck>& checks, const std::vector<TEntryValue>& page,
                 uint8_t exit, bool* keepsEarlier) {
  for (const TEntryCheck& check : checks) {
    if (!(check.Exits & exit)) continue;
    const int refused = check.Refused(page);
    if (refused >= 0) {
      if (keepsEarlier != nullptr) *keepsEarlier = check.KeepsEarlier;
      return refused;
    }
  }
  return -1;
}

TMatrixExit TScriptedForms::EnterColumns(const TColumnForm& form, TArrayHandle& arr) {
  TFormShown shown = Display('C', form, form.Prompt);
  shown.Columns = form;
  // FirstRow 4, Rows 2 and Cols 2 give (4,1), (5,1), (4,2), (5,2).
  for (int c = 1; c <= form.Cols; ++c)
    for (int r = 0; r < form.Rows; ++r) shown.Positions.push_back({form.FirstRow + r, c});
  return Play(std::move(shown), arr);
}

TMatrixExit TScriptedForms::EnterVector(const TVectorForm& form, TArrayHandle& arr) {
  TFormShown shown = Display('V', form, form.Prompt);
  shown.Vector = form;
  shown.Numbers = form.Elements;
  if (shown.Numbers.empty())
    for (int k = 1; k <= form.Count; ++k) shown.Numbers.push_back(k);
  // Row 1 and column k: the element of linear position k, whatever the array's shape.
  for (int k : shown.Numbers) shown.Positions.push_back({1, k});
  return Play(std::move(shown), arr);
}

TMatrixExit TScriptedForms::EnterBlock(const TBlockForm& form, TArrayHandle& arr) {
  TFormShown shown = Display('B', form, form.Prompt);
  shown.Block = form;
  // Without a positive Columns the block is square.
  const int columns = form.Columns > 0 ? form.Columns : form.Order;
  for (int r = 0; r < form.Order; ++r)
    for (int c = 0; c < columns; ++c)
      shown.Positions.push_back({form.FirstRow + r, form.FirstColumn + c});
  return Play(std::move(shown), arr);
}

TMatrixExit TScriptedForms::EnterElementMatrices(const TElementMatricesForm& form,
                                                 TArrayHandle& arr) {
  const bool prompted = form.Prompt && !form.Orders.empty();
  TFormShown shown = Display('K', form, prompted ? form.Prompt(1, form.Orders[0]) : "");
  shown.Elements = form;
  // The matrices stand one below another, each from column 1: orders 2 and 3 take rows 1-2 and
  // 3-5.
  int first = 1;
  for (int order : form.Orders) {
    for (int r = 0; r < order; ++r)
      for (int c = 1; c <= order; ++c) shown.Positions.push_back({first + r, c});
    first += order;
  }
  return Play(std::move(shown), arr);
}

std::vector<TFormShown> TScriptedForms::Of(char kind) const {
  std::vector<TFormShown> out;
  for (const TFormShown& s : Shown)
    if (s.Kind == kind) out.push_back(s);
  return out;
}

TMatrixExit TScriptedForms::Play(TFormShown shown, TArrayHandle& arr) {
  // The record points at the caller's handle and is usable only while that lives.
  shown.Array = &arr;
  const std::vector<std::pair<int, int>>& positions = shown.Positions;
  // A script that types the same refused values for ever.
  constexpr int kMostRefusals = 50;
  int refusals = 0;
  for (;;) {
    // Read afresh on each pass, so a page that comes again shows the entries kept from the refused
    // one and the array's values for the rest.
    shown.Values.clear();
    for (const auto& [i, j] : positions) shown.Values.push_back(ValueAt(arr, i, j));
    Shown.push_back(shown);
    Sequence += shown.Kind;
    // With neither a step nor Otherwise, TakeStep reports the failure and returns an empty
    // function, which cancels the form.
    TFormStep step = Steps.empty() && Otherwise ? Otherwise : TakeStep(Steps, TFormStep(), "form");
    if (!step) return TMatrixExit::Cancelled;
    // Entries is a copy, so the record keeps what was displayed, not what was typed. The page
    // refers into Shown, which must not grow while the step runs.
    TFormPage page{Shown.back(), arr, Shown.back().Values};
    const TMatrixExit exit = step(page);
    if (exit == TMatrixExit::Cancelled) return exit;
    // A step can resize Entries, but storing needs one entry for each position.
    if (page.Entries.size() != positions.size()) {
      ADD_FAILURE() << page.Entries.size() << " entries left on a page of " << positions.size();
      return TMatrixExit::Cancelled;
    }

    // The number of leading entries to store. A refusal at index 2 stores entries 0 and 1 when the
    // check keeps earlier ones, otherwise none.
    size_t stored = positions.size();
    int refused = -1;
    bool keepsEarlier = false;
    if (shown.Kind == 'V') {
      std::vector<TEntryValue> values;
      for (size_t k = 0; k < positions.size(); ++k)
        values.push_back({shown.Numbers[k], page.Entries[k]});
      refused = RefusedEntry(shown.Vector.Checks, values, ExitBit(exit), &keepsEarlier);
      if (refused >= 0) stored = keepsEarlier ? size_t(refused) : 0;
    }
    for (size_t k = 0; k < stored; ++k)
      StoreAt(arr, positions[k].first, positions[k].second, page.Entries[k]);
    // A refused page comes again, unless it is left backwards and keeps nothing typed.
    if (refused >= 0 && (exit != TMatrixExit::Back || keepsEarlier)) {
      // The first 49 refusals show the page again; the 50th fails the test and cancels.
      if (++refusals < kMostRefusals) continue;
      ADD_FAILURE() << "the page is refused again and again: " << shown.Prompt;
      return TMatrixExit::Cancelled;
    }
    return exit;
  }
}

}  // namespace test_support
