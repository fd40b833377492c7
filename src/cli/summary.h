// The summary of a batch: an aligned table for the terminal and a CSV file for a spreadsheet.
#pragma once
#include <string>
#include <vector>

#include "cli/batch.h"

// The status as the summary words it: "рассчитан", "отказ", "файл повреждён", "не файл данных".
std::string StatusText(TComputeStatus status);

// The table: a header line, then one line a file with the file name, group, surname, program
// and status in aligned columns and, last, the key results as NAME=VALUE (or the reason the
// file was not computed); then the count of the files computed.
std::string SummaryTable(const std::vector<TBatchRow>& rows);

// The key result columns of the CSV: every name met in the rows, in the order of its row. A new
// name goes after the name it follows in its own row and after the names of other rows that
// stand there, but before the next name of its own row: the unknowns of a larger task fall in
// among those of a smaller one, and the tied arch's HA, RB, NZ come after VA, VB, H.
std::vector<std::string> KeyColumns(const std::vector<TBatchRow>& rows);

// The CSV text: UTF-8 with a byte-order mark (so that a spreadsheet takes it for UTF-8), CR LF
// line ends, the header row "Файл,Отчёт,Группа,Фамилия,Программа,Состояние,Сообщения" and the
// key columns, then one row a file. Numbers are written as the report prints them, with a
// decimal point; a text field is quoted when it holds a comma, a quote or a line break, and
// one that a spreadsheet would take for a formula gets a leading apostrophe.
std::string SummaryCsv(const std::vector<TBatchRow>& rows);

// Writes the CSV as every file of the program is written (file_replace.h); false with the
// reason, in Russian, when it could not be written.
bool WriteSummaryCsv(const std::string& path, const std::vector<TBatchRow>& rows,
                     std::string& reason);
