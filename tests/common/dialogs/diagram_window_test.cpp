// The diagram window on the virtual screen: the diagrams of the arch example and of a tie arch
// under all four load kinds, with the keys that switch them, a resize, the ASCII drawing, the SVG
// key, and the stability equation with its root.
#include "common/dialogs/diagram_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "arch/arch_program.h"
#include "common/message_sink.h"
#include "framework/desktop.h"
#include "framework/keys.h"
#include "framework/program.h"
#include "framework/terminal/virtual_terminal.h"
#include "golden_reports.h"
#include "recording_sink.h"
#include "stability/stability_program.h"
#include "test_files.h"

namespace {

using test_support::ReadBytes;
using test_support::ReportLines;
using test_support::TTempDir;
using test_support::WriteBytes;

// Computes a golden data file as `compute` does and keeps its report.
struct TComputed {
  TDiagramSet Diagrams;
  std::string Report;
};

TComputed Compute(const std::string& program, const std::string& name) {
  TQuietSink sink;
  TKeyResults keys;
  TTempDir dir;
  WriteBytes(dir / "task.dat", ReadBytes(test_support::GoldenDir(program) / (name + ".dat")));
  TComputed out;
  const std::string data = (dir / "task.dat").string();
  const std::string report = (dir / "task.txt").string();
  const bool written = program == "arch" ? ComputeArchFile(data, report, keys, &out.Diagrams)
                                         : ComputeStabilityFile(data, report, keys, &out.Diagrams);
  EXPECT_TRUE(written);
  out.Report = ReadBytes(dir / "task.txt");
  return out;
}

// An application with the diagram window on its desktop and a script of looks at the screen,
// each run at the next wait for input; Alt-X when the script is done.
class TDiagramScreen {
 public:
  TDiagramScreen(TDiagramSet diagrams, bool braille) : app_(&term) {
    window = new TDiagramWindow(TProgram::Desktop->GetExtent(), std::move(diagrams), "Эпюры", 1,
                                braille);
    app_.InsertWindow(window);
  }
  TDiagramScreen& Then(std::function<void()> step) {
    steps_.push_back(std::move(step));
    return *this;
  }
  void Run() {
    // A look that queues nothing is followed by the next one at once.
    term.WhenIdle = [this](TVirtualTerminal& t) {
      while (t.Pending() == 0) {
        if (next_ == steps_.size()) {
          t.PushKey(kbAltX);
          break;
        }
        steps_[next_++]();
      }
    };
    try {
      app_.Run();
    } catch (const TScriptExhausted&) {
      ADD_FAILURE() << "the window waited for more input after step " << next_ << "\n"
                    << term.Dump();
    }
    term.WhenIdle = nullptr;
    EXPECT_EQ(next_, steps_.size());
  }
  bool Shows(const std::string& text) const { return term.Find(text).X >= 0; }
  // Typed letters: a Latin or a Cyrillic one, as a layout sends it.
  void Type(char32_t ch) { term.PushKey(kbChar, ch); }
  int BrailleCells() const {
    int n = 0;
    for (int y = 0; y < term.Size().Y; ++y)
      for (int x = 0; x < term.Size().X; ++x)
        if (term.CharAt(x, y) >= 0x2800 && term.CharAt(x, y) <= 0x28FF) ++n;
    return n;
  }

  TVirtualTerminal term{80, 25};
  TDiagramWindow* window = nullptr;

 private:
  TApplication app_;
  std::vector<std::function<void()>> steps_;
  size_t next_ = 0;
};

// Every label of the plot on the screen, the key hinge's with its name.
void ExpectLabels(const TDiagramScreen& screen, const TDiagramPlot& plot) {
  SCOPED_TRACE(plot.Key);
  if (screen.window->View()->Diagrams().Plots.size() > 1) {
    ASSERT_TRUE(screen.Shows("[" + plot.Key + "]")) << screen.term.Dump();
  }
  for (const TDiagramLabel& l : plot.Labels) {
    const std::string text = l.Name.empty() ? l.Text : l.Name + "=" + l.Text;
    EXPECT_TRUE(screen.Shows(text)) << text << "\n" << screen.term.Dump();
  }
}

TEST(DiagramWindow, TheArchExampleSwitchesMQNByEitherLayoutAndFollowsAResize) {
  const TComputed example = Compute("arch", "example");
  TDiagramScreen screen(example.Diagrams, true);
  const TDiagramSet& set = screen.window->View()->Diagrams();
  screen
      .Then([&] {
        // The example's moment: 18.75 under the force, -6.25 right of the hinge, 0 at it.
        ExpectLabels(screen, *set.Find("M"));
        EXPECT_TRUE(screen.Shows("18.7500"));
        EXPECT_TRUE(screen.Shows("-6.2500"));
        EXPECT_TRUE(screen.Shows("C=0.0000"));
        EXPECT_TRUE(screen.Shows("растянуты нижние"));
        EXPECT_TRUE(screen.Shows("кН*м"));
        EXPECT_GT(screen.BrailleCells(), 50);
        screen.Type(U'q');
      })
      .Then([&] {
        // The shear changes sign under the force: +-P cos(phi) = +-4.4721.
        ExpectLabels(screen, *set.Find("Q"));
        EXPECT_TRUE(screen.Shows("4.4721"));
        EXPECT_TRUE(screen.Shows("-4.4721"));
        EXPECT_TRUE(screen.Shows("C=-2.5000"));
        screen.Type(U'т');  // N on the Russian layout
      })
      .Then([&] {
        ExpectLabels(screen, *set.Find("N"));
        EXPECT_TRUE(screen.Shows("-8.8388"));
        EXPECT_TRUE(screen.Shows("C=-5.0000"));
        screen.Type(U'Ь');  // M, capital, on the Russian layout
      })
      .Then([&] {
        ExpectLabels(screen, *set.Find("M"));
        screen.term.PushResize(100, 32);
      })
      .Then([&] {
        // The window takes the new desktop; the diagram is drawn anew to its width.
        EXPECT_EQ(screen.window->Size.X, 100);
        EXPECT_EQ(screen.term.CharAt(99, 1), U'╗') << screen.term.Dump();
        ExpectLabels(screen, *set.Find("M"));
        EXPECT_TRUE(screen.Shows("M, Q, N"));
        screen.Type(U' ');  // the next one
      })
      .Then([&] {
        ExpectLabels(screen, *set.Find("Q"));
        screen.term.PushResize(30, 10);
      })
      .Then([&] {
        // Too small for a plot: said so, and nothing drawn outside the screen.
        EXPECT_TRUE(screen.Shows("Окно мало")) << screen.term.Dump();
        screen.term.PushResize(80, 25);
      })
      .Then([&] { ExpectLabels(screen, *set.Find("Q")); });
  screen.Run();
}

TEST(DiagramWindow, ATieArchUnderAllLoadKindsLabelsEveryPlotAndMarksTheTie) {
  const TComputed tie = Compute("arch", "catenary_all_loads");
  TDiagramScreen screen(tie.Diagrams, true);
  const TDiagramSet& set = screen.window->View()->Diagrams();
  screen
      .Then([&] {
        ExpectLabels(screen, *set.Find("M"));
        EXPECT_TRUE(screen.Shows("●")) << "the tie ends";
        EXPECT_TRUE(screen.Shows("△")) << "the movable support";
        screen.Type(U'Q');
      })
      .Then([&] {
        ExpectLabels(screen, *set.Find("Q"));
        screen.Type(U'N');
      })
      .Then([&] { ExpectLabels(screen, *set.Find("N")); });
  screen.Run();
}

// Every label whole and on its own cells, M on the stretched fibre's side, the signs in the
// fields of Q and N, and the loads over the axis: an arch whose grid ends short of B, and one on
// two levels whose labels crowd each other.
TEST(DiagramWindow, LabelsStandClearOfEachOtherAndMLiesOnTheStretchedSide) {
  for (const char* name : {"ellipse_tie", "circle_levels"}) {
    SCOPED_TRACE(name);
    const TComputed task = Compute("arch", name);
    TDiagramScreen screen(task.Diagrams, true);
    const TDiagramSet& set = screen.window->View()->Diagrams();
    screen
        .Then([&] {
          ExpectLabels(screen, *set.Find("M"));
          // The largest positive moment lies below the zero line, the most negative above it.
          const TDiagramPlot& m = *set.Find("M");
          const auto [lo, hi] = std::minmax_element(
              m.Labels.begin(), m.Labels.end(),
              [](const TDiagramLabel& a, const TDiagramLabel& b) { return a.Value < b.Value; });
          if (hi->Value > 0 && lo->Value < 0) {
            EXPECT_GT(screen.term.Find(hi->Text).Y, screen.term.Find(lo->Text).Y)
                << screen.term.Dump();
          }
          EXPECT_TRUE(screen.Shows("↓")) << "the distributed load";
          screen.Type(U'q');
        })
        .Then([&] {
          ExpectLabels(screen, *set.Find("Q"));
          EXPECT_TRUE(screen.Shows("⊕")) << screen.term.Dump();
          EXPECT_TRUE(screen.Shows("⊖")) << screen.term.Dump();
          screen.Type(U'n');
        })
        .Then([&] {
          ExpectLabels(screen, *set.Find("N"));
          EXPECT_TRUE(screen.Shows("⊖")) << screen.term.Dump();
        });
    screen.Run();
  }
}

TEST(DiagramWindow, WithoutBrailleTheDiagramIsPlainAsciiAndTheSvgKeyHandsItOver) {
  const TComputed example = Compute("arch", "example");
  TDiagramScreen screen(example.Diagrams, false);
  int saved = 0;
  screen.window->View()->SaveSvg = [&](const TDiagramSet& set) {
    ++saved;
    EXPECT_NE(set.Find("M"), nullptr);
  };
  screen
      .Then([&] {
        EXPECT_EQ(screen.BrailleCells(), 0);
        EXPECT_TRUE(screen.Shows("*"));
        ExpectLabels(screen, *screen.window->View()->Diagrams().Find("M"));
        EXPECT_TRUE(screen.Shows("S - записать SVG"));
        screen.Type(U'ы');  // S on the Russian layout
      })
      .Then([&] { EXPECT_EQ(saved, 1); });
  screen.Run();
}

TEST(DiagramWindow, TheStabilityEquationMarksTheReportsCriticalValue) {
  const TComputed cantilever = Compute("stability", "cantilever");
  // The report's critical value, as it prints it.
  std::string vcr;
  for (const std::string& line : ReportLines(cantilever.Report)) {
    const size_t at = line.find("VCR=");
    if (line.find("КРИТИЧЕСКОЕ ЗНАЧЕНИЕ") != std::string::npos && at != std::string::npos)
      vcr = line.substr(at + 4);
  }
  while (!vcr.empty() && vcr.front() == ' ') vcr.erase(vcr.begin());
  ASSERT_EQ(vcr, "1.5708");
  TDiagramScreen screen(cantilever.Diagrams, true);
  screen.Then([&] {
    EXPECT_TRUE(screen.Shows("VCR=" + vcr)) << screen.term.Dump();
    EXPECT_TRUE(screen.Shows("◆")) << "the root on the zero line";
    EXPECT_TRUE(screen.Shows("det R"));
    ExpectLabels(screen, cantilever.Diagrams.Plots[0]);
  });
  screen.Run();
}

TEST(DiagramWindow, KeysOfEitherLayoutNameTheLatinLetter) {
  EXPECT_EQ(DiagramKeyLetter(U'M'), U'm');
  EXPECT_EQ(DiagramKeyLetter(U'ь'), U'm');
  EXPECT_EQ(DiagramKeyLetter(U'Й'), U'q');
  EXPECT_EQ(DiagramKeyLetter(U'т'), U'n');
  EXPECT_EQ(DiagramKeyLetter(U'ы'), U's');
}

}  // namespace
