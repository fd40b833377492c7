// Viewing and printing results files; the printer is a recording fake `lp` first on the PATH.
#include "shell/results.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>

#include "base/cp866.h"
#include "framework/file_dialog.h"
#include "framework/file_viewer.h"
#include "shell/shell_commands.h"
#include "shell/text_file_window.h"
#include "shell_fixture.h"

namespace {

class ResultsTest : public TShellTest {
 protected:
  ResultsTest() : oldPath_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    WriteFile("bin/lp",
              "#!/bin/sh\n"
              "printf '%s\\n' \"$#\" \"$@\" > \"$LP_ARGS\"\n"
              "# A stalled printer: nothing is read until the file LP_GO appears.\n"
              "if [ -n \"$LP_GO\" ]; then while [ ! -e \"$LP_GO\" ]; do sleep 0.05; done; fi\n"
              "cat > \"$LP_OUT\"\n"
              "exit \"${LP_STATUS:-0}\"\n");
    chmod(Path("bin/lp").c_str(), 0755);
    setenv("PATH", (Path("bin") + ":" + oldPath_).c_str(), 1);
    setenv("LP_ARGS", Path("lp.args").c_str(), 1);
    setenv("LP_OUT", Path("lp.out").c_str(), 1);
    setenv("LP_STATUS", "0", 1);
    MakeApp();
  }
  ~ResultsTest() override {
    setenv("PATH", oldPath_.c_str(), 1);
    unsetenv("LP_ARGS");
    unsetenv("LP_OUT");
    unsetenv("LP_STATUS");
    unsetenv("LP_GO");
  }
  // A report in CP866 with CR LF line ends.
  void WriteReport(const std::string& name, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += Utf8ToCp866(line) + "\r\n";
    WriteFile(name, bytes);
  }
  bool Printed() const { return std::filesystem::exists(Dir.Path() / "lp.out"); }
  std::string PrintedText() const { return test_support::ReadBytes(Dir.Path() / "lp.out"); }
  // The print command with the file dialog answered by the name.
  void PrintByDialog(const std::string& name, std::vector<TStep> after = {}) {
    std::vector<TStep> steps = {[this, name] {
      ASSERT_NE(dynamic_cast<TFileDialog*>(Top()), nullptr);
      EXPECT_EQ(TopTitle(), "Имеющиеся файлы результатов");
      EXPECT_TRUE(OnScreen("Имя файла для печати"));
      Type(name);
    }};
    steps.insert(steps.end(), after.begin(), after.end());
    Script(std::move(steps));
    TEvent event = TEvent::Command(cmPrintResults);
    App->HandleEvent(event);
    IdleUntilScriptDone();
    ExpectScriptDone();
  }
  // Lets the complex idle as it does between keys, until the steps have run (a printer's failure
  // may come after its command), for ten seconds at most.
  void IdleUntilScriptDone() {
    for (int look = 0; look < 1000 && !ScriptDone(); ++look) {
      App->Idle();
      usleep(10000);
    }
  }
  std::string PrinterMessage() const {
    return "\r\003Принтер недоступен:\r\003результаты не напечатаны.";
  }
  // The step after a printout that went: it says so.
  TStep Sent() {
    return [this] {
      EXPECT_EQ(TopTitle(), "Информация");
      EXPECT_EQ(BoxText(), "\r\003Отчёт отправлен на принтер");
      Yes();
    };
  }

 private:
  std::string oldPath_;
};

TEST_F(ResultsTest, ThePrintoutStartsAtTheDotsLineAndLeavesOutTheStarLines) {
  std::vector<std::string> report;
  for (int i = 1; i <= 40; ++i) report.push_back("эхо исходных данных " + std::to_string(i));
  report.insert(report.end(), {"..", "  РЕЗУЛЬТАТЫ РАСЧЕТА", "*   служебная строка", "",
                               " M = 12.50", "*", " * не с первой позиции", ".."});
  WriteReport("beam.txt", report);
  PrintByDialog("beam", {Sent()});
  ASSERT_TRUE(Printed());
  EXPECT_EQ(PrintedText(), "..\n  РЕЗУЛЬТАТЫ РАСЧЕТА\n\n M = 12.50\n * не с первой позиции\n..\n");
  // lp gets no argument at all: the text comes through its standard input.
  EXPECT_EQ(test_support::ReadBytes(Path("lp.args")), "0\n");
  EXPECT_EQ(ResultFileName, Path("beam.txt"));
}

TEST_F(ResultsTest, NothingPrintableOrNoPrinter) {
  struct TCase {
    const char* Name;
    std::vector<std::string> Report;
    const char* LpStatus;
    bool NoLp;
    bool Message;
    bool LpRan;
  };
  const TCase cases[] = {
      {"a report without the dots line", {"эхо", "*", "результат"}, "0", false, true, false},
      {"lp reports a failure", {"..", "результат"}, "1", false, true, true},
      {"lp missing", {"..", "результат"}, "0", true, true, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::filesystem::remove(Dir.Path() / "lp.out");
    WriteReport("r.txt", c.Report);
    setenv("LP_STATUS", c.LpStatus, 1);
    if (c.NoLp) std::filesystem::rename(Dir.Path() / "bin/lp", Dir.Path() / "lp.away");
    ResultFileName.clear();
    std::vector<TStep> after;
    if (c.Message) {
      after.push_back([this, &c] {
        if (c.LpRan || c.NoLp) {
          EXPECT_EQ(TopTitle(), "Ошибка");
          EXPECT_EQ(BoxText(), PrinterMessage());
        } else {
          EXPECT_EQ(TopTitle(), "Внимание");
          EXPECT_EQ(BoxText(), "\r\003" + FormatStr("В файле %s", {Path("r.txt")}) +
                                   "\r\003нет строки \"..\" - печатать нечего.");
        }
        Yes();
      });
    }
    PrintByDialog("r", after);
    EXPECT_EQ(Printed(), c.LpRan);
    if (c.NoLp) std::filesystem::rename(Dir.Path() / "lp.away", Dir.Path() / "bin/lp");
  }
}

// A printer client that reads nothing holds the print command only for a moment; when it ends
// later with a failure, its message comes while the complex is idle. The alarm ends a print
// command that waits for the printer instead of letting the test hang.
TEST_F(ResultsTest, AStalledPrinterDoesNotHoldTheComplexAndItsFailureComesLater) {
  std::vector<std::string> report = {".."};
  for (int i = 0; i < 5000; ++i) report.push_back(" строка результатов " + std::to_string(i));
  WriteReport("r.txt", report);  // more than a pipe holds
  setenv("LP_GO", Path("go").c_str(), 1);
  setenv("LP_STATUS", "1", 1);
  ResultFileName = Path("r.txt");
  alarm(20);
  Command(cmPrintResults, {[&] { Yes(); }});
  alarm(0);
  EXPECT_FALSE(Printed());  // the command is over while the printer has read nothing
  WriteFile("go");
  Script({[&] {
    EXPECT_EQ(TopTitle(), "Ошибка");
    EXPECT_EQ(BoxText(), PrinterMessage());
    Yes();
  }});
  IdleUntilScriptDone();
  ExpectScriptDone();
  ASSERT_TRUE(Printed());
  EXPECT_EQ(PrintedText().rfind("..\n строка результатов 0\n", 0), 0u);
}

TEST_F(ResultsTest, PrintingOffersTheLastResultsFileFirst) {
  WriteReport("last.txt", {"..", "последний"});
  WriteReport("other.txt", {"..", "другой"});
  ResultFileName = Path("last.txt");
  const std::string question = "\r\003" + std::string(" Распечатать результаты счета из файла ") +
                               "\r\003" + FormatStr(" %s ?", {Path("last.txt")});
  // Escape: nothing printed.
  Command(cmPrintResults, {[&] {
            EXPECT_EQ(TopTitle(), "Внимание");
            EXPECT_EQ(BoxText(), question);
            Escape();
          }});
  EXPECT_FALSE(Printed());
  // Yes: that file.
  Command(cmPrintResults, {[&] { Yes(); }, Sent()});
  EXPECT_EQ(PrintedText(), "..\nпоследний\n");
  // No: the file dialog, and the file chosen there.
  Command(cmPrintResults, {[&] { No(); },
                           [&] {
                             ASSERT_NE(dynamic_cast<TFileDialog*>(Top()), nullptr);
                             Type("other");
                           },
                           Sent()});
  EXPECT_EQ(PrintedText(), "..\nдругой\n");
  EXPECT_EQ(ResultFileName, Path("other.txt"));
}

TEST_F(ResultsTest, AMissingFileIsReportedAndTheDialogComesBack) {
  const std::string missing =
      "\r\003" + FormatStr("Файл данных с таким именем %s не существует", {Path("none.txt")});
  // Print: the last name no longer exists.
  ResultFileName = Path("none.txt");
  Command(cmPrintResults, {[&] { Yes(); },
                           [&] {
                             EXPECT_EQ(TopTitle(), "Ошибка");
                             EXPECT_EQ(BoxText(), missing);
                             Yes();
                           },
                           [&] {
                             EXPECT_EQ(TopTitle(), "Имеющиеся файлы результатов");
                             Escape();
                           }});
  // View.
  Command(cmViewResults, {[&] {
                            EXPECT_EQ(TopTitle(), "Имеющиеся файлы результатов");
                            EXPECT_TRUE(OnScreen("Имя файла"));
                            Type("none");
                          },
                          [&] {
                            EXPECT_EQ(BoxText(), missing);
                            Yes();
                          },
                          [&] { Escape(); }});
  EXPECT_FALSE(Printed());
  EXPECT_TRUE(Windows<TTextFileWindow>().empty());
}

TEST_F(ResultsTest, ANameTypedInAnotherCaseFindsTheOneFileOfThatName) {
  WriteReport("LONG.txt", {"..", "ДЛИННЫЙ"});
  WriteReport("Отчет.txt", {"..", "ОТЧЕТ"});
  WriteReport("Two.txt", {"..", "ДВА"});
  WriteReport("TWO.txt", {"..", "ДВА"});
  struct TCase {
    const char* Typed;
    const char* Opened;  // empty: reported missing
  };
  const TCase cases[] = {{"long", "LONG.txt"}, {"ОТЧЕТ", "Отчет.txt"}, {"two", ""}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Typed);
    const std::string opened = c.Opened;
    std::vector<TStep> steps = {[&] { Type(c.Typed); }};
    if (opened.empty()) {
      // Two files differ only in case: neither is guessed.
      steps.push_back([&] {
        EXPECT_EQ(TopTitle(), "Ошибка");
        Yes();
      });
      steps.push_back([&] { Escape(); });
    }
    Command(cmViewResults, steps);
    const auto windows = Windows<TTextFileWindow>();
    if (opened.empty()) {
      EXPECT_TRUE(windows.empty());
      continue;
    }
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0]->Title, Path(opened));
    EXPECT_EQ(ResultFileName, Path(opened));
    TProgram::Desktop->Delete(windows[0]);
  }
  // Printing finds it the same way.
  ResultFileName.clear();
  PrintByDialog("long", {Sent()});
  EXPECT_EQ(PrintedText(), "..\nДЛИННЫЙ\n");
}

TEST_F(ResultsTest, ViewedReportsGetWindowsNumberedOneAfterTheOther) {
  WriteReport("first.txt", {"..", "ПЕРВЫЙ ОТЧЕТ"});
  WriteReport("second.txt", {"..", "ВТОРОЙ ОТЧЕТ"});
  WindowNumber = 7;
  Command(cmViewResults, {[&] { Type("first"); }});
  Command(cmViewResults, {[&] { Type("second"); }});
  const auto windows = Windows<TTextFileWindow>();
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_EQ(windows[0]->Title, Path("first.txt"));
  EXPECT_EQ(windows[0]->Number, 7);
  EXPECT_EQ(windows[1]->Title, Path("second.txt"));
  EXPECT_EQ(windows[1]->Number, 8);
  EXPECT_TRUE(OnScreen("ВТОРОЙ ОТЧЕТ"));
  // The file viewed last is the one printing offers.
  EXPECT_EQ(ResultFileName, Path("second.txt"));
  Command(cmPrintResults, {[&] {
                             EXPECT_NE(BoxText().find(Path("second.txt")), std::string::npos);
                             Yes();
                           },
                           Sent()});
  EXPECT_EQ(PrintedText(), "..\nВТОРОЙ ОТЧЕТ\n");
}

TEST_F(ResultsTest, AFileThatCannotBeOpenedIsReportedWithItsNameAsItIs) {
  // A socket is there but cannot be opened as a file, whoever runs the test. The "%s" in its
  // name must come out as it is.
  const std::string name = Path("100%s.txt");
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(name.size(), sizeof(address.sun_path));
  name.copy(address.sun_path, name.size());
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  ResultFileName = name;
  Command(cmPrintResults, {[&] { Yes(); },
                           [&] {
                             EXPECT_EQ(TopTitle(), "Ошибка");
                             EXPECT_EQ(BoxText(), "\r\003" + std::string("Не могу открыть файл ") +
                                                      name + "." + "\r\003(это не обычный файл)");
                             Yes();
                           }});
  close(fd);
  EXPECT_FALSE(Printed());
}

// A FIFO would hold the print command until something writes to it, and /dev/zero gives bytes
// for ever: neither is read, and the reason is given. The alarm ends a regression instead of
// letting it hang.
TEST_F(ResultsTest, AFifoOrADeviceIsNotPrinted) {
  const std::string fifo = Path("fifo.txt");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  alarm(10);
  for (const std::string& name : {fifo, std::string("/dev/zero")}) {
    ResultFileName = name;
    Command(cmPrintResults, {[&] { Yes(); },
                             [&] {
                               EXPECT_EQ(BoxText(), "\r\003Не могу открыть файл " + name +
                                                        ".\r\003(это не обычный файл)");
                               Yes();
                             }});
  }
  alarm(0);
  EXPECT_FALSE(Printed());
}

}  // namespace
