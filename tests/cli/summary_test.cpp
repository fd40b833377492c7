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

TEST(SummaryKeyColumns, VariantThenQuantityThenIndexWhateverTheOrderOfTheFiles) {
  const std::vector<TBatchRow> rows = {
      Computed("b.dat", {"X1(1)", "X2(1)", "X3(1)", "X1(2)", "X2(2)", "X3(2)"}),
      Computed("a.dat", {"X1(1)", "X2(1)", "X1(2)", "X2(2)", "X10(2)"}),
  };
  EXPECT_THAT(KeyColumns(rows),
              ElementsAre("X1(1)", "X2(1)", "X3(1)", "X1(2)", "X2(2)", "X3(2)", "X10(2)"));
  // The tied arch first in the batch: the arch's quantities keep their report's order.
  const std::vector<TBatchRow> arches = {
      Computed("t.dat", {"VA", "HA", "RB", "NZ", "Mmax", "x(Mmax)"}),
      Computed("u.dat", {"VA", "VB", "H", "Mmax", "x(Mmax)", "M(L/4)"}),
  };
  EXPECT_THAT(KeyColumns(arches),
              ElementsAre("VA", "VB", "H", "HA", "RB", "NZ", "Mmax", "x(Mmax)", "M(L/4)"));
  const std::vector<TBatchRow> stability = {Computed("s.dat", {"VCR", "μ(1)", "μ(2)", "B(1)"})};
  EXPECT_THAT(KeyColumns(stability), ElementsAre("VCR", "μ(1)", "μ(2)", "B(1)"));
}

TEST(SummaryCsv, FieldsReadAsTextAndNumbersAsNumbersInEitherLocale) {
  TBatchRow odd = Computed("a,b.dat", {"X1(1)"});
  odd.Results.Values[0].Value = -0.12345;  // printed as the report does, to 4 decimals
  odd.Results.SetStudent("\"ПГС\"", "=HYPERLINK(\"x\")");
  odd.ReportLeft = true;
  TBatchRow damaged;
  damaged.DataPath = "-bad.dat";
  damaged.ReportPath = "-bad.txt";
  damaged.Status = TComputeStatus::Damaged;
  damaged.Messages = {"Файл данных повреждён\x01"};
  TBatchRow plain = Computed("p;q.dat", {"X2(1)"});
  plain.Results.SetStudent("С-31", "Яковлев");
  plain.ReportLeft = true;
  const std::vector<TBatchRow> rows = {odd, damaged, plain};

  const std::string csv = SummaryCsv(rows, {}, nullptr);
  ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_THAT(
      Lines(csv.substr(3), "\r\n"),
      ElementsAre("Файл,Отчёт,Группа,Фамилия,Программа,Состояние,Сверка,Расхождение "
                  "данных,Совпадает с,Сообщения",
                  // No report path for a file that left none; the control byte becomes '?'.
                  "'-bad.dat,,,,,файл повреждён,,,,Файл данных повреждён?",
                  "\"a,b.dat\",\"a,b.dat.txt\",\"\"\"ПГС\"\"\",\"'=HYPERLINK(\"\"x\"\")\",метод "
                  "сил,рассчитан,,,,",
                  "p;q.dat,p;q.dat.txt,С-31,Яковлев,метод сил,рассчитан,,,,"));
  TBatchRow withKey = plain;
  for (TBatchRow* row : {&odd, &withKey}) row->Descriptor = nullptr;
  const TSummaryLayout russian{.WithKey = true, .RussianCsv = true};
  EXPECT_THAT(Lines(SummaryCsv({odd, withKey}, russian, nullptr).substr(3), "\r\n"),
              ElementsAre("Файл;Отчёт;Группа;Фамилия;Программа;Состояние;Сверка;Расхождение "
                          "данных;Совпадает с;Сообщения",
                          "a,b.dat;a,b.dat.txt;\"\"\"ПГС\"\"\";\"'=HYPERLINK(\"\"x\"\")\";метод "
                          "сил;рассчитан;;;;",
                          "\"p;q.dat\";\"p;q.dat.txt\";С-31;Яковлев;метод сил;рассчитан;;;;"));
}

// A file name of any bytes: the CSV stays UTF-8 (U+FFFD for a byte that is none) and a control
// character is escaped, in the file and the report columns alike.
TEST(SummaryCsv, FileNamesOfAnyBytesStayValidUtf8) {
  TBatchRow row = Computed("x\xff\x01.dat", {});
  row.ReportPath = "x\xff\x01.txt";
  row.ReportLeft = true;
  EXPECT_THAT(Lines(SummaryCsv({row}, {}, nullptr).substr(3), "\r\n"),
              ElementsAre(::testing::_,
                          "x\xEF\xBF\xBD\\x01.dat,x\xEF\xBF\xBD\\x01.txt,С-31,Иванов,"
                          "метод сил,рассчитан,,,,"));
}

TEST(SummaryOrder, ByGroupThenSurnameWithЁAsЕThenFile) {
  const auto student = [](const char* file, const char* group, const char* surname) {
    TBatchRow row = Computed(file, {});
    row.Results.SetStudent(group, surname);
    return row;
  };
  const std::vector<TBatchRow> rows = {
      student("4.dat", "С-32", "Алексеев"), student("3.dat", "С-31", "Ёлкин"),
      student("2.dat", "С-31", "ершов"),    student("1.dat", "С-31", "Жуков"),
      student("0.dat", "С-31", "Ёлкин"),
  };
  // Ёлкин, ершов and Жуков: ё as е, case aside; the same student by file name.
  EXPECT_THAT(SummaryOrder(rows), ElementsAre(4, 1, 2, 3, 0));
}

TEST(SummaryStatus, WhatTheReportSaysAboutItsSolution) {
  TBatchRow row = Computed("a.dat", {});
  EXPECT_EQ(StatusText(row), "рассчитан");
  row.Warnings = true;
  EXPECT_EQ(StatusText(row), "рассчитан с предупреждениями");
  row.NoSolution = true;
  EXPECT_EQ(StatusText(row), "рассчитан: нет решения");
  row.Status = TComputeStatus::Refused;
  EXPECT_EQ(StatusText(row), "отказ");
  row.Status = TComputeStatus::OutputTaken;
  EXPECT_EQ(StatusText(row), "отказ");
  row.Status = TComputeStatus::Damaged;
  EXPECT_EQ(StatusText(row), "файл повреждён");
  row.Status = TComputeStatus::NotDataFile;
  EXPECT_EQ(StatusText(row), "не файл данных");
}

TEST(SummaryTable, ColumnsAlignByCharactersAndTheLastHoldsResultsOrReason) {
  TBatchRow arch = Computed("tasks/арка-длинное-имя.dat", {"VA", "H"});
  arch.Program = "трехшарнирная арка";
  TBatchRow refused = Computed("tasks/r.dat", {});
  refused.Status = TComputeStatus::Refused;
  refused.Messages = {"РЕШЕНИЕ ЗАДАЧИ НЕВОЗМОЖНО"};
  TBatchRow note = Computed("tasks/s.dat", {});
  note.Results.Note = "НЕТ РЕШЕНИЯ";
  note.NoSolution = true;
  TBatchRow foreign;
  foreign.DataPath = "tasks/x\x1b[2J\xff.dat";  // a name that would drive the terminal
  foreign.Messages = {"Файл не является файлом данных комплекса"};

  const std::vector<std::string> lines = Lines(SummaryTable({arch, refused, note, foreign}), "\n");
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "не файлы данных комплекса:");
  const auto column = [](const std::string& line, const std::string& cell) {
    const size_t at = line.find(cell);
    return at == std::string::npos ? std::string::npos : Utf8Length(line.substr(0, at));
  };
  const size_t status = column(lines[1], "Состояние");
  const size_t results = column(lines[1], "Результаты");
  // The student without a header first; one folder for all: the names alone, a control
  // character escaped, a byte that is no UTF-8 as U+FFFD.
  EXPECT_EQ(lines[2].rfind("x\\x1B[2J\xEF\xBF\xBD.dat  ", 0), 0u) << lines[2];
  EXPECT_EQ(column(lines[2], "не файл данных"), status);
  EXPECT_EQ(column(lines[3], "отказ"), status);
  EXPECT_EQ(column(lines[3], "РЕШЕНИЕ ЗАДАЧИ НЕВОЗМОЖНО"), results);
  EXPECT_EQ(column(lines[4], "рассчитан: нет решения"), status);
  EXPECT_EQ(column(lines[4], "(НЕТ РЕШЕНИЯ)"), results);
  EXPECT_EQ(lines[5].rfind("арка-длинное-имя.dat  ", 0), 0u) << lines[5];
  EXPECT_EQ(column(lines[5], "рассчитан"), status);
  EXPECT_EQ(column(lines[5], "VA=1.0000  H=2.0000"), results);
  EXPECT_EQ(lines[6], "Рассчитано файлов: 2 из 4.");
}

}  // namespace
