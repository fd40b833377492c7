// The interactive message sink: every message of the headless code is shown with WideMessageBox.
// Install it with TScopedSink while the application runs.
#pragma once
#include "common/message_sink.h"

class TWideMessageSink : public TMessageSink {
 public:
  uint16_t Message(const std::string& templ, const std::vector<std::string>& args,
                   uint16_t options) override;
};
