/*
 * Puts the four form functions behind the TMatrixForms interface, with one stateless object shared
 * by all callers.
 */
#include "common/dialogs/matrix_forms.h"

namespace {

class TScreenMatrixForms final : public TMatrixForms {
 public:
  TMatrixExit EnterColumns(const TColumnForm& form, TArrayHandle& arr) override {
    // The leading :: picks the free function; without it the override would call itself without
    // end.
    return ::EnterColumns(form, arr);
  }
  TMatrixExit EnterVector(const TVectorForm& form, TArrayHandle& arr) override {
    return ::EnterVector(form, arr);
  }
  TMatrixExit EnterBlock(const TBlockForm& form, TArrayHandle& arr) override {
    return ::EnterBlock(form, arr);
  }
  TMatrixExit EnterElementMatrices(const TElementMatricesForm& form, TArrayHandle& arr) override {
    return ::EnterElementMatrices(form, arr);
  }
};

}  // namespace

TMatrixForms& ScreenMatrixForms() {
  static TScreenMatrixForms forms;
  return forms;
}
