// The arch program's input dialogs as they are built: every control and caption with its place,
// help context, text and the control its label leads to, in insertion (and so tab) order; the
// load-count dialog's height and the places of its value fields for each set of options; the
// load table pages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "arch/dialogs/arch_geometry_dialog.h"
#include "arch/dialogs/arch_load_count_dialog.h"
#include "arch/dialogs/arch_load_table_dialog.h"
#include "common/dialogs/matrix_dialog.h"
#include "framework/framework.h"
#include "screen_fixture.h"

namespace {

using test_support::DescribeLayout;
using test_support::RectText;

TArchGeometryRecord Options(uint16_t tie, uint16_t symmetry, uint16_t levels, uint16_t axis) {
  TArchGeometryRecord g;
  g.SetTie(tie);
  g.SetSymmetry(symmetry);
  g.SetLevels(levels);
  g.SetAxisVertical(axis);
  return g;
}

TEST(ArchDialogLayout, GeometryDialogControlsCaptionsAndHelp) {
  std::unique_ptr<TDialog> d(MakeArchGeometryDialog());
  EXPECT_EQ(d->GetBounds(), TRect(5, 0, 63, 22));
  EXPECT_EQ(d->Title, "ВВОД ДАННЫХ");
  // clang-format off
  const std::vector<std::string> expected = {
      "input 22,1,27,2 help 1124 max 5",
      "label 4,1,21,2 Студент группы:  -> 1",
      "input 41,1,55,2 help 1125 max 15",
      "label 30,1,40,2 Фамилия:  -> 3",
      "radio 6,4,24,9 help 1126 ~П~арабола|~О~кружность|~Э~ллипс|~С~инусоида|~Ц~епная линия",
      "static 8,3,29,4 ОЧЕРТАНИЕ АРКИ:",
      "radio 30,4,40,6 help 1131 ~Н~ет|~Е~сть",
      "static 31,3,41,4 ЗАТЯЖКА:",
      "radio 43,7,53,9 help 1133 ~Н~ет|~Е~сть",
      "static 44,6,54,7 СИММЕТРИЯ:",
      "radio 4,12,24,14 help 1135 ~Р~азных уровнях|~О~дном уровне",
      "static 4,10,25,12 \x03РАСПОЛОЖЕНИЕ ОПОР АРКИ НА:",
      "radio 28,13,53,14 help 1137 ~Н~ет |~Д~а",
      "static 25,10,57,12 \x03ОСЬ ПРАВОЙ ШАРНИРНО ПОДВИЖНОЙ ОПОРЫ ВЕРТИКАЛЬНАЯ: ",
      "label 28,12,57,13 (для арки с затяжкой!) -> 13",
      "input 29,15,37,16 help 1139 max 8",
      "label 4,15,28,16 ДЛИНА ПРОЛЕТА АРКИ L(м) -> 16",
      "input 47,16,55,17 help 1140 max 8",
      "label 4,16,46,17 СТРЕЛА ПОДЪЕМА (ордината вершины арки) FC -> 18",
      "input 30,17,38,18 help 1141 max 8",
      "label 4,17,29,18 ШАГ РАСЧЕТНЫХ СЕЧЕНИЙ DX  -> 20",
      "button 12,19,29,21 help 1271  ~1~ Продолжить cmd 10 default",
      "button 34,19,45,21 help 1273  Отказ cmd 11",
  };
  // clang-format on
  EXPECT_EQ(DescribeLayout(*d), expected);
  // The controls' records follow the geometry record field by field.
  EXPECT_EQ(d->DataSize(), kArchGeometryRecordSize);
}

TEST(ArchDialogLayout, LoadCountDialogWithEveryValueField) {
  // A tie, no symmetry, supports at different levels, an inclined support axis: all five fields.
  std::unique_ptr<TDialog> d(MakeArchLoadCountDialog(Options(1, 0, 0, 0)));
  EXPECT_EQ(d->GetBounds(), TRect(5, 1, 63, 21));
  EXPECT_EQ(d->Title, "ВВОД ДАННЫХ");
  // clang-format off
  const std::vector<std::string> expected = {
      "static 2,1,55,2 \x03Нагрузка",
      "input 50,2,54,3 help 1142 max 3",
      "label 2,2,49,3 ЧИСЛО СОСРЕДОТОЧЕННЫХ СИЛ NF=  -> 2",
      "input 50,3,54,4 help 1143 max 3",
      "label 2,3,49,4 ЧИСЛО СОСРЕДОТОЧЕННЫХ МОМЕНТОВ NМ=  -> 4",
      "input 50,4,54,5 help 1144 max 3",
      "label 2,4,49,5 ЧИСЛО РАВНОМЕРНО РАСПРЕДЕЛЕННЫХ НАГРУЗОК NQ=  -> 6",
      "input 50,5,54,6 help 1145 max 3",
      "label 2,5,49,6 ЧИСЛО ТРЕУГОЛЬНЫХ РАСПРЕДЕЛЕННЫХ НАГРУЗОК NQТ=  -> 8",
      "static 2,6,55,7 \x03 ----------------------------",
      "input 46,7,54,8 help 1146 max 8",
      "label 2,7,45,8 ОРДИНАТА ПРАВОЙ ОПОРЫ YB=  -> 11",
      "static 2,8,55,9 \x03 Затяжка",
      "input 46,9,54,10 help 1147 max 8",
      "label 2,9,45,10 ОРДИНАТА ЛЕВОГО КОНЦА ЗАТЯЖКИ YD=  -> 14",
      "input 46,10,54,11 help 1148 max 8",
      "label 2,10,45,11 ОРДИНАТА ПРАВОГО КОНЦА ЗАТЯЖКИ YК=  -> 16",
      "static 2,11,55,12 \x03 ----------------------------",
      "input 46,12,54,13 help 1149 max 8",
      "label 2,12,45,13 КООРДИНАТА КЛЮЧЕВОГО ШАРНИРА ХС=  -> 19",
      "static 2,13,55,14 \x03 ----------------------------",
      "input 46,15,54,16 help 1150 max 8",
      "label 4,14,45,15 УГОЛ W (в град.) МЕЖДУ  ВЕРТИКАЛЬЮ  И -> 22",
      "label 4,15,45,16 ОСЬЮ  ПРАВОЙ ШАРНИРНО ПОДВИЖНОЙ ОПОРЫ  -> 22",
      "button 4,17,21,19 help 1271  ~1~ Продолжить cmd 10 default",
      "button 24,17,40,19 help 1272  ~2~ Вернуться cmd 12",
      "button 43,17,55,19 help 1273  Отказ cmd 11",
  };
  // clang-format on
  EXPECT_EQ(DescribeLayout(*d), expected);
  EXPECT_EQ(d->DataSize(), kArchLoadRecordSize - 9u);  // four counts and five of the six slots
}

TEST(ArchDialogLayout, LoadCountDialogHeightAndFieldsFollowTheOptions) {
  struct TCase {
    uint16_t tie, symmetry, levels, axis;
    int height;
    std::vector<std::string> valueLines;  // bounds and help of the value fields
    int buttonRow;
  };
  const TCase cases[] = {
      // symmetric, one level, no tie: the counts only
      {0, 1, 1, 1, 10, {}, 7},
      // without a tie no angle field, whatever the support's axis
      {0, 0, 1, 0, 12, {"46,7,54,8 1149"}, 9},
      // supports at different levels: the ordinate of the right support
      {0, 0, 0, 1, 14, {"46,7,54,8 1146", "46,9,54,10 1149"}, 11},
      // a tie with a vertical support axis
      {1, 1, 1, 1, 13, {"46,7,54,8 1147", "46,8,54,9 1148"}, 10},
      // a tie with an inclined support axis: the angle's field on the second caption row
      {1, 1, 1, 0, 16, {"46,7,54,8 1147", "46,8,54,9 1148", "46,11,54,12 1150"}, 13},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "tie " << c.tie << " symmetry " << c.symmetry << " levels "
                                    << c.levels << " axis " << c.axis);
    const TArchGeometryRecord g = Options(c.tie, c.symmetry, c.levels, c.axis);
    EXPECT_EQ(ArchLoadCountHeight(g), c.height);
    std::unique_ptr<TDialog> d(MakeArchLoadCountDialog(g));
    EXPECT_EQ(d->GetBounds(), TRect(5, 1, 63, 1 + c.height));
    std::vector<std::string> values;
    std::vector<int> buttonRows;
    int counts = 0;
    for (TView* v : d->Subviews()) {
      if (auto* line = dynamic_cast<TInputLine*>(v)) {
        if (++counts > 4)
          values.push_back(RectText(line->GetBounds()) + " " + std::to_string(line->HelpCtx));
      }
      if (dynamic_cast<TButton*>(v)) buttonRows.push_back(v->Origin.Y);
    }
    EXPECT_EQ(values, c.valueLines);
    EXPECT_EQ(buttonRows, std::vector<int>(3, c.buttonRow));
    EXPECT_EQ(d->DataSize(), 16 + 9 * c.valueLines.size());
  }
}

TEST(ArchDialogLayout, LoadTablePageOfADistributedKindWithBackAndSave) {
  // The 13th uniform load: the second page of its kind, the last kind of the task.
  std::vector<TInputLine*> lines;
  std::unique_ptr<TMatrixDialog> d(
      MakeArchLoadTablePage(TLoadTablePage{kUniform, 13, 1}, true, true, lines));
  EXPECT_EQ(d->GetBounds(), TRect(3, 1, 70, 11));
  EXPECT_EQ(d->Title, "Данные о нагрузках");
  // clang-format off
  const std::vector<std::string> expected = {
      "static 1,1,66,2 \x03Нагрузка - РАВНОМЕРНО РАСПРЕДЕЛЕННЫЕ ",
      "static 1,2,66,3 \x03 (положительные - вниз)",
      "label 1,3,66,4   N   Интенсивность    Координата начала Координата конца -> 0",
      "label 1,4,66,5         нагрузки       равномерно распределенной нагрузки -> 0",
      "input 11,5,21,6 help 1121 max 10",
      "label 3,5,7,6 13 -> 5",
      "input 30,5,40,6 help 1257 max 10",
      "input 48,5,58,6 help 1123 max 10",
      "button 2,7,18,9 help 1270 ~2~ Сохранить cmd 1030 default",
      "button 53,7,64,9 help 1273  Отказ cmd 11",
      "button 28,7,43,9 help 1272 ~1~ Вернуться cmd 1031",
  };
  // clang-format on
  EXPECT_EQ(DescribeLayout(*d), expected);
  EXPECT_EQ(lines.size(), 3u);
}

TEST(ArchDialogLayout, LoadTablePagesOfConcentratedKinds) {
  struct TCase {
    TLoadTablePage page;
    bool save, back;
    TRect bounds;
    std::string lastLine;  // bounds of the last row's coordinate field
    std::vector<std::string> buttons;
    std::string heading;
  };
  const TCase cases[] = {
      // a full first page of forces: 12 rows, "Продолжить", no way back
      {{kForces, 1, 12},
       false,
       false,
       TRect(3, 1, 52, 22),
       "30,16,40,17",
       {"2,18,18,20 1032 1271", "35,18,46,20 11 1273"},
       "\x03Нагрузка - СОСРЕДОТОЧЕННЫЕ СИЛЫ"},
      // the second page of moments, the last kind: "Сохранить" and "Вернуться"
      {{kMoments, 13, 2},
       true,
       true,
       TRect(3, 1, 52, 12),
       "30,6,40,7",
       {"2,8,18,10 1030 1270", "35,8,46,10 11 1273", "19,8,34,10 1031 1272"},
       "\x03Нагрузка - СОСРЕДОТОЧЕННЫЕ МОМЕНТЫ"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.heading);
    std::vector<TInputLine*> lines;
    std::unique_ptr<TMatrixDialog> d(MakeArchLoadTablePage(c.page, c.save, c.back, lines));
    EXPECT_EQ(d->GetBounds(), c.bounds);
    ASSERT_EQ(lines.size(), size_t(2 * c.page.Rows));
    EXPECT_EQ(RectText(lines.back()->GetBounds()), c.lastLine);
    EXPECT_EQ(lines.back()->HelpCtx, 1122);
    std::vector<std::string> buttons;
    std::vector<std::string> texts;
    for (TView* v : d->Subviews()) {
      if (auto* b = dynamic_cast<TButton*>(v))
        buttons.push_back(RectText(b->GetBounds()) + " " + std::to_string(b->Command) + " " +
                          std::to_string(b->HelpCtx));
      if (auto* t = dynamic_cast<TStaticText*>(v)) texts.push_back(t->Text);
    }
    EXPECT_EQ(buttons, c.buttons);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), c.heading);
    // The row numbers count on from the page's first load (two digits here).
    EXPECT_EQ(texts.back(), std::to_string(c.page.FirstLoad + c.page.Rows - 1));
  }
}

}  // namespace
