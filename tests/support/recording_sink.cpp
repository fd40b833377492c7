/*
 * Formats and stores each message before choosing the reply; a queued answer is used whatever
 * buttons the message offers, and only an empty queue looks at them.
 */
#include "recording_sink.h"

#include "base/message_options.h"

uint16_t TRecordingSink::Message(const std::string& templ, const std::vector<std::string>& args,
                                 uint16_t options) {
  Messages.push_back({FormatStr(templ, args), options});
  if (!Answers.empty()) {
    const uint16_t answer = Answers.front();
    Answers.erase(Answers.begin());
    return answer;
  }
  return (options & (mfYesButton | mfNoButton)) != 0 ? cmCancel : cmOK;
}
