/*
 * Turns orders and counts into the row, column and cell captions that the entry forms show while a
 * matrix is typed. The captions come back as functions, which hold their counts and orders by
 * value and so stay usable after the call that made them. Captions built from block orders go
 * through BlockRowsHint, which supplies the block, the row within it and the block's order.
 */
#include "forces/forces_forms.h"

#include <utility>

#include "forces/forces_checks.h"

namespace {

std::string Num(int n) { return std::to_string(n); }

std::string Segment(int i) { return "участок " + Num(i); }
std::string TemperatureSegment(int i) { return "участок ВТ(" + Num(i) + ")"; }

}  // namespace

TEntryCheck ForceOrderCheck() {
  return RangeCheck(1, kMaxBlockOrder, {"Задан недопустимый порядок матрицы"}, kOnNext | kOnSave);
}

// Array rows are numbered from 1 and the vector from 0, so the order of block i lands in out[i -
// 1]. A count of 0 gives an empty vector.
std::vector<int> OrdersOf(const TArrayHandle& orders, int count) {
  std::vector<int> out;
  for (int i = 1; i <= count; ++i) out.push_back(GetIntElem(i, 1, orders));
  return out;
}

TLineHint SectionRows(std::vector<int> orders) {
  return BlockRowsHint(std::move(orders), [](int i, int s, int n) {
    return Segment(i) + ", сечение " + Num(s) + " из " + Num(n);
  });
}

TLineHint TemperatureRows(std::vector<int> orders) {
  return BlockRowsHint(std::move(orders), [](int i, int s, int n) {
    return TemperatureSegment(i) + ", строка " + Num(s) + " из " + Num(n);
  });
}

TLineHint SettlementRows(int count) {
  return [count](int row) { return "связь " + Num(row) + " из " + Num(count); };
}

TLineHint SectionForceRows(int count) {
  return [count](int row) {
    return "усилие " + Num(row) + " из " + Num(count) + " в заданных сечениях";
  };
}

TLineHint CombinationRows() { return NumberedHint("сочетание "); }

TLineHint UnknownColumns() { return NumberedHint("неизвестное X"); }

// With variants = 3, column 3 reads "воздействие 3" and column 4 reads "единичное воздействие по
// перемещению Z1".
TLineHint ActionColumns(int variants) {
  return [variants](int column) {
    if (column <= variants) return "воздействие " + Num(column);
    return "единичное воздействие по перемещению Z" + Num(column - variants);
  };
}

// A diagonal entry names one section, an entry off the diagonal the pair it links. Row and column
// are counted within the block, not in the whole array.
TCellHint FlexibilityBlockHint(int segment, int order, bool temperature) {
  const std::string block = temperature ? TemperatureSegment(segment) : Segment(segment);
  const std::string one = temperature ? ", строка " : ", сечение ";
  const std::string two = temperature ? ", строки " : ", сечения ";
  return [=](int row, int column) {
    if (row == column) return block + one + Num(row) + " из " + Num(order);
    return block + two + Num(row) + " и " + Num(column) + " из " + Num(order);
  };
}
