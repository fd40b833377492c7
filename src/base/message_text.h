// Building the texts of message boxes and static texts with the two marks: character 3 centres
// a line, character 13 starts the next one.
#pragma once
#include <string>
#include <string_view>
#include <vector>

// A new line, centred: the start of every centred line after the first, and of a message that
// starts on the second line of the box.
std::string CentredLine(std::string_view line);
// The lines, each on a new centred line: a message that starts on the second line of the box.
std::string CentredLines(const std::vector<std::string>& lines);
// The lines centred one below the other from the first line (static texts, and messages that
// start on the first line of the box).
std::string CentredText(const std::vector<std::string>& lines);
