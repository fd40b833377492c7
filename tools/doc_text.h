// The instruction texts (Instr.doc, Prawila.doc, ...): their UTF-8 sources under data/ and the
// CP866 files the program shows in its 80-column viewer.
//
// A source line is written out as it stands, with one exception: a line that begins with "@"
// quotes a line of a report (the worked examples), and the "@" is dropped. The quoted lines are
// what the tests compare with the report that `stroymeh compute` writes for the example, so the
// numbers a text quotes are the numbers the program gives.
//
// The file: CP866, every line ended by CR LF, no line wider than kDocWidth characters, no tabs
// and no control characters.
#pragma once
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kDocWidth = 76;

// The CP866 file image of a source; the faults are appended to *errors as "name:line: message"
// (the image is then empty).
std::string ConvertDocument(std::string_view utf8, const std::string& name,
                            std::vector<std::string>* errors);

struct TQuotedLine {
  int Line;          // in the source, from 1
  std::string Text;  // UTF-8, without the "@"
};
// The report lines a source quotes (its "@" lines).
std::vector<TQuotedLine> QuotedLines(std::string_view utf8);
