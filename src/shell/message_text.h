// Building the texts of static texts and message boxes: character 3 centres a line, character 13
// starts the next one.
#pragma once
#include <initializer_list>
#include <string>

// The lines joined by character 13, each one centred.
std::string CentredLines(std::initializer_list<std::string> lines);
// "\r" and the centred line: a message that starts on the second line of the box.
std::string OnSecondLine(const std::string& line);
