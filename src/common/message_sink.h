// The one way headless code speaks to the student.
//
// A message is a template with "%s" placeholders, its arguments and the options word of the
// message box (base/message_options.h). The interactive program answers through WideMessageBox,
// `compute` prints to standard error and answers every question with cmCancel.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "base/format_str.h"
#include "base/message_options.h"

class TMessageSink {
 public:
  virtual ~TMessageSink() = default;
  // Shows the message and returns the command that answered it (cmOK, cmYes, cmNo, cmCancel).
  virtual uint16_t Message(const std::string& templ, const std::vector<std::string>& args,
                           uint16_t options) = 0;
};

// The sink in force; by default the standard-error sink.
TMessageSink& CurrentSink();
// Installs a sink (nullptr restores the standard-error sink). The caller keeps ownership.
void SetMessageSink(TMessageSink* sink);

// Shorthand for CurrentSink().Message(templ, args, options).
uint16_t ShowMessage(const std::string& templ, uint16_t options,
                     const std::vector<std::string>& args = {});

// Formats the message as `compute` prints it: centring marks dropped, the lines (split at
// character 13) joined by one blank, leading and trailing empty lines left out.
std::string FlattenMessage(const std::string& formatted);

// True when the options ask a question (Yes or No buttons), which `compute` answers cmCancel.
bool IsQuestion(uint16_t options);

// `compute`'s sink: one line a message on standard error, every question answered cmCancel.
class TStderrSink : public TMessageSink {
 public:
  uint16_t Message(const std::string& templ, const std::vector<std::string>& args,
                   uint16_t options) override;
};

// Installs a sink for the lifetime of the object (tests, `compute`, the interactive run).
class TScopedSink {
 public:
  explicit TScopedSink(TMessageSink* sink);
  ~TScopedSink();
  TScopedSink(const TScopedSink&) = delete;
  TScopedSink& operator=(const TScopedSink&) = delete;

 private:
  TMessageSink* previous_;
};
