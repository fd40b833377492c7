/*
 * Renders a failed check's message through the sink or as one line.
 */
#include "common/check_result.h"

#include "base/format_str.h"
#include "common/message_sink.h"

uint16_t TCheckFailure::Show() const {
  if (!HasMessage()) return cmOK;
  return ShowMessage(Text, Options, Args);
}

// Flattening comes last, so it covers the arguments' text too.
std::string TCheckFailure::Flat() const { return FlattenMessage(FormatStr(Text, Args)); }
