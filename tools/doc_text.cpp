/*
 * Turns a UTF-8 instruction text into its CP866 image, and separately picks out the report lines
 * it quotes. Both entry points walk the source through ForEachLine, so the line numbers in error
 * messages and in TQuotedLine count alike. ConvertDocument checks and appends one line at a time,
 * and gives up the whole image if a line added an error.
 */
#include "doc_text.h"

#include "base/cp866.h"

namespace {

constexpr char kQuoteMark = '@';

// A final line feed opens no further line: "a\nb\n" and "a\nb" both give two calls. Empty lines
// between others are passed on and counted.
template <typename F>
void ForEachLine(std::string_view text, F&& f) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // a byte-order mark
  size_t start = 0;
  int lineNo = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    f(++lineNo, line);
    start = end + 1;
  }
}

}  // namespace

std::string ConvertDocument(std::string_view utf8, const std::string& name,
                            std::vector<std::string>* errors) {
  std::string out;
  // The caller's vector may already hold messages, so failure is judged by its growth.
  const size_t errorsBefore = errors->size();
  ForEachLine(utf8, [&](int lineNo, std::string_view line) {
    if (!line.empty() && line.front() == kQuoteMark) line.remove_prefix(1);
    while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
    const std::string where = name + ":" + std::to_string(lineNo) + ": ";
    const std::u32string chars = Utf8ToU32(line);
    for (size_t i = 0; i < chars.size(); ++i) {
      const char32_t c = chars[i];
      const std::string column = " (column " + std::to_string(i + 1) + ")";
      if (c == '\t') {
        errors->push_back(where + "a tab" + column + "; write blanks");
        // Leaves the lambda only: the walk goes on, and a faulty line reports just its first
        // fault.
        return;
      }
      if (c < 0x20 || c == 0x7F) {
        errors->push_back(where + "a control character" + column);
        return;
      }
      if (!HasCp866(c)) {
        errors->push_back(where + "the character \"" + U32ToUtf8(std::u32string(1, c)) + "\"" +
                          column + " has no CP866 form");
        return;
      }
    }
    // Counts characters, not bytes: a Cyrillic letter takes two bytes in UTF-8.
    if (chars.size() > static_cast<size_t>(kDocWidth)) {
      errors->push_back(where + "the line is " + std::to_string(chars.size()) +
                        " characters wide; at most " + std::to_string(kDocWidth) + " fit");
      return;
    }
    out += Utf8ToCp866(line);
    out += "\r\n";
  });
  if (errors->size() != errorsBefore) return {};
  return out;
}

std::vector<TQuotedLine> QuotedLines(std::string_view utf8) {
  std::vector<TQuotedLine> quoted;
  ForEachLine(utf8, [&](int lineNo, std::string_view line) {
    if (!line.empty() && line.front() == kQuoteMark) {
      quoted.push_back({lineNo, std::string(line.substr(1))});
    }
  });
  return quoted;
}
