// Numbered history lists: what was typed into the input lines that carry a THistory, newest
// last, each list at most HistoryLimit strings (a repeated string moves to the end).
#pragma once
#include <cstdint>
#include <string>

inline constexpr int HistoryLimit = 32;

void HistoryAdd(uint8_t id, const std::string& text);
int HistoryCount(uint8_t id);
// index 0 is the oldest.
std::string HistoryStr(uint8_t id, int index);
void ClearHistory();
