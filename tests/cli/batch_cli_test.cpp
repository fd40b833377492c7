// `stroymeh compute` over a folder of tasks, as a teacher runs it: the reports against the
// one-file form, the CSV summary against the reports, the statuses and the exit status, and the
// outputs a batch must never write over.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "base/cp866.h"
#include "forces/forces_data_file.h"
#include "forces/forces_task.h"
#include "program_run.h"
#include "test_files.h"

namespace fs = std::filesystem;

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

namespace {

// These names are the folders of golden files, the prefixes of the copied tasks in the batch
// folder and the keys by which ReportFigures chooses how to read a report.
const char* const kPrograms[] = {"arch", "forces", "displacements", "stability"};

using TRun = test_support::TProgramRun;

// Runs the program in the folder; the arguments are written as for a shell, blanks between
// them and single quotes around one that holds a blank.
TRun RunIn(const fs::path& dir, const std::string& args) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false;
  // Tells an empty quoted word from no word at all: '' gives an empty argument, while two blanks
  // in a row give nothing.
  bool any = false;
  for (char c : args) {
    // A quote switches the mode and is itself dropped, so 'tasks/a b.dat' becomes one word with
    // its blank. There is no escape, so a name that holds a single quote cannot be passed.
    if (c == '\'') {
      quoted = !quoted;
      any = true;
    } else if (c == ' ' && !quoted) {
      if (any) words.push_back(word);
      word.clear();
      any = false;
    } else {
      word += c;
      any = true;
    }
  }
  // The last word has no blank after it to end it.
  if (any) words.push_back(word);
  return test_support::RunProgram(words, dir);
}

// RFC 4180 records: fields split at commas, quoted fields with doubled quotes, CR LF ends.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text, char separator = ',') {
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> record;
  std::string field;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == separator) {
      record.push_back(field);
      field.clear();
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      record.push_back(field);
      records.push_back(record);
      record.clear();
      field.clear();
      ++i;
    } else {
      field += c;
    }
  }
  EXPECT_FALSE(quoted) << "an unclosed quote";
  EXPECT_TRUE(field.empty() && record.empty()) << "the last record is not ended by CR LF";
  return records;
}

// The CSV as name -> value maps, one a record, checked for its header and its record lengths.
std::vector<std::map<std::string, std::string>> ReadSummary(const std::string& bytes) {
  EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF") << "no UTF-8 byte-order mark";
  const auto records = ReadCsv(bytes.substr(3));
  std::vector<std::map<std::string, std::string>> rows;
  if (records.empty()) return rows;
  const std::vector<std::string>& header = records[0];
  const std::vector<std::string> fixed = {"Файл", "Отчёт", "Группа", "Фамилия"};
  EXPECT_TRUE(std::equal(fixed.begin(), fixed.end(), header.begin()));
  for (size_t r = 1; r < records.size(); ++r) {
    EXPECT_EQ(records[r].size(), header.size()) << "record " << r;
    std::map<std::string, std::string> row;
    for (size_t c = 0; c < header.size() && c < records[r].size(); ++c) {
      row[header[c]] = records[r][c];
    }
    rows.push_back(row);
  }
  return rows;
}

// A results table of the force or displacement method (the rows "X1", "Z1", ... under the
// caption, the variants' numbers in the header of each block), read until the next caption.
void ReadUnknowns(const std::vector<std::string>& lines, const std::string& caption,
                  const std::string& letter, std::map<std::string, std::string>& figures) {
  const std::regex header(R"(^ВАРИАНТОВ==>((?:\s+\d+)+)\s*$)");
  // With the header numbers 1 and 2, a row "X1 ! 1.25 -3.50 !" gives X1(1) = 1.25 and X1(2) =
  // -3.50.
  const std::regex row("^\\s+" + letter + R"((\d+)\s+!((?:\s+-?\d+\.\d+)+)\s+!$)");
  auto line = std::find_if(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(caption) != l.npos; });
  ASSERT_NE(line, lines.end()) << caption;
  std::vector<std::string> variants;
  std::smatch m;
  // Starts on the line after the caption.
  for (++line; line != lines.end(); ++line) {
    if (std::regex_match(*line, m, header)) {
      std::istringstream numbers(m[1].str());
      // Each block of the table has its own header, so the numbers are replaced, not added to, and
      // the columns of the next rows count from this header.
      variants.assign(std::istream_iterator<std::string>(numbers), {});
    } else if (std::regex_match(*line, m, row)) {
      std::istringstream values(m[2].str());
      size_t column = 0;
      for (std::string value; values >> value; ++column) {
        // A value without a variant above it fails the test instead of reading past the list.
        ASSERT_LT(column, variants.size()) << *line;
        figures[letter + m[1].str() + "(" + variants[column] + ")"] = value;
      }
    } else if (line->find("УСИЛИЯ") != line->npos) {
      return;
    }
  }
}

// The key results as the report prints them, read from its lines.
std::map<std::string, std::string> ReportFigures(const std::string& program,
                                                 const std::vector<std::string>& lines) {
  // The values stay text, so the comparison with the summary is of the printed digits, not of
  // rounded numbers. The keys must be spelled as the column names of the summary.
  std::map<std::string, std::string> figures;
  std::smatch m;
  if (program == "arch") {
    // The whole line must match, so a name inside other text does not count. "  ВЕРТИКАЛЬНЫЕ VA =
    // 15.0000" gives VA with 15.0000.
    const std::regex reaction(
        R"(^\s+(?:ВЕРТИКАЛЬНЫЕ |УСИЛИЕ В ЗАТЯЖКЕ )?(VA|VB|HA|RB|NZ|РАСПОР H ) =\s*(-?\d+\.\d+)$)");
    for (const std::string& line : lines) {
      if (!std::regex_match(line, m, reaction)) continue;
      // The thrust is captured with its word and trailing blank, and takes the short key H to
      // agree with the summary's column.
      figures[m[1].str() == "РАСПОР H " ? "H" : m[1].str()] = m[2].str();
    }
  } else if (program == "forces") {
    ReadUnknowns(lines, "ОСНОВНЫЕ НЕИЗВЕСТНЫЕ [X]", "X", figures);
  } else if (program == "displacements") {
    ReadUnknowns(lines, "[Z] - ОСНОВНЫЕ НЕИЗВЕСТНЫЕ", "Z", figures);
  } else {
    // Reached for stability, the one name of kPrograms not tested above. The mode's number may be
    // padded in the report: "B( 1)=" gives the key B(1).
    const std::regex vcr(R"(^\s+КРИТИЧЕСКОЕ ЗНАЧЕНИЕ ПАРАМЕТРА V: VCR=\s*(-?\d+\.\d+)$)");
    const std::regex mode(R"(^\s+B\(\s*(\d+)\)=\s*(-?\d+\.\d+)$)");
    for (const std::string& line : lines) {
      if (std::regex_match(line, m, vcr)) figures["VCR"] = m[1].str();
      if (std::regex_match(line, m, mode)) figures["B(" + m[1].str() + ")"] = m[2].str();
    }
  }
  return figures;
}

std::map<std::string, std::string> KeyCells(const std::map<std::string, std::string>& row) {
  static const std::set<std::string> fixed = {
      "Файл",        "Отчёт",     "Группа", "Фамилия",
      "Программа",   "Состояние", "Сверка", "Расхождение данных",
      "Совпадает с", "Сообщения"};
  std::map<std::string, std::string> keys;
  for (const auto& [name, value] : row) {
    if (fixed.count(name) == 0 && !value.empty()) keys[name] = value;
  }
  return keys;
}

// Gives each test a temporary folder of its own, in which the program runs and its relative paths
// are resolved.
class BatchCliTest : public ::testing::Test {
 protected:
  fs::path Golden(const std::string& program) const {
    return fs::path(STROYMEH_TEST_DATA) / program;
  }
  // Makes the missing folders of the target first, so tests can name nested paths at once, and
  // replaces a file already there.
  void Copy(const fs::path& from, const fs::path& to) const {
    fs::create_directories(to.parent_path());
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
  }

  // Must stay above dir_, which is initialized from it.
  test_support::TTempDir scratch_;
  fs::path dir_ = scratch_.Path();
};

TEST_F(BatchCliTest, FolderOfGoldenTasksGivesTheOneFileReportsAndTheirKeyResults) {
  // Every golden task of the four programs, a cut-off arch file and a text file in one folder.
  std::map<std::string, std::string> programOf;  // file name -> program folder
  for (const char* program : kPrograms) {
    for (const auto& entry : fs::directory_iterator(Golden(program))) {
      if (entry.path().extension() != ".dat") continue;
      const std::string name = std::string(program) + "_" + entry.path().filename().string();
      Copy(entry.path(), dir_ / "tasks" / name);
      programOf[name] = program;
    }
  }
  const std::string arch = test_support::ReadBytes(Golden("arch") / "example.dat");
  test_support::WriteBytes(dir_ / "tasks" / "damaged.dat", arch.substr(0, arch.size() / 2));
  test_support::WriteBytes(dir_ / "tasks" / "foreign.dat", "Hello, world\n");
  test_support::WriteBytes(dir_ / "tasks" / "notes.txt", "not a task");

  const TRun batch = RunIn(dir_, "compute --out reports --summary summary.csv --utf8 tasks");
  EXPECT_EQ(batch.Status, 1);
  // Not a terminal: no progress line.
  EXPECT_THAT(batch.Err, Not(HasSubstr("\r")));
  EXPECT_THAT(batch.Err, Not(HasSubstr("[1/")));

  const auto rows = ReadSummary(test_support::ReadBytes(dir_ / "summary.csv"));
  ASSERT_EQ(rows.size(), programOf.size() + 2);  // notes.txt is no *.dat
  // The key results stand in the CSV of each program.
  std::map<std::string, std::map<std::string, std::string>> keyRows;
  for (const char* program : kPrograms) {
    const fs::path csv = dir_ / ("summary." + std::string(program) + ".csv");
    ASSERT_TRUE(fs::exists(csv)) << csv;
    for (const auto& row : ReadSummary(test_support::ReadBytes(csv))) keyRows[row.at("Файл")] = row;
  }
  std::set<std::string> listed;
  for (const auto& row : rows) {
    const std::string name = fs::path(row.at("Файл")).filename().string();
    listed.insert(name);
    EXPECT_THAT(batch.Out, HasSubstr(row.at("Файл"))) << "the table lists every file";
    if (name == "damaged.dat") {
      EXPECT_EQ(row.at("Состояние"), "файл повреждён");
      EXPECT_EQ(row.at("Программа"), "трехшарнирная арка");
      EXPECT_THAT(row.at("Сообщения"), HasSubstr("файл короче"));
      continue;
    }
    if (name == "foreign.dat") {
      EXPECT_EQ(row.at("Состояние"), "не файл данных");
      EXPECT_THAT(row.at("Сообщения"), HasSubstr("не является файлом данных"));
      continue;
    }
    ASSERT_EQ(programOf.count(name), 1u) << name;
    const std::string stem = fs::path(name).stem().string();

    // The one-file form on the same data file, into a folder of its own.
    fs::create_directories(dir_ / "single");
    const TRun single = RunIn(dir_, "compute 'tasks/" + name + "' 'single/" + stem + ".txt'");
    const fs::path report = dir_ / "reports" / (stem + ".txt");
    const std::string bytes = test_support::ReadBytes(report);
    EXPECT_TRUE(
        test_support::SameReport(test_support::ReadBytes(dir_ / "single" / (stem + ".txt")), bytes))
        << name;
    EXPECT_EQ(row.at("Состояние").rfind("рассчитан", 0) == 0, single.Status == 0) << name;
    if (single.Status != 0) {
      EXPECT_EQ(row.at("Состояние"), "отказ") << name;
      EXPECT_THAT(row.at("Сообщения"), HasSubstr("РЕШЕНИЕ ЗАДАЧИ")) << name;
      // The report as far as it got is named: the teacher finds it on disk.
      EXPECT_EQ(fs::path(row.at("Отчёт")), fs::path("reports") / (stem + ".txt")) << name;
      EXPECT_TRUE(KeyCells(keyRows.at(row.at("Файл"))).empty()) << name;
      EXPECT_FALSE(fs::exists(dir_ / "reports" / (stem + ".utf8.txt"))) << name;
      continue;
    }
    EXPECT_EQ(fs::path(row.at("Отчёт")), fs::path("reports") / (stem + ".txt"));
    EXPECT_EQ(test_support::ReadBytes(dir_ / "reports" / (stem + ".utf8.txt")), Cp866ToUtf8(bytes))
        << name;
    const std::string text = Cp866ToUtf8(bytes);
    EXPECT_THAT(text, HasSubstr(row.at("Группа"))) << name;
    EXPECT_THAT(text, HasSubstr(row.at("Фамилия"))) << name;

    const auto figures = ReportFigures(programOf[name], test_support::ReportLines(bytes));
    const auto cells = KeyCells(keyRows.at(row.at("Файл")));
    for (const auto& [figure, value] : figures) {
      EXPECT_EQ(cells.count(figure) ? cells.at(figure) : "(none)", value) << name << " " << figure;
    }
    EXPECT_EQ(figures.empty(), cells.empty()) << name;
    // The status says what the report says: no solution, or starred warnings.
    if (text.find("НЕТ РЕШЕНИЯ") != std::string::npos) {
      EXPECT_EQ(row.at("Состояние"), "рассчитан: нет решения") << name;
    } else if (text.find("\n*****") != std::string::npos) {
      EXPECT_EQ(row.at("Состояние"), "рассчитан с предупреждениями") << name;
    } else {
      EXPECT_EQ(row.at("Состояние"), "рассчитан") << name;
    }
    // Only a stability task without a compressed element or without a root has none.
    if (figures.empty()) {
      EXPECT_EQ(programOf[name], "stability") << name;
      // The summary says why: the message of no compressed element, or the report's line.
      EXPECT_FALSE(row.at("Сообщения").empty()) << name;
    }
  }
  EXPECT_EQ(listed.size(), rows.size()) << "a file listed twice";
  for (const auto& [name, program] : programOf) {
    EXPECT_EQ(test_support::ReadBytes(dir_ / "tasks" / name),
              test_support::ReadBytes(Golden(program) / name.substr(program.size() + 1)))
        << "data file rewritten: " << name;
  }
}

// Files computed on eight threads give what one gives: every report, copy and diagram, the
// summary table and CSVs, the messages on standard error in the order of the files, the status.
TEST_F(BatchCliTest, EightJobsGiveWhatOneJobGives) {
  const auto lay = [&](const fs::path& root) {
    for (const char* program : kPrograms) {
      for (const auto& entry : fs::directory_iterator(Golden(program))) {
        if (entry.path().extension() != ".dat") continue;
        Copy(entry.path(),
             root / "tasks" / (std::string(program) + "_" + entry.path().filename().string()));
      }
    }
    const std::string arch = test_support::ReadBytes(Golden("arch") / "example.dat");
    test_support::WriteBytes(root / "tasks" / "damaged.dat", arch.substr(0, arch.size() / 2));
    test_support::WriteBytes(root / "tasks" / "foreign.dat", "Hello, world\n");
  };
  const auto files = [](const fs::path& folder) {
    std::map<std::string, std::string> bytes;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file())
        bytes[fs::relative(entry.path(), folder).string()] = test_support::ReadBytes(entry.path());
    }
    return bytes;
  };
  const std::string args = " --out reports --summary summary.csv --utf8 --svg tasks";
  lay(dir_ / "one");
  lay(dir_ / "eight");
  const TRun one = RunIn(dir_ / "one", "compute --jobs 1" + args);
  const TRun eight = RunIn(dir_ / "eight", "compute --jobs=8" + args);
  EXPECT_EQ(one.Status, 1);
  EXPECT_EQ(eight.Status, one.Status);
  EXPECT_EQ(eight.Out, one.Out);
  EXPECT_EQ(eight.Err, one.Err);
  EXPECT_THAT(one.Err, HasSubstr("tasks/damaged.dat: "));
  const auto oneFiles = files(dir_ / "one");
  EXPECT_GT(oneFiles.size(), 80u);
  EXPECT_EQ(oneFiles.count("reports/arch_example.svg"), 1u);
  EXPECT_TRUE(files(dir_ / "eight") == oneFiles);
}

// A batch killed (SIGKILL) at any moment leaves every report whole: the old one or the new one,
// never a part of either. The kills come later and later, so that some lands while the reports
// are taking their names; the next run removes the killed runs' temporaries.
TEST_F(BatchCliTest, ABatchKilledAtAnyMomentLeavesEveryReportOldOrNew) {
  std::vector<fs::path> golden;
  for (const char* program : kPrograms) {
    for (const auto& entry : fs::directory_iterator(Golden(program))) {
      if (entry.path().extension() == ".dat") golden.push_back(entry.path());
    }
  }
  std::sort(golden.begin(), golden.end());
  constexpr int kTasks = 2500;  // three groups of reports taking their names
  const auto lay = [&](const fs::path& folder, bool oldReports) {
    for (int i = 0; i < kTasks; ++i) {
      const std::string name = "task" + std::to_string(i);
      Copy(golden[i % golden.size()], folder / (name + ".dat"));
      if (oldReports) test_support::WriteBytes(folder / (name + ".txt"), "old report\r\n");
    }
  };
  lay(dir_ / "reference", false);
  RunIn(dir_ / "reference", "compute .");
  std::vector<std::string> fresh;
  for (int i = 0; i < kTasks; ++i) {
    fresh.push_back(
        test_support::ReadBytes(dir_ / "reference" / ("task" + std::to_string(i) + ".txt")));
    ASSERT_FALSE(fresh.back().empty()) << i;
  }
  bool sawBoth = false;
  bool finished = false;
  for (int delayMs = 10; !finished && delayMs < 60000; delayMs = delayMs * 8 / 5) {
    const fs::path folder = dir_ / ("killed" + std::to_string(delayMs));
    lay(folder, true);
    const pid_t pid = fork();
    ASSERT_NE(pid, -1);
    if (pid == 0) {
      if (chdir(folder.c_str()) != 0) _exit(126);
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      // One job: its groups of reports take their names far apart in time.
      execl(test_support::ProgramPath().c_str(), "stroymeh", "compute", "--jobs", "1", ".",
            nullptr);
      _exit(127);
    }
    usleep(static_cast<useconds_t>(delayMs) * 1000);
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    finished = !WIFSIGNALED(status);
    int olds = 0;
    int news = 0;
    for (int i = 0; i < kTasks; ++i) {
      const std::string report =
          test_support::ReadBytes(folder / ("task" + std::to_string(i) + ".txt"));
      if (report == "old report\r\n") {
        ++olds;
      } else {
        ASSERT_EQ(report, fresh[i]) << "task" << i << " after a kill at " << delayMs << " ms";
        ++news;
      }
    }
    if (olds == 0 || news == 0 || sawBoth) continue;
    // The first run killed half-way through: the next run takes up its folder.
    sawBoth = true;
    EXPECT_EQ(RunIn(folder, "compute .").Status, 1);  // the golden tasks include refused ones
    for (const auto& entry : fs::directory_iterator(folder)) {
      EXPECT_FALSE(entry.path().filename().string().starts_with(".stroymeh-")) << entry.path();
    }
    for (int i = 0; i < kTasks; ++i) {
      EXPECT_EQ(test_support::ReadBytes(folder / ("task" + std::to_string(i) + ".txt")), fresh[i])
          << i;
    }
  }
  EXPECT_TRUE(finished);
  EXPECT_TRUE(sawBoth) << "no kill landed while the reports were taking their names";
}

TEST_F(BatchCliTest, EveryFileComputedExitsWithZeroAndReportsLieBesideTheirDataFiles) {
  Copy(Golden("arch") / "example.dat", dir_ / "a" / "arch.dat");
  Copy(Golden("forces") / "one_variant.dat", dir_ / "b" / "beam.dat");
  // Without --out each report goes into the folder of its own data file, here two different ones.
  const TRun run = RunIn(dir_, "compute a/arch.dat b/beam.dat");
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_TRUE(test_support::SameReport(test_support::ReadBytes(Golden("arch") / "example.txt"),
                                       test_support::ReadBytes(dir_ / "a" / "arch.txt")));
  EXPECT_TRUE(
      test_support::SameReport(test_support::ReadBytes(Golden("forces") / "one_variant.txt"),
                               test_support::ReadBytes(dir_ / "b" / "beam.txt")));
  // The UTF-8 copy is written only on request.
  EXPECT_FALSE(fs::exists(dir_ / "a" / "arch.utf8.txt"));
  EXPECT_THAT(run.Out, HasSubstr("VA=7.5000"));
  EXPECT_THAT(run.Out, HasSubstr("Рассчитано файлов: 2 из 2."));
}

TEST_F(BatchCliTest, NoOutputFallsOnADataFileOrOnAnotherFilesOutput) {
  const std::string arch = test_support::ReadBytes(Golden("arch") / "example.dat");
  const std::string forces = test_support::ReadBytes(Golden("forces") / "one_variant.dat");
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // name, bytes
    const char* args;
    int status;
    std::vector<std::string> reports;  // written, as the one-file form writes them
  };
  const Case cases[] = {
      // As a report path the second name would be overwritten: two data files are a batch.
      {"two data files",
       {{"a.dat", arch}, {"b.dat", forces}},
       "compute a.dat b.dat",
       0,
       {"a.txt", "b.txt"}},
      // Reports of one name from two folders in one output folder: the second is numbered.
      {"one name twice",
       {{"x/t.dat", arch}, {"y/t.dat", forces}},
       "compute --out out x y",
       0,
       {"out/t.txt", "out/t~2.txt"}},
      // The report of t.dat would be t.txt, a data file of the batch; t.txt's own report would
      // be itself.
      {"report on a data file", {{"t.dat", arch}, {"t.txt", forces}}, "compute t.txt t.dat", 1, {}},
      {"UTF-8 copy on a data file",
       {{"r.dat", arch}, {"r.utf8.txt", forces}},
       "compute --utf8 r.dat r.utf8.txt",
       1,
       {}},
      {"summary on a data file", {{"s.dat", arch}}, "compute --summary s.dat s.dat", 2, {}},
      {"summary on a report", {{"s.dat", arch}}, "compute --summary s.txt s.dat", 2, {}},
      {"no data file in the folder", {{"empty/notes.txt", "text"}}, "compute empty", 2, {}},
  };
  for (const Case& c : cases) {
    test_support::TTempDir scratch;
    for (const auto& [name, bytes] : c.files) {
      fs::create_directories((scratch.Path() / name).parent_path());
      test_support::WriteBytes(scratch.Path() / name, bytes);
    }
    const TRun run = RunIn(scratch.Path(), c.args);
    EXPECT_EQ(run.Status, c.status) << c.what << "\n" << run.Err;
    for (const auto& [name, bytes] : c.files) {
      EXPECT_EQ(test_support::ReadBytes(scratch.Path() / name), bytes) << c.what << ": " << name;
    }
    for (const std::string& report : c.reports) {
      const fs::path data = fs::path(report).replace_extension(".dat");
      std::string source = data.string();
      if (c.files[0].first == "x/t.dat") source = report == "out/t.txt" ? "x/t.dat" : "y/t.dat";
      const TRun single = RunIn(scratch.Path(), "compute '" + source + "' single.txt");
      EXPECT_EQ(single.Status, 0) << c.what;
      EXPECT_TRUE(test_support::SameReport(test_support::ReadBytes(scratch.Path() / "single.txt"),
                                           test_support::ReadBytes(scratch.Path() / report)))
          << c.what << ": " << report;
    }
    if (c.status == 1) {
      EXPECT_THAT(run.Out, HasSubstr("отказ")) << c.what;
    }
  }
}

// A folder of a group as a teacher gets it, with a folder of answer keys: a force-method task
// of two students with their own headers and one copied from the other, one with a wrong element
// of [L], an arch, a stability and a displacement task, and a damaged file.
TEST_F(BatchCliTest, AGroupAgainstItsKeyFolder) {
  const auto student = [&](const fs::path& source, const fs::path& to, const char* group,
                           const char* surname, double wrongL) {
    TForcesTask task;
    ASSERT_TRUE(LoadForcesTask(source.string(), task));
    task.Header.SetGroup(Utf8ToCp866(group));
    task.Header.SetSurname(Utf8ToCp866(surname));
    if (wrongL != 0) SetElem(2, 1, wrongL, task.L);
    fs::create_directories(to.parent_path());
    ASSERT_TRUE(SaveForcesTask(to.string(), task));
  };
  const fs::path beam = Golden("forces") / "one_variant.dat";
  student(beam, dir_ / "group" / "ivanov.dat", "С-31", "Иванов", 0);
  student(beam, dir_ / "group" / "petrov.dat", "С-31", "Петров", 0);
  student(beam, dir_ / "group" / "sidorov.dat", "С-31", "Сидоров", -7.25);
  Copy(Golden("arch") / "example.dat", dir_ / "group" / "arch.dat");
  Copy(Golden("stability") / "cantilever.dat", dir_ / "group" / "STAB.DAT");
  Copy(Golden("displacements") / "auto_k.dat", dir_ / "group" / "frame.dat");
  const std::string arch = test_support::ReadBytes(Golden("arch") / "example.dat");
  test_support::WriteBytes(dir_ / "group" / "damaged.dat", arch.substr(0, arch.size() / 2));
  // The keys: the beam for everybody by group and surname, the arch and stability by file name.
  student(beam, dir_ / "key" / "ivanov.dat", "С-31", "Иванов", 0);
  student(beam, dir_ / "key" / "petrov.dat", "С-31", "Петров", 0);
  student(beam, dir_ / "key" / "sidorov.dat", "С-31", "Сидоров", 0);
  Copy(Golden("arch") / "example.dat", dir_ / "key" / "ARCH.dat");
  Copy(Golden("stability") / "clamped_hinged_bar.dat", dir_ / "key" / "stab.dat");

  const TRun run = RunIn(dir_, "compute --key key --summary group.csv group");
  EXPECT_EQ(run.Status, 1) << run.Err;  // the damaged file
  std::map<std::string, std::map<std::string, std::string>> rows;
  std::vector<std::string> order;
  for (const auto& row : ReadSummary(test_support::ReadBytes(dir_ / "group.csv"))) {
    rows[row.at("Файл")] = row;
    order.push_back(row.at("Файл"));
  }
  // The programs in their order, within one by group and surname; the files without a folder.
  EXPECT_THAT(order, ElementsAre("damaged.dat", "arch.dat", "ivanov.dat", "petrov.dat",
                                 "sidorov.dat", "frame.dat", "STAB.DAT"));
  EXPECT_EQ(rows["arch.dat"].at("Сверка"), "совпадает");
  EXPECT_EQ(rows["ivanov.dat"].at("Сверка"), "совпадает");
  EXPECT_EQ(rows["ivanov.dat"].at("Совпадает с"), "petrov.dat (данные)");
  EXPECT_EQ(rows["petrov.dat"].at("Совпадает с"), "ivanov.dat (данные)");
  EXPECT_EQ(rows["sidorov.dat"].at("Расхождение данных"), "[L] 2,1: -7.25 ≠ 3");
  EXPECT_THAT(rows["sidorov.dat"].at("Сверка"), StartsWith("отличается: X1(1) "));
  EXPECT_EQ(rows["frame.dat"].at("Сверка"), "нет ключа");
  EXPECT_THAT(rows["STAB.DAT"].at("Сверка"), StartsWith("отличается: VCR 1.5708 ≠ "));
  EXPECT_EQ(rows["damaged.dat"].at("Состояние"), "файл повреждён");
  EXPECT_EQ(rows["damaged.dat"].at("Сверка"), "");
  EXPECT_THAT(run.Out, HasSubstr("Совпадают с ключом: 3 из 7."));

  // The force method's own CSV: its key columns after the fixed ones, variant by variant.
  const std::string forces = test_support::ReadBytes(dir_ / "group.forces.csv");
  const auto records = ReadCsv(forces.substr(3));
  ASSERT_EQ(records.size(), 4u);
  EXPECT_THAT(records[0],
              ElementsAre("Файл", "Отчёт", "Группа", "Фамилия", "Состояние", "Сверка",
                          "Расхождение данных", "Совпадает с", "Сообщения", "X1(1)", "X2(1)"));
  EXPECT_EQ(records[1][9], "3.4000");
  for (const char* name : {"group.arch.csv", "group.stability.csv", "group.displacements.csv"})
    EXPECT_TRUE(fs::exists(dir_ / name)) << name;

  // A Russian spreadsheet's CSV: semicolons and decimal commas.
  const TRun ru = RunIn(dir_, "compute --csv ru --summary ru.csv group/ivanov.dat group/arch.dat");
  EXPECT_EQ(ru.Status, 0) << ru.Err;
  const auto ruRecords = ReadCsv(test_support::ReadBytes(dir_ / "ru.forces.csv").substr(3), ';');
  ASSERT_EQ(ruRecords.size(), 2u);
  ASSERT_EQ(ruRecords[1].size(), 11u);
  EXPECT_EQ(ruRecords[1][9], "3,4000");
  EXPECT_EQ(ruRecords[1][10], "-2,4000");
}

TEST_F(BatchCliTest, AFileNamedTwiceIsComputedOnce) {
  Copy(Golden("arch") / "example.dat", dir_ / "tasks" / "a.dat");
  // The same file is reached through its folder, by its path and by a path with dots in it. Names
  // compared as text would count it more than once.
  const TRun run = RunIn(dir_, "compute tasks tasks/a.dat ./tasks/../tasks/a.dat");
  EXPECT_EQ(run.Status, 0) << run.Err;
  EXPECT_THAT(run.Out, HasSubstr("Рассчитано файлов: 1 из 1."));
}

TEST_F(BatchCliTest, FolderGivesItsDataFilesInTheOrderOfTheirNamesWithNumbersByValue) {
  for (const char* name : {"t10.dat", "t2.dat", "T1.DAT", "t02b.dat", "notes.txt"}) {
    Copy(Golden("arch") / "example.dat", dir_ / "tasks" / name);
  }
  const TRun run = RunIn(dir_, "compute tasks");
  EXPECT_EQ(run.Status, 0) << run.Err;
  std::vector<size_t> at;
  // One folder for all: the table names the files alone.
  for (const char* name : {"T1.DAT ", "t2.dat ", "t02b.dat ", "t10.dat "}) {
    at.push_back(run.Out.find(name));
    EXPECT_NE(at.back(), std::string::npos) << name;
  }
  EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << run.Out;
  EXPECT_THAT(run.Out, Not(HasSubstr("notes.txt")));
}

TEST_F(BatchCliTest, ProgressLineStandsOnlyOnATerminal) {
  if (std::system("command -v script >/dev/null 2>&1") != 0) GTEST_SKIP() << "no script(1)";
  Copy(Golden("arch") / "example.dat", dir_ / "tasks" / "a.dat");
  Copy(Golden("forces") / "one_variant.dat", dir_ / "tasks" / "b.dat");
  // script gives the program a terminal for its standard streams and keeps what it wrote.
  const auto onTerminal = [&](const std::string& jobs) {
    const std::string command = "cd '" + dir_.string() +
                                "' && script -qec \"'" STROYMEH_EXE "' compute --jobs " + jobs +
                                " tasks\" /dev/null >terminal.log 2>&1 </dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return test_support::ReadBytes(dir_ / "terminal.log");
  };
  const std::string seen = onTerminal("1");
  EXPECT_EQ(onTerminal("2"), seen) << "the same progress line with two jobs";
  EXPECT_THAT(seen, HasSubstr("\r\x1b[K[1/2] tasks/a.dat"));
  EXPECT_THAT(seen, HasSubstr("\r\x1b[K[2/2] tasks/b.dat"));
  // Erased before the summary.
  EXPECT_THAT(seen, HasSubstr("tasks/b.dat\r\x1b[Kтрехшарнирная арка:"));
}

}  // namespace
