// The input driver over scripted views and scripted forms: the order of the dialogs and forms,
// their prompts and sizes, the checks, "На начало ввода", and what the task holds afterwards.
#include "displacements/displacements_input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>

#include "base/message_options.h"
#include "common/message_sink.h"
#include "displacements/displacements_data_file.h"
#include "recording_sink.h"
#include "scripted_forms.h"
#include "task_builder.h"
#include "test_files.h"

namespace displacement_test {
namespace {

using test_support::Press;
using test_support::ReadBytes;
using test_support::RefusedEntry;
using test_support::TakeStep;
using test_support::TFormPage;
using test_support::TFormShown;
using test_support::TFormStep;
using test_support::TScriptedForms;
using test_support::TTempDir;
using ::testing::ElementsAre;

// The header as a student types it.
struct THeaderTyping {
  std::string Group = "ПГС-1", Surname = "Петров";
  std::string Nk = "1", V = "1", M = "1", Ma = "1", Mu = "0";
  uint16_t ForcesVia = kForcesViaK, Combinations = kNoCombinations, Atypical = 0,
           Stiffness = kStiffnessAuto;
};

THeaderTyping HeaderOf(const TTaskData& d) {
  THeaderTyping h;
  int ma = 0;
  for (int order : d.Orders) ma += order;
  h.Group = d.Group;
  h.Surname = d.Surname;
  h.Nk = std::to_string(d.Nk);
  h.V = std::to_string(d.V);
  h.M = std::to_string(d.Orders.size());
  h.Ma = std::to_string(ma);
  h.Mu = std::to_string(d.Mu);
  h.ForcesVia = d.ForcesVia;
  h.Combinations = d.CombinationMode;
  h.Atypical = d.AtypicalElements;
  h.Stiffness = d.StiffnessInput;
  return h;
}

class TScriptedViews : public TDisplacementInputViews {
 public:
  using THeaderStep = std::function<uint16_t(TDisplacementHeader&)>;
  using TCountStep = std::function<uint16_t(std::string&)>;
  std::deque<THeaderStep> Headers;
  std::deque<TCountStep> Counts;
  std::vector<THeaderField> HeaderFocus;
  std::vector<std::string> CountShown;
  std::vector<std::string> HeaderNkShown;

  uint16_t HeaderDialog(TDisplacementHeader& header, THeaderField focus) override {
    HeaderFocus.push_back(focus);
    HeaderNkShown.push_back(header.NkText());
    return TakeStep(Headers, THeaderStep([](TDisplacementHeader&) { return cmCancel; }),
                    "header dialog")(header);
  }
  uint16_t CombinationCountDialog(std::string& text) override {
    CountShown.push_back(text);
    return TakeStep(Counts, TCountStep([](std::string&) { return cmCancel; }),
                    "count dialog")(text);
  }
};

TScriptedViews::THeaderStep Type(THeaderTyping t, uint16_t command = cmOK) {
  return [t, command](TDisplacementHeader& h) {
    h.SetGroup(t.Group);
    h.SetSurname(t.Surname);
    h.SetNkText(t.Nk);
    h.SetVText(t.V);
    h.SetMText(t.M);
    h.SetMaText(t.Ma);
    h.SetMuText(t.Mu);
    h.SetForcesVia(t.ForcesVia);
    h.SetCombinationMode(t.Combinations);
    h.SetAtypicalElements(t.Atypical);
    h.SetStiffnessInput(t.Stiffness);
    return command;
  };
}
TScriptedViews::THeaderStep Keep(uint16_t command = cmOK) {
  return [command](TDisplacementHeader&) { return command; };
}

// Types the elements of the matrix into the entries at their places.
void TypeMatrix(TFormPage& page, const TMatrix& values) {
  for (size_t k = 0; k < page.Entries.size(); ++k) {
    const auto [i, j] = page.Shown.Positions[k];
    if (size_t(i) <= values.size() && size_t(j) <= values[size_t(i) - 1].size())
      page.Entries[k] = values[size_t(i) - 1][size_t(j) - 1];
  }
}
// Types the values of the elements the vector form shows.
template <typename T>
void TypeVector(TFormPage& page, const std::vector<T>& values) {
  for (size_t k = 0; k < page.Entries.size(); ++k)
    page.Entries[k] = double(values[size_t(page.Shown.Numbers[k]) - 1]);
}

// The forms type the arrays of a task as the data give them.
TFormStep Typing(const TDisplacementTask& task, const TTaskData& d) {
  return [&task, d](TFormPage& page) {
    const TDisplacementArrays& a = task.Arrays;
    const std::map<const TArrayHandle*, std::function<void()>> fill = {
        {&a.Orders, [&] { TypeVector(page, d.Orders); }},
        {&a.Types, [&] { TypeVector(page, d.Types); }},
        {&a.Bn, [&] { TypeVector(page, d.Bn); }},
        {&a.Lengths, [&] { TypeVector(page, d.Lengths); }},
        {&a.Rigidities, [&] { TypeVector(page, d.Rigidities); }},
        {&a.K, [&] { TypeMatrix(page, d.K); }},
        {&a.A, [&] { TypeMatrix(page, d.A); }},
        {&a.So, [&] { TypeMatrix(page, d.So); }},
        {&a.Sf, [&] { TypeMatrix(page, d.Sf); }},
        {&a.NodeDisplacements, [&] { TypeMatrix(page, d.NodeDisplacements); }},
        {&a.Fu, [&] { TypeMatrix(page, d.Fu); }},
        {&a.Cs, [&] { TypeMatrix(page, d.Cs); }},
    };
    const auto it = fill.find(&page.Array);
    if (it == fill.end()) {
      ADD_FAILURE() << "a form over an array that is not typed";
      return TMatrixExit::Cancelled;
    }
    it->second();
    return TMatrixExit::Saved;
  };
}

class DisplacementInput : public ::testing::Test {
 protected:
  // A form the test does not play is confirmed as it stands, but for the zeros of a checked
  // vector form, typed as ones (a length, a rigidity or an order the checks let through).
  static TMatrixExit Confirm(TFormPage& page) {
    if (page.Shown.Kind == 'V' && !page.Shown.Vector.Checks.empty())
      std::replace(page.Entries.begin(), page.Entries.end(), 0.0, 1.0);
    return TMatrixExit::Saved;
  }
  DisplacementInput() { forms_.Otherwise = Confirm; }
  void TearDown() override { task_.Arrays.DisposeAll(); }
  bool Enter(bool fresh = true) { return EnterDisplacementTask(views_, forms_, task_, fresh); }
  std::string Prompts() const {
    std::string all;
    for (const TFormShown& s : forms_.Shown) all += s.Prompt + "\n";
    return all;
  }

  TDisplacementTask task_;
  TScriptedViews views_;
  TScriptedForms forms_;
  TQuietSink sink_;
};

// Typed through the driver, each task of the golden files saves to the same bytes as the task
// the builder makes of the same data: the same arrays, in the same sizes and growth steps.
class DisplacementInputTasks : public DisplacementInput,
                               public ::testing::WithParamInterface<TGoldenTask> {};

TEST_P(DisplacementInputTasks, TypedTaskSavesAsTheBuiltOne) {
  const TTaskData d = GetParam().Make();
  THeaderTyping header = HeaderOf(d);
  views_.Headers = {Type(header)};
  if (d.CombinationMode == kTypedCombinations) {
    views_.Counts = {[&](std::string& text) {
      text = std::to_string(d.Cs.size());
      return cmOK;
    }};
  }
  forms_.Otherwise = Typing(task_, d);
  ASSERT_TRUE(Enter());
  EXPECT_TRUE(sink_.Messages.empty());

  TDisplacementTask built = BuildTask(d);
  TTempDir dir;
  ASSERT_TRUE(SaveDisplacementTask((dir / "typed.dat").string(), task_));
  ASSERT_TRUE(SaveDisplacementTask((dir / "built.dat").string(), built));
  EXPECT_EQ(ReadBytes(dir / "typed.dat"), ReadBytes(dir / "built.dat"));
  built.Arrays.DisposeAll();
}

INSTANTIATE_TEST_SUITE_P(Golden, DisplacementInputTasks, ::testing::ValuesIn(GoldenTasks()),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.Name); });

// Forces through [K] formed automatically, loads at the nodes, combinations by hand: every
// form in its order, with its caption, prompt, size and help context.
TEST_F(DisplacementInput, FormsInTheirOrderWithTheirPrompts) {
  THeaderTyping h;
  h.Nk = "2";
  h.V = "3";
  h.M = "3";
  h.Ma = "13";
  h.Mu = "2";
  h.Combinations = kTypedCombinations;
  views_.Headers = {Type(h)};
  views_.Counts = {[](std::string& text) {
    text = "4";
    return cmOK;
  }};
  forms_.Otherwise = [&](TFormPage& page) {
    if (&page.Array == &task_.Arrays.Orders) page.Entries = {4, 3, 6};
    if (&page.Array == &task_.Arrays.Types) page.Entries = {1, 2, 1};
    return Confirm(page);
  };
  ASSERT_TRUE(Enter());
  // Every form under one caption, the paged ones with the program's help on their buttons.
  for (const TFormShown& s : forms_.Shown) {
    SCOPED_TRACE(s.Prompt);
    EXPECT_EQ(s.Title, "ВВОД  ДАННЫХ");
    const TMatrixHelp& help = s.Kind == 'V' ? s.Vector.Help : s.Columns.Help;
    EXPECT_EQ(help.Next, 1302);
    EXPECT_EQ(help.Save, 1303);
    EXPECT_EQ(help.Restart, 1304);
    EXPECT_EQ(help.Back, 1305);
    if (s.Kind == 'C') {
      EXPECT_TRUE(s.Columns.ShowColumn);
      EXPECT_EQ(s.Columns.FirstRow, 1);
    }
  }
  EXPECT_EQ(Prompts(),
            "ПОРЯДКИ ВЕКТОРОВ КОНЦЕВЫХ УСИЛИЙ (перемещений концевых сечений) ЭЛЕМЕНТОВ "
            "П(1),П(2),...,П(3) (1<=П(J)<=12)\n"
            "НОМЕРА ТИПОВ ЭЛЕМЕНТОВ ОСМП (числа от 1 до 4):\r\x03Т(1),Т(2),...,T(3)\n"
            "ДОПОЛНИТЕЛЬНО ВВЕДИТЕ ЗНАЧЕНИЯ ОТНОСИТЕЛЬНЫХ ЖЕСТКОСТЕЙ BN(J) ПРИ "
            "РАСТЯЖЕНИИ-СЖАТИИ ДЛЯ ЭЛЕМЕНТОВ СО СЛЕДУЮЩИМИ НОМЕРАМИ:\n"
            "ДЛИНЫ ЭЛЕМЕНТОВ L1,L2,...,L3\n"
            "ОТНОСИТЕЛЬНЫЕ ПОГОННЫЕ ЖЕСТКОСТИ ЭЛЕМЕНТОВ С1,С2,...,С3    (Cj=ij/io, j=1,2,...,3)\n"
            "ПО СТОЛБЦАМ МАТРИЦУ [a] СМЕЩЕНИЙ КОНЦЕВЫХ СЕЧЕНИЙ ЭЛЕМЕНТОВ ОСМП В ЕДИНИЧНЫХ "
            "СОСТОЯНИЯХ (РАЗМЕР 13x2)\n"
            "ПО СТОЛБЦАМ МАТРИЦУ [SF] УСИЛИЙ В КОНЦЕВЫХ СЕЧЕНИЯХ ЭЛЕМЕНТОВ ОСМП ОТ ЗАДАННЫХ "
            "ВОЗДЕЙСТВИЙ (РАЗМЕР 13x3)\n"
            "ПО СТОЛБЦАМ МАТРИЦУ [C] СМЕЩЕНИЙ УЗЛОВ ОСМП В ЕДИНИЧНЫХ СОСТОЯНИЯХ (РАЗМЕР 2x2)\n"
            "ПО СТОЛБЦАМ МАТРИЦУ [Fu] УЗЛОВЫХ НАГРУЗОК (РАЗМЕР 2x3)\n"
            "ПО СТОЛБЦАМ МАТРИЦУ КОЭФФИЦИЕНТОВ СОЧЕТАНИЙ ВОЗДЕЙСТВИЙ\r\x03 (РАЗМЕР 4x3)\n");
  std::vector<uint16_t> helps;
  for (const TFormShown& s : forms_.Shown) helps.push_back(s.EntryHelp);
  EXPECT_THAT(helps, ElementsAre(1285, 1286, 1284, 1287, 1288, 1311, 1313, 1314, 1315, 1316));
  // Elements 1 (type 1, order 4), 2 (type 2, order 3) and 3 (type 1, order 6): only 3 has
  // axial components.
  EXPECT_THAT(forms_.Shown[2].Numbers, ElementsAre(3));
  EXPECT_EQ(task_.TensionCount, 1);
  EXPECT_EQ(task_.Nc, 4);
  EXPECT_EQ(task_.MaxOrder, 6);
  EXPECT_EQ(forms_.Shown[9].Columns.Rows, 4);
  EXPECT_EQ(forms_.Shown[9].Columns.Cols, 3);
  // Everything the solution needs is there, in its size; [K] and [So] are its to form.
  const TDisplacementArrays& a = task_.Arrays;
  for (const TArrayHandle* arr : {&a.K, &a.So}) {
    ASSERT_FALSE(arr->Absent());
    EXPECT_EQ((*arr)->Rows(), 13);
  }
  EXPECT_EQ(a.K->Cols(), 6);
  EXPECT_EQ(a.So->Cols(), 2);
}

// Forces through [So]: no types, lengths or [K] forms; [So] after [a]; mu = 0: no [C], [Fu];
// automatic combinations: no count dialog, nc = 2^(V-1), no [CS] form.
TEST_F(DisplacementInput, ThroughSoWithoutNodesAndAutomaticCombinations) {
  THeaderTyping h;
  h.Nk = "2";
  h.V = "3";
  h.M = "2";
  h.Ma = "4";
  h.ForcesVia = kForcesViaSo;
  h.Combinations = kAutoCombinations;
  h.Atypical = 1;
  views_.Headers = {Type(h)};
  forms_.Otherwise = [&](TFormPage& page) {
    if (&page.Array == &task_.Arrays.Orders) page.Entries = {2, 2};
    return Confirm(page);
  };
  ASSERT_TRUE(Enter());
  std::vector<uint16_t> helps;
  for (const TFormShown& s : forms_.Shown) helps.push_back(s.EntryHelp);
  EXPECT_THAT(helps, ElementsAre(1285, 1311, 1312, 1313));
  EXPECT_EQ(task_.Nc, 4);
  ASSERT_FALSE(task_.Arrays.Cs.Absent());
  EXPECT_EQ(task_.Arrays.Cs->Rows(), 4);
  EXPECT_FALSE(task_.Arrays.K.Absent());
  EXPECT_TRUE(task_.Arrays.NodeDisplacements.Absent());
  EXPECT_TRUE(views_.CountShown.empty());
}

// Typed [K]: one form for all the element matrices, with the orders and the prompt of K(1).
TEST_F(DisplacementInput, TypedStiffnessGoesThroughTheElementMatrices) {
  THeaderTyping h;
  h.Nk = "1";
  h.M = "2";
  h.Ma = "10";
  h.Atypical = 1;
  h.Stiffness = kStiffnessTyped;
  views_.Headers = {Type(h)};
  forms_.Otherwise = [&](TFormPage& page) {
    if (&page.Array == &task_.Arrays.Orders) page.Entries = {8, 2};
    if (page.Shown.Kind == 'K') {
      EXPECT_EQ(page.Array->Rows(), 10);
      EXPECT_EQ(page.Array->Cols(), 8);
    }
    return Confirm(page);
  };
  ASSERT_TRUE(Enter());
  ASSERT_EQ(forms_.Shown.size(), 4u);
  EXPECT_EQ(forms_.Shown[1].Kind, 'K');
  EXPECT_THAT(forms_.Shown[1].Elements.Orders, ElementsAre(8, 2));
  EXPECT_EQ(forms_.Shown[1].Title, "ВВОД  ДАННЫХ");
  EXPECT_EQ(forms_.Shown[1].EntryHelp, 1306);
  EXPECT_EQ(forms_.Shown[1].Prompt,
            "ПО СТОЛБЦАМ МАТРИЦУ ЖЕСТКОСТИ 1-ГО ЭЛЕМЕНТА [K(1)]  РАЗМЕРАМИ 8x8");
  EXPECT_TRUE(task_.Arrays.Types.Absent());
  EXPECT_TRUE(task_.Arrays.Lengths.Absent());
}

// The header check: the first refused count shows its message (one centred line, an error with
// one button) and the header comes again with the focus on it and the typed texts kept.
struct THeaderCase {
  const char* Name;
  std::function<void(THeaderTyping&)> Edit;
  THeaderField Focus;
  const char* Message;
};

class DisplacementHeaderRefusal : public DisplacementInput,
                                  public ::testing::WithParamInterface<THeaderCase> {};

TEST_P(DisplacementHeaderRefusal, ComesBackWithTheFocusOnTheRefusedValue) {
  THeaderTyping wrong;
  GetParam().Edit(wrong);
  views_.Headers = {Type(wrong), Keep(cmCancel)};
  EXPECT_FALSE(Enter());
  ASSERT_EQ(sink_.Messages.size(), 1u);
  EXPECT_EQ(sink_.Messages[0].Text, std::string("\r\x03") + GetParam().Message);
  EXPECT_EQ(sink_.Messages[0].Options, 0x0401);
  EXPECT_THAT(views_.HeaderFocus, ElementsAre(THeaderField::None, GetParam().Focus));
  EXPECT_EQ(views_.HeaderNkShown[1], wrong.Nk);
  EXPECT_TRUE(forms_.Shown.empty());
}

const char* const kVMessage =
    "Число вариантов заданных воздействий не должно быть меньше 1  и больше 5 !";

INSTANTIATE_TEST_SUITE_P(
    Cases, DisplacementHeaderRefusal,
    ::testing::Values(
        THeaderCase{"NkNegative", [](THeaderTyping& typing) { typing.Nk = "-2"; }, THeaderField::Nk,
                    "Степень кинематической неопределимости должна быть больше 0."},
        THeaderCase{"NkEmpty", [](THeaderTyping& typing) { typing.Nk = ""; }, THeaderField::Nk,
                    "Степень кинематической неопределимости должна быть больше 0."},
        THeaderCase{"VSix", [](THeaderTyping& typing) { typing.V = "6"; }, THeaderField::V,
                    kVMessage},
        THeaderCase{"VZero", [](THeaderTyping& typing) { typing.V = "0"; }, THeaderField::V,
                    kVMessage},
        THeaderCase{"VMinusOne", [](THeaderTyping& typing) { typing.V = "-1"; }, THeaderField::V,
                    kVMessage},
        THeaderCase{"MZero", [](THeaderTyping& typing) { typing.M = "0"; }, THeaderField::M,
                    "Число элементов основной системы метода перемещений  должно быть больше 0. "},
        THeaderCase{"MaNotANumber", [](THeaderTyping& typing) { typing.Ma = "1.5"; },
                    THeaderField::Ma,
                    "Число строк матрицы смещений концевых сечений элементов не должен быть "
                    "меньше 1 "},
        THeaderCase{"MuMinusOne", [](THeaderTyping& typing) { typing.Mu = "-1"; }, THeaderField::Mu,
                    "Количество учитываемых компонентов смещений загруженных узлов не должен "
                    "быть меньше 0 "},
        // Atypical elements give no types to form [K] from.
        THeaderCase{"AtypicalWithAutomaticK", [](THeaderTyping& typing) { typing.Atypical = 1; },
                    THeaderField::StiffnessInput,
                    "При наличии нетиповых элементов автоматическое формирование матрицы [K] "
                    "невозможно.\r\x03Выберите ввод матрицы [K] \"вручную\"."}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.Name); });

TEST_F(DisplacementInput, FiveVariantsAndNoLoadedNodesAreAccepted) {
  THeaderTyping h;
  h.V = "5";
  h.Mu = "0";
  views_.Headers = {Type(h)};
  forms_.Otherwise = [&](TFormPage& page) {
    if (&page.Array == &task_.Arrays.Orders) page.Entries = {1};
    if (&page.Array == &task_.Arrays.Types) page.Entries = {3};  // of order 1
    return Confirm(page);
  };
  ASSERT_TRUE(Enter());
  EXPECT_EQ(task_.V, 5);
  EXPECT_TRUE(sink_.Messages.empty());
  // Orders, types, L, C, [a], [SF]: no [C] and [Fu].
  EXPECT_EQ(forms_.Shown.size(), 6u);
  EXPECT_EQ(forms_.Shown.back().EntryHelp, 1313);
}

// The count dialog opens with nc right-aligned ("  1" in the first task), refuses 0 with the
// typed text after the message, and keeps the count for the next task.
TEST_F(DisplacementInput, CombinationCountRefusesZeroAndKeepsItsValue) {
  THeaderTyping h;
  h.V = "2";
  h.Combinations = kTypedCombinations;
  views_.Headers = {Type(h)};
  views_.Counts = {[](std::string& text) {
                     text = "0";
                     return cmOK;
                   },
                   [](std::string& text) {
                     EXPECT_EQ(text, "0");  // what was typed stays
                     text = " 12";
                     return cmOK;
                   }};
  forms_.Otherwise = [&](TFormPage& page) {
    if (&page.Array == &task_.Arrays.Orders) page.Entries = {1};
    if (&page.Array == &task_.Arrays.Types) page.Entries = {3};  // of order 1
    return page.Shown.EntryHelp == 1316 ? TMatrixExit::Cancelled : Confirm(page);
  };
  EXPECT_FALSE(Enter());
  EXPECT_THAT(views_.CountShown, ElementsAre("  1", "0"));
  ASSERT_EQ(sink_.Messages.size(), 1u);
  EXPECT_EQ(sink_.Messages[0].Text, "\r\x03Число сочетаний должно быть больше 0 0");
  EXPECT_EQ(sink_.Messages[0].Options, 0x0401);
  EXPECT_EQ(task_.Nc, 12);
  EXPECT_EQ(forms_.Shown.back().Columns.Rows, 12);

  // The next task's count dialog starts from it.
  views_.Headers = {Type(h), Keep()};
  views_.Counts = {[](std::string&) { return cmCancel; }};
  EXPECT_FALSE(Enter());
  EXPECT_EQ(views_.CountShown.back(), " 12");
}

// Orders 4, 3, 6 make 13 rows: with ma = 13 the input goes on; with 14 the sum question comes,
// "Да" shows the orders again, "Нет" ends the input.
TEST_F(DisplacementInput, OrderSumAgainstMa) {
  THeaderTyping h;
  h.M = "3";
  h.Ma = "14";
  h.ForcesVia = kForcesViaSo;
  views_.Headers = {Type(h)};
  sink_.Answers = {cmYes, cmNo};
  forms_.Otherwise = [&](TFormPage& page) {
    page.Entries = {4, 3, 6};
    EXPECT_EQ(page.Shown.EntryHelp, 1285);
    return Confirm(page);
  };
  EXPECT_FALSE(Enter());
  EXPECT_EQ(forms_.Shown.size(), 2u);
  ASSERT_EQ(sink_.Messages.size(), 2u);
  EXPECT_EQ(sink_.Messages[0].Text,
            "\r\x03ОШИБКА: сумма порядоков векторов концевых усилий не равена числу  строк "
            "матрицы [а].\r\x03БУДЕТЕ ВНОСИТЬ ИСПРАВЛЕНИЯ В ПОРЯДКИ МАТРИЦ?");
  EXPECT_EQ(sink_.Messages[0].Options, 0x0301);

  h.Ma = "13";
  views_.Headers = {Type(h)};
  forms_.Shown.clear();
  sink_.Messages.clear();
  forms_.Otherwise = [&](TFormPage& page) {
    if (&page.Array == &task_.Arrays.Orders) page.Entries = {4, 3, 6};
    return Confirm(page);
  };
  EXPECT_TRUE(Enter());
  EXPECT_TRUE(sink_.Messages.empty());
  EXPECT_EQ(task_.MaxOrder, 6);
}

// The checks the forms run for this program: orders 1..12 and types 1..4 on the forward exits
// only; the type-order check on every exit, naming the order and the type; lengths and
// rigidities above zero.
TEST_F(DisplacementInput, ChecksOfTheVectorForms) {
  NewArray(task_.Arrays.Orders, 3, 1, true, 10);
  SetIntElem(1, 1, 4, task_.Arrays.Orders);
  SetIntElem(2, 1, 6, task_.Arrays.Orders);
  SetIntElem(3, 1, 3, task_.Arrays.Orders);
  task_.M = 3;
  std::vector<TEntryCheck> checks = OrdersForm(task_).Checks;
  EXPECT_EQ(RefusedEntry(checks, {{1, 12}, {2, 13}}, kOnNext), 1);
  EXPECT_EQ(RefusedEntry(checks, {{1, 0}}, kOnRestart), 0);
  EXPECT_EQ(RefusedEntry(checks, {{1, 0}}, kOnBack), -1);
  ASSERT_EQ(sink_.Messages.size(), 2u);
  EXPECT_EQ(sink_.Messages[0].Text, "\r\x03Задан недопустимый порядок ");

  sink_.Messages.clear();
  checks = TypesForm(task_).Checks;
  EXPECT_EQ(RefusedEntry(checks, {{1, 5}}, kOnSave), 0);
  EXPECT_EQ(sink_.Messages.back().Text, "\r\x03Задан недопустимый тип элемента");
  // Element 2 of type 2 and order 6, on Back too.
  bool keepsEarlier = false;
  EXPECT_EQ(RefusedEntry(checks, {{1, 1}, {2, 2}, {3, 1}}, kOnBack, &keepsEarlier), 1);
  EXPECT_EQ(sink_.Messages.back().Text,
            "\r\x03Для данного элементва задано недопустимое значение порядка матрицы жесткости, "
            "что делает НЕВОЗМОЖНЫМ автоматическое формирование этих матриц. rr= 6tip= 2");
  EXPECT_TRUE(keepsEarlier);

  sink_.Messages.clear();
  EXPECT_EQ(RefusedEntry(LengthsForm(task_).Checks, {{1, 2.5}, {2, 0}}, kOnSave), 1);
  EXPECT_EQ(RefusedEntry(LengthsForm(task_).Checks, {{1, -1}}, kOnBack), -1);
  EXPECT_EQ(RefusedEntry(RigiditiesForm(task_).Checks, {{1, -0.5}}, kOnNext), 0);
  EXPECT_THAT(std::vector<std::string>({sink_.Messages[0].Text, sink_.Messages[1].Text}),
              ElementsAre("\r\x03Задана недопустимая длина ",
                          "\r\x03Задана недопустимая жесткость элемента"));
}

// Types 1/6, 2/5, 1/4: elements 1 and 2 carry axial components; the BN form shows them and
// what was typed in BN before is cleared.
TEST_F(DisplacementInput, TensionRigiditiesOfTheFlaggedElementsOnly) {
  THeaderTyping h;
  h.M = "3";
  h.Ma = "15";
  views_.Headers = {Type(h)};
  forms_.Otherwise = [&](TFormPage& page) {
    const TDisplacementArrays& a = task_.Arrays;
    if (&page.Array == &a.Orders) {
      page.Entries = {6, 5, 4};
    } else if (&page.Array == &a.Types) {
      page.Entries = {1, 2, 1};
      SetElem(3, 1, 7.0, a.Bn);  // left from before: cleared after the types
    } else if (&page.Array == &a.Bn) {
      EXPECT_THAT(page.Shown.Numbers, ElementsAre(1, 2));
      EXPECT_EQ(GetElem(3, 1, a.Bn), 0.0);
      page.Entries = {19.6, 5.7};
    } else {
      return TMatrixExit::Cancelled;
    }
    return Confirm(page);
  };
  EXPECT_FALSE(Enter());
  EXPECT_EQ(forms_.Shown.size(), 4u);
  EXPECT_EQ(task_.TensionCount, 2);
  EXPECT_EQ(GetIntElem(1, 1, task_.Arrays.TensionFlags), 1);
  EXPECT_EQ(GetIntElem(2, 1, task_.Arrays.TensionFlags), 2);
  EXPECT_EQ(GetIntElem(3, 1, task_.Arrays.TensionFlags), 0);
}

// "На начало ввода" from [SF]: the header comes again as typed (not cleared), and after it
// every array of unchanged size still holds its values, except BN, cleared after the types.
TEST_F(DisplacementInput, RestartKeepsTheArraysOfUnchangedSize) {
  THeaderTyping h;
  h.Nk = "2";
  h.M = "2";
  h.Ma = "10";
  views_.Headers = {Type(h), Keep()};
  int sfShown = 0;
  forms_.Otherwise = [&](TFormPage& page) {
    const TDisplacementArrays& a = task_.Arrays;
    const bool first = sfShown == 0;
    if (&page.Array == &a.Orders && first) {
      page.Entries = {6, 4};
    } else if (&page.Array == &a.Types && first) {
      page.Entries = {1, 1};
    } else if (&page.Array == &a.Bn) {
      EXPECT_EQ(page.Element(1), 0.0);
      if (first) page.Element(1) = 9.5;
    } else if (&page.Array == &a.Lengths && first) {
      page.Element(2) = 3.5;
    } else if (&page.Array == &a.A && first) {
      page.At(10, 2) = -1.5;
    } else if (&page.Array == &a.Sf) {
      ++sfShown;
      if (sfShown == 1) return TMatrixExit::Restart;
    }
    return Confirm(page);
  };
  ASSERT_TRUE(Enter());
  EXPECT_EQ(views_.HeaderNkShown[1], "2");
  EXPECT_EQ(sfShown, 2);
  EXPECT_EQ(GetIntElem(1, 1, task_.Arrays.Orders), 6);
  EXPECT_EQ(GetIntElem(2, 1, task_.Arrays.Types), 1);
  EXPECT_EQ(GetElem(2, 1, task_.Arrays.Lengths), 3.5);
  EXPECT_EQ(GetElem(10, 2, task_.Arrays.A), -1.5);
  EXPECT_EQ(GetElem(1, 1, task_.Arrays.Bn), 0.0);
}

// A restart that changes the counts: the arrays the solution forms itself follow the new sizes,
// so that nothing is addressed outside them.
TEST_F(DisplacementInput, RestartWithOtherCountsResizesTheFormedArrays) {
  THeaderTyping h;
  h.Nk = "1";
  h.M = "1";
  h.Ma = "3";
  THeaderTyping larger = h;
  larger.Nk = "3";
  larger.M = "2";
  larger.Ma = "9";
  views_.Headers = {Type(h), Type(larger)};
  int passes = 0;
  forms_.Otherwise = [&](TFormPage& page) {
    const TDisplacementArrays& a = task_.Arrays;
    if (&page.Array == &a.Orders) {
      page.Element(1) = 3;
      if (passes == 1) page.Element(2) = 6;
    } else if (&page.Array == &a.Types) {
      page.Element(1) = 1;
      if (passes == 1) page.Element(2) = 1;
    } else if (&page.Array == &a.Sf && passes++ == 0) {
      return TMatrixExit::Restart;
    }
    return Confirm(page);
  };
  ASSERT_TRUE(Enter());
  const TDisplacementArrays& a = task_.Arrays;
  EXPECT_EQ(a.K->Rows(), 9);
  EXPECT_EQ(a.K->Cols(), 6);
  EXPECT_EQ(a.So->Rows(), 9);
  EXPECT_EQ(a.So->Cols(), 3);
  EXPECT_EQ(a.A->Cols(), 3);
}

// The growth steps the data file keeps: [K] and [CS] as the allocation step creates them, then,
// after a restart with a smaller task, as the entry steps create them afresh.
TEST_F(DisplacementInput, ArraysMadeAfreshAfterARestartTakeTheirGrowthSteps) {
  THeaderTyping h;
  h.Nk = "2";
  h.V = "2";
  h.M = "2";
  h.Ma = "6";
  h.Combinations = kTypedCombinations;
  h.Stiffness = kStiffnessTyped;
  THeaderTyping smaller = h;
  smaller.M = "1";
  smaller.Ma = "3";
  views_.Headers = {Type(h), Type(smaller)};
  views_.Counts = {[](std::string& text) {
                     text = "3";
                     return uint16_t(cmOK);
                   },
                   [](std::string& text) {
                     text = "2";
                     return uint16_t(cmOK);
                   }};
  int passes = 0;
  forms_.Otherwise = [&](TFormPage& page) {
    const TDisplacementArrays& a = task_.Arrays;
    if (&page.Array == &a.Orders || &page.Array == &a.Types) {
      std::fill(page.Entries.begin(), page.Entries.end(), &page.Array == &a.Orders ? 3 : 1);
    } else if (&page.Array == &a.Cs && passes++ == 0) {
      EXPECT_EQ(a.K->Delta(), 100);
      EXPECT_EQ(a.Cs->Delta(), 10);
      return TMatrixExit::Restart;
    }
    return Confirm(page);
  };
  ASSERT_TRUE(Enter());
  EXPECT_EQ(passes, 2);
  EXPECT_EQ(task_.Arrays.K->Rows(), 3);
  EXPECT_EQ(task_.Arrays.K->Delta(), 50);
  EXPECT_EQ(task_.Arrays.Cs->Rows(), 2);
  EXPECT_EQ(task_.Arrays.Cs->Delta(), 100);
}

// Esc or "Отказ" in any dialog or form abandons the input.
TEST_F(DisplacementInput, CancelAnywhereAbandonsTheInput) {
  THeaderTyping h;
  h.Nk = "1";
  h.V = "2";
  h.M = "2";
  h.Ma = "7";
  h.Mu = "1";
  h.Combinations = kTypedCombinations;
  // Header, count, then the forms: orders, types, BN, L, C, [a], [SF], [C], [Fu], [CS].
  for (int cancelAt = 0; cancelAt < 12; ++cancelAt) {
    SCOPED_TRACE(cancelAt);
    task_.Arrays.DisposeAll();
    task_.Nc = 0;
    forms_.Shown.clear();
    views_.Headers = {Type(h, cancelAt == 0 ? cmCancel : cmOK)};
    views_.Counts.clear();
    if (cancelAt > 0) {
      views_.Counts = {[cancelAt](std::string&) { return cancelAt == 1 ? cmCancel : cmOK; }};
    }
    forms_.Otherwise = [&](TFormPage& page) {
      if (&page.Array == &task_.Arrays.Orders) page.Entries = {6, 1};
      if (&page.Array == &task_.Arrays.Types) page.Entries = {1, 3};
      return int(forms_.Shown.size()) == cancelAt - 1 ? TMatrixExit::Cancelled : Confirm(page);
    };
    EXPECT_FALSE(Enter());
    EXPECT_EQ(int(forms_.Shown.size()), std::max(0, cancelAt - 1));
  }
}

// The allocation step of an old-data run without correction: a loaded task through [K] formed
// automatically has no [So] in its file; it gets one in its size.
TEST_F(DisplacementInput, UncorrectedOldDataGetsEveryArrayTheSolutionNeeds) {
  TDisplacementTask built = BuildTask(AutoStiffnessTask());
  TTempDir dir;
  const std::string path = (dir / "task.dat").string();
  ASSERT_TRUE(SaveDisplacementTask(path, built));
  built.Arrays.DisposeAll();
  ASSERT_TRUE(LoadDisplacementTask(path, task_));
  EXPECT_TRUE(task_.Arrays.So.Absent());
  ASSERT_TRUE(CreateDisplacementInputArrays(task_));
  ASSERT_FALSE(task_.Arrays.So.Absent());
  EXPECT_EQ(task_.Arrays.So->Rows(), task_.Ma);
  EXPECT_EQ(task_.Arrays.So->Cols(), task_.Nk);
  EXPECT_FALSE(task_.Arrays.Cs.Absent());
}

}  // namespace
}  // namespace displacement_test
