// The input checks the dialogs call: their order, bounds, messages and fields at fault.
#include "arch/arch_checks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "arch/arch_axis.h"
#include "arch_test_tasks.h"
#include "common/message_sink.h"

namespace {

using ::testing::ElementsAre;

// Symmetry and levels are neighbouring arguments of the same type, so swapping them compiles
// without a warning. By default there is no tie and the support axis is vertical. Span, rise and
// step stay texts because reading them is part of the check under test.
TArchGeometryRecord Geometry(uint16_t shape, uint16_t symmetry, uint16_t levels,
                             const std::string& span, const std::string& rise,
                             const std::string& step, uint16_t tie = 0, uint16_t axis = 1) {
  TArchGeometryRecord g;
  g.SetShape(shape);
  g.SetSymmetry(symmetry);
  g.SetLevels(levels);
  g.SetTie(tie);
  g.SetAxisVertical(axis);
  g.SetSpanText(span);
  g.SetRiseText(rise);
  g.SetStepText(step);
  return g;
}

TEST(ArchGeometryCheck, BoundsOrderAndFieldsAtFault) {
  struct TCase {
    uint16_t Shape, Symmetry, Levels;
    const char *Span, *Rise, *Step;
    // The dialog field that gets the focus. In the cases below 8 is the span, 9 the rise and 10
    // the step, while 5 and 6 are reported for option combinations the chosen shape does not
    // allow.
    int Field;  // 0: accepted
  };
  // For a span of 30 the step may run from 0.6 to 15 with both ends accepted, so 0.59 and 15.01
  // are the nearest refused values. The cases change little at a time, so the field number shows
  // which check refused.
  const TCase cases[] = {
      {kParabola, 1, 1, "1000", "100", "20", 0},
      {kParabola, 1, 1, "0.2", "0.05", "0.02", 0},  // the stored Reals lie just above 0.2, 0.05
      {kParabola, 1, 1, "0.19", "0.05", "0.02", 8},
      {kParabola, 1, 1, "1000.1", "5", "20", 8},
      {kParabola, 1, 1, "20", "0.049", "1", 9},
      {kParabola, 1, 1, "20", "100.5", "1", 9},
      {kParabola, 1, 1, "1,5", "5", "1", 8},  // a decimal comma is not a number
      {kParabola, 1, 1, "30", "5", "15", 0},
      {kParabola, 1, 1, "30", "5", "0.6", 0},
      {kParabola, 1, 1, "30", "5", "15.01", 10},
      {kParabola, 1, 1, "30", "5", "0.59", 10},
      {kParabola, 1, 1, "1000", "5", "100.5", 10},  // within L/2 but above 100
      {kParabola, 1, 1, "20", "5", "", 10},
      {kCatenary, 0, 0, "x", "5", "1", 6},  // before the span is read
      {kCatenary, 1, 0, "20", "5", "1", 6},
      {kCircle, 1, 0, "20", "5", "1", 5},
      {kCatenary, 1, 1, "20", "5", "1", 0},
  };
  for (const TCase& c : cases) {
    // Fresh for each case, so that a value stored by the previous case cannot hide one that was
    // not stored.
    TArchValues values;
    const TCheckResult failure =
        CheckArchGeometry(Geometry(c.Shape, c.Symmetry, c.Levels, c.Span, c.Rise, c.Step), values);
    EXPECT_EQ(failure ? failure->Field : 0, c.Field) << c.Span << " " << c.Rise << " " << c.Step;
    // Expected for refused cases too: IND is set from the shape even when a later check fails.
    EXPECT_EQ(values.IND, c.Shape + 1);
  }
}

TEST(ArchGeometryCheck, StepMessageShowsItsBoundsCutToSixCharacters) {
  TArchValues values;
  const TCheckResult failure =
      CheckArchGeometry(Geometry(kParabola, 1, 1, "30", "5", "0.5"), values);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->Field, 10);
  EXPECT_EQ(FormatStr(failure->Text, failure->Args),
            "\x03Шаг расчетных сечений должен быть меньше 15.000 и больше 0.6000");
  // The step is checked last, so the span and the rise are already stored when it is refused.
  EXPECT_EQ(values.L, 30);
  EXPECT_EQ(values.FC, 5);
}

// Parabola, not symmetric, supports at different levels, a tie, support axis not vertical: every
// value field is shown.
struct ArchLoadCounts : ::testing::Test {
  // The geometry check has to run first because the load count check takes its limits L and FC
  // from the same values. A constructor cannot use ASSERT_FALSE, which returns from the function
  // with a value, hence EXPECT_FALSE.
  ArchLoadCounts() {
    geometry = Geometry(kParabola, 0, 0, "20", "5", "1", 1, 0);
    EXPECT_FALSE(CheckArchGeometry(geometry, values));
    for (int kind = 0; kind < kLoadKinds; ++kind) loads.SetCountText(kind, "1");
    Slots({"1", "0.5", "2", "8", "30"});  // YB, YD, YK, XC, W
  }
  // Slots are numbered from 1, the vector from 0. Slots beyond the end of the vector keep the text
  // they had.
  void Slots(const std::vector<std::string>& texts) {
    for (size_t k = 0; k < texts.size(); ++k) loads.SetSlotText(static_cast<int>(k) + 1, texts[k]);
  }
  // Works on the fixture's own values, so what one call stores is still there at the next call in
  // the same test.
  TCheckResult Check() { return CheckArchLoadCounts(geometry, loads, values); }
  std::string Message(const TCheckResult& failure) {
    return FormatStr(failure->Text, failure->Args);
  }

  TArchGeometryRecord geometry;
  TArchLoadRecord loads;
  TArchValues values;
};

TEST_F(ArchLoadCounts, AcceptedValuesAreStored) {
  ASSERT_FALSE(Check());
  EXPECT_EQ(values.YB, 1);
  EXPECT_EQ(values.YD, 0.5);
  EXPECT_EQ(values.YK, 2);
  EXPECT_EQ(values.XC, 8);
  EXPECT_EQ(values.W, 30);
  // Each kind has a count of 1 here, so the last kind with loads is the triangular one.
  EXPECT_EQ(values.LastLoadKind, kTriangular);
}

TEST_F(ArchLoadCounts, EachValueFieldHasItsBoundsMessageAndField) {
  struct TCase {
    std::vector<std::string> Slots;
    int Field;
    const char* Message;
  };
  // With YB/L = 1/20 the line AB rises by arctan 0.05 = 2.86 degrees, and 90 + 2.86 = 92.86 is the
  // refused angle; 93 is far enough from it to pass. A text that is no number, such as "a", gets
  // the same message as a value out of bounds.
  const TCase cases[] = {
      {{"5", "0.5", "5", "8", "30"}, 0, ""},  // YB = FC and YK = FC are accepted
      {{"5.01", "0.5", "5", "8", "30"}, 5, "\x03Ордината правой опоры должна быть < FC,т.е. < 5"},
      {{"a", "0.5", "2", "8", "30"}, 5, "\x03Ордината правой опоры должна быть < FC,т.е. < 5"},
      {{"1", "-0.1", "2", "8", "30"},
       6,
       "\x03Ордината левого конца затяжки должна быть >= 0 и <= FC,\r\x03 т.е. <= 5"},
      {{"1", "0.5", "0.9", "8", "30"},
       7,
       "\x03Ордината правого конца затяжки должна быть >= YB и <= FC, т.е. >=  1.00 и <= 5"},
      {{"1", "0.5", "2", "19.99", "30"},
       8,
       "\x03Координата ключевого шарнира должна быть > 0 и < L т.е. < 20"},
      {{"1", "0.5", "2", "0.01", "30"},
       8,
       "\x03Координата ключевого шарнира должна быть > 0 и < L т.е. < 20"},
      {{"1", "0.5", "2", "8", "180.5"},
       9,
       "\x03Введено недопустимое значение. Угол W должен быть от 0 до 180 градусов!"},
      // The support's axis along AB (tangent YB/L, here 1/20) makes the arch changeable.
      {{"1", "0.5", "2", "8", "92.86"},
       9,
       "\x03Задан недопустимый угол W - его тангенс численно равен YB/L.\r\x03"
       "При этом арка становится мгновенно изменяемой системой!"},
      {{"1", "0.5", "2", "8", "93"}, 0, ""},
  };
  for (const TCase& c : cases) {
    Slots(c.Slots);
    const TCheckResult failure = Check();
    EXPECT_EQ(failure ? failure->Field : 0, c.Field) << c.Slots[0] << c.Slots[4];
    // An accepted case has no message to compare; its empty text only fills the table.
    if (failure) {
      EXPECT_EQ(Message(failure), c.Message);
    }
  }
}

TEST_F(ArchLoadCounts, SinusoidIsRefusedWhenItCannotReachTheRightSupport) {
  geometry.SetShape(kSinusoid);
  // The fixture's constructor checked a parabola, so the values are brought in line with the new
  // shape before the load counts are checked.
  ASSERT_FALSE(CheckArchGeometry(geometry, values));
  struct TCase {
    const char* YB;
    int Field;
  };
  // Refused here, with the focus on YB, rather than after every load has been typed.
  const TCase cases[] = {{"5", 5}, {"-5", 5}, {"-7", 5}, {"4.99", 0}, {"-4.99", 0}};
  for (const TCase& c : cases) {
    // The right end of the tie is raised to 5 here. With the fixture's 2 it would lie below YB =
    // 4.99, and that case would be refused at field 7 instead of being accepted.
    Slots({c.YB, "0.5", "5", "8", "30"});
    const TCheckResult failure = Check();
    EXPECT_EQ(failure ? failure->Field : 0, c.Field) << c.YB;
    if (failure) {
      EXPECT_EQ(failure->Flat(), FlattenMessage(kSinusoidSupport));
    }
  }
  // The instruction lists the message with the others.
  const std::string instruction =
      test_support::ReadBytes(arch_test::DataDir() / "../../../data/Instr.txt");
  const size_t messages = instruction.find("11. СООБЩЕНИЯ ПРОГРАММЫ");
  // Stops the test when the heading is absent, because substr would throw on npos.
  ASSERT_NE(messages, std::string::npos);
  // Turns each run of line feeds and blanks into one blank and drops those at the start, so a
  // message wrapped over several lines of the instruction is still found. The search begins at the
  // heading, so a mention earlier in the text does not count.
  std::string listed;
  for (const char ch : instruction.substr(messages)) {
    if (ch == '\n' || ch == ' ') {
      if (!listed.empty() && listed.back() != ' ') listed += ' ';
    } else {
      listed += ch;
    }
  }
  EXPECT_NE(listed.find(FlattenMessage(kSinusoidSupport)), std::string::npos);
}

TEST_F(ArchLoadCounts, FirstFailureIsShownAndTheLaterChecksStillStore) {
  loads.SetCountText(kForces, "-2");
  loads.SetCountText(kUniform, "3");
  loads.SetCountText(kTriangular, "0");
  // YB = 9 exceeds FC = 5 and would be refused at field 5, but the negative number of forces comes
  // first and decides the field and the message.
  Slots({"9", "0.5", "2", "7", "30"});
  const TCheckResult failure = Check();
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->Field, 1);
  EXPECT_EQ(Message(failure), "\x03Число нагрузок не должно быть отрицательно! ");
  EXPECT_EQ(values.YB, 9);  // refused as well, but stored
  EXPECT_EQ(values.XC, 7);
  EXPECT_EQ(values.NQ(), 3);
  // The triangular count is 0, so the uniform loads are now the last kind present.
  EXPECT_EQ(values.LastLoadKind, kUniform);
}

TEST(ArchLoadCountCheck, ShownFieldsFollowTheOptions) {
  // The argument order differs from Geometry, where symmetry and levels come before the tie.
  const auto fields = [](uint16_t tie, uint16_t symmetry, uint16_t levels, uint16_t axis) {
    return ShownValueFields(Geometry(kParabola, symmetry, levels, "20", "5", "1", tie, axis));
  };
  using F = TArchValueField;
  EXPECT_THAT(fields(1, 0, 0, 0), ElementsAre(F::YB, F::YD, F::YK, F::XC, F::W));
  EXPECT_THAT(fields(0, 0, 0, 0), ElementsAre(F::YB, F::XC));  // no angle without a tie
  // A tie brings in YD and YK, different levels YB, and a missing symmetry XC. W needs both a tie
  // and an axis that is not vertical, so here it stays hidden.
  EXPECT_THAT(fields(1, 1, 1, 1), ElementsAre(F::YD, F::YK));
  EXPECT_TRUE(fields(0, 1, 1, 0).empty());
}

TEST(ArchLoadCountCheck, SymmetricArchTakesMidSpanAndOneLevel) {
  const TArchGeometryRecord g = Geometry(kParabola, 1, 1, "20", "5", "1", 0, 0);
  TArchValues values;
  ASSERT_FALSE(CheckArchGeometry(g, values));
  // Planted values tell a reset from a value left alone: YB must go from 3 to 0, while W must
  // still be 12 afterwards.
  values.YB = 3;
  values.W = 12;
  TArchLoadRecord loads;
  for (int kind = 0; kind < kLoadKinds; ++kind) loads.SetCountText(kind, "0");
  ASSERT_FALSE(CheckArchLoadCounts(g, loads, values));
  // Mid-span: 20 / 2 = 10. No slot was filled in, so the value comes from the geometry alone.
  EXPECT_EQ(values.XC, 10);
  EXPECT_EQ(values.YB, 0);
  EXPECT_EQ(values.YK, 0);
  EXPECT_EQ(values.W, 12);  // not shown, not touched
}

TEST(ArchLoadCountCheck, ValueShownAgainKeepsItsValue) {
  // Not symmetric, supports at different levels: YB in slot 1, XC in slot 2.
  const TArchGeometryRecord g = Geometry(kParabola, 0, 0, "20", "5", "1");
  TArchValues values;
  ASSERT_FALSE(CheckArchGeometry(g, values));
  TArchLoadRecord loads;
  for (int kind = 0; kind < kLoadKinds; ++kind) loads.SetCountText(kind, "1");
  loads.SetSlotText(1, "2");
  loads.SetSlotText(2, "1.237");
  loads.SetSlotText(4, "keep");
  ASSERT_FALSE(CheckArchLoadCounts(g, loads, values));
  // Compared after RoundReal because the value is held as a Real, which need not equal the double
  // 1.237.
  EXPECT_EQ(values.XC, RoundReal(1.237));
  // The order is forces, moments, uniform, triangular, so the record must show 2 for the forces
  // and 3 for the uniform loads.
  values.Counts = {2, 0, 3, 0};
  PrepareLoadCountRecord(g, values, loads);
  EXPECT_EQ(loads.SlotText(2), "1.237");  // 2 decimals would make it 1.24
  EXPECT_EQ(loads.SlotText(4), "keep");   // a slot the dialog does not show keeps its text
  EXPECT_EQ(loads.CountText(kForces), "2");
  EXPECT_EQ(loads.CountText(kUniform), "3");
  struct TCase {
    double YB;
    const char* Shown;
  };
  // The text must fit the 8 characters of the slot and read back to the same Real: -1E7 cut to
  // "-1000000" would even pass the check against FC.
  const TCase cases[] = {
      {2, " 2.00"}, {1.24, " 1.24"}, {-1e7, " -1E7"}, {0.0004, "0.0004"}, {-12345.5, "-12345.5"}};
  for (const TCase& c : cases) {
    values.YB = RoundReal(c.YB);
    PrepareLoadCountRecord(g, values, loads);
    const std::string shown = loads.SlotText(1);
    EXPECT_EQ(shown, c.Shown) << c.YB;
    // The check writes into a copy, so YB is compared with what was read back from the text and
    // not with the value set above.
    TArchValues again = values;
    const TCheckResult failure = CheckArchLoadCounts(g, loads, again);
    EXPECT_EQ(again.YB, RoundReal(c.YB)) << shown;
    // No YB in the table exceeds FC = 5, so every case is expected to be accepted, the large
    // negative ones included.
    EXPECT_EQ(failure.has_value(), c.YB > 5) << shown;
  }
}

TEST(ArchLoadCountCheck, BackButtonTakesTheRecordWithoutChecks) {
  const TArchGeometryRecord g = Geometry(kParabola, 0, 0, "20", "5", "1", 1, 0);
  TArchValues values;
  ASSERT_FALSE(CheckArchGeometry(g, values));
  TArchLoadRecord loads;
  loads.SetCountText(kForces, "x");
  loads.SetCountText(kMoments, "-4");
  loads.SetCountText(kUniform, "0");
  loads.SetCountText(kTriangular, "7");
  const char* slots[] = {"9", "?", "2", "30", "400"};  // YB above FC, YD no number, W too big
  for (int k = 0; k < 5; ++k) loads.SetSlotText(k + 1, slots[k]);
  ConvertLoadCountsUnchecked(g, loads, values);
  // The unreadable number of forces comes out as 1 and the negative number of moments is kept,
  // whereas the unreadable YD below becomes 0.
  EXPECT_THAT(values.Counts, ElementsAre(1, -4, 0, 7));
  EXPECT_EQ(values.YB, 9);
  EXPECT_EQ(values.YD, 0);
  EXPECT_EQ(values.YK, 2);
  EXPECT_EQ(values.XC, 30);
  EXPECT_EQ(values.W, 400);
}

TEST(ArchLoadTables, PagesOfTwelve) {
  EXPECT_EQ(LoadTablePageCount(0), 0);
  EXPECT_EQ(LoadTablePageCount(12), 1);
  EXPECT_EQ(LoadTablePageCount(13), 2);
  // Pages are counted from 0 and loads from 1: page 1 of 13 loads starts after the first 12, at
  // load 13, and has a single row.
  const TLoadTablePage second = LoadTablePageOf(kUniform, 13, 1);
  EXPECT_EQ(second.FirstLoad, 13);
  EXPECT_EQ(second.Rows, 1);
  EXPECT_EQ(LoadTablePageOf(kUniform, 13, 0).Rows, 12);
  EXPECT_EQ(LoadTableColumns(kForces), 2);
  EXPECT_EQ(LoadTableColumns(kTriangular), 3);
}

TEST(ArchLoadTables, PageCheckFindsTheFirstFieldAtFault) {
  const TLoadTablePage distributed{kUniform, 1, 2};
  const TLoadTablePage forces{kForces, 1, 2};
  struct TCase {
    TLoadTablePage Page;
    std::vector<std::string> Fields;
    int Field;
    bool Message;
  };
  // The fields run row by row and are numbered from 1. A distributed load takes three (intensity,
  // start, end), so the intensity of the second row is field 4; a force takes two, so the second
  // force is field 3. Of the faults shown, only an end not beyond its start carries a message.
  const TCase cases[] = {
      {distributed, {"2", "0", "5", "-1", "5", "6"}, 0, false},
      {distributed, {"2", "0", "5", "0", "5", "6"}, 4, false},  // zero intensity
      {distributed, {"2", "0", "5", "1", "x", "6"}, 5, false},  // start not a number
      {distributed, {"2", "5", "5", "1", "0", "6"}, 3, true},   // end not beyond the start
      {forces, {"10", "3", "0", "4"}, 3, false},                // zero force
      {forces, {"10", "-3", "7", "44"}, 0, false},              // no check against the span
  };
  for (const TCase& c : cases) {
    std::vector<Real> values;
    const TCheckResult failure = CheckLoadTablePage(c.Page, c.Fields, values);
    EXPECT_EQ(failure ? failure->Field : 0, c.Field) << c.Fields[c.Field ? c.Field - 1 : 0];
    if (failure) {
      EXPECT_EQ(failure->HasMessage(), c.Message);
      if (c.Message) {
        EXPECT_EQ(failure->Text, "\x03Координата конца должна быть больше координаты начала");
      }
    }
  }
}

TEST(ArchLoadTables, PagesReadAndStoreTheLoads) {
  TArchTask task;
  bool exist = false;
  task.RecreateCollections(exist);
  task.EnsureLoadCount(kTriangular, 13);
  EXPECT_EQ(task.ListSize(kTriangleEnd), 13);
  // Page 1 of 13 loads holds load 13 alone, so the three texts below are its intensity, start and
  // end.
  const TLoadTablePage page = LoadTablePageOf(kTriangular, 13, 1);
  std::vector<Real> values;
  ASSERT_FALSE(CheckLoadTablePage(page, {"2.5", "1", "4"}, values));
  StoreLoadTablePage(task, page, values);
  EXPECT_EQ(task.LoadItem(kTriangleIntensity, 13), 2.5);
  EXPECT_EQ(task.LoadItem(kTriangleEnd, 13), 4);
  EXPECT_THAT(LoadTablePageTexts(task, page), ElementsAre("   2.500", "   1.000", "   4.000"));
  // A value that 3 decimals in the 10 characters of the line would change is shown so that it
  // reads back the same: 1E10 is no 1000000000, 0.0004 no 0.000.
  const Real wide[] = {RoundReal(-2.71828), RoundReal(0.0004), RoundReal(1e10)};
  StoreLoadTablePage(task, page, {wide[0], wide[1], wide[2]});
  const std::vector<std::string> texts = LoadTablePageTexts(task, page);
  EXPECT_THAT(texts, ElementsAre("-2.71828", "  0.0004", "    1E10"));
  // The texts go back through the check with their leading blanks and must give exactly the same
  // Reals, so showing a page and accepting it unchanged alters no load.
  ASSERT_FALSE(CheckLoadTablePage(page, texts, values));
  EXPECT_THAT(values, ElementsAre(wide[0], wide[1], wide[2]));
  // "Вернуться": no checks, a field that is no number becomes 0.
  EXPECT_THAT(LoadTablePageUnchecked(page, {"x", "1.5", ""}), ElementsAre(0, 1.5, 0));
}

}  // namespace
