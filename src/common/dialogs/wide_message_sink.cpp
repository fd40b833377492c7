/*
 * Passes each message to WideMessageBox and returns its answer to the asking code.
 */
#include "common/dialogs/wide_message_sink.h"

#include "framework/message_box.h"

uint16_t TWideMessageSink::Message(const std::string& templ, const std::vector<std::string>& args,
                                   uint16_t options) {
  return WideMessageBox(templ, &args, options);
}
