/*
 * Fills one task's summary record and turns a key result into text with width 0, so that no
 * padding is added.
 */
#include "common/key_results.h"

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
