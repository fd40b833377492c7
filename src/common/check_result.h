// The result of an input check, shared by a program's dialogs and its data-file loader: the
// dialog shows the message and puts the focus on the field; the loader turns the failure into
// the reason a file is refused as damaged.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/message_options.h"

struct TCheckFailure {
  int Field = 0;     // the field to focus, numbered as the program's dialog numbers them
  std::string Text;  // message template: centring marks, line breaks, "%s"; empty: no message
  std::vector<std::string> Args;
  // The loader's wording of the failure; empty: the message on one line.
  std::string FileReason;
  uint16_t Options = kErrorOptions;

  bool HasMessage() const { return !Text.empty(); }
  // Shows the message through the sink (nothing when there is none); returns the answer.
  uint16_t Show() const;
  // The message as one line without marks (`compute`, the loaders' reasons).
  std::string Flat() const;
  // Why a data file holding these values is refused.
  std::string Reason() const { return FileReason.empty() ? Flat() : FileReason; }
};
using TCheckResult = std::optional<TCheckFailure>;
