// The S key of a diagram window writes the SVG beside the data file as every file of the complex
// is written: through a link to its file, never over a FIFO, with the reason of a refusal.
#include "shell/diagrams.h"

#include <sys/stat.h>

#include <clocale>

#include "common/diagram_svg.h"
#include "common/dialogs/diagram_window.h"
#include "shell_fixture.h"

namespace {

TDiagramSet OnePlot() {
  TDiagramSet set;
  set.Title = "Эпюры - A.dat";
  TDiagramPlot plot;
  plot.Key = "M";
  plot.Title = "Эпюра изгибающих моментов M";
  plot.XAxis = "x, м";
  plot.ValueAxis = "M, кН*м";
  plot.Points = {{0, 0}, {6, 18.75}, {12, 0}};
  plot.Labels = {{6, 18.75, "18.7500", ""}};
  set.Plots.push_back(plot);
  return set;
}

class DiagramsTest : public TShellTest {};

// The complex runs in the user's locale; a Russian one has a decimal comma, and the SVG's numbers
// must keep their point.
TEST_F(DiagramsTest, TheSvgKeepsItsDecimalPointsInARussianLocale) {
  const std::string before = std::setlocale(LC_NUMERIC, nullptr);
  if (!std::setlocale(LC_NUMERIC, "ru_RU.UTF-8")) GTEST_SKIP() << "no ru_RU.UTF-8 locale";
  const std::string svg = DiagramSvgText(OnePlot());
  std::setlocale(LC_NUMERIC, before.c_str());
  EXPECT_NE(svg.find("viewBox=\"0 0 "), std::string::npos);
  EXPECT_EQ(svg.find(",00"), std::string::npos) << svg.substr(0, 400);
}

TEST_F(DiagramsTest, TheSvgKeyWritesThroughALinkAndRefusesAFifoWithItsReason) {
  WriteFile("real.svg", "old");
  std::filesystem::create_symlink("real.svg", Dir.Path() / "A.svg");
  ASSERT_EQ(mkfifo(Path("B.svg").c_str(), 0600), 0);
  MakeApp();
  OpenDiagramWindow(OnePlot(), "Эпюры - A.dat", Path("A.svg"));
  Run({[this] { Term.PushText("S"); },
       [this] {
         EXPECT_EQ(BoxText(), "\r\003Эпюры записаны в файл\r\003" + Path("A.svg"));
         Yes();
       },
       [this] {
         EXPECT_TRUE(std::filesystem::is_symlink(Dir.Path() / "A.svg"));
         EXPECT_NE(test_support::ReadBytes(Dir.Path() / "real.svg").find("<svg"),
                   std::string::npos);
         OpenDiagramWindow(OnePlot(), "Эпюры - B.dat", Path("B.svg"));
         Term.PushText("S");
       },
       [this] {
         EXPECT_EQ(BoxText(), "\r\003Не удалось записать файл эпюр\r\003" + Path("B.svg") +
                                  "\r\003(это не обычный файл)");
         Yes();
       },
       [this] {
         struct stat st;
         EXPECT_TRUE(lstat(Path("B.svg").c_str(), &st) == 0 && S_ISFIFO(st.st_mode));
       }});
}

}  // namespace
