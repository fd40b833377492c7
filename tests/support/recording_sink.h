// The message sink of the headless tests: it records every message and answers from a script.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/message_sink.h"

// Records every formatted message and answers from Answers, front first; once they run out, a
// question (Yes or No among its buttons) is answered cmCancel and any other message cmOK.
class TRecordingSink : public TMessageSink {
 public:
  struct TEntry {
    std::string Text;  // formatted, with its centring marks and line breaks
    uint16_t Options;
  };
  std::vector<TEntry> Messages;
  std::vector<uint16_t> Answers;
  uint16_t Message(const std::string& templ, const std::vector<std::string>& args,
                   uint16_t options) override;
};

// The recording sink installed for its own lifetime: what headless code says while it lives is
// recorded in Messages and never reaches standard error.
class TQuietSink : public TRecordingSink {
 public:
  TQuietSink() : scoped_(this) {}

 private:
  TScopedSink scoped_;
};
