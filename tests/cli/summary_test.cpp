// The summary of a batch: the key columns of the CSV, its fields as a spreadsheet must read
// them, and the alignment of the table.
#include "cli/summary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "base/cp866.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Values are numbered from 1 in the order of the names, each to 4 decimals, so {"VA", "H"} gives
// VA=1.0000 and H=2.0000. With no names the row is still Computed but has no results.
TBatchRow Computed(const std::string& file, const std::vector<std::string>& names) {
  TBatchRow row;
  row.DataPath = file;
  row.ReportPath = file + ".txt";
  row.Program = "метод сил";
  row.Status = TComputeStatus::Computed;
  row.Results.SetStudent("С-31", "Иванов");
  double value = 1;
  for (const std::string& name : names) row.Results.Add(name, value++, 4);
  return row;
}

// Cuts the text at each end mark and drops the mark. A tail without an end mark is not returned
// but fails the test, because start then stops short of the text's size. An empty text gives no
// lines.
std::vector<std::string> Lines(const std::string& text, const std::string& end) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t at; (at = text.find(end, start)) != std::string::npos; start = at + end.size()) {
    lines.push_back(text.substr(start, at - start));
  }
  EXPECT_EQ(start, text.size()) << "the last line is not ended";
  return lines;
}

TEST(SummaryKeyColumns, NewNamesFallInAfterTheNameTheyFollow) {
  const std::vector<TBatchRow> rows = {
      Computed("a.dat", {"X1(1)", "X2(1)", "X1(2)", "X2(2)"}),
      Computed("b.dat", {"X1(1)", "X2(1)", "X3(1)", "X1(2)", "X2(2)", "X3(2)"}),
      Computed("c.dat", {"VA", "VB", "H"}),
      Computed("d.dat", {"VA", "HA", "RB", "NZ"}),
  };
  // The order is neither alphabetic nor plain appending: X3(1), first met in the second row, lands
  // between X2(1) and X1(2). HA comes right after VA in its own row, yet is expected after H,
  // behind the names already known.
  EXPECT_THAT(KeyColumns(rows), ElementsAre("X1(1)", "X2(1)", "X3(1)", "X1(2)", "X2(2)", "X3(2)",
                                            "VA", "VB", "H", "HA", "RB", "NZ"));
}

TEST(SummaryCsv, FieldsReadAsTextAndNumbersAsNumbers) {
  TBatchRow odd = Computed("a,b.dat", {"X1(1)"});
  odd.Results.Values[0].Value = -0.12345;  // printed as the report does, to 4 decimals
  // The group tests the doubling of quotes. The name begins with "=", which a spreadsheet would
  // run as a formula, so it is expected with an apostrophe in front.
  odd.Results.SetStudent("\"ПГС\"", "=HYPERLINK(\"x\")");
  TBatchRow damaged;
  damaged.DataPath = "-bad.dat";
  damaged.ReportPath = "-bad.txt";
  damaged.Status = TComputeStatus::Damaged;
  damaged.Messages = {"Файл данных повреждён\x01"};
  TBatchRow plain = Computed("p.dat", {"X2(1)"});

  const std::string csv = SummaryCsv({odd, damaged, plain});
  ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
  // The mark of UTF-8 is cut off first, or it would stick to the first heading. The value -0.1235
  // gets no apostrophe although it starts with a minus, while the text -bad.dat does. A key a row
  // lacks leaves an empty field: the first row ends in a comma, the last has one before 1.0000.
  EXPECT_THAT(
      Lines(csv.substr(3), "\r\n"),
      ElementsAre("Файл,Отчёт,Группа,Фамилия,Программа,Состояние,Сообщения,X1(1),X2(1)",
                  "\"a,b.dat\",\"a,b.dat.txt\",\"\"\"ПГС\"\"\",\"'=HYPERLINK(\"\"x\"\")\",метод "
                  "сил,рассчитан,,-0.1235,",
                  // No report path for a file that gave no report; the control byte becomes '?'.
                  "'-bad.dat,,,,,файл повреждён,Файл данных повреждён?,,",
                  "p.dat,p.dat.txt,С-31,Иванов,метод сил,рассчитан,,,1.0000"));
}

TEST(SummaryTable, ColumnsAlignByCharactersAndTheLastHoldsResultsOrReason) {
  TBatchRow arch = Computed("tasks/арка-длинное-имя.dat", {"VA", "H"});
  arch.Program = "трехшарнирная арка";
  TBatchRow refused = Computed("r.dat", {});
  refused.Status = TComputeStatus::Refused;
  refused.Messages = {"РЕШЕНИЕ ЗАДАЧИ НЕВОЗМОЖНО"};
  TBatchRow note = Computed("s.dat", {});
  note.Program = "устойчивость";
  note.Results.Note = "НЕТ РЕШЕНИЯ";
  TBatchRow foreign;
  foreign.DataPath = "x\x1b[2J.dat";  // a name that would drive the terminal
  foreign.Messages = {"Файл не является файлом данных комплекса"};

  const std::vector<std::string> lines = Lines(SummaryTable({arch, refused, note, foreign}), "\n");
  ASSERT_EQ(lines.size(), 6u);
  // Gives the place of a cell in characters, not bytes: a Cyrillic letter takes two bytes in
  // UTF-8, so byte offsets would differ between aligned lines.
  const auto column = [](const std::string& line, const std::string& cell) {
    const size_t at = line.find(cell);
    return at == std::string::npos ? std::string::npos : Utf8Length(line.substr(0, at));
  };
  const size_t status = column(lines[0], "Состояние");
  const size_t results = column(lines[0], "Результаты");
  EXPECT_EQ(column(lines[1], "рассчитан"), status);
  EXPECT_EQ(column(lines[1], "VA=1.0000  H=2.0000"), results);
  EXPECT_EQ(column(lines[2], "отказ"), status);
  EXPECT_EQ(column(lines[2], "РЕШЕНИЕ ЗАДАЧИ НЕВОЗМОЖНО"), results);
  EXPECT_EQ(column(lines[3], "(НЕТ РЕШЕНИЯ)"), results);
  EXPECT_EQ(column(lines[4], "не файл данных"), status);
  EXPECT_EQ(lines[4].find('\x1b'), std::string::npos);
  EXPECT_EQ(column(lines[4], "-  "), column(lines[0], "Группа"));
  // The count goes by status: arch and note are Computed, and note counts even though it holds a
  // remark instead of results.
  EXPECT_EQ(lines[5], "Рассчитано файлов: 2 из 4.");
}

}  // namespace
