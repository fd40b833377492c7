// Element access for the loops of a whole matrix: the checked form reaches every element through
// GetElem and SetElem; the direct form uses the same addressing on the items themselves, once
// every position the loop touches has been found inside the array (HoldsAll). A loop written
// once for both forms behaves exactly as with GetElem and SetElem: when an array is too small,
// the checked form ends the application at the very access that leaves it.
#pragma once
#include <cstdint>

#include "common/arrays.h"

class TCheckedAccess {
 public:
  explicit TCheckedAccess(const TArrayHandle& handle) : handle_(handle) {}
  Real Get(int i, int j) const { return GetElem(i, j, handle_); }
  void Set(int i, int j, double value) const { SetElem(i, j, value, handle_); }

 private:
  const TArrayHandle& handle_;
};

// Element (i, j) at item j + C (i - 1) + 1, every value stored rounded to Real.
class TDirectAccess {
 public:
  explicit TDirectAccess(const TArrayHandle& handle)
      : items_(handle->RealData()), cols_(handle->Cols()) {}
  Real Get(int i, int j) const { return items_[Index(i, j)]; }
  void Set(int i, int j, double value) const { items_[Index(i, j)] = RoundReal(value); }

 private:
  int64_t Index(int i, int j) const { return j + static_cast<int64_t>(cols_) * (i - 1) + 1; }
  Real* items_;
  int cols_;
};

// True when the real array holds every position (i, j), 1 <= i <= rows, 1 <= j <= cols, that
// GetElem and SetElem would accept: the largest linear position lies within R*C and within the
// items.
inline bool HoldsAll(const TArrayHandle& handle, int rows, int cols) {
  if (handle.Absent() || handle->IsInteger() || handle->RealData() == nullptr) return false;
  const int64_t r = handle->Rows();
  const int64_t c = handle->Cols();
  if (c < 1 || rows < 1 || cols < 1) return false;
  const int64_t last = cols + c * (static_cast<int64_t>(rows) - 1);
  return last <= r * c && last + 1 < handle->Count();
}
