/*
 * Turns the texts typed into the arch input windows into the numbers of a task, and numbers back
 * into prefilled texts. The geometry is checked first, because the later checks measure against
 * its span L, rise FC and shape IND. The load counts and the optional ordinates, hinge position
 * and angle follow, then the load tables page by page. A check returns nullopt on success, or the
 * field at fault with its message; the unchecked conversions put a default in place of unreadable
 * text. The value slots have no names, so the functions that fill and read them must keep one
 * order.
 */
#include "arch/arch_checks.h"

#include <algorithm>
#include <cmath>

#include "arch/arch_axis.h"
#include "base/message_options.h"
#include "base/message_text.h"
#include "common/numtext.h"

namespace {

constexpr double kDegreesPerRadian = 57.29578;

const std::string kCentred{kCentre};

TCheckFailure Failure(int field, std::string text, std::vector<std::string> args = {}) {
  TCheckFailure failure;
  failure.Field = field;
  failure.Text = std::move(text);
  failure.Args = std::move(args);
  return failure;
}

// Rounds to Real before anything is compared, so the range checks see the number that will be
// stored. Unreadable text leaves value untouched, and the callers rely on that to keep an earlier
// number.
bool ReadNumber(const std::string& text, Real& value) {
  double parsed = 0;
  if (!ParseReal(text, parsed)) return false;
  value = RoundReal(parsed);
  return true;
}

Real NumberOrZero(const std::string& text) {
  Real value = 0;
  return ReadNumber(text, value) ? value : 0.0;
}

// The step bounds in the message: 4 decimals in 6 characters, then cut to 6 characters.
std::string StepBound(double value) { return FormatReal(value, 6, 4).substr(0, 6); }

}  // namespace

// Stops at the first failure, but the numbers read up to then, including one out of range, are
// already in values.
TCheckResult CheckArchGeometry(const TArchGeometryRecord& geometry, TArchValues& values) {
  // Shape() counts from 0 and IND from 1, so shape 4 is the catenary, IND 5. It is refused here
  // with supports on different levels because TArchAxis throws for a catenary whose YB is not 0.
  values.IND = geometry.Shape() + 1;
  if (geometry.Levels() == 0 && values.IND == 5) {
    return Failure(
        6, kCentred +
               "Расчет арки с осью по цепной линии и опорами на разных уровнях не предусмотрен");
  }
  if (geometry.Levels() == 0 && geometry.Symmetry() == 1) {
    return Failure(
        5, kCentred + "В симметричной арке опоры не могут быть расположены на разных уровнях");
  }
  Real number = 0;
  bool ok = ReadNumber(geometry.SpanText(), number);
  if (ok) values.L = number;
  // The test of ok is needed beside the range: after unreadable text values.L still holds its
  // former number, which may well be in range.
  if (!ok || values.L <= 0.2 || values.L > 1000) {
    return Failure(8, kCentred + "Длина пролета арки должна быть больше 0.2 и меньше 1000");
  }
  ok = ReadNumber(geometry.RiseText(), number);
  if (ok) values.FC = number;
  if (!ok || values.FC < 0.05 || values.FC > 100) {
    return Failure(9, kCentred + "Стрела подъема должна быть больше 0.05 и меньше 100");
  }
  ok = ReadNumber(geometry.StepText(), number);
  if (ok) values.DX = number;
  const double L = values.L;
  // L / 50 keeps the grid to about 50 steps, L / 2 to at least two. For L = 100 the step may run
  // from 2 to 50; for L = 1000 the fixed limit of 100 applies before L / 2 = 500, and for L = 0.5
  // the fixed 0.02 applies before L / 50 = 0.01.
  if (!ok || values.DX < L / 50 || values.DX > L / 2 || values.DX > 100 || values.DX < 0.02) {
    return Failure(10, kCentred + "Шаг расчетных сечений должен быть меньше %s и больше %s",
                   {StepBound(L / 2), StepBound(L / 50)});
  }
  return std::nullopt;
}

// The position in this list, plus one, is the slot number. With different levels, a tie, no
// symmetry and an inclined support axis the slots are YB, YD, YK, XC, W; with level supports, no
// tie and no symmetry XC alone takes slot 1. A change of order here must be repeated in
// CheckArchLoadCounts and ConvertValueSlots.
std::vector<TArchValueField> ShownValueFields(const TArchGeometryRecord& geometry) {
  std::vector<TArchValueField> fields;
  if (geometry.Levels() == 0) fields.push_back(TArchValueField::YB);
  if (geometry.Tie() == 1) {
    fields.push_back(TArchValueField::YD);
    fields.push_back(TArchValueField::YK);
  }
  if (geometry.Symmetry() == 0) fields.push_back(TArchValueField::XC);
  if (geometry.Tie() == 1 && geometry.AxisVertical() == 0) fields.push_back(TArchValueField::W);
  return fields;
}

namespace {

Real FieldValue(const TArchValues& values, TArchValueField field) {
  switch (field) {
    case TArchValueField::YB:
      return values.YB;
    case TArchValueField::YD:
      return values.YD;
    case TArchValueField::YK:
      return values.YK;
    case TArchValueField::XC:
      return values.XC;
    case TArchValueField::W:
      return values.W;
  }
  return 0;
}

}  // namespace

void PrepareLoadCountRecord(const TArchGeometryRecord& geometry, const TArchValues& values,
                            TArchLoadRecord& loads) {
  for (int kind = 0; kind < kLoadKinds; ++kind) {
    loads.SetCountText(kind, std::to_string(values.Counts[kind]));
  }
  const std::vector<TArchValueField> fields = ShownValueFields(geometry);
  for (size_t k = 0; k < fields.size(); ++k) {
    loads.SetSlotText(static_cast<int>(k) + 1,
                      PrefillRealText(FieldValue(values, fields[k]), 5, 2,
                                      static_cast<int>(TArchLoadRecord::kSlotLength)));
  }
}

// Goes on after a failure, so that the slots stay in step and each readable number still reaches
// values; only the first failure is returned.
TCheckResult CheckArchLoadCounts(const TArchGeometryRecord& geometry, const TArchLoadRecord& loads,
                                 TArchValues& values) {
  TCheckResult first;
  auto fail = [&first](TCheckFailure failure) {
    if (!first) first = std::move(failure);
  };
  for (int kind = 0; kind < kLoadKinds; ++kind) {
    long long count = 0;
    const bool ok = ParseInteger(loads.CountText(kind), count);
    if (ok) values.Counts[kind] = static_cast<int16_t>(count);
    if (!ok || count < 0) {
      fail(Failure(kind + 1, kCentred + "Число нагрузок не должно быть отрицательно! "));
    } else if (count != 0) {
      // Ends as the highest kind with a positive count; if there is none, the former value stays.
      values.LastLoadKind = kind;
    }
  }
  int slot = 1;
  // Reads the next value slot into value; false when it holds no number.
  auto next = [&](Real& value) {
    Real number = 0;
    const bool ok = ReadNumber(loads.SlotText(slot), number);
    if (ok) value = number;
    ++slot;
    return ok;
  };
  // The slot has already moved on when this is called: after slot 1 is read it is 2, which gives
  // field 5.
  auto field = [&slot] { return 4 + slot - 1; };  // error field of the slot just read
  const std::string riseText = geometry.RiseText();
  if (geometry.Levels() == 0) {
    if (!next(values.YB) || values.YB > values.FC) {
      fail(Failure(field(), kCentred + "Ордината правой опоры должна быть < FC,т.е. < %s",
                   {riseText}));
    } else if (values.IND == 4 && std::fabs(values.YB) >= values.FC) {
      // A sine wave through A and its crown meets the ordinate of B only below its crown.
      fail(Failure(field(), kSinusoidSupport));
    }
  } else {
    values.YB = 0;
  }
  // YB must be settled before this point, since it is the lower bound of YK and, without a tie,
  // its value.
  if (geometry.Tie() == 1) {
    if (!next(values.YD) || values.YD > values.FC || values.YD < 0) {
      fail(Failure(field(),
                   kCentred + "Ордината левого конца затяжки должна быть >= 0 и <= FC," +
                       CentredLine(" т.е. <= %s"),
                   {riseText}));
    }
    if (!next(values.YK) || values.YK > values.FC || values.YK < values.YB) {
      fail(Failure(
          field(),
          kCentred + "Ордината правого конца затяжки должна быть >= YB и <= FC, т.е. >=%s и <= %s",
          {FormatReal(values.YB, 6, 2), riseText}));
    }
  } else {
    values.YD = 0;
    values.YK = values.YB;
  }
  if (geometry.Symmetry() == 0) {
    if (!next(values.XC) || values.XC > 0.999 * values.L || values.XC < 0.001 * values.L) {
      fail(Failure(field(),
                   kCentred + "Координата ключевого шарнира должна быть > 0 и < L т.е. < %s",
                   {geometry.SpanText()}));
    }
  } else {
    // The middle of the span needs no slot. YB = 0 agrees with CheckArchGeometry, which refuses
    // symmetry with supports on different levels.
    values.XC = RoundReal(values.L / 2);
    values.YB = 0;
  }
  if (geometry.AxisVertical() == 1) values.W = 0;
  if (geometry.Tie() == 1 && geometry.AxisVertical() == 0) {
    if (!next(values.W) || values.W > 180 || values.W < 0) {
      fail(Failure(
          field(),
          kCentred + "Введено недопустимое значение. Угол W должен быть от 0 до 180 градусов!"));
    } else {
      // A support axis along the line AB makes the arch an instantaneously changeable system.
      const double theta = std::atan(values.YB / values.L) * kDegreesPerRadian;
      // Both angles are in degrees. With YB = 0 theta is 0 and W = 90 is refused; with YB = L / 10
      // theta is about 5.71, so W near 95.71 is refused.
      if (std::fabs(theta - (values.W - 90)) <= 0.1) {
        fail(Failure(field(),
                     kCentred + "Задан недопустимый угол W - его тангенс численно равен YB/L." +
                         CentredLine("При этом арка становится мгновенно изменяемой системой!")));
      }
    }
  }
  return first;
}

// An unreadable count becomes 1, and a negative one is kept as typed.
void ConvertLoadCountsUnchecked(const TArchGeometryRecord& geometry, const TArchLoadRecord& loads,
                                TArchValues& values) {
  for (int kind = 0; kind < kLoadKinds; ++kind) {
    long long count = 0;
    values.Counts[kind] =
        ParseInteger(loads.CountText(kind), count) ? static_cast<int16_t>(count) : int16_t{1};
  }
  ConvertValueSlots(geometry, loads, values);
}

// Unlike the checked reading, unreadable text gives 0 here and not the former value.
void ConvertValueSlots(const TArchGeometryRecord& geometry, const TArchLoadRecord& loads,
                       TArchValues& values) {
  int slot = 1;
  if (geometry.Levels() == 0) {
    values.YB = NumberOrZero(loads.SlotText(slot++));
  } else {
    values.YB = 0;
  }
  if (geometry.Tie() == 1) {
    values.YD = NumberOrZero(loads.SlotText(slot++));
    values.YK = NumberOrZero(loads.SlotText(slot++));
  } else {
    values.YD = 0;
    values.YK = values.YB;
  }
  if (geometry.Symmetry() == 0) {
    values.XC = NumberOrZero(loads.SlotText(slot++));
  } else {
    values.XC = RoundReal(values.L / 2);
  }
  values.W = geometry.AxisVertical() == 0 ? NumberOrZero(loads.SlotText(slot)) : 0.0;
}

int LoadTableColumns(int kind) { return TArchTask::ListsOfKind(kind); }

int LoadTablePageCount(int count) {
  // Rounds up, so one load more than a full page opens another page.
  return count <= 0 ? 0 : (count + kLoadsPerPage - 1) / kLoadsPerPage;
}

// Pages count from 0 but loads from 1. A page past the end gets 0 rows.
TLoadTablePage LoadTablePageOf(int kind, int count, int page) {
  TLoadTablePage result;
  result.Kind = kind;
  result.FirstLoad = page * kLoadsPerPage + 1;
  result.Rows = std::max(0, std::min(kLoadsPerPage, count - page * kLoadsPerPage));
  return result;
}

// The texts run row by row, one row per load, with each column taken from its own list of the
// kind. CheckLoadTablePage and StoreLoadTablePage find row and column again from the index alone.
std::vector<std::string> LoadTablePageTexts(const TArchTask& task, const TLoadTablePage& page) {
  const int columns = LoadTableColumns(page.Kind);
  const TLoadList first = TArchTask::FirstListOfKind(page.Kind);
  std::vector<std::string> texts;
  for (int row = 0; row < page.Rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Real value =
          task.LoadItem(static_cast<TLoadList>(first + column), page.FirstLoad + row);
      texts.push_back(PrefillRealText(value, 8, 3, kLoadTableFieldLength));
    }
  }
  return texts;
}

// Values after the failing field stay 0, so the result is complete only when nullopt is returned.
// A failure with an empty text marks a field that is unreadable, or a zero in the first column.
TCheckResult CheckLoadTablePage(const TLoadTablePage& page, const std::vector<std::string>& texts,
                                std::vector<Real>& values) {
  const int columns = LoadTableColumns(page.Kind);
  const bool distributed = columns == 3;
  values.assign(texts.size(), 0.0);
  for (size_t i = 0; i < texts.size(); ++i) {
    const int field = static_cast<int>(i) + 1;
    const int column = static_cast<int>(i) % columns;
    if (!ReadNumber(texts[i], values[i])) return Failure(field, "");
    if (column == 0 && values[i] == 0) return Failure(field, "");
    // The start stands just before the end in the same row: with three columns, index 5 is the end
    // in the second row and is compared with index 4. Equal coordinates are refused too.
    if (distributed && column == 2 && values[i] <= values[i - 1]) {
      return Failure(field, kCentred + "Координата конца должна быть больше координаты начала");
    }
  }
  return std::nullopt;
}

std::vector<Real> LoadTablePageUnchecked(const TLoadTablePage&,
                                         const std::vector<std::string>& texts) {
  std::vector<Real> values;
  for (const std::string& text : texts) values.push_back(NumberOrZero(text));
  return values;
}

// The inverse of LoadTablePageTexts: with three columns, index 7 is row 2, column 1, and goes to
// the second list of the kind at load FirstLoad + 2.
void StoreLoadTablePage(TArchTask& task, const TLoadTablePage& page,
                        const std::vector<Real>& values) {
  const int columns = LoadTableColumns(page.Kind);
  const TLoadList first = TArchTask::FirstListOfKind(page.Kind);
  for (size_t i = 0; i < values.size(); ++i) {
    const int row = static_cast<int>(i) / columns;
    const int column = static_cast<int>(i) % columns;
    task.SetLoadItem(static_cast<TLoadList>(first + column), page.FirstLoad + row, values[i]);
  }
}
