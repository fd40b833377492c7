// The input of a stability task over a scripted header view and scripted entry forms: the order
// of the dialogs, what each is shown with, where the focus goes after a refused header, the way
// back to the header, and what the arrays hold afterwards, for new data and for a correction.
#include "stability/stability_input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "base/message_options.h"
#include "common/message_sink.h"
#include "recording_sink.h"
#include "scripted_forms.h"
#include "task_builder.h"

namespace stability_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Field = TStabilityHeaderField;
using test_support::Press;
using test_support::TakeStep;
using test_support::TFormPage;
using test_support::TFormStep;
using test_support::TScriptedForms;
using test_support::Type;

// The header view over the shared scripted forms: each display of the header is recorded with
// what it showed and takes the next step of the script, and adds 'H' to the forms' sequence.
class TScriptedInput : public TStabilityInputViews, public TScriptedForms {
 public:
  struct THeaderShown {
    Field Focus;
    TStabilityHeader Header;
  };
  using THeaderStep = std::function<uint16_t(TStabilityHeader&)>;

  std::deque<THeaderStep> Headers;
  std::vector<THeaderShown> HeadersShown;

  uint16_t HeaderDialog(TStabilityHeader& header, Field focus) override {
    HeadersShown.push_back({focus, header});
    Sequence += 'H';
    return TakeStep(Headers, THeaderStep([](TStabilityHeader&) { return cmCancel; }),
                    "header dialog")(header);
  }
};

// A page confirmed as it is shown.
TFormStep AsShown() { return Press(TMatrixExit::Saved); }

TScriptedInput::THeaderStep TypeHeader(std::string nk, std::string m,
                                       std::string surname = "Иванов") {
  return [=](TStabilityHeader& h) {
    h.SetGroup("ПГС-1");
    h.SetSurname(surname);
    h.SetUnknownsText(nk);
    h.SetElementsText(m);
    return cmOK;
  };
}
TScriptedInput::THeaderStep Confirm() {
  return [](TStabilityHeader&) { return cmOK; };
}

class StabilityInput : public ::testing::Test {
 protected:
  bool Enter(bool newData) { return EnterStabilityTask(input_, input_, task_, newData, newData); }
  std::vector<double> Row(const TArrayHandle& arr) {
    std::vector<double> out;
    for (int j = 1; j <= arr->Cols(); ++j)
      out.push_back(arr->IsInteger() ? GetIntElem(1, j, arr) : GetElem(1, j, arr));
    return out;
  }
  // [A] row by row.
  std::vector<std::vector<double>> Matrix() {
    std::vector<std::vector<double>> out;
    const TArrayHandle& a = task_.EndDisplacementMatrix;
    for (int i = 1; i <= a->Rows(); ++i) {
      out.emplace_back();
      for (int c = 1; c <= a->Cols(); ++c) out.back().push_back(GetElem(i, c, a));
    }
    return out;
  }
  // The portal frame with sway: two columns and a beam, all clamped-clamped; Z1, Z2 the joint
  // rotations, Z3 the sway.
  TTaskTable Portal() {
    return {"ПГС-1",
            "Иванов",
            3,
            {1, 1, 1},
            {1, 1, 0},
            {1, 1, 2},
            {4, 4, 6},
            {{1, 0, 0},
             {0, 0, 1},
             {0, 0, 0},
             {1, 0, 0},
             {0, 0, 0},
             {0, 1, 0},
             {0, 1, 0},
             {0, 0, 1},
             {0, 0, 0}}};
  }

  TScriptedInput input_;
  TQuietSink sink_;
  TStabilityTask task_;
};

TEST_F(StabilityInput, NewTaskTypedThroughTheSixSteps) {
  task_.Header.SetSurname("прежний");  // new data starts from an empty header
  input_.Headers = {[](TStabilityHeader& h) {
    EXPECT_EQ(h.Surname(), "");
    return TypeHeader("2", "3")(h);
  }};
  // The work arrays exist before the first value is typed.
  bool workBeforeValues = false;
  input_.Steps = {Type({1, 2, 4}),
                  [&](TFormPage& coefficients) {
                    workBeforeValues =
                        !task_.Work.ReactionMatrix.Absent() && !task_.Work.Characteristics.Absent();
                    return Type({1.5, 0, -1})(coefficients);
                  },
                  Type({1, 2, 3}), Type({4, 4, 6}), Type({1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0})};
  ASSERT_TRUE(Enter(true));
  EXPECT_TRUE(workBeforeValues);
  EXPECT_TRUE(sink_.Messages.empty());

  EXPECT_EQ(task_.Unknowns, 2);
  EXPECT_EQ(task_.Elements, 3);
  EXPECT_EQ(task_.EndDisplacementCount, 6);  // types 1, 2, 4: 3 + 2 + 1 rows
  EXPECT_THAT(Row(task_.ElementTypes), ElementsAre(1, 2, 4));
  EXPECT_THAT(Row(task_.ForceCoefficients), ElementsAre(1.5, 0, -1));
  EXPECT_THAT(Row(task_.ElementLengths), ElementsAre(4, 4, 6));
  EXPECT_EQ(task_.EndDisplacementMatrix->Rows(), 6);
  EXPECT_EQ(task_.EndDisplacementMatrix->Cols(), 2);
  EXPECT_EQ(GetElem(1, 1, task_.EndDisplacementMatrix), 1);
  EXPECT_EQ(GetElem(2, 2, task_.EndDisplacementMatrix), 1);  // column 2 after the 6 of column 1

  const auto pages = input_.Of('V');
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_EQ(pages[0].Prompt, "НОМЕРА ТИПОВ ЭЛЕМЕНТОВ - 3 целых чисел");
  EXPECT_THAT(pages[0].Values, ElementsAre(0, 0, 0));
  EXPECT_EQ(pages[1].Vector.Decimals, 2);
  EXPECT_EQ(pages[2].Prompt,
            "ОТНОСИТЕЛЬНЫЕ ПОГОННЫЕ ЖЕСТКОСТИ ЭЛЕМЕНТОВ\r\x03"
            "Cj=ij/i0,j=1,...,3  (i0-ведущий параметр погонной жесткости)");
  EXPECT_EQ(pages[3].Prompt, "ДЛИНЫ  ЭЛЕМЕНТОВ ");
  const uint16_t helps[] = {1276, 1277, 1278, 1279};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(pages[i].Vector.Help.Entry, helps[i]);
    EXPECT_EQ(pages[i].Vector.Continuation, " продолжение");
    EXPECT_EQ(pages[i].Vector.Count, 3);
  }
  // The coefficients' prompt takes three rows; its continuation stands aside.
  EXPECT_EQ(pages[1].Vector.PromptBounds.BY, 4);
  EXPECT_EQ(pages[1].Vector.ContinuationBounds.AX, 60);
  EXPECT_EQ(pages[0].Vector.PromptBounds.BY, 3);
  EXPECT_EQ(pages[0].Vector.ContinuationBounds.AX, 31);

  const auto matrix = input_.Of('C');
  ASSERT_EQ(matrix.size(), 1u);
  EXPECT_EQ(matrix[0].Prompt,
            " ПО СТОЛБЦАМ МАТРИЦУ [A] (смещений концевых сечений элементов в единичных состояниях "
            "основной системы метода перемещений)\r\x03(размер 6*2)");
  EXPECT_EQ(matrix[0].Columns.Rows, 6);
  EXPECT_EQ(matrix[0].Columns.Cols, 2);
  EXPECT_TRUE(matrix[0].Columns.ShowColumn);
  EXPECT_EQ(matrix[0].Columns.Help.Entry, 1280);
  EXPECT_EQ(matrix[0].Columns.Help.Save, 1263);
}

struct THeaderCase {
  const char* Name;
  const char* Unknowns;
  const char* Elements;
  Field Focus;
  const char* Message;
};

class StabilityHeaderChecks : public StabilityInput,
                              public ::testing::WithParamInterface<THeaderCase> {};

TEST_P(StabilityHeaderChecks, RefusedWithTheFocusOnTheField) {
  const THeaderCase& c = GetParam();
  input_.Headers = {TypeHeader(c.Unknowns, c.Elements), [](TStabilityHeader& h) {
                      // Shown again as typed.
                      EXPECT_EQ(h.Surname(), "Иванов");
                      return cmCancel;
                    }};
  EXPECT_FALSE(Enter(true));
  EXPECT_EQ(input_.Sequence, "HH");
  ASSERT_EQ(input_.HeadersShown.size(), 2u);
  EXPECT_EQ(input_.HeadersShown[0].Focus, Field::Group);
  EXPECT_EQ(input_.HeadersShown[1].Focus, c.Focus);
  EXPECT_EQ(input_.HeadersShown[1].Header.UnknownsText(), c.Unknowns);
  EXPECT_EQ(input_.HeadersShown[1].Header.ElementsText(), c.Elements);
  ASSERT_EQ(sink_.Messages.size(), 1u);
  EXPECT_EQ(sink_.Messages[0].Text, std::string("\r\x03") + c.Message);
  EXPECT_EQ(sink_.Messages[0].Options, 0x0401);
}

const char* const kNkMessage = "Степень кинематической неопределимости должна быть больше 0.";
const char* const kMMessage = "Количество элементов стержней не должно быть меньше 1";

INSTANTIATE_TEST_SUITE_P(
    Cases, StabilityHeaderChecks,
    ::testing::Values(THeaderCase{"NkZero", "0", "3", Field::Unknowns, kNkMessage},
                      THeaderCase{"NkNegative", "-2", "3", Field::Unknowns, kNkMessage},
                      THeaderCase{"NkLetter", "х", "3", Field::Unknowns, kNkMessage},
                      // nk is checked first
                      THeaderCase{"BothEmpty", "", "", Field::Unknowns, kNkMessage},
                      THeaderCase{"MEmpty", "2", "", Field::Elements, kMMessage},
                      THeaderCase{"MZero", "2", "0", Field::Elements, kMMessage}),
    [](const ::testing::TestParamInfo<THeaderCase>& p) { return p.param.Name; });

TEST_F(StabilityInput, RestartFromTheLengthsOfNewDataShowsTheHeaderThenZeros) {
  input_.Headers = {TypeHeader("1", "2"), [](TStabilityHeader& h) {
                      EXPECT_EQ(h.Surname(), "Иванов");
                      EXPECT_EQ(h.ElementsText(), "2");
                      return cmOK;
                    }};
  input_.Steps = {Type({2, 4}), Type({1, 1}), Type({1, 1}),
                  Type({3, 3}, TMatrixExit::Restart),  // the lengths are stored, then all is new
                  Press(TMatrixExit::Cancelled)};
  EXPECT_FALSE(Enter(true));
  const auto pages = input_.Of('V');
  ASSERT_EQ(pages.size(), 5u);
  EXPECT_EQ(input_.HeadersShown.size(), 2u);
  EXPECT_THAT(pages[4].Values, ElementsAre(0, 0));  // the types again, as zeros
  EXPECT_TRUE(sink_.Messages.empty());
}

TEST_F(StabilityInput, EscInTheMatrixAbandonsTheInput) {
  input_.Headers = {TypeHeader("1", "1")};
  input_.Steps = {Type({2}), Type({1}), Type({1}), Type({1}), Press(TMatrixExit::Cancelled)};
  EXPECT_FALSE(Enter(true));
  EXPECT_EQ(input_.Of('C').size(), 1u);
}

TEST_F(StabilityInput, ElementChecksOnTheWayForward) {
  input_.Headers = {TypeHeader("1", "3")};
  // "Нет" keeps the page for a correction; Esc on the question accepts the value as "Да" does.
  sink_.Answers = {cmOK, cmOK, cmNo, cmYes, cmOK, cmCancel};
  input_.Steps = {Type({1, 0, 4}),    // type 0 refused
                  Type({1, 6, 4}),    // 6 refused
                  Type({1, 2, 4}),    //
                  Type({1, 1, 0}),    // coefficients: anything goes
                  Type({1, -1, 2}),   // -1, "Нет": refused
                  Type({1, -1, 0}),   // -1, "Да", then 0 refused
                  Type({1, -1, -2}),  // -1 and -2 both answered with Esc: accepted
                  Type({4, 0, 1}),    // a length of 0 refused
                  Type({4, -4, 1}),   // and a negative one
                  Type({4, 4, 1}),   Type({1, 0, 0, 0, 0, 1})};
  ASSERT_TRUE(Enter(true));
  EXPECT_THAT(Row(task_.RelativeRigidities), ElementsAre(1, -1, -2));
  EXPECT_THAT(Row(task_.ElementLengths), ElementsAre(4, 4, 1));

  const std::string type =
      "\r\x03Задан недопустимый тип элементов. \r\x03Тип элемента может быть "
      "числом от 1 до 5. ";
  const std::string negative =
      "\r\x03Введены неположительные жесткости 3элементов \r\x03"
      "Это действительно требуется по условиям Вашей задачи?";
  const std::string zero = "\r\x03Введенa жесткость равная нулю. Решение будет невозможно!";
  const std::string length = "\r\x03Длины элементов заданы неверно (неположительные). ";
  std::vector<std::string> texts;
  std::vector<uint16_t> options;
  for (const auto& m : sink_.Messages) {
    texts.push_back(m.Text);
    options.push_back(m.Options);
  }
  EXPECT_THAT(texts, ElementsAreArray({type, type, negative, negative, zero, negative, negative,
                                       length, length}));
  EXPECT_THAT(options, ElementsAreArray<uint16_t>({0x0401, 0x0401, 0x0301, 0x0301, 0x0401, 0x0301,
                                                   0x0301, 0x0401, 0x0401}));
}

TEST_F(StabilityInput, CorrectionRaisingMAndNkKeepsTheLoadedValuesInPlace) {
  BuildTask({"ПГС-1",
             "Иванов",
             2,
             {1, 2, 4},
             {1, 0.5, 0},
             {1, 2, 3},
             {4, 5, 6},
             {{11, 12}, {21, 22}, {31, 32}, {41, 42}, {51, 52}, {61, 62}}},
            task_);
  input_.Headers = {[](TStabilityHeader& h) {
    EXPECT_EQ(h.Surname(), "Иванов");  // the loaded header
    h.SetUnknownsText("3");
    h.SetElementsText("5");
    return cmOK;
  }};
  input_.Steps = {Type({1, 2, 4, 4, 4}), AsShown(), Type({1, 2, 3, 1, 1}), Type({4, 5, 6, 1, 1}),
                  AsShown()};
  ASSERT_TRUE(Enter(false));
  const auto pages = input_.Of('V');
  ASSERT_EQ(pages.size(), 4u);
  EXPECT_THAT(pages[0].Values, ElementsAre(1, 2, 4, 0, 0));
  EXPECT_THAT(pages[1].Values, ElementsAre(1, 0.5, 0, 0, 0));
  EXPECT_THAT(pages[2].Values, ElementsAre(1, 2, 3, 0, 0));
  EXPECT_THAT(pages[3].Values, ElementsAre(4, 5, 6, 0, 0));
  // [A], column by column: the loaded values in their rows, zeros for the new elements and
  // for the new third column.
  const auto matrix = input_.Of('C');
  ASSERT_EQ(matrix.size(), 1u);
  EXPECT_THAT(matrix[0].Values, ElementsAre(11, 21, 31, 41, 51, 61, 0, 0,  //
                                            12, 22, 32, 42, 52, 62, 0, 0,  //
                                            0, 0, 0, 0, 0, 0, 0, 0));
  EXPECT_NE(matrix[0].Prompt.find("(размер 8*3)"), std::string::npos);
}

TEST_F(StabilityInput, CorrectionRaisingNkOnly) {
  BuildTask(GoldenTable("cantilever"), task_);
  input_.Headers = {[](TStabilityHeader& h) {
    h.SetUnknownsText("3");
    return cmOK;
  }};
  input_.Steps = {AsShown(), AsShown(), AsShown(), AsShown(), AsShown()};
  ASSERT_TRUE(Enter(false));
  EXPECT_THAT(input_.Of('C')[0].Values, ElementsAre(1, 0, 0, 0, 1, 0, 0, 0, 0));
}

// A changed type moves the rows of every later element: each element keeps its own rows.
TEST_F(StabilityInput, CorrectedTypeKeepsEveryElementsRowsWithIt) {
  BuildTask({"ПГС-1",
             "Иванов",
             2,
             {1, 2, 4},
             {1, 1, 1},
             {1, 1, 1},
             {1, 1, 1},
             {{11, 12}, {21, 22}, {31, 32}, {41, 42}, {51, 52}, {61, 62}}},
            task_);
  input_.Headers = {Confirm()};
  input_.Steps = {Type({2, 2, 4}), AsShown(), AsShown(), AsShown(), AsShown()};
  ASSERT_TRUE(Enter(false));
  // Element 1 is now of type 2: two rows of zeros; elements 2 and 3 keep theirs.
  EXPECT_THAT(input_.Of('C')[0].Values, ElementsAre(0, 0, 41, 51, 61, 0, 0, 42, 52, 62));
  EXPECT_EQ(task_.EndDisplacementCount, 5);
  EXPECT_EQ(task_.EndDisplacementMatrix->Rows(), 5);
}

// Lowering M drops the elements beyond it: raised again (here after "На начало ввода"), they
// start from zeros in every element dialog and in [A], while the others keep their values.
TEST_F(StabilityInput, LoweredAndRaisedMStartsTheNewElementFromZeros) {
  BuildTask({"ПГС-1",
             "Иванов",
             1,
             {1, 2, 4},
             {1, 2, 3},
             {4, 5, 6},
             {7, 8, 9},
             {{11}, {21}, {31}, {41}, {51}, {61}}},
            task_);
  input_.Headers = {[](TStabilityHeader& h) {
                      h.SetElementsText("2");
                      return cmOK;
                    },
                    [](TStabilityHeader& h) {
                      h.SetElementsText("3");
                      return cmOK;
                    }};
  input_.Steps = {AsShown(),       AsShown(), Press(TMatrixExit::Restart),  // M = 2
                  Type({1, 2, 4}), AsShown(), Type({4, 5, 1}),
                  Type({7, 8, 1}), AsShown()};
  ASSERT_TRUE(Enter(false));
  const auto pages = input_.Of('V');
  ASSERT_EQ(pages.size(), 7u);
  EXPECT_THAT(pages[0].Values, ElementsAre(1, 2));
  EXPECT_THAT(pages[3].Values, ElementsAre(1, 2, 0));
  EXPECT_THAT(pages[4].Values, ElementsAre(1, 2, 0));
  EXPECT_THAT(pages[5].Values, ElementsAre(4, 5, 0));
  EXPECT_THAT(pages[6].Values, ElementsAre(7, 8, 0));
  const auto matrix = input_.Of('C');
  ASSERT_EQ(matrix.size(), 1u);
  EXPECT_THAT(matrix[0].Values, ElementsAre(11, 21, 31, 41, 51, 0));
  EXPECT_EQ(task_.EndDisplacementCount, 6);
}

// Lowered and saved, the task holds only its own elements.
TEST_F(StabilityInput, LoweredMKeepsOnlyTheTasksElements) {
  BuildTask(Portal(), task_);
  input_.Headers = {[](TStabilityHeader& h) {
    h.SetElementsText("2");
    return cmOK;
  }};
  input_.Steps = {AsShown(), AsShown(), AsShown(), AsShown(), AsShown()};
  ASSERT_TRUE(Enter(false));
  for (const TArrayHandle* a : {&task_.ElementTypes, &task_.ForceCoefficients,
                                &task_.RelativeRigidities, &task_.ElementLengths}) {
    EXPECT_EQ((*a)->Cols(), 2);
  }
  EXPECT_EQ(task_.EndDisplacementMatrix->Rows(), task_.EndDisplacementCount);
}

// Types changed, then "На начало ввода" before [A]: the rows follow the types when they are
// confirmed in the next pass.
TEST_F(StabilityInput, TypesChangedBeforeARestartStillMoveTheRows) {
  BuildTask({"ПГС-1", "Иванов", 1, {2, 1}, {1, 1}, {1, 1}, {1, 1}, {{11}, {21}, {31}, {41}, {51}}},
            task_);
  input_.Headers = {Confirm(), Confirm()};
  input_.Steps = {
      Type({1, 1}, TMatrixExit::Restart), AsShown(), AsShown(), AsShown(), AsShown(), AsShown()};
  ASSERT_TRUE(Enter(false));
  EXPECT_THAT(input_.Of('C')[0].Values, ElementsAre(0, 0, 0, 31, 41, 51));
}

TEST_F(StabilityInput, UnchangedCorrectionLeavesTheArraysAsLoaded) {
  BuildTask(Portal(), task_);
  const int limit = task_.EndDisplacementMatrix->Limit();
  const auto before = Matrix();
  input_.Headers = {Confirm()};
  input_.Steps = {AsShown(), AsShown(), AsShown(), AsShown(), AsShown()};
  ASSERT_TRUE(Enter(false));
  EXPECT_EQ(Matrix(), before);
  EXPECT_EQ(task_.EndDisplacementMatrix->Limit(), limit);
  EXPECT_EQ(input_.Of('V')[0].Prompt, "НОМЕРА ТИПОВ ЭЛЕМЕНТОВ - 3 целых чисел");
}

TEST_F(StabilityInput, TooLargeAMatrixAbandonsTheInputBeforeAnyValue) {
  input_.Headers = {TypeHeader("999", "999")};
  input_.Steps = {Type(std::vector<double>(999, 1.0))};
  EXPECT_FALSE(Enter(true));
  EXPECT_EQ(input_.Of('V').size(), 1u);  // only the types were asked for
  ASSERT_EQ(sink_.Messages.size(), 1u);
}

}  // namespace
}  // namespace stability_test
