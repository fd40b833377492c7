// The summary of a batch: an aligned table for the terminal and CSV files for a spreadsheet, one
// section (and one CSV) a program, columns in a fixed order, rows sorted by group and surname.
#pragma once
#include <string>
#include <vector>

#include "cli/batch.h"

struct TSummaryLayout {
  bool WithKey = false;     // the columns of the comparison with the key
  bool RussianCsv = false;  // semicolons and decimal commas
};

// The status as the summary words it: "рассчитан", "рассчитан: нет решения", "рассчитан с
// предупреждениями", "отказ", "файл повреждён", "не файл данных".
std::string StatusText(const TBatchRow& row);

// The rows as the summary lists them: the programs in the order of their registration (the
// files of no program last), within a program by group, then surname (ё sorts as е, case
// aside), then file name.
std::vector<size_t> SummaryOrder(const std::vector<TBatchRow>& rows);

// The key result columns of the rows (of one program): the variant first, then the quantity in
// its program's order, then the index: X1(1), X2(1), X1(2), X2(2); VA, VB, H, HA, RB, NZ.
std::vector<std::string> KeyColumns(const std::vector<TBatchRow>& rows);
std::vector<std::string> KeyColumns(const std::vector<const TBatchRow*>& rows);

// The table: a section a program, each with its title, a header line and one line a file in
// aligned columns (file, group, surname, status, the comparison with the key, the copies), last
// the key results as NAME=VALUE (or the reason the file was not computed); then the count of the
// files computed and, with a key, of those that match it.
std::string SummaryTable(const std::vector<TBatchRow>& rows, const TSummaryLayout& layout = {});

// One CSV: UTF-8 with a byte-order mark, CR LF line ends, the header row "Файл,Отчёт,Группа,
// Фамилия,Программа,Состояние,Сверка,Расхождение данных,Совпадает с,Сообщения" and, for a
// program, its key columns; one row a file (of that program, or every file for nullptr). A text
// field is quoted when it holds the separator, a quote or a line break; one that a spreadsheet
// would take for a formula gets a leading apostrophe.
std::string SummaryCsv(const std::vector<TBatchRow>& rows, const TSummaryLayout& layout,
                       const TProgramDescriptor* program);

// The files `--summary FILE.csv` may write: FILE.csv (every file, without key results) and
// FILE.<program>.csv for each registered program (its files with their key results).
std::vector<std::string> SummaryPaths(const std::string& path);

// Writes FILE.csv and the CSV of every program that has files in the batch, each as every file
// of the program is written (file_replace.h); false with the path and the reason, in Russian,
// of the first that could not be written.
bool WriteSummaryCsvs(const std::string& path, const std::vector<TBatchRow>& rows,
                      const TSummaryLayout& layout, std::string& failedPath, std::string& reason);
