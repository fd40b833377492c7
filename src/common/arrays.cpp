#include "common/arrays.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "base/message_options.h"
#include "base/message_text.h"
#include "common/errors.h"
#include "common/message_sink.h"

namespace {

const std::string kAlreadyCreated =
    CentredLine("Что-то не верно в программе! Коллекция уже инициализирована!");
const std::string kShortOfMemory = CentredLine("Для решения задачи не хватает памяти!");
const std::string kTooManyItems =
    CentredLine("Количество элементов массива превышает допустимые нормы - 16380");
const std::string kOutOfArray = CentredLine("Выход за пределы массива!!!");

void ReportTooManyItems() { ShowMessage(kTooManyItems, kErrorOptions); }

// The item count R*C + 2 of an R x C array, without overflow; a negative product gives an array of
// the two dimension items alone, every element position of which lies outside.
int64_t ElementCount(int rows, int cols) {
  const int64_t n = static_cast<int64_t>(rows) * cols;
  return n < 0 ? 0 : n;
}

bool lowMemoryForTest = false;
int lowMemoryCountdown = -1;

}  // namespace

void ReportShortOfMemory() { ShowMessage(kShortOfMemory, kErrorOptions); }

namespace arrays_detail {

void EndOutOfArray() {
  ShowMessage(kOutOfArray, kErrorOptions);
  throw TApplicationEnd();
}

// Kept inside int for values no sound array holds (a damaged file may carry any Real there).
int RoundDimensionSlow(Real value) {
  const double r = std::round(value);
  if (r >= static_cast<double>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  if (r <= static_cast<double>(std::numeric_limits<int>::min())) {
    return std::numeric_limits<int>::min();
  }
  return static_cast<int>(r);
}

int16_t SaturateInt16(double value) {
  const double r = std::round(value);
  if (!(r > -32768.0)) return -32768;  // also NaN
  if (r > 32767.0) return 32767;
  return static_cast<int16_t>(r);
}

}  // namespace arrays_detail

using arrays_detail::SaturateInt16;

TArray::TArray(bool isInteger, int limit, int delta)
    : isInteger_(isInteger), limit_(std::max(limit, 0)), delta_(delta) {}

void TArray::SetLimit(int limit) { limit_ = std::max(limit, Count()); }

void TArray::AppendReal(double value) {
  if (isInteger_) {
    AppendInt(SaturateInt16(value));
    return;
  }
  const Real stored = RoundReal(value);
  Grow();
  reals_.push_back(stored);
  if (Count() <= 2) UpdateDimensions();
}

void TArray::AppendInt(int16_t value) {
  Grow();
  if (isInteger_) {
    ints_.push_back(value);
  } else {
    reals_.push_back(value);
  }
  if (Count() <= 2) UpdateDimensions();
}

void TArray::InsertZero(int index) {
  index = std::clamp(index, 0, Count());
  Grow();
  if (isInteger_) {
    ints_.insert(ints_.begin() + index, 0);
  } else {
    reals_.insert(reals_.begin() + index, 0.0);
  }
  if (index < 2) UpdateDimensions();
}

void TArray::Truncate(int count) {
  if (count < 0) count = 0;
  if (count >= Count()) return;
  if (isInteger_) {
    ints_.resize(count);
  } else {
    reals_.resize(count);
  }
  if (count < 2) UpdateDimensions();
}

void TArray::Grow() { limit_ = CapacityFor(Count() + 1); }

int TArray::CapacityFor(int count) const {
  if (count <= limit_) return limit_;
  if (delta_ <= 0) return count;
  // Inserting into a full collection raises the capacity by Delta, so the capacity reached is
  // the first Delta step from the old one that holds the count; a collection never reserves
  // more than its largest size.
  const int64_t steps = (static_cast<int64_t>(count) - limit_ + delta_ - 1) / delta_;
  const int64_t reached = limit_ + steps * delta_;
  return static_cast<int>(std::min<int64_t>(reached, std::max(kMaxArrayItems, count)));
}

void TArray::Reshape(int rows, int cols) {
  const int oldRows = Rows();
  const int oldCols = Cols();
  const int oldCount = Count();
  const int64_t newCount = ElementCount(rows, cols) + 2;
  const int newLimit = CapacityFor(static_cast<int>(newCount));
  const int64_t keepRows = std::min<int64_t>(oldRows, rows);
  const int64_t keepCols = std::min<int64_t>(oldCols, cols);
  // Element (i, j) lies at item j + C*(i - 1) + 1; an item the old array does not have (a
  // damaged array read from a file) counts as zero.
  auto copyKept = [&](auto& oldItems, auto& newItems) {
    for (int64_t i = 1; i <= keepRows; ++i) {
      for (int64_t j = 1; j <= keepCols; ++j) {
        const int64_t from = j + static_cast<int64_t>(oldCols) * (i - 1) + 1;
        if (from >= oldCount) continue;
        newItems[j + static_cast<int64_t>(cols) * (i - 1) + 1] = oldItems[from];
      }
    }
  };
  if (isInteger_) {
    std::vector<int16_t> items(newCount, 0);
    items[0] = SaturateInt16(rows);
    items[1] = SaturateInt16(cols);
    copyKept(ints_, items);
    ints_.swap(items);
  } else {
    std::vector<Real> items(newCount, 0.0);
    items[0] = rows;
    items[1] = cols;
    copyKept(reals_, items);
    reals_.swap(items);
  }
  limit_ = newLimit;
  UpdateDimensions();
}

void TArray::UpdateDimensions() {
  rows_ = 0;
  cols_ = 0;
  if (Count() >= 1) rows_ = isInteger_ ? ints_[0] : arrays_detail::RoundDimension(reals_[0]);
  if (Count() >= 2) cols_ = isInteger_ ? ints_[1] : arrays_detail::RoundDimension(reals_[1]);
}

void TArray::Reserve(int count) {
  if (isInteger_) {
    ints_.reserve(count);
  } else {
    reals_.reserve(count);
  }
}

// Memory on this system grows on demand, so the heap's safety reserve is never touched; genuine
// allocation failures surface as std::bad_alloc where the items are allocated.
bool LowMemory() {
  if (lowMemoryCountdown >= 0) {
    if (lowMemoryCountdown == 0) return true;
    --lowMemoryCountdown;
    return false;
  }
  return lowMemoryForTest;
}

void SetLowMemoryForTest(bool shortOfMemory) {
  lowMemoryForTest = shortOfMemory;
  lowMemoryCountdown = -1;
}

void SetLowMemoryAfterForTest(int calls) { lowMemoryCountdown = calls; }

void NewArray(TArrayHandle& handle, int rows, int cols, bool isInteger, int delta) {
  if (!handle.Absent()) {
    ShowMessage(kAlreadyCreated, kErrorOptions);
    handle.Arr.reset();
  }
  if (LowMemory()) {
    ReportShortOfMemory();
    return;
  }
  const int64_t elements = ElementCount(rows, cols);
  const int64_t count = elements + 2;
  if (count > kMaxArrayItems) {
    ReportTooManyItems();
    return;
  }
  try {
    auto arr = std::make_unique<TArray>(isInteger, static_cast<int>(count), delta);
    // The item list is allocated whole here: a failure is the "does not fit" of the memory test.
    arr->Reserve(static_cast<int>(count));
    if (isInteger) {
      arr->AppendInt(SaturateInt16(rows));
      arr->AppendInt(SaturateInt16(cols));
    } else {
      arr->AppendReal(rows);
      arr->AppendReal(cols);
    }
    for (int64_t k = 0; k < elements; ++k) {
      if (LowMemory()) {
        ReportShortOfMemory();
        return;  // the partly filled array is destroyed at once
      }
      arr->AppendInt(0);
    }
    handle.Arr = std::move(arr);
  } catch (const std::bad_alloc&) {
    ReportShortOfMemory();
  }
}

bool ResizeArray(TArrayHandle& handle, int rows, int cols) {
  if (handle.Absent()) return false;
  if (LowMemory()) {
    ReportShortOfMemory();
    return false;
  }
  if (ElementCount(rows, cols) + 2 > kMaxArrayItems) {
    ReportTooManyItems();
    return false;
  }
  try {
    handle->Reshape(rows, cols);
  } catch (const std::bad_alloc&) {
    ReportShortOfMemory();
    return false;
  }
  return true;
}

bool EnsureArray(TArrayHandle& handle, int rows, int cols, bool isInteger, int delta) {
  const int64_t count = ElementCount(rows, cols) + 2;
  if (!handle.Absent() && handle->IsInteger() != isInteger) DisposeArray(handle);
  if (!handle.Absent() && handle->Count() == count &&
      (handle->Rows() != rows || handle->Cols() != cols)) {
    // Same number of items, other dimensions (a 4 x 3 array asked to be 3 x 4): the dimensions
    // must follow the task, or every later element would be addressed wrongly. Elements that
    // lie within both shapes keep their values.
    handle->Reshape(rows, cols);
  }
  if (!handle.Absent() && handle->Count() != count) {
    if (handle->Count() < count) {
      if (!ResizeArray(handle, rows, cols)) return false;
    } else {
      DisposeArray(handle);  // a smaller task: the old values are not kept
    }
  }
  if (handle.Absent()) {
    NewArray(handle, rows, cols, isInteger, delta);
    if (handle.Absent()) return false;
  }
  return true;
}

void DisposeArray(TArrayHandle& handle) { handle.Arr.reset(); }
