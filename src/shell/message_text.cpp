/*
 * Builds box texts from control characters: lines A and B become kCentre A kNewLine kCentre B,
 * with nothing after the last.
 */
#include "shell/message_text.h"

#include "base/message_options.h"

std::string CentredLines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty()) text += kNewLine;
    text += kCentre;
    text += line;
  }
  return text;
}

std::string OnSecondLine(const std::string& line) { return std::string{kNewLine, kCentre} + line; }
