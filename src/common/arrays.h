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

class TArray {
 public:
  // An empty collection of the given kind (no items yet).
  TArray(bool isInteger, int limit, int delta);

  bool IsInteger() const { return isInteger_; }
  int Count() const;
  int Limit() const { return limit_; }
  int Delta() const { return delta_; }
  void SetLimit(int limit);  // used by the stream reader: the capacity read with the array

  // The dimensions from items 0 and 1 (a real array's rounded to the nearest integer);
  // 0 when the array has fewer items.
  int Rows() const;
  int Cols() const;

  // Items by index from 0 (the dimension items included). The index must lie below Count().
  Real RealItem(int index) const;
  int16_t IntItem(int index) const;
  void SetRealItem(int index, double value);  // rounded to Real
  void SetIntItem(int index, int16_t value);

  // Appends an item of the array's kind; a full collection grows its capacity to Count + Delta.
  void AppendReal(double value);
  void AppendInt(int16_t value);
  // Inserts a zero item of the array's kind before item index (growth rule as AppendXxx).
  void InsertZero(int index);
  // Drops the items from index on.
  void Truncate(int count);
  // The items of a real array side by side from item 0 (nullptr for an integer array), for a
  // loop that has checked its whole range of positions once (the canonical solver). A value
  // stored through it must already be a Real.
  Real* RealData() { return isInteger_ ? nullptr : reals_.data(); }
  const Real* RealData() const { return isInteger_ ? nullptr : reals_.data(); }
  // Re-dimensions to R x C in one pass (ResizeArray): element (i, j) keeps its value for i, j
  // within both sizes, every other element is zero; the capacity follows the growth rule.
  void Reshape(int rows, int cols);
  // Reserves storage for count items (the capacity seen in the stream form is not changed).
  void Reserve(int count);

 private:
  void Grow();
  // The capacity after growth to count items: the first Delta step from the current capacity
  // that holds them.
  int CapacityFor(int count) const;
  bool isInteger_;
  int limit_;
  int delta_;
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

// Element access, k = j + C*(i - 1) checked against 1..R*C (and against the item count).
// Outside: "Выход за пределы массива!!!" through the sink, then TApplicationEnd.
void SetElem(int i, int j, double value, const TArrayHandle& handle);
Real GetElem(int i, int j, const TArrayHandle& handle);
void SetIntElem(int i, int j, int16_t value, const TArrayHandle& handle);
int16_t GetIntElem(int i, int j, const TArrayHandle& handle);

// Destroys the array and sets the absent flag (an absent handle is left as it is).
void DisposeArray(TArrayHandle& handle);
