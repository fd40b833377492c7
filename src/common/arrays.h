// Value items and large arrays.
//
// An array is the in-memory matrix and, through the stream form, the on-disk record of it: a
// collection of value items whose items 0 and 1 hold the row and column counts, followed by the
// elements row after row. Items are stored contiguously; capacity (Limit) and the growth step
// (Delta) are kept as the collection would keep them, because both are written to data files.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "common/real.h"

// Stream type numbers.
inline constexpr uint16_t kCollectionType = 50;
inline constexpr uint16_t kRealItemType = 152;     // TRealItem: 6 bytes of Value
inline constexpr uint16_t kIntegerItemType = 153;  // TIntegerItem: 2 bytes, little-endian, signed

// The largest collection: 16380 items, the two dimension items included.
inline constexpr int kMaxArrayItems = 16380;

// What the inline accessors below leave to arrays.cpp: the rare paths.
namespace arrays_detail {
// A dimension held as a Real that is not a whole number of int range: the nearest integer,
// saturated to int.
int RoundDimensionSlow(Real value);
// The nearest 16-bit integer, saturated (NaN gives -32768).
int16_t SaturateInt16(double value);
// "Выход за пределы массива!!!" through the sink, then TApplicationEnd.
[[noreturn]] void EndOutOfArray();

// A dimension read back from a real item: the nearest integer. A sound array holds a whole
// number there; anything else (a damaged file may carry any Real) takes the slow path.
[[gnu::always_inline]] inline int RoundDimension(Real value) {
  if (value >= -1.0e9 && value <= 1.0e9) {
    const int whole = static_cast<int>(value);
    if (whole == value) return whole;
  }
  return RoundDimensionSlow(value);
}
}  // namespace arrays_detail

class TArray {
 public:
  // An empty collection of the given kind (no items yet).
  TArray(bool isInteger, int limit, int delta);

  bool IsInteger() const { return isInteger_; }
  int Count() const { return static_cast<int>(isInteger_ ? ints_.size() : reals_.size()); }
  int Limit() const { return limit_; }
  int Delta() const { return delta_; }
  void SetLimit(int limit);  // used by the stream reader: the capacity read with the array

  // The dimensions from items 0 and 1 (a real array's rounded to the nearest integer);
  // 0 when the array has fewer items. Kept beside the items and brought up to date by every
  // change of items 0 and 1, since each element access needs both.
  int Rows() const { return rows_; }
  int Cols() const { return cols_; }

  // Items by index from 0 (the dimension items included). The index must lie below Count().
  // An item of the other kind is converted: an integer to Real, a Real to the nearest integer
  // (saturated).
  Real RealItem(int index) const {
    return isInteger_ ? static_cast<Real>(ints_[index]) : reals_[index];
  }
  int16_t IntItem(int index) const {
    return isInteger_ ? ints_[index] : arrays_detail::SaturateInt16(reals_[index]);
  }
  void SetRealItem(int index, double value) {  // rounded to Real
    if (isInteger_) {
      ints_[index] = arrays_detail::SaturateInt16(value);
    } else {
      reals_[index] = RoundReal(value);
    }
    if (index < 2) [[unlikely]]
      UpdateDimensions();
  }
  void SetIntItem(int index, int16_t value) {
    if (isInteger_) {
      ints_[index] = value;
    } else {
      reals_[index] = value;
    }
    if (index < 2) [[unlikely]]
      UpdateDimensions();
  }

  // Appends an item of the array's kind; a full collection grows its capacity to Count + Delta.
  void AppendReal(double value);
  void AppendInt(int16_t value);
  // Inserts a zero item of the array's kind before item index (growth rule as AppendXxx).
  void InsertZero(int index);
  // Drops the items from index on.
  void Truncate(int count);
  // The items of a real array side by side from item 0 (nullptr for an integer array), for a
  // loop that has checked its whole range of positions once (the canonical solver). A value
  // stored through it must already be a Real, and only elements are stored through it (items 0
  // and 1 are changed through SetRealItem alone).
  Real* RealData() { return isInteger_ ? nullptr : reals_.data(); }
  const Real* RealData() const { return isInteger_ ? nullptr : reals_.data(); }
  // Re-dimensions to R x C in one pass (ResizeArray): element (i, j) keeps its value for i, j
  // within both sizes, every other element is zero; the capacity follows the growth rule.
  void Reshape(int rows, int cols);
  // Reserves storage for count items (the capacity seen in the stream form is not changed).
  void Reserve(int count);

 private:
  void Grow();
  void UpdateDimensions();
  // The capacity after growth to count items: the first Delta step from the current capacity
  // that holds them.
  int CapacityFor(int count) const;
  bool isInteger_;
  int limit_;
  int delta_;
  int rows_ = 0;
  int cols_ = 0;
  std::vector<Real> reals_;
  std::vector<int16_t> ints_;
};

// A program owns each array through a handle; the handle is absent while no array exists.
struct TArrayHandle {
  std::unique_ptr<TArray> Arr;
  bool Absent() const { return !Arr; }
  TArray* operator->() const { return Arr.get(); }
  TArray& operator*() const { return *Arr; }
};

// The low-memory test: true when the heap's safety reserve is touched. Real allocation failures
// are caught separately; tests make this answer "short" with SetLowMemoryForTest.
bool LowMemory();
void SetLowMemoryForTest(bool shortOfMemory);
// Makes LowMemory answer "enough" for the next `calls` calls and "short" from then on (until
// SetLowMemoryForTest is called): reaches the test made before each element item.
void SetLowMemoryAfterForTest(int calls);
// "Для решения задачи не хватает памяти!": the message of every allocation that fails, the
// low-memory test's and the system's.
void ReportShortOfMemory();

// Creates an R x C array of zero elements. A present handle is reported as a programming error,
// destroyed, and creation goes on. On failure (memory, the 16380 limit) the message is shown and
// the handle is left absent.
void NewArray(TArrayHandle& handle, int rows, int cols, bool isInteger, int delta);

// Grows an existing array to R x C, keeping element (i, j) for i, j within both sizes.
// Returns false (Failed) after its message.
bool ResizeArray(TArrayHandle& handle, int rows, int cols);

// Makes the handle hold an R x C array: same item count kept, smaller grown, larger replaced by a
// zero array, absent created. False when no array of that size could be provided.
bool EnsureArray(TArrayHandle& handle, int rows, int cols, bool isInteger, int delta);

namespace arrays_detail {
// The item index of element (i, j). The check is on the linear position alone, as the programs
// rely on (a column beyond C addresses the next row), and never lets a read pass the item count.
[[gnu::always_inline]] inline int ItemIndex(int i, int j, const TArrayHandle& handle) {
  if (handle.Absent()) [[unlikely]]
    EndOutOfArray();
  const TArray& arr = *handle;
  const int64_t rows = arr.Rows();
  const int64_t cols = arr.Cols();
  const int64_t k = j + cols * (static_cast<int64_t>(i) - 1);
  if (k < 1 || k > rows * cols || k + 1 >= arr.Count()) [[unlikely]]
    EndOutOfArray();
  return static_cast<int>(k + 1);
}
}  // namespace arrays_detail

// Element access, k = j + C*(i - 1) checked against 1..R*C (and against the item count).
// Outside: "Выход за пределы массива!!!" through the sink, then TApplicationEnd. Inline, as the
// programs' matrix products reach every element through them.
[[gnu::always_inline]] inline void SetElem(int i, int j, double value, const TArrayHandle& handle) {
  const int index = arrays_detail::ItemIndex(i, j, handle);
  handle->SetRealItem(index, value);
}
[[gnu::always_inline]] inline Real GetElem(int i, int j, const TArrayHandle& handle) {
  const int index = arrays_detail::ItemIndex(i, j, handle);
  return handle->RealItem(index);
}
[[gnu::always_inline]] inline void SetIntElem(int i, int j, int16_t value,
                                              const TArrayHandle& handle) {
  const int index = arrays_detail::ItemIndex(i, j, handle);
  handle->SetIntItem(index, value);
}
[[gnu::always_inline]] inline int16_t GetIntElem(int i, int j, const TArrayHandle& handle) {
  const int index = arrays_detail::ItemIndex(i, j, handle);
  return handle->IntItem(index);
}

// Destroys the array and sets the absent flag (an absent handle is left as it is).
void DisposeArray(TArrayHandle& handle);
