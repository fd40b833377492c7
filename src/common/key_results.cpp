/*
 * Collects what one task gives the batch summary: named results with their printing precision, and
 * copies of the input arrays. Results and inputs are appended in call order, so a name added twice
 * appears twice.
 */
#include "common/key_results.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "common/numtext.h"

std::string TKeyValue::Text() const { return FormatReal(Value, 0, Decimals); }

void TKeyResults::SetStudent(std::string group, std::string surname) {
  Loaded = true;
  Group = std::move(group);
  Surname = std::move(surname);
}

void TKeyResults::Add(std::string name, double value, int decimals) {
  Values.push_back({std::move(name), value, decimals});
}

void TKeyResults::AddInput(std::string name, const TArrayHandle& array) {
  TTaskArray input{std::move(name), 0, 0, {}};
  if (!array.Absent()) {
    // Only the elements the items hold: a damaged count never reads past the collection.
    const int64_t elements =
        std::min<int64_t>(int64_t(array->Rows()) * array->Cols(), std::max(array->Count() - 2, 0));
    input.Rows = array->Rows();
    input.Cols = array->Cols();
    // The elements start at item 2. A 2 x 3 array whose Count is 5 gives three values while Rows
    // and Cols still say 2 x 3.
    for (int k = 0; k < elements; ++k) input.Values.push_back(array->RealItem(k + 2));
  }
  Inputs.push_back(std::move(input));
}

void TKeyResults::AddInput(std::string name, std::vector<double> values) {
  // Counted before the move empties values; an empty vector gives 0 x 0.
  const int count = int(values.size());
  Inputs.push_back({std::move(name), count > 0 ? 1 : 0, count, std::move(values)});
}

void TKeyResults::AddInputs(
    std::initializer_list<std::pair<const char*, const TArrayHandle*>> arrays) {
  for (const auto& [name, array] : arrays) AddInput(name, *array);
}

void TKeyResults::AddUnknowns(const char* letter, const TArrayHandle& array, int count,
                              int variants, int decimals) {
  for (int v = 1; v <= variants; ++v) {
    for (int i = 1; i <= count; ++i) {
      // The variant is the column, and the outer loop: letter "X", count 2 and variants 2 give
      // X1(1), X2(1), X1(2), X2(2).
      Add(letter + std::to_string(i) + "(" + std::to_string(v) + ")", GetElem(i, v, array),
          decimals);
    }
  }
}
