// The arguments of `compute`: the form they ask for, its names and options, or the usage error.

#include "cli/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/registry.h"
#include "test_files.h"

namespace {

// Checks how `compute` reads its arguments: each row of a table pairs an argument list with the
// request or the usage message it must give. The fixture first registers a test program and puts
// small files and a folder in a scratch directory, since the form chosen depends on what the names
// stand for on disk. Check then puts the scratch path in place of "{d}", calls
// ParseComputeArguments and compares the result field by field. The three tests cover the one-file
// form, the batch form and the usage errors. Nothing is computed, so the registered program's
// function only has to exist.
bool NeverComputes(const std::string&, const std::string&, TKeyResults&) { return false; }

// A program of the complex as far as the choice of the form sees one: its signature.
const TProgramDescriptor kTestProgram = {.Signature = "TEST",
                                         .Key = "Test ",
                                         .Title = "проверка",
                                         .Name = "test",
                                         .Compute = NeverComputes};

// One row of a table. A field left out of a row is still compared at its default here, so a
// successful row also demands that nothing it doesn't mention was set.
struct TArgsCase {
  const char* Name;
  std::vector<std::string> Args;  // "{d}" stands for the scratch folder
  // Empty means the arguments must be accepted. Otherwise it is the whole expected message, and
  // Check looks at no other result field of the row.
  std::string Error = {};
  bool Batch = false;
  std::string Data = {};
  std::string Report = {};
  // The name given with --svg in the one-file form. A bare --svg, with no SVG name after it, is
  // expected in SvgBatch instead, with this left empty.
  std::string Svg = {};
  std::vector<std::string> Inputs = {};
  std::string OutDir = {};
  std::string Summary = {};
  bool Utf8 = false;
  bool Verbose = false;
  bool Help = false;
  bool SvgBatch = false;
  std::string Key = {};
  // What the parser must give when --tol is absent, so a change of its default has to be made here
  // too.
  double Tolerance = 0.5;
  bool RussianCsv = false;
  // Zero stands for no --jobs at all; a typed "--jobs 0" is a usage error.
  unsigned Jobs = 0;
};

// GoogleTest builds a new fixture for each test, so every test gets its own scratch files, and
// tests run in one process register the same program again.
class ComputeArguments : public ::testing::Test {
 protected:
  ComputeArguments() {
    RegisterProgram(kTestProgram);
    // The file starts with the signature's length, 4, and then its letters, hence 5 bytes. The
    // escape \x04 ends at the T because T is no hex digit; a signature beginning with A to F would
    // be swallowed into it.
    test_support::WriteBytes(dir_ / "task.dat", std::string("\x04TEST", 5) + "body");
    test_support::WriteBytes(dir_ / "other.dat", std::string("\x04TEST", 5) + "body");
    // Shares the .dat extension but lacks the signature, so as a second name it must be taken for
    // the report, unlike other.dat.
    test_support::WriteBytes(dir_ / "notes.dat", "not a task");
    std::filesystem::create_directory(dir_ / "group");
  }
  std::string Expand(std::string text) const {
    const std::string dir = dir_.Path().string();
    // Each pass replaces the first "{d}" left, 3 being its length. The search restarts from the
    // beginning, so the loop ends only if the scratch path doesn't itself contain "{d}".
    for (size_t at; (at = text.find("{d}")) != std::string::npos;) text.replace(at, 3, dir);
    return text;
  }
  // Keeps the order and the empty strings, which the rows with an empty name or value depend on.
  std::vector<std::string> Expand(const std::vector<std::string>& texts) const {
    std::vector<std::string> out;
    for (const std::string& text : texts) out.push_back(Expand(text));
    return out;
  }
  void Check(const TArgsCase& c) {
    // All rows fail at the same lines below, so the row's name is what tells them apart.
    SCOPED_TRACE(c.Name);
    const TComputeRequest r = ParseComputeArguments(Expand(c.Args));
    EXPECT_EQ(r.UsageError, c.Error);
    // After a usage error the rest of the request isn't compared, so the error rows needn't
    // describe it.
    if (!c.Error.empty()) return;
    EXPECT_EQ(r.Batch, c.Batch);
    EXPECT_EQ(r.DataPath, Expand(c.Data));
    EXPECT_EQ(r.ReportPath, Expand(c.Report));
    EXPECT_EQ(r.SvgPath, Expand(c.Svg));
    EXPECT_EQ(r.Options.Inputs, Expand(c.Inputs));
    // OutDir, Summary and Key are compared as written, without Expand, so "{d}" can't be used in
    // these expected values.
    EXPECT_EQ(r.Options.OutDir, c.OutDir);
    EXPECT_EQ(r.Options.SummaryPath, c.Summary);
    EXPECT_EQ(r.Options.Utf8, c.Utf8);
    EXPECT_EQ(r.Verbose, c.Verbose);
    EXPECT_EQ(r.Options.Svg, c.SvgBatch);
    EXPECT_EQ(r.Options.KeyPath, c.Key);
    // An exact comparison of doubles; 0.5 and 1.5 have exact binary forms.
    EXPECT_EQ(r.Options.TolerancePercent, c.Tolerance);
    EXPECT_EQ(r.Options.RussianCsv, c.RussianCsv);
    EXPECT_EQ(r.Options.Jobs, c.Jobs);
    EXPECT_EQ(r.Help, c.Help);
  }

 private:
  test_support::TTempDir dir_;
};

TEST_F(ComputeArguments, OneFileWithItsReportAndDiagrams) {
  const TArgsCase cases[] = {
      {.Name = "the report beside the data file",
       .Args = {"{d}/task.dat"},
       .Data = "{d}/task.dat",
       .Report = "{d}/task.txt"},
      {.Name = "a report path of its own",
       .Args = {"{d}/task.dat", "out/r.txt"},
       .Data = "{d}/task.dat",
       .Report = "out/r.txt"},
      {.Name = "a second name that is no data file of the complex is the report",
       .Args = {"{d}/task.dat", "{d}/notes.dat"},
       .Data = "{d}/task.dat",
       .Report = "{d}/notes.dat"},
      {.Name = "the data file named twice: the one-file form, which refuses it later",
       .Args = {"{d}/task.dat", "{d}/task.dat"},
       .Data = "{d}/task.dat",
       .Report = "{d}/task.dat"},
      {.Name = "--svg and its name",
       .Args = {"--svg", "m.svg", "{d}/task.dat"},
       .Data = "{d}/task.dat",
       .Report = "{d}/task.txt",
       .Svg = "m.svg"},
      {.Name = "--svg=name after the names",
       .Args = {"{d}/task.dat", "r.txt", "--svg=m.svg"},
       .Data = "{d}/task.dat",
       .Report = "r.txt",
       .Svg = "m.svg"},
      {.Name = "after -- an option is a name",
       .Args = {"--", "--out"},
       .Data = "--out",
       .Report = "--out.txt"},
      {.Name = "--verbose keeps the one-file form",
       .Args = {"{d}/task.dat", "--verbose"},
       .Data = "{d}/task.dat",
       .Report = "{d}/task.txt",
       .Verbose = true},
      {.Name = "the help of compute", .Args = {"--help"}, .Help = true},
      {.Name = "the short help of compute", .Args = {"-h"}, .Help = true},
  };
  // Check uses only EXPECT macros, so a failing row doesn't keep the later ones from running.
  for (const TArgsCase& c : cases) Check(c);
}

// Names such as a.dat aren't created: three names, or an option like --utf8, make a batch whatever
// is on disk. A repeated --out or --jobs keeps its last value, so "--jobs 3" and then "--jobs=8"
// gives 8.
TEST_F(ComputeArguments, SeveralFilesAFolderOrAnOptionMakeABatch) {
  const TArgsCase cases[] = {
      {.Name = "a second data file of the complex",
       .Args = {"{d}/task.dat", "{d}/other.dat"},
       .Batch = true,
       .Inputs = {"{d}/task.dat", "{d}/other.dat"}},
      {.Name = "three names",
       .Args = {"a.dat", "b.txt", "c.dat"},
       .Batch = true,
       .Inputs = {"a.dat", "b.txt", "c.dat"}},
      {.Name = "a folder", .Args = {"{d}/group"}, .Batch = true, .Inputs = {"{d}/group"}},
      {.Name = "a folder second",
       .Args = {"{d}/task.dat", "{d}/group"},
       .Batch = true,
       .Inputs = {"{d}/task.dat", "{d}/group"}},
      {.Name = "--utf8 with one file",
       .Args = {"--utf8", "a.dat"},
       .Batch = true,
       .Inputs = {"a.dat"},
       .Utf8 = true},
      {.Name = "--out and --summary, with and without =",
       .Args = {"--out", "reports", "a.dat", "--summary=group.csv", "b.dat"},
       .Batch = true,
       .Inputs = {"a.dat", "b.dat"},
       .OutDir = "reports",
       .Summary = "group.csv"},
      {.Name = "--svg without an SVG name: the diagrams of every report",
       .Args = {"{d}/task.dat", "--svg"},
       .Batch = true,
       .Inputs = {"{d}/task.dat"},
       .SvgBatch = true},
      {.Name = "the key, its tolerance and the Russian CSV",
       .Args = {"--key", "key", "--tol=1.5", "--csv", "ru", "a.dat"},
       .Batch = true,
       .Inputs = {"a.dat"},
       .Key = "key",
       .Tolerance = 1.5,
       .RussianCsv = true},
      {.Name = "--jobs, with and without =",
       .Args = {"--jobs", "3", "a.dat", "--jobs=8"},
       .Batch = true,
       .Inputs = {"a.dat"},
       .Jobs = 8},
      {.Name = "the last of an option given twice",
       .Args = {"--out=one", "--out=two", "a.dat"},
       .Batch = true,
       .Inputs = {"a.dat"},
       .OutDir = "two"},
  };
  for (const TArgsCase& c : cases) Check(c);
}

// Messages are compared whole, so rewording one in the parser means changing its row. The --jobs
// rows sit just outside the range, at 0 and 1025, and "4x" shows that a number followed by letters
// is refused rather than cut to 4. Unlike --out, --svg may not be repeated.
TEST_F(ComputeArguments, UsageErrors) {
  const TArgsCase cases[] = {
      {.Name = "nothing", .Args = {}, .Error = "не указан файл данных"},
      {.Name = "only options", .Args = {"--utf8"}, .Error = "не указан файл данных"},
      {.Name = "an unknown option",
       .Args = {"a.dat", "--html"},
       .Error = "неизвестный параметр «--html»"},
      {.Name = "an unknown option with a value",
       .Args = {"--output=x", "a.dat"},
       .Error = "неизвестный параметр «--output=x»"},
      {.Name = "--out at the end",
       .Args = {"a.dat", "--out"},
       .Error = "после --out не указано имя"},
      {.Name = "an empty --summary",
       .Args = {"--summary=", "a.dat"},
       .Error = "пустое имя после --summary"},
      {.Name = "an empty --out value",
       .Args = {"--out", "", "a.dat"},
       .Error = "пустое имя после --out"},
      {.Name = "an empty --svg=",
       .Args = {"--svg=", "a.dat"},
       .Error = "после --svg= не указано имя"},
      {.Name = "--svg twice",
       .Args = {"--svg", "a.svg", "--svg=b.svg", "a.dat"},
       .Error = "--svg указан дважды"},
      {.Name = "an SVG name in a batch",
       .Args = {"--utf8", "--svg", "m.svg", "a.dat"},
       .Error = "--svg ИМЯ.svg - только для расчёта одного файла"},
      {.Name = "the diagrams on the report",
       .Args = {"a.dat", "r.svg", "--svg", "r.svg"},
       .Error = "файл эпюр не может совпадать с файлом данных или отчёта"},
      {.Name = "the batch's --svg twice",
       .Args = {"--svg", "--svg", "a.dat"},
       .Error = "--svg указан дважды"},
      {.Name = "a tolerance that is no percentage",
       .Args = {"--key", "k.dat", "--tol", "1,5", "a.dat"},
       .Error = "допуск --tol - число процентов от 0 до 100, а не «1,5»"},
      {.Name = "a locale of the CSV that is none",
       .Args = {"--csv", "de", "a.dat"},
       .Error = "--csv ru или --csv en, а не «de»"},
      {.Name = "--jobs that is no count",
       .Args = {"--jobs", "0", "a.dat"},
       .Error = "--jobs - число от 1 до 1024, а не «0»"},
      {.Name = "--jobs above the most",
       .Args = {"--jobs=1025", "a.dat"},
       .Error = "--jobs - число от 1 до 1024, а не «1025»"},
      {.Name = "--jobs with letters",
       .Args = {"--jobs", "4x", "a.dat"},
       .Error = "--jobs - число от 1 до 1024, а не «4x»"},
      {.Name = "an empty data-file name", .Args = {""}, .Error = "пустое имя файла данных"},
      {.Name = "an empty report name", .Args = {"a.dat", ""}, .Error = "пустое имя файла отчёта"},
      {.Name = "an empty name in a batch",
       .Args = {"a.dat", "", "c.dat"},
       .Error = "пустое имя файла данных"},
      {.Name = "--help among other arguments",
       .Args = {"a.dat", "--help"},
       .Error = "--help, -h - без других аргументов"},
      {.Name = "-h among other arguments",
       .Args = {"-h", "a.dat"},
       .Error = "--help, -h - без других аргументов"},
  };
  for (const TArgsCase& c : cases) Check(c);
}

}  // namespace
