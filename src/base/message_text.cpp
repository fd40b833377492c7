/*
 * Puts the new-line and centring marks before the lines of a message.
 */
#include "base/message_text.h"

#include "base/message_options.h"

std::string CentredLine(std::string_view line) {
  std::string text{kNewLine, kCentre};
  text += line;
  return text;
}

std::string CentredLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += CentredLine(line);
  return text;
}

std::string CentredText(const std::vector<std::string>& lines) {
  // Drops only the leading kNewLine; substr(1) on an empty string would throw.
  return CentredLines(lines).substr(lines.empty() ? 0 : 1);
}
