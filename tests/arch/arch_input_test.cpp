// The input flows over scripted views: what each dialog is shown with, where the focus goes,
// and what the task holds afterwards.
#include "arch/arch_input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "arch/arch_data_file.h"
#include "arch_test_tasks.h"
#include "base/message_options.h"
#include "common/message_sink.h"
#include "recording_sink.h"
#include "scripted_forms.h"

namespace arch_test {
namespace {

using test_support::TakeStep;
using ::testing::ElementsAre;

// Each call takes the next scripted step, which may type into what it is shown.
class TScriptedViews : public TArchInputViews {
 public:
  // A snapshot of one dialog call, taken before the scripted step types anything, so Fields holds
  // what the flow offered and not what was entered. FirstLoad, Save, Back and Fields carry
  // information for 'T' only; the other two dialogs leave them at their defaults.
  struct TShown {
    char Dialog;  // 'G' geometry, 'C' load count, 'T' table page
    int Focus;
    int FirstLoad = 0;
    bool Save = false, Back = false;
    std::vector<std::string> Fields;
  };
  using TGeometryStep = std::function<uint16_t(TArchGeometryRecord&)>;
  using TCountStep = std::function<uint16_t(const TArchGeometryRecord&, TArchLoadRecord&)>;
  using TTableStep = std::function<uint16_t(std::vector<std::string>&)>;

  // One queue per dialog kind. The queues say nothing about how the dialogs interleave; that order
  // shows only in Shown, which is shared by all three.
  std::deque<TGeometryStep> Geometry;
  std::deque<TCountStep> Counts;
  std::deque<TTableStep> Tables;
  std::vector<TShown> Shown;

  uint16_t GeometryDialog(TArchGeometryRecord& record, int focus) override {
    Shown.push_back({'G', focus, 0, false, false, {}});
    return TakeStep(Geometry, TGeometryStep([](TArchGeometryRecord&) { return cmCancel; }),
                    "geometry dialog")(record);
  }
  uint16_t LoadCountDialog(const TArchGeometryRecord& geometry, TArchLoadRecord& record,
                           int focus) override {
    Shown.push_back({'C', focus, 0, false, false, {}});
    return TakeStep(
        Counts, TCountStep([](const TArchGeometryRecord&, TArchLoadRecord&) { return cmCancel; }),
        "load count dialog")(geometry, record);
  }
  uint16_t LoadTablePage(const TLoadTablePage& page, std::vector<std::string>& fields, int focus,
                         bool save, bool back) override {
    Shown.push_back({'T', focus, page.FirstLoad, save, back, fields});
    return TakeStep(Tables, TTableStep([](std::vector<std::string>&) { return cmCancel; }),
                    "load table page")(fields);
  }
};

// Builds a step that fills in a whole geometry. The lambda captures by copy because it runs long
// after this call has returned.
TScriptedViews::TGeometryStep TypeGeometry(const std::string& span, uint16_t levels = 1,
                                           uint16_t symmetry = 1) {
  return [=](TArchGeometryRecord& g) {
    g.SetSurname("Иванов");
    g.SetShape(kParabola);
    g.SetSymmetry(symmetry);
    g.SetLevels(levels);
    g.SetSpanText(span);
    g.SetRiseText("5");
    g.SetStepText("2");
    return cmOK;
  };
}

// The counts go by load kind: forces, moments, uniform, triangular. All kLoadKinds entries must be
// given, since the loop indexes them unchecked. Slots are numbered from 1, and slots left out keep
// what the record already had.
TScriptedViews::TCountStep TypeCounts(std::vector<std::string> counts,
                                      std::vector<std::string> slots = {},
                                      uint16_t command = cmOK) {
  return [=](const TArchGeometryRecord&, TArchLoadRecord& r) {
    for (int kind = 0; kind < kLoadKinds; ++kind) r.SetCountText(kind, counts[kind]);
    for (size_t k = 0; k < slots.size(); ++k) r.SetSlotText(static_cast<int>(k) + 1, slots[k]);
    return command;
  };
}

// Fields run row by row across the page. An empty string leaves the shown value alone, so an empty
// list just presses the button. The list must not be longer than the page shown.
TScriptedViews::TTableStep TypeFields(std::vector<std::string> fields, uint16_t command) {
  return [=](std::vector<std::string>& shown) {
    for (size_t i = 0; i < fields.size(); ++i) {
      if (!fields[i].empty()) shown[i] = fields[i];
    }
    return command;
  };
}

class ArchInput : public ::testing::Test {
 protected:
  TArchTask task_;
  TScriptedViews views_;
  TQuietSink sink_;
  bool exist_ = false;
};

TEST_F(ArchInput, NewTaskTypedThroughAllDialogs) {
  task_.ResetForNewData();
  task_.Geometry.SetSurname("прежний");  // new data starts from a cleared record
  views_.Geometry = {TypeGeometry("20")};
  views_.Counts = {TypeCounts({"2", "0", "0", "1"})};
  views_.Tables = {TypeFields({"10", "5", "7", "12"}, cmMatrixNext),
                   TypeFields({"3", "2", "9"}, cmMatrixSave)};
  ASSERT_TRUE(EnterArchTask(views_, task_, false, exist_));
  EXPECT_TRUE(exist_);
  EXPECT_EQ(task_.Geometry.Surname(), "Иванов");
  EXPECT_EQ(task_.Values.L, 20);
  EXPECT_EQ(task_.Values.LastLoadKind, kTriangular);
  EXPECT_EQ(task_.LoadItem(kForceX, 2), 12);
  EXPECT_EQ(task_.LoadItem(kTriangleEnd, 1), 9);
  EXPECT_EQ(task_.ListSize(kMomentValues), 0);
  // New lists show zeros; only the last page of the last kind saves.
  EXPECT_THAT(views_.Shown[2].Fields, ElementsAre("   0.000", "   0.000", "   0.000", "   0.000"));
  EXPECT_FALSE(views_.Shown[2].Save);
  EXPECT_TRUE(views_.Shown[3].Save);
  EXPECT_TRUE(sink_.Messages.empty());
}

// Each refused entry brings the dialog back: span 0.1 puts the focus on 8, then step 0.5 with span
// 30 falls below the 0.6000 limit and puts it on 10. The third entry, step 2, lies between the
// limits and is accepted.
TEST_F(ArchInput, GeometryComesBackWithTheFocusOnTheFieldAtFault) {
  views_.Geometry = {TypeGeometry("0.1"),
                     [](TArchGeometryRecord& g) {
                       EXPECT_EQ(g.SpanText(), "0.1");  // what was typed is shown again
                       g.SetSpanText("30");
                       g.SetStepText("0.5");
                       return cmOK;
                     },
                     TypeGeometry("30")};
  ASSERT_TRUE(RunGeometryDialog(views_, task_, false));
  ASSERT_EQ(views_.Shown.size(), 3u);
  EXPECT_EQ(views_.Shown[0].Focus, 1);
  EXPECT_EQ(views_.Shown[1].Focus, 8);
  EXPECT_EQ(views_.Shown[2].Focus, 10);
  ASSERT_EQ(sink_.Messages.size(), 2u);
  EXPECT_EQ(sink_.Messages[1].Text,
            "\x03Шаг расчетных сечений должен быть меньше 15.000 и больше 0.6000");
  EXPECT_EQ(sink_.Messages[1].Options, 0x0401);
}

// The refused 0.1 stays in the record for the second display, and cancelling there drops only the
// 99 typed on that display. The record does not go back to its state before the first one.
TEST_F(ArchInput, CancelKeepsTheRecordAsItWasBeforeThatDisplay) {
  views_.Geometry = {TypeGeometry("0.1"), [](TArchGeometryRecord& g) {
                       g.SetSpanText("99");
                       return cmCancel;
                     }};
  EXPECT_FALSE(RunGeometryDialog(views_, task_, false));
  EXPECT_EQ(task_.Geometry.SpanText(), "0.1");
}

TEST_F(ArchInput, BackButtonEditsTheGeometryAndShowsTheCountsForTheNewOptions) {
  ASSERT_TRUE(EnterTask(GoldenTask("example"), task_));
  // cmYes is the back button here. The displays run counts, geometry, counts, counts, so Shown[3]
  // is the third count dialog, shown again because 7 was refused.
  views_.Counts = {TypeCounts({"1", "0", "0", "0"}, {}, cmYes),
                   [](const TArchGeometryRecord& g, TArchLoadRecord& r) {
                     EXPECT_EQ(g.Levels(), 0);
                     EXPECT_EQ(ShownValueFields(g).size(), 2u);  // YB and XC now
                     EXPECT_EQ(r.SlotText(1), " 0.00");
                     r.SetSlotText(1, "7");  // above the rise
                     r.SetSlotText(2, "8");
                     return cmOK;
                   },
                   TypeCounts({"1", "0", "0", "0"}, {"2", "8"})};
  // With symmetry and levels both 0, slot 1 stands for YB and slot 2 for XC, which is why the
  // final 2 and 8 end up in those values.
  views_.Geometry = {[](TArchGeometryRecord& g) {
    EXPECT_EQ(g.Surname(), "Иванов");  // edit mode: the record as it was
    g.SetSymmetry(0);
    g.SetLevels(0);
    return cmOK;
  }};
  ASSERT_TRUE(RunLoadCountDialog(views_, task_, true, exist_));
  EXPECT_FALSE(exist_);  // edit mode keeps the lists
  EXPECT_EQ(views_.Shown[3].Focus, 5);
  EXPECT_EQ(task_.Values.YB, 2);
  EXPECT_EQ(task_.Values.XC, 8);
}

// Unlike a cancel in the geometry dialog alone, which leaves the refused text in the record, a
// cancel on this detour restores both the text and the computed values. The count dialog then
// comes up again and can still be accepted.
TEST_F(ArchInput, GeometryCancelledOnTheWayBackKeepsTheCheckedGeometry) {
  ASSERT_TRUE(EnterTask(GoldenTask("example"), task_));
  views_.Counts = {TypeCounts({"1", "0", "0", "0"}, {}, cmYes), TypeCounts({"1", "0", "0", "0"})};
  views_.Geometry = {[](TArchGeometryRecord& g) {
                       g.SetSpanText("0.1");  // refused by its check
                       return cmOK;
                     },
                     [](TArchGeometryRecord&) { return cmCancel; }};
  ASSERT_TRUE(RunLoadCountDialog(views_, task_, true, exist_));
  EXPECT_EQ(task_.Geometry.SpanText(), "20");
  EXPECT_EQ(task_.Values.L, 20);
}

TEST_F(ArchInput, TablePagesGoForwardBackAndComeAgainAsTyped) {
  ASSERT_TRUE(EnterTask(GoldenTask("example"), task_));
  // The counts are set directly, without the count dialog, so LastLoadKind has to be set to match.
  // Thirteen loads make two pages: 12 rows of three fields, then load 13 alone.
  task_.Values.Counts = {0, 0, 13, 0};
  task_.Values.LastLoadKind = kUniform;
  std::vector<std::string> page1(36, "");
  for (int row = 0; row < 12; ++row) {
    // Load row + 1 has intensity 1 and runs from row to row + 1, so every row passes the check
    // that its end lies beyond its start.
    page1[3 * row] = "1";
    page1[3 * row + 1] = std::to_string(row);
    page1[3 * row + 2] = std::to_string(row + 1);
  }
  std::vector<std::string> bad = page1;
  bad[5] = "0.5";  // the second load ends before it starts
  views_.Tables = {TypeFields(bad, cmMatrixNext), TypeFields(page1, cmMatrixNext),
                   TypeFields({"x", "", ""}, cmMatrixBack), TypeFields({}, cmMatrixNext),
                   TypeFields({"4", "12", "13"}, cmMatrixSave)};
  ASSERT_TRUE(RunLoadTables(views_, task_));
  ASSERT_EQ(views_.Shown.size(), 5u);
  // Focus counts fields from 1, so the faulty bad[5] gives 6.
  EXPECT_EQ(views_.Shown[1].Focus, 6);
  EXPECT_EQ(views_.Shown[1].Fields[5], "0.5");
  // The one message is for the bad end on page 1. Going back from page 2 with "x" in a field
  // raised none.
  EXPECT_EQ(sink_.Messages.size(), 1u);
  EXPECT_EQ(views_.Shown[2].FirstLoad, 13);
  EXPECT_TRUE(views_.Shown[2].Back && views_.Shown[2].Save);
  EXPECT_FALSE(views_.Shown[3].Back);
  // Index 4 is the start of the second load: 3 * 1 + 1.
  EXPECT_EQ(views_.Shown[3].Fields[4], "   1.000");  // page 1 as stored
  EXPECT_EQ(views_.Shown[4].Fields[0], "   0.000");  // "x" went back as 0
  EXPECT_EQ(task_.LoadItem(kUniformIntensity, 13), 4);
  EXPECT_EQ(task_.LoadItem(kUniformEnd, 12), 12);
}

TEST_F(ArchInput, CancelOnATablePageAbandonsTheInput) {
  ASSERT_TRUE(EnterTask(GoldenTask("example"), task_));
  views_.Tables = {TypeFields({}, cmCancel)};
  EXPECT_FALSE(RunLoadTables(views_, task_));
}

TEST_F(ArchInput, AllCountsZeroSkipTheTables) {
  views_.Geometry = {TypeGeometry("20")};
  views_.Counts = {TypeCounts({"0", "0", "0", "0"})};
  EXPECT_TRUE(EnterArchTask(views_, task_, false, exist_));
  EXPECT_EQ(views_.Shown.size(), 2u);
}

TEST_F(ArchInput, EditModeShowsTheLoadedTask) {
  ASSERT_TRUE(LoadArchTask((DataDir() / "circle_levels.dat").string(), task_, exist_));
  views_.Geometry = {[](TArchGeometryRecord& g) {
    EXPECT_EQ(g.Surname(), "Петрова");
    return cmOK;
  }};
  views_.Counts = {[](const TArchGeometryRecord&, TArchLoadRecord& r) {
    EXPECT_EQ(r.CountText(kForces), "2");
    EXPECT_EQ(r.SlotText(1), " 2.00");
    EXPECT_EQ(r.SlotText(2), "11.30");
    return cmOK;
  }};
  views_.Tables = {TypeFields({}, cmMatrixNext), TypeFields({}, cmMatrixSave)};
  ASSERT_TRUE(EnterArchTask(views_, task_, true, exist_));
  EXPECT_THAT(views_.Shown[2].Fields, ElementsAre("  12.000", "   7.300", "   8.000", "  16.000"));
  EXPECT_EQ(task_.LoadItem(kUniformEnd, 1), 10);
}

}  // namespace
}  // namespace arch_test
