// The readable source of the context help (data/zebrhl.txt) and its compilation into the help
// file (base/help_file.h gives the file's format).
//
// Source syntax, UTF-8, line by line:
//   # ...                  a comment line (only at the start of a line)
//   .topic 1139 Title      starts the topic of help context 1139 (0 to 65535) with its title
//   any other line         a text line of the current topic, shown as written
// In a text line {text:1052} marks "text" as a cross-reference to the topic of context 1052;
// {{ and }} stand for the braces themselves. Blank lines at the start and end of a topic are
// dropped, trailing blanks of every line too. A text line may hold at most
// THelpFile::kTextWidth characters once the markup is taken out; tabs are refused.
//
// The list of required contexts (data/help_contexts.txt) names every help context the program's
// views carry: one number a line, "#" starts a comment (the control or menu item it belongs to).
//
// Compilation fails, naming the file and line of each fault, when a topic is empty, a context
// has two topics, a cross-reference leads to a context without a topic, a required context has
// no topic, or the markup, the width or a character (one CP866 cannot hold) is wrong.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/help_file.h"

struct THelpSourceText {
  std::string Name;  // shown in the messages, e.g. "data/zebrhl.txt"
  std::string Text;  // UTF-8
};

// The help-file image of the source; empty when errors were found (each appended to *errors as
// "name:line: message").
std::vector<uint8_t> CompileHelp(const THelpSourceText& source, const THelpSourceText& required,
                                 std::vector<std::string>* errors);

// The topics of the source with the source lines they came from, before the checks between
// topics (used by CompileHelp).
struct TParsedHelp {
  std::vector<THelpTopic> Topics;
  std::vector<int> TopicLines;             // the ".topic" line of each topic
  std::vector<std::vector<int>> RefLines;  // the line of each cross-reference of each topic
};
TParsedHelp ParseHelpSource(const THelpSourceText& source, std::vector<std::string>* errors);

// The numbers of the list of required contexts, with the line each stands on.
struct TRequiredContext {
  uint16_t Context;
  int Line;
};
std::vector<TRequiredContext> ParseRequiredContexts(const THelpSourceText& list,
                                                    std::vector<std::string>* errors);
