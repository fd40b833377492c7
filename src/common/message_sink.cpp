/*
 * Routes a message to the sink installed on the calling thread, or to one standard-error sink
 * shared by the threads that have none. The sink is looked up at each message, so a newly
 * installed one serves from the next message on.
 */
#include "common/message_sink.h"

#include <cstdio>

namespace {

TStderrSink& DefaultSink() {
  static TStderrSink sink;
  return sink;
}

// Per thread: each file of a batch speaks through its own sink.
thread_local TMessageSink* currentSink = nullptr;

}  // namespace

bool IsQuestion(uint16_t options) { return (options & (mfYesButton | mfNoButton)) != 0; }

TMessageSink& CurrentSink() { return currentSink ? *currentSink : DefaultSink(); }

void SetMessageSink(TMessageSink* sink) { currentSink = sink; }

uint16_t ShowMessage(const std::string& templ, uint16_t options,
                     const std::vector<std::string>& args) {
  return CurrentSink().Message(templ, args, options);
}

std::string FlattenMessage(const std::string& formatted) {
  std::vector<std::string> lines;
  std::string line;
  for (const char c : formatted) {
    if (c == kNewLine) {
      lines.push_back(line);
      line.clear();
    } else if (c == kCentre && line.empty()) {
      // the centring mark at a line's start
    } else if (c == '\n') {
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  // The text after the last break has no break of its own to store it.
  lines.push_back(line);
  std::string out;
  for (const std::string& l : lines) {
    // Blank lines go from the middle too: "A", "  ", "B" become "A B".
    if (l.find_first_not_of(' ') == std::string::npos) continue;
    if (!out.empty()) out += ' ';
    out += l;
  }
  return out;
}

uint16_t TStderrSink::Message(const std::string& templ, const std::vector<std::string>& args,
                              uint16_t options) {
  std::fprintf(stderr, "%s\n", FlattenMessage(FormatStr(templ, args)).c_str());
  std::fflush(stderr);
  return IsQuestion(options) ? cmCancel : cmOK;
}

// previous_ is saved before currentSink changes, so scopes can nest. They must end in reverse
// order, on the thread that made them, because currentSink is per thread.
TScopedSink::TScopedSink(TMessageSink* sink) : previous_(currentSink) { currentSink = sink; }

TScopedSink::~TScopedSink() { currentSink = previous_; }
