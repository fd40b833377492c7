// The matrix entry forms on the screen: the dialogs of the column, vector and square-block
// forms, run modally page by page over the desktop.
#pragma once
#include "common/matrix_input.h"

TMatrixExit EnterColumns(const TColumnForm& form, TArrayHandle& arr);
TMatrixExit EnterVector(const TVectorForm& form, TArrayHandle& arr);
TMatrixExit EnterBlock(const TBlockForm& form, TArrayHandle& arr);
TMatrixExit EnterElementMatrices(const TElementMatricesForm& form, TArrayHandle& arr);

// The forms above behind the interface the input drivers take.
TMatrixForms& ScreenMatrixForms();
