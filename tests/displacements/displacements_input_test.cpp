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
#include "task_builder.h"
#include "test_files.h"

namespace displacement_test {
namespace {

using test_support::ReadBytes;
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
    if (Headers.empty()) {
      ADD_FAILURE() << "a header dialog more than scripted";
      return cmCancel;
    }
    THeaderStep step = std::move(Headers.front());
    Headers.pop_front();
    return step(header);
  }
  uint16_t CombinationCountDialog(std::string& text) override {
    CountShown.push_back(text);
    if (Counts.empty()) {
      ADD_FAILURE() << "a count dialog more than scripted";
      return cmCancel;
    }
    TCountStep step = std::move(Counts.front());
    Counts.pop_front();
    return step(text);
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

// What a form was shown with.
struct TShown {
  char Kind;  // 'V' vector, 'M' column-wise matrix, 'K' element matrices
  std::string Title, Prompt;
  int Rows = 0, Cols = 0;
  std::vector<int> Elements;  // vector: the element of each entry; 'K': the orders
  uint16_t EntryHelp = 0;
  const TArrayHandle* Arr = nullptr;
};

// The forms: each call records what it shows and runs the action given for it, by default
// the next of the scripted exits, storing nothing.
class TScriptedForms : public TMatrixForms {
 public:
  // The forms' checks, for an action that plays a page.
  std::vector<TEntryCheck> Checks;
  std::function<TMatrixExit(const TShown&, TArrayHandle&)> Act;
  std::vector<TShown> Shown;

  TMatrixExit EnterColumns(const TColumnForm& form, TArrayHandle& arr) override {
    EXPECT_TRUE(form.ShowColumn);
    EXPECT_EQ(form.FirstRow, 1);
    EXPECT_EQ(form.Help.Next, 1302);
    EXPECT_EQ(form.Help.Save, 1303);
    EXPECT_EQ(form.Help.Restart, 1304);
    EXPECT_EQ(form.Help.Back, 1305);
    return Run({'M', form.Title, form.Prompt, form.Rows, form.Cols, {}, form.Help.Entry, &arr},
               arr);
  }
  TMatrixExit EnterVector(const TVectorForm& form, TArrayHandle& arr) override {
    std::vector<int> elements = form.Elements;
    if (elements.empty())
      for (int k = 1; k <= form.Count; ++k) elements.push_back(k);
    EXPECT_EQ(form.Help.Next, 1302);
    Checks = form.Checks;
    return Run({'V', form.Title, form.Prompt, static_cast<int>(elements.size()), 1, elements,
                form.Help.Entry, &arr},
               arr);
  }
  TMatrixExit EnterBlock(const TBlockForm&, TArrayHandle&) override {
    ADD_FAILURE() << "the program enters its blocks as element matrices";
    return TMatrixExit::Cancelled;
  }
  TMatrixExit EnterElementMatrices(const TElementMatricesForm& form, TArrayHandle& arr) override {
    EXPECT_EQ(form.Help.Entry, 1306);
    const std::string prompt = form.Orders.empty() ? "" : form.Prompt(1, form.Orders[0]);
    return Run({'K', form.Title, prompt, 0, 0, form.Orders, form.Help.Entry, &arr}, arr);
  }

  // Runs the checks of the last vector form over the values of a page on an exit.
  int Refused(const std::vector<TEntryValue>& page, uint8_t exit) const {
    for (const TEntryCheck& check : Checks) {
      if (!(check.Exits & exit)) continue;
      const int refused = check.Refused(page);
      if (refused >= 0) return refused;
    }
    return -1;
  }

 private:
  TMatrixExit Run(TShown shown, TArrayHandle& arr) {
    Shown.push_back(shown);
    if (!Act) return TMatrixExit::Saved;
    return Act(Shown.back(), arr);
  }
};

void FillMatrix(const TArrayHandle& arr, const TMatrix& values) {
  for (size_t i = 0; i < values.size(); ++i)
    for (size_t j = 0; j < values[i].size(); ++j)
      SetElem(int(i) + 1, int(j) + 1, values[i][j], arr);
}

// The forms type the arrays of a task as the data give them.
std::function<TMatrixExit(const TShown&, TArrayHandle&)> Typing(const TDisplacementTask& task,
                                                                const TTaskData& d) {
  return [&task, d](const TShown& shown, TArrayHandle& arr) {
    const TDisplacementArrays& a = task.Arrays;
    auto vector = [&](const std::vector<int>& values) {
      for (int j : shown.Elements) SetIntElem(j, 1, int16_t(values[size_t(j) - 1]), arr);
    };
    auto reals = [&](const std::vector<double>& values) {
      for (int j : shown.Elements) SetElem(j, 1, values[size_t(j) - 1], arr);
    };
    const std::map<const TArrayHandle*, std::function<void()>> fill = {
        {&a.Orders, [&] { vector(d.Orders); }},
        {&a.Types, [&] { vector(d.Types); }},
        {&a.Bn, [&] { reals(d.Bn); }},
        {&a.Lengths, [&] { reals(d.Lengths); }},
        {&a.Rigidities, [&] { reals(d.Rigidities); }},
        {&a.K, [&] { FillMatrix(arr, d.K); }},
        {&a.A, [&] { FillMatrix(arr, d.A); }},
        {&a.So, [&] { FillMatrix(arr, d.So); }},
        {&a.Sf, [&] { FillMatrix(arr, d.Sf); }},
        {&a.NodeDisplacements, [&] { FillMatrix(arr, d.NodeDisplacements); }},
        {&a.Fu, [&] { FillMatrix(arr, d.Fu); }},
        {&a.Cs, [&] { FillMatrix(arr, d.Cs); }},
    };
    const auto it = fill.find(&arr);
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
  void TearDown() override { task_.Arrays.DisposeAll(); }
  bool Enter(bool fresh = true) { return EnterDisplacementTask(views_, forms_, task_, fresh); }
  std::string Prompts() const {
    std::string all;
    for (const TShown& s : forms_.Shown) all += s.Prompt + "\n";
    return all;
  }

  TDisplacementTask task_;
  TScriptedViews views_;
  TScriptedForms forms_;
  TRecordingSink sink_;
  TScopedSink scoped_{&sink_};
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
  forms_.Act = Typing(task_, d);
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
  forms_.Act = [&](const TShown& shown, TArrayHandle& arr) {
    if (&arr == &task_.Arrays.Orders) {
      for (int j : {1, 2, 3}) SetIntElem(j, 1, int16_t(j == 1 ? 4 : j == 2 ? 3 : 6), arr);
    } else if (&arr == &task_.Arrays.Types) {
      for (int j : {1, 2, 3}) SetIntElem(j, 1, int16_t(j == 2 ? 2 : 1), arr);
    }
    EXPECT_EQ(shown.Title, kInputDataTitle);
    return TMatrixExit::Saved;
  };
  ASSERT_TRUE(Enter());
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
  for (const TShown& s : forms_.Shown) helps.push_back(s.EntryHelp);
  EXPECT_THAT(helps, ElementsAre(1285, 1286, 1284, 1287, 1288, 1311, 1313, 1314, 1315, 1316));
  // Elements 1 (type 1, order 4), 2 (type 2, order 3) and 3 (type 1, order 6): only 3 has
  // axial components.
  EXPECT_THAT(forms_.Shown[2].Elements, ElementsAre(3));
  EXPECT_EQ(task_.TensionCount, 1);
  EXPECT_EQ(task_.Nc, 4);
  EXPECT_EQ(task_.MaxOrder, 6);
  EXPECT_EQ(forms_.Shown[9].Rows, 4);
  EXPECT_EQ(forms_.Shown[9].Cols, 3);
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
  forms_.Act = [&](const TShown&, TArrayHandle& arr) {
    if (&arr == &task_.Arrays.Orders) {
      SetIntElem(1, 1, 2, arr);
      SetIntElem(2, 1, 2, arr);
    }
    return TMatrixExit::Saved;
  };
  ASSERT_TRUE(Enter());
  std::vector<uint16_t> helps;
  for (const TShown& s : forms_.Shown) helps.push_back(s.EntryHelp);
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
  forms_.Act = [&](const TShown& shown, TArrayHandle& arr) {
    if (&arr == &task_.Arrays.Orders) {
      SetIntElem(1, 1, 8, arr);
      SetIntElem(2, 1, 2, arr);
    }
    if (shown.Kind == 'K') {
      EXPECT_EQ(arr->Rows(), 10);
      EXPECT_EQ(arr->Cols(), 8);
    }
    return TMatrixExit::Saved;
  };
  ASSERT_TRUE(Enter());
  ASSERT_EQ(forms_.Shown.size(), 4u);
  EXPECT_EQ(forms_.Shown[1].Kind, 'K');
  EXPECT_THAT(forms_.Shown[1].Elements, ElementsAre(8, 2));
  EXPECT_EQ(forms_.Shown[1].Title, kInputDataTitle);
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
  forms_.Act = [&](const TShown&, TArrayHandle& arr) {
    if (&arr == &task_.Arrays.Orders) SetIntElem(1, 1, 1, arr);
    return TMatrixExit::Saved;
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
  forms_.Act = [&](const TShown& shown, TArrayHandle& arr) {
    if (&arr == &task_.Arrays.Orders) SetIntElem(1, 1, 1, arr);
    return shown.EntryHelp == 1316 ? TMatrixExit::Cancelled : TMatrixExit::Saved;
  };
  EXPECT_FALSE(Enter());
  EXPECT_THAT(views_.CountShown, ElementsAre("  1", "0"));
  ASSERT_EQ(sink_.Messages.size(), 1u);
  EXPECT_EQ(sink_.Messages[0].Text, "\r\x03Число сочетаний должно быть больше 0 0");
  EXPECT_EQ(sink_.Messages[0].Options, 0x0401);
  EXPECT_EQ(task_.Nc, 12);
  EXPECT_EQ(forms_.Shown.back().Rows, 12);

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
  forms_.Act = [&](const TShown& shown, TArrayHandle& arr) {
    SetIntElem(1, 1, 4, arr);
    SetIntElem(2, 1, 3, arr);
    SetIntElem(3, 1, 6, arr);
    EXPECT_EQ(shown.EntryHelp, 1285);
    return TMatrixExit::Saved;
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
  forms_.Act = [&](const TShown&, TArrayHandle& arr) {
    if (&arr == &task_.Arrays.Orders) {
      SetIntElem(1, 1, 4, arr);
      SetIntElem(2, 1, 3, arr);
      SetIntElem(3, 1, 6, arr);
    }
    return TMatrixExit::Saved;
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
  forms_.Checks = OrdersForm(task_).Checks;
  EXPECT_EQ(forms_.Refused({{1, 12}, {2, 13}}, kOnNext), 1);
  EXPECT_EQ(forms_.Refused({{1, 0}}, kOnRestart), 0);
  EXPECT_EQ(forms_.Refused({{1, 0}}, kOnBack), -1);
  ASSERT_EQ(sink_.Messages.size(), 2u);
  EXPECT_EQ(sink_.Messages[0].Text, "\r\x03Задан недопустимый порядок ");

  sink_.Messages.clear();
  forms_.Checks = TypesForm(task_).Checks;
  EXPECT_EQ(forms_.Refused({{1, 5}}, kOnSave), 0);
  EXPECT_EQ(sink_.Messages.back().Text, "\r\x03Задан недопустимый тип элемента");
  // Element 2 of type 2 and order 6, on Back too.
  EXPECT_EQ(forms_.Refused({{1, 1}, {2, 2}, {3, 1}}, kOnBack), 1);
  EXPECT_EQ(sink_.Messages.back().Text,
            "\r\x03Для данного элементва задано недопустимое значение порядка матрицы жесткости, "
            "что делает НЕВОЗМОЖНЫМ автоматическое формирование этих матриц. rr= 6tip= 2");
  EXPECT_TRUE(TypesForm(task_).Checks[1].KeepsEarlier);

  sink_.Messages.clear();
  forms_.Checks = LengthsForm(task_).Checks;
  EXPECT_EQ(forms_.Refused({{1, 2.5}, {2, 0}}, kOnSave), 1);
  EXPECT_EQ(forms_.Refused({{1, -1}}, kOnBack), -1);
  forms_.Checks = RigiditiesForm(task_).Checks;
  EXPECT_EQ(forms_.Refused({{1, -0.5}}, kOnNext), 0);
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
  forms_.Act = [&](const TShown& shown, TArrayHandle& arr) {
    const TDisplacementArrays& a = task_.Arrays;
    if (&arr == &a.Orders) {
      SetIntElem(1, 1, 6, arr);
      SetIntElem(2, 1, 5, arr);
      SetIntElem(3, 1, 4, arr);
    } else if (&arr == &a.Types) {
      SetIntElem(1, 1, 1, arr);
      SetIntElem(2, 1, 2, arr);
      SetIntElem(3, 1, 1, arr);
      SetElem(3, 1, 7.0, a.Bn);  // left from before: cleared after the types
    } else if (&arr == &a.Bn) {
      EXPECT_THAT(shown.Elements, ElementsAre(1, 2));
      EXPECT_EQ(GetElem(3, 1, arr), 0.0);
      SetElem(1, 1, 19.6, arr);
      SetElem(2, 1, 5.7, arr);
    } else {
      return TMatrixExit::Cancelled;
    }
    return TMatrixExit::Saved;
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
  forms_.Act = [&](const TShown& shown, TArrayHandle& arr) {
    const TDisplacementArrays& a = task_.Arrays;
    const bool first = sfShown == 0;
    if (&arr == &a.Orders && first) {
      SetIntElem(1, 1, 6, arr);
      SetIntElem(2, 1, 4, arr);
    } else if (&arr == &a.Types && first) {
      SetIntElem(1, 1, 1, arr);
      SetIntElem(2, 1, 1, arr);
    } else if (&arr == &a.Bn) {
      EXPECT_EQ(GetElem(1, 1, arr), 0.0);
      if (first) SetElem(1, 1, 9.5, arr);
    } else if (&arr == &a.Lengths && first) {
      SetElem(2, 1, 3.5, arr);
    } else if (&arr == &a.A && first) {
      SetElem(10, 2, -1.5, arr);
    } else if (&arr == &a.Sf) {
      ++sfShown;
      if (sfShown == 1) return TMatrixExit::Restart;
    }
    (void)shown;
    return TMatrixExit::Saved;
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
  forms_.Act = [&](const TShown&, TArrayHandle& arr) {
    const TDisplacementArrays& a = task_.Arrays;
    if (&arr == &a.Orders) {
      SetIntElem(1, 1, 3, arr);
      if (passes == 1) SetIntElem(2, 1, 6, arr);
    } else if (&arr == &a.Types) {
      SetIntElem(1, 1, 1, arr);
      if (passes == 1) SetIntElem(2, 1, 1, arr);
    } else if (&arr == &a.Sf && passes++ == 0) {
      return TMatrixExit::Restart;
    }
    return TMatrixExit::Saved;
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
  forms_.Act = [&](const TShown&, TArrayHandle& arr) {
    const TDisplacementArrays& a = task_.Arrays;
    if (&arr == &a.Orders || &arr == &a.Types) {
      for (int j = 1; j <= task_.M; ++j) SetIntElem(j, 1, &arr == &a.Orders ? 3 : 1, arr);
    } else if (&arr == &a.Cs && passes++ == 0) {
      EXPECT_EQ(a.K->Delta(), 100);
      EXPECT_EQ(a.Cs->Delta(), 10);
      return TMatrixExit::Restart;
    }
    return TMatrixExit::Saved;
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
    forms_.Act = [&](const TShown&, TArrayHandle& arr) {
      if (&arr == &task_.Arrays.Orders) {
        SetIntElem(1, 1, 6, arr);
        SetIntElem(2, 1, 1, arr);
      } else if (&arr == &task_.Arrays.Types) {
        SetIntElem(1, 1, 1, arr);
        SetIntElem(2, 1, 3, arr);
      }
      return int(forms_.Shown.size()) == cancelAt - 1 ? TMatrixExit::Cancelled : TMatrixExit::Saved;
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
  ASSERT_TRUE(PrepareDisplacementInputs(task_));
  ASSERT_FALSE(task_.Arrays.So.Absent());
  EXPECT_EQ(task_.Arrays.So->Rows(), task_.Ma);
  EXPECT_EQ(task_.Arrays.So->Cols(), task_.Nk);
  EXPECT_FALSE(task_.Arrays.Cs.Absent());
}

}  // namespace
}  // namespace displacement_test
