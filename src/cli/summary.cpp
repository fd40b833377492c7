/*
 * Turns the rows of a finished batch into text: a table split into sections by program, and CSV
 * files, one common and one for each program that has rows. Both outputs take their row order from
 * SummaryOrder, which yields indices into the caller's rows, and their key columns from
 * KeyColumns, which merges the value names found in those rows. Cell text passes through the
 * cleaning helpers before it is padded for the table or quoted for the CSV. WriteSummaryCsvs alone
 * touches the disk; the other functions return strings or lists and leave the rows unchanged.
 */
#include "cli/summary.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "base/cp866.h"
#include "base/system_reason.h"
#include "common/file_replace.h"
#include "common/registry.h"

namespace fs = std::filesystem;

namespace {

// The UTF-8 byte order mark, by which spreadsheet programs recognise the encoding; without it
// Cyrillic text may open garbled.
const char* const kByteOrderMark = "\xEF\xBB\xBF";
const char* const kCsvLineEnd = "\r\n";
const char* const kNoText = "-";
constexpr size_t kColumnGap = 2;

// The quantities of every program in the order their reports give them; a name not listed comes
// after these, in the order first met.
const char* const kQuantityOrder[] = {"VA",   "VB",      "H",      "HA",     "RB",      "NZ",
                                      "Mmax", "x(Mmax)", "M(L/4)", "M(L/2)", "M(3L/4)", "X",
                                      "Z",    "VCR",     "μ",      "B"};

// Declared ahead because Printable calls it before its definition.
std::string ValidUtf8(const std::string& text);

// Control characters (a damaged header may hold any byte) would break a line of the table or a
// record of the CSV, and could drive the terminal: each becomes '?'.
std::string Printable(const std::string& text) {
  // Working byte by byte afterwards cannot damage a letter: in valid UTF-8 every byte of a
  // multi-byte character is 0x80 or above, so only real one-byte control characters match.
  std::string result = ValidUtf8(text);
  for (char& c : result) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) c = '?';
  }
  return result;
}

// Bytes that are not UTF-8 (a file name may hold any) as U+FFFD, so that the CSV stays valid
// UTF-8 and the terminal shows one mark for each.
std::string ValidUtf8(const std::string& text) {
  std::string valid;
  size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // The length the first byte promises; 0 marks a byte that can start no character: a stray
    // continuation byte, 0xC0, 0xC1, or 0xF5 and above. For example 0xD0, which starts many
    // Cyrillic letters, gives 2.
    const size_t length = byte < 0x80                   ? 1
                          : byte >= 0xC2 && byte < 0xE0 ? 2
                          : byte >= 0xE0 && byte < 0xF0 ? 3
                          : byte >= 0xF0 && byte < 0xF5 ? 4
                                                        : 0;
    // A character cut off by the end of the text fails here, before the loop could read past the
    // end.
    bool ok = length > 0 && i + length <= text.size();
    for (size_t k = 1; ok && k < length; ++k)
      ok = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    // The second byte is known to exist here, because ok already covers the length.
    if (ok && length >= 3) {
      const auto second = static_cast<unsigned char>(text[i + 1]);
      // No overlong forms, no surrogates, nothing past U+10FFFF.
      ok = !(byte == 0xE0 && second < 0xA0) && !(byte == 0xED && second >= 0xA0) &&
           !(byte == 0xF0 && second < 0x90) && !(byte == 0xF4 && second >= 0x90);
    }
    // Only one byte is given up, and the next is judged afresh, so intact text after a broken
    // character survives: E2 82 41 becomes two marks and then "A".
    if (!ok) {
      valid += "\xEF\xBF\xBD";
      ++i;
      continue;
    }
    valid.append(text, i, length);
    i += length;
  }
  return valid;
}

// A file name as the summary shows it: valid UTF-8, and a control character escaped as \xHH so
// that the name can still be told.
std::string DisplayName(const std::string& name) {
  // Must run before Printable, which would turn a control character into "?" and lose its code. A
  // line feed becomes the four characters \x0A, which Printable then leaves alone.
  std::string shown;
  for (const char c : ValidUtf8(name)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      static const char kHex[] = "0123456789ABCDEF";
      shown += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 15];
    } else {
      shown += c;
    }
  }
  return shown;
}

// The file column: the names alone when every file lies in one folder, the paths otherwise.
std::vector<std::string> FileColumn(const std::vector<TBatchRow>& rows) {
  // The result runs parallel to rows, not to the sorted order, so callers index it with the
  // original row number. Folders are compared as written: "a/x" and "./a/y" count as two folders,
  // and full paths are shown.
  std::set<std::string> folders;
  for (const TBatchRow& row : rows) folders.insert(fs::path(row.DataPath).parent_path().string());
  const bool oneFolder = folders.size() == 1;
  std::vector<std::string> names;
  for (const TBatchRow& row : rows)
    names.push_back(
        DisplayName(oneFolder ? fs::path(row.DataPath).filename().string() : row.DataPath));
  return names;
}

// The conflict comes first, then the messages, then the note of the results, separated by "; ".
// The list is copied so that the note can be added without changing the row. Cleaning the joined
// text turns a line break inside a message into "?", which keeps the row on one line.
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

std::string OrDash(const std::string& text) { return text.empty() ? kNoText : Printable(text); }

// The width is measured with Utf8Length, as in SummaryTable, because size() counts bytes: "Файл"
// takes 8 bytes for 4 letters, and padding by bytes would misalign the columns. Text that is
// already wide enough is returned uncut.
std::string PadRight(const std::string& text, size_t width) {
  const size_t length = Utf8Length(text);
  return length >= width ? text : text + std::string(width - length, ' ');
}

// A name split as the reports build them: the quantity, its index and its variant ("X1(2)":
// X, 1, 2; "B(3)": B, 3, none; "VA": VA alone).
struct TKeyName {
  std::string Quantity;
  int Index = 0;
  int Variant = 0;
};

// Starts with the whole name as the quantity, so each early return leaves an unrecognised form as
// a name of its own with index and variant 0. For "X1(2)", i stops at 1 and digits at 2, and the
// brackets give 2: X, 1, 2. For "M(L/4)" the bracket content is not a number, so the name stays
// whole.
TKeyName SplitKeyName(const std::string& name) {
  TKeyName split{name};
  size_t i = 0;
  while (i < name.size() && !(name[i] >= '0' && name[i] <= '9') && name[i] != '(') ++i;
  size_t digits = i;
  while (digits < name.size() && name[digits] >= '0' && name[digits] <= '9') ++digits;
  // Stays -1 when the name has no brackets; both that and "(0)" end up as 0 below.
  int paren = -1;
  if (digits < name.size() && name[digits] == '(' && name.back() == ')') {
    const std::string inside = name.substr(digits + 1, name.size() - digits - 2);
    if (!inside.empty() && inside.find_first_not_of("0123456789") == std::string::npos)
      paren = std::stoi(inside);
    else
      return split;  // "x(Mmax)", "M(L/4)": a name of its own
  } else if (digits != name.size()) {
    return split;
  }
  split.Quantity = name.substr(0, i);
  // The meaning of the bracketed number depends on what precedes it: after digits it is the
  // variant, directly after the letters it is the index, as in "B(3)".
  if (digits > i) {
    split.Index = std::stoi(name.substr(i, digits - i));
    split.Variant = paren > 0 ? paren : 0;
  } else {
    split.Index = paren > 0 ? paren : 0;
  }
  return split;
}

// For the sort by group and surname: lower case, ё as е.
std::string CollationKey(const std::string& text) {
  // The key is for comparison only; the name shown keeps its spelling. Ё and ё lie outside the
  // ranges А–Я and а–я in Unicode, so without their own step "Ёлкин" would sort before every other
  // Cyrillic surname instead of among those in "е". Comparing the resulting UTF-8 strings byte by
  // byte gives the same order as comparing code points.
  std::u32string wide = Utf8ToU32(text);
  for (char32_t& c : wide) {
    if (c >= U'А' && c <= U'Я') c += U'а' - U'А';
    if (c == U'Ё' || c == U'ё') c = U'е';
    if (c >= U'A' && c <= U'Z') c += U'a' - U'A';
  }
  return U32ToUtf8(wide);
}

// What a spreadsheet in a Russian locale reads as a number: the decimal point as a comma.
std::string CsvNumber(const std::string& text, const TSummaryLayout& layout) {
  // The comma does not split the field, because the Russian layout separates fields with a
  // semicolon.
  if (!layout.RussianCsv) return text;
  std::string result = text;
  std::replace(result.begin(), result.end(), '.', ',');
  return result;
}

// The order matters: cleaning first, then the apostrophe, then the quotes around the finished
// text. With the semicolon layout, а;"б" becomes "а;""б""", each inner quote doubled, while "=A1"
// becomes '=A1 and needs no quotes.
std::string CsvField(const std::string& raw, const TSummaryLayout& layout) {
  std::string text = Printable(raw);
  // A leading = + - @ makes a spreadsheet read the field as a formula: what a student typed as a
  // surname must stay text.
  if (!text.empty() && std::string("=+-@").find(text[0]) != std::string::npos) text = "'" + text;
  const char separator = layout.RussianCsv ? ';' : ',';
  if (text.find_first_of(std::string("\"\r\n") + separator) == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

// Only joins: the fields must already be escaped by CsvField or formatted by CsvNumber, since a
// separator inside one would shift the rest of the record.
void AppendRecord(std::string& csv, const std::vector<std::string>& fields,
                  const TSummaryLayout& layout) {
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) csv += layout.RussianCsv ? ';' : ',';
    csv += fields[i];
  }
  csv += kCsvLineEnd;
}

// Follows the order of columns, not the order in which the row holds its values, so rows of one
// section read alike. A column the row lacks is skipped, and if a name occurs twice the later
// value wins.
std::string KeyResultsText(const TBatchRow& row, const std::vector<std::string>& columns) {
  std::map<std::string, std::string> values;
  for (const TKeyValue& value : row.Results.Values) values[value.Name] = value.Text();
  std::string text;
  for (const std::string& column : columns) {
    const auto found = values.find(column);
    if (found == values.end()) continue;
    if (!text.empty()) text += "  ";
    text += column + "=" + found->second;
  }
  return text;
}

// The last column of the table: the key results of a computed file (with what it said, if
// anything), the reason for any other.
std::string ResultsColumn(const TBatchRow& row, const std::vector<std::string>& columns) {
  const std::string messages = JoinMessages(row);
  if (row.Status != TComputeStatus::Computed) return messages;
  std::string text = KeyResultsText(row, columns);
  if (!messages.empty()) text += (text.empty() ? "" : "  ") + std::string("(") + messages + ")";
  return text;
}

// SummaryCsv builds its fields in this same order, so a column added or moved here must be changed
// there too. The program column is wanted only in the common file, where rows of different
// programs mix.
std::vector<std::string> CommonHeader(bool withProgram) {
  std::vector<std::string> header = {"Файл", "Отчёт", "Группа", "Фамилия"};
  if (withProgram) header.push_back("Программа");
  for (const char* name : {"Состояние", "Сверка", "Расхождение данных", "Совпадает с", "Сообщения"})
    header.push_back(name);
  return header;
}

// The program name goes before the last extension: for a name P, "out/sum.csv" gives
// "out/sum.P.csv", and "out/sum", having no extension, gives the same.
std::string CsvPathFor(const std::string& path, const char* programName) {
  fs::path p(path);
  const std::string extension = p.extension().string();
  p.replace_extension();
  return p.string() + "." + programName + (extension.empty() ? ".csv" : extension);
}

}  // namespace

// A computed file without a solution is reported as such even if it also has warnings. The three
// refusals share one word; JoinMessages supplies whatever details the row holds. With no default
// branch, a compiler can warn when a new status is not handled.
std::string StatusText(const TBatchRow& row) {
  switch (row.Status) {
    case TComputeStatus::Computed:
      if (row.NoSolution) return "рассчитан: нет решения";
      if (row.Warnings) return "рассчитан с предупреждениями";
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

// Returns row indices sorted by program in registration order, then group, surname and path. A row
// without a registered program gets the rank programs.size() and so comes last. SummaryTable
// relies on rows of one program standing next to each other.
std::vector<size_t> SummaryOrder(const std::vector<TBatchRow>& rows) {
  const auto programs = RegisteredPrograms();
  const auto rank = [&](const TBatchRow& row) {
    const auto at = std::find(programs.begin(), programs.end(), row.Descriptor);
    return at == programs.end() ? programs.size() : size_t(at - programs.begin());
  };
  std::vector<size_t> order(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) order[i] = i;
  // The keys are built once per row, so that the comparisons do not convert the same names again
  // and again.
  std::vector<std::string> groups, surnames;
  for (const TBatchRow& row : rows) {
    groups.push_back(CollationKey(row.Results.Group));
    surnames.push_back(CollationKey(row.Results.Surname));
  }
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (rank(rows[a]) != rank(rows[b])) return rank(rows[a]) < rank(rows[b]);
    if (groups[a] != groups[b]) return groups[a] < groups[b];
    if (surnames[a] != surnames[b]) return surnames[a] < surnames[b];
    return rows[a].DataPath < rows[b].DataPath;
  });
  return order;
}

std::vector<std::string> KeyColumns(const std::vector<TBatchRow>& rows) {
  std::vector<const TBatchRow*> pointers;
  for (const TBatchRow& row : rows) pointers.push_back(&row);
  return KeyColumns(pointers);
}

// Collects each name once and sorts by variant, then quantity, then index, so all values of one
// variant stand together: X2, X1(2), VA, X1 become VA, X1, X2, X1(2).
std::vector<std::string> KeyColumns(const std::vector<const TBatchRow*>& rows) {
  std::vector<std::string> names;
  std::set<std::string> seen;
  for (const TBatchRow* row : rows) {
    for (const TKeyValue& value : row->Results.Values) {
      if (seen.insert(value.Name).second) names.push_back(value.Name);
    }
  }
  // size() is taken before each insertion, so the 16 listed quantities get ranks 0 to 15 and the
  // first unlisted one 16. emplace leaves an existing entry alone, so a listed quantity keeps its
  // rank. After both loops every name has an entry, and the lookups in the comparison add nothing.
  std::map<std::string, size_t> quantityRank;
  for (const char* q : kQuantityOrder) quantityRank.emplace(q, quantityRank.size());
  for (const std::string& name : names)
    quantityRank.emplace(SplitKeyName(name).Quantity, quantityRank.size());
  std::stable_sort(names.begin(), names.end(), [&](const std::string& a, const std::string& b) {
    const TKeyName x = SplitKeyName(a);
    const TKeyName y = SplitKeyName(b);
    if (x.Variant != y.Variant) return x.Variant < y.Variant;
    if (quantityRank[x.Quantity] != quantityRank[y.Quantity])
      return quantityRank[x.Quantity] < quantityRank[y.Quantity];
    return x.Index < y.Index;
  });
  return names;
}

std::string SummaryTable(const std::vector<TBatchRow>& rows, const TSummaryLayout& layout) {
  const std::vector<std::string> files = FileColumn(rows);
  const std::vector<size_t> order = SummaryOrder(rows);
  std::string table;
  // Each pass prints one section and moves first to the end of it; last always advances at least
  // once, because the row at first matches its own descriptor.
  for (size_t first = 0; first < order.size();) {
    const TProgramDescriptor* program = rows[order[first]].Descriptor;
    size_t last = first;
    std::vector<const TBatchRow*> section;
    while (last < order.size() && rows[order[last]].Descriptor == program)
      section.push_back(&rows[order[last++]]);
    const std::vector<std::string> columns = KeyColumns(section);
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> header = {"Файл", "Группа", "Фамилия", "Состояние"};
    if (layout.WithKey) {
      header.push_back("Сверка");
      header.push_back("Расхождение данных");
    }
    header.push_back("Совпадает с");
    header.push_back("Результаты");
    lines.push_back(header);
    for (size_t k = first; k < last; ++k) {
      const TBatchRow& row = rows[order[k]];
      std::vector<std::string> line = {files[order[k]], OrDash(row.Results.Group),
                                       OrDash(row.Results.Surname), StatusText(row)};
      // The same condition as for the header: every line needs as many cells as the header,
      // because the width loop below indexes them by the header's columns.
      if (layout.WithKey) {
        line.push_back(OrDash(row.Check));
        line.push_back(OrDash(row.InputDiff));
      }
      line.push_back(OrDash(DisplayName(row.Copies)));
      line.push_back(ResultsColumn(row, columns));
      lines.push_back(line);
    }
    // Every column but the last is as wide as its widest cell.
    std::vector<size_t> widths(header.size() - 1, 0);
    for (const auto& line : lines) {
      for (size_t c = 0; c < widths.size(); ++c)
        widths[c] = std::max(widths[c], Utf8Length(line[c]));
    }
    if (!table.empty()) table += "\n";
    table += std::string(program ? program->Title : "не файлы данных комплекса") + ":\n";
    for (const auto& line : lines) {
      std::string text;
      for (size_t c = 0; c < widths.size(); ++c) text += PadRight(line[c], widths[c] + kColumnGap);
      // The last column is not padded, and the spaces left by the padding are trimmed when it is
      // empty.
      text += line.back();
      while (!text.empty() && text.back() == ' ') text.pop_back();
      table += text + "\n";
    }
    first = last;
  }
  // The totals cover the whole batch rather than one section; an empty batch gives only these
  // closing lines, with 0 of 0.
  const auto computed = std::count_if(rows.begin(), rows.end(), [](const TBatchRow& row) {
    return row.Status == TComputeStatus::Computed;
  });
  table += "Рассчитано файлов: " + std::to_string(computed) + " из " + std::to_string(rows.size()) +
           ".\n";
  if (layout.WithKey) {
    // Counts by the exact wording of Check, so changing that text where it is set would change
    // this total. Files that were not computed still count in the total after "из".
    const auto matching = std::count_if(
        rows.begin(), rows.end(), [](const TBatchRow& row) { return row.Check == "совпадает"; });
    table += "Совпадают с ключом: " + std::to_string(matching) + " из " +
             std::to_string(rows.size()) + ".\n";
  }
  return table;
}

// With a null program all rows go in, with a program column but no key results; otherwise only the
// rows of that program, with its key columns. The original indices are kept in order because files
// is parallel to the unfiltered rows.
std::string SummaryCsv(const std::vector<TBatchRow>& rows, const TSummaryLayout& layout,
                       const TProgramDescriptor* program) {
  const std::vector<std::string> files = FileColumn(rows);
  std::vector<size_t> order;
  std::vector<const TBatchRow*> own;
  for (const size_t i : SummaryOrder(rows)) {
    if (program != nullptr && rows[i].Descriptor != program) continue;
    order.push_back(i);
    own.push_back(&rows[i]);
  }
  const std::vector<std::string> keys =
      program != nullptr ? KeyColumns(own) : std::vector<std::string>();
  std::string csv = kByteOrderMark;
  std::vector<std::string> header;
  for (const std::string& name : CommonHeader(program == nullptr)) header.push_back(name);
  for (const std::string& key : keys) header.push_back(CsvField(key, layout));
  AppendRecord(csv, header, layout);
  for (const size_t i : order) {
    const TBatchRow& row = rows[i];
    std::vector<std::string> fields = {
        CsvField(files[i], layout),
        CsvField(row.ReportLeft ? DisplayName(row.ReportPath) : "", layout),
        CsvField(row.Results.Group, layout), CsvField(row.Results.Surname, layout)};
    if (program == nullptr) fields.push_back(CsvField(row.Program, layout));
    for (const std::string& text :
         {StatusText(row), row.Check, row.InputDiff, row.Copies, JoinMessages(row)})
      fields.push_back(CsvField(text, layout));
    std::map<std::string, std::string> values;
    for (const TKeyValue& value : row.Results.Values) values[value.Name] = value.Text();
    for (const std::string& key : keys) {
      const auto found = values.find(key);
      // A missing value leaves an empty field, so later values stay under their headings. Values
      // bypass CsvField, which would put an apostrophe before a leading minus and turn a negative
      // number into text.
      fields.push_back(found == values.end() ? std::string() : CsvNumber(found->second, layout));
    }
    AppendRecord(csv, fields, layout);
  }
  return csv;
}

// Lists the common file and one for every registered program, whether or not the batch has rows
// for it, so it covers every path WriteSummaryCsvs can write for the same argument.
std::vector<std::string> SummaryPaths(const std::string& path) {
  std::vector<std::string> paths = {path};
  for (const TProgramDescriptor* program : RegisteredPrograms())
    paths.push_back(CsvPathFor(path, program->Name));
  return paths;
}

// The common file is written first, then one for each program present; rows without a program
// appear only in the common one. The first failure ends the work: files already written stay, and
// failedPath and reason are set only then.
bool WriteSummaryCsvs(const std::string& path, const std::vector<TBatchRow>& rows,
                      const TSummaryLayout& layout, std::string& failedPath, std::string& reason) {
  std::vector<std::pair<std::string, const TProgramDescriptor*>> files = {{path, nullptr}};
  for (const TProgramDescriptor* program : RegisteredPrograms()) {
    const bool present = std::any_of(
        rows.begin(), rows.end(), [&](const TBatchRow& row) { return row.Descriptor == program; });
    if (present) files.emplace_back(CsvPathFor(path, program->Name), program);
  }
  for (const auto& [file, program] : files) {
    int error = 0;
    if (WriteWholeFile(file, SummaryCsv(rows, layout, program), error)) continue;
    failedPath = file;
    reason = SystemReason(error);
    return false;
  }
  return true;
}
