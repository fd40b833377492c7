// The header check the dialog shows and the loader turns into its reason.
#include "displacements/displacements_checks.h"

#include <gtest/gtest.h>

namespace {

// Types counts into a task header as text, runs CheckDisplacementHeader on the task and inspects
// the failure it returns: the field refused, the message and its options. An empty result means
// the header passed, and the parsed numbers are then in the task. The last test shows the order
// the code needs: the header is checked first and FitCombinationCount adjusts nc afterwards.
struct THeaderCase {
  const char* Nk;
  const char* V;
  const char* M;
  const char* Ma;
  const char* Mu;
  THeaderField Refused;
  const char* Message;  // a part of the message shown
};

TEST(HeaderCheck, RefusesTheFirstBadCountWithItsMessage) {
  // The first row passes and every other row is refused. In the row with nk "0" and V "9" both
  // values are bad, and the expected field is Nk, so the checks stop at the first failure. V is
  // tried on both sides of its range, with 0 and 6.
  const THeaderCase cases[] = {
      {"3", "5", "2", "13", "0", THeaderField::None, nullptr},
      {"-2", "1", "1", "1", "0", THeaderField::Nk, "Степень кинематической неопределимости"},
      {"0", "9", "1", "1", "0", THeaderField::Nk, "Степень кинематической"},
      {"", "1", "1", "1", "0", THeaderField::Nk, "Степень кинематической"},
      {"1", "6", "1", "1", "0", THeaderField::V, "не должно быть меньше 1  и больше 5 !"},
      {"1", "0", "1", "1", "0", THeaderField::V, "Число вариантов"},
      {"1", "-1", "1", "1", "0", THeaderField::V, "Число вариантов"},
      {"1", "1", "0", "1", "0", THeaderField::M, "метода перемещений  должно быть больше 0. "},
      {"1", "1", "1", "x", "0", THeaderField::Ma, "не должен быть меньше 1 "},
      {"1", "1", "1", "1", "-1", THeaderField::Mu, "загруженных узлов не должен быть меньше 0 "},
  };
  for (const THeaderCase& c : cases) {
    SCOPED_TRACE(std::string(c.Nk) + "/" + c.V + "/" + c.M + "/" + c.Ma + "/" + c.Mu);
    TDisplacementTask t;
    t.Header.SetNkText(c.Nk);
    t.Header.SetVText(c.V);
    t.Header.SetMText(c.M);
    t.Header.SetMaText(c.Ma);
    t.Header.SetMuText(c.Mu);
    const TCheckResult failure = CheckDisplacementHeader(t);
    if (c.Message == nullptr) {
      EXPECT_FALSE(failure);
      EXPECT_EQ(t.Nk, 3);
      EXPECT_EQ(t.Ma, 13);
      continue;
    }
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Field, static_cast<int>(c.Refused));
    // Searching backwards from position 0 can match only at the very start, so this tests a
    // prefix.
    EXPECT_EQ(failure->Text.rfind("\r\x03", 0), 0u);
    EXPECT_NE(failure->Text.find(c.Message), std::string::npos) << failure->Text;
    EXPECT_EQ(failure->Options, 0x0401);
  }
}

TEST(HeaderCheck, AtypicalElementsWithAnAutomaticStiffnessAreRefused) {
  TDisplacementTask t;
  t.Header.Clear();
  t.Header.SetNkText("1"), t.Header.SetVText("1"), t.Header.SetMText("1"), t.Header.SetMaText("1");
  t.Header.SetAtypicalElements(1);
  const TCheckResult failure = CheckDisplacementHeader(t);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->Field, static_cast<int>(THeaderField::StiffnessInput));
  EXPECT_EQ(failure->Text,
            "\r\x03При наличии нетиповых элементов автоматическое формирование матрицы [K] "
            "невозможно.\r\x03Выберите ввод матрицы [K] \"вручную\".");
  // With [K] typed in, or forces through [So], the choice is sound.
  t.Header.SetStiffnessInput(kStiffnessTyped);
  EXPECT_FALSE(CheckDisplacementHeader(t));
  // Going back to automatic stiffness leaves the forces option as the only difference from the
  // refused header.
  t.Header.SetStiffnessInput(kStiffnessAuto);
  t.Header.SetForcesVia(kForcesViaSo);
  EXPECT_FALSE(CheckDisplacementHeader(t));
}

TEST(HeaderCheck, CombinationCountFollowsTheModeOnceTheHeaderPasses) {
  TDisplacementTask t;
  t.Header.Clear();
  t.Header.SetNkText("1"), t.Header.SetVText("3"), t.Header.SetMText("1"), t.Header.SetMaText("1");
  const struct {
    uint16_t Mode;
    int Before, After;
  } cases[] = {{kNoCombinations, 5, 0},
               {kAutoCombinations, 5, 0},
               {kTypedCombinations, 0, 1},
               {kTypedCombinations, 7, 7}};
  for (const auto& c : cases) {
    t.Header.SetCombinationMode(c.Mode);
    // Nc is set again for each row because the task is shared by the loop. Typed mode raises 0 to
    // 1 but keeps 7, while the other two modes turn 5 into 0.
    t.Nc = c.Before;
    ASSERT_FALSE(CheckDisplacementHeader(t));
    FitCombinationCount(t);
    EXPECT_EQ(t.Nc, c.After) << c.Mode << "/" << c.Before;
  }
  // The count doubles with each variant: 1, 2, 4, 8, 16 for V from 1 to 5.
  for (int v = 1; v <= 5; ++v) EXPECT_EQ(AutoCombinationCount(v), 1 << (v - 1));
}

}  // namespace
