#include "cli/summary.h"

#include <algorithm>
#include <map>
#include <set>

#include "base/cp866.h"
#include "base/system_reason.h"
#include "common/file_replace.h"

namespace {

const char* const kByteOrderMark = "\xEF\xBB\xBF";
const char* const kCsvLineEnd = "\r\n";
const char* const kNoText = "-";
constexpr size_t kColumnGap = 2;

// Control characters (a damaged header may hold any byte) would break a line of the table or a
// record of the CSV, and could drive the terminal: each becomes '?'.
std::string Printable(const std::string& text) {
  std::string result = text;
  for (char& c : result) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) c = '?';
  }
  return result;
}

std::string JoinMessages(const TBatchRow& row) {
  std::string joined = row.Conflict;
  std::vector<std::string> messages = row.Messages;
  if (!row.Results.Note.empty()) messages.push_back(row.Results.Note);
  for (const std::string& message : messages) {
    if (!joined.empty()) joined += "; ";
    joined += message;
  }
  return Printable(joined);
}

std::string KeyResultsText(const TBatchRow& row) {
  std::string text;
  for (const TKeyValue& value : row.Results.Values) {
    if (!text.empty()) text += "  ";
    text += value.Name + "=" + value.Text();
  }
  return text;
}

// The last column of the table: the key results of a computed file (with what it said, if
// anything), the reason for any other.
std::string ResultsColumn(const TBatchRow& row) {
  const std::string messages = JoinMessages(row);
  if (row.Status != TComputeStatus::Computed) return messages;
  std::string text = KeyResultsText(row);
  if (!messages.empty()) text += (text.empty() ? "" : "  ") + std::string("(") + messages + ")";
  return text;
}

std::string OrDash(const std::string& text) { return text.empty() ? kNoText : Printable(text); }

std::string PadRight(const std::string& text, size_t width) {
  const size_t length = Utf8Length(text);
  return length >= width ? text : text + std::string(width - length, ' ');
}

std::string CsvField(const std::string& raw) {
  std::string text = Printable(raw);
  // A leading = + - @ makes a spreadsheet read the field as a formula: what a student typed as a
  // surname must stay text.
  if (!text.empty() && std::string("=+-@").find(text[0]) != std::string::npos) text = "'" + text;
  if (text.find_first_of(",\"") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

void AppendRecord(std::string& csv, const std::vector<std::string>& fields) {
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) csv += ',';
    csv += fields[i];
  }
  csv += kCsvLineEnd;
}

}  // namespace

std::string StatusText(TComputeStatus status) {
  switch (status) {
    case TComputeStatus::Computed:
      return "рассчитан";
    case TComputeStatus::Damaged:
      return "файл повреждён";
    case TComputeStatus::NotDataFile:
      return "не файл данных";
    case TComputeStatus::Refused:
    case TComputeStatus::ReportOnData:
    case TComputeStatus::OutputTaken:
      break;
  }
  return "отказ";
}

std::string SummaryTable(const std::vector<TBatchRow>& rows) {
  std::vector<std::vector<std::string>> lines;
  lines.push_back({"Файл", "Группа", "Фамилия", "Программа", "Состояние", "Результаты"});
  for (const TBatchRow& row : rows) {
    lines.push_back({Printable(row.DataPath), OrDash(row.Results.Group),
                     OrDash(row.Results.Surname), OrDash(row.Program), StatusText(row.Status),
                     ResultsColumn(row)});
  }
  // Every column but the last is as wide as its widest cell.
  std::vector<size_t> widths(lines.front().size() - 1, 0);
  for (const auto& line : lines) {
    for (size_t c = 0; c < widths.size(); ++c) widths[c] = std::max(widths[c], Utf8Length(line[c]));
  }
  std::string table;
  for (const auto& line : lines) {
    std::string text;
    for (size_t c = 0; c < widths.size(); ++c) text += PadRight(line[c], widths[c] + kColumnGap);
    text += line.back();
    while (!text.empty() && text.back() == ' ') text.pop_back();
    table += text + "\n";
  }
  const auto computed = std::count_if(rows.begin(), rows.end(), [](const TBatchRow& row) {
    return row.Status == TComputeStatus::Computed;
  });
  table += "Рассчитано файлов: " + std::to_string(computed) + " из " + std::to_string(rows.size()) +
           ".\n";
  return table;
}

std::vector<std::string> KeyColumns(const std::vector<TBatchRow>& rows) {
  std::vector<std::string> columns;
  for (const TBatchRow& row : rows) {
    std::set<std::string> own;
    for (const TKeyValue& value : row.Results.Values) own.insert(value.Name);
    auto insertAt = columns.end();
    for (const TKeyValue& value : row.Results.Values) {
      auto known = std::find(columns.begin(), columns.end(), value.Name);
      if (known == columns.end()) {
        // Past the names of other tasks that stand after the one this name follows.
        while (insertAt != columns.end() && own.count(*insertAt) == 0) ++insertAt;
        known = columns.insert(insertAt, value.Name);
      }
      insertAt = known + 1;
    }
  }
  return columns;
}

std::string SummaryCsv(const std::vector<TBatchRow>& rows) {
  const std::vector<std::string> keys = KeyColumns(rows);
  std::string csv = kByteOrderMark;
  std::vector<std::string> header = {"Файл",      "Отчёт",     "Группа",   "Фамилия",
                                     "Программа", "Состояние", "Сообщения"};
  for (const std::string& key : keys) header.push_back(CsvField(key));
  AppendRecord(csv, header);
  for (const TBatchRow& row : rows) {
    // A report path only for a report that was written: a refused run may leave a part of one.
    const bool written = row.Status == TComputeStatus::Computed;
    std::vector<std::string> fields = {
        CsvField(row.DataPath),      CsvField(written ? row.ReportPath : std::string()),
        CsvField(row.Results.Group), CsvField(row.Results.Surname),
        CsvField(row.Program),       CsvField(StatusText(row.Status)),
        CsvField(JoinMessages(row))};
    std::map<std::string, std::string> values;
    for (const TKeyValue& value : row.Results.Values) values[value.Name] = value.Text();
    for (const std::string& key : keys) {
      const auto found = values.find(key);
      fields.push_back(found == values.end() ? std::string() : found->second);
    }
    AppendRecord(csv, fields);
  }
  return csv;
}

bool WriteSummaryCsv(const std::string& path, const std::vector<TBatchRow>& rows,
                     std::string& reason) {
  int error = 0;
  if (WriteWholeFile(path, SummaryCsv(rows), error)) return true;
  reason = SystemReason(error);
  return false;
}
