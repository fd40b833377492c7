// The matrix entry forms of the input tests, played from a script instead of the screen: every
// display is recorded with the form it was given and the values its page was filled from, and
// the next step of the script types into the page's entries and ends it. What a step leaves in
// the entries is stored into the array as the screen stores it: nothing on cancel, and on a
// vector page only what the form's checks let through (a refused page comes again and takes the
// next step).
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/matrix_input.h"

namespace test_support {

// Takes the next step of a view's or a form's script; when there is none, the display is one
// more than scripted: a failure, and the fallback.
template <typename T>
T TakeStep(std::deque<T>& steps, T fallback, const std::string& display) {
  if (steps.empty()) {
    ADD_FAILURE() << "one " << display << " more than scripted";
    return fallback;
  }
  T step = std::move(steps.front());
  steps.pop_front();
  return step;
}

// One display of a form. Kind: 'C' column form, 'V' vector form, 'B' square block, 'K' the
// element stiffness matrices; of the four forms only the one of that kind is filled in.
struct TFormShown {
  char Kind = 0;
  std::string Title;
  std::string Prompt;  // the element matrices': that of K(1)
  uint16_t EntryHelp = 0;
  TColumnForm Columns;
  TVectorForm Vector;
  TBlockForm Block;
  TElementMatricesForm Elements;
  const TArrayHandle* Array = nullptr;
  // The element numbers of a vector form's entries (its Elements, or 1 .. Count).
  std::vector<int> Numbers;
  // The entries in their order: a vector's one after another, a column form's column by column,
  // a block's and the element matrices' row by row. Each is element (row, column) of the array
  // (a vector's element k is (1, k), the element of linear position k whatever the array's
  // shape), and was filled from that element's value.
  std::vector<std::pair<int, int>> Positions;
  std::vector<double> Values;
};

// A page as a step sees it: what was shown, and the entries to type into.
struct TFormPage {
  const TFormShown& Shown;
  const TArrayHandle& Array;
  std::vector<double> Entries;
  // The entry of element (i, j); of a vector's element k.
  double& At(int i, int j);
  double& Element(int k) { return At(1, k); }
};
using TFormStep = std::function<TMatrixExit(TFormPage&)>;

// Types the values into the first entries (the others stay as shown) and ends the page so.
TFormStep Type(std::vector<double> values, TMatrixExit exit = TMatrixExit::Saved);
// Ends the page without typing.
TFormStep Press(TMatrixExit exit);

// The index of the entry the first check that runs on the exit (kOnSave, ...) refuses, or -1;
// keepsEarlier tells whether the entries before it are taken over.
int RefusedEntry(const std::vector<TEntryCheck>& checks, const std::vector<TEntryValue>& page,
                 uint8_t exit, bool* keepsEarlier = nullptr);

class TScriptedForms : public TMatrixForms {
 public:
  std::deque<TFormStep> Steps;
  // The step of every display once Steps have run out; without it that display is a failure and
  // the form is cancelled.
  TFormStep Otherwise;
  std::vector<TFormShown> Shown;
  // A letter for each display in its order: the forms' kinds, and whatever the test's own views
  // add.
  std::string Sequence;

  TMatrixExit EnterColumns(const TColumnForm& form, TArrayHandle& arr) override;
  TMatrixExit EnterVector(const TVectorForm& form, TArrayHandle& arr) override;
  TMatrixExit EnterBlock(const TBlockForm& form, TArrayHandle& arr) override;
  TMatrixExit EnterElementMatrices(const TElementMatricesForm& form, TArrayHandle& arr) override;

  // The displays of one kind, in their order.
  std::vector<TFormShown> Of(char kind) const;

 private:
  TMatrixExit Play(TFormShown shown, TArrayHandle& arr);
};

}  // namespace test_support
