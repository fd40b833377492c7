// What the fuzz targets share: a sink that answers every message without showing it, and the
// check that turns a broken expectation into a crash the fuzzer reports.
#pragma once
#include <cstdlib>
#include <string>
#include <vector>

#include "common/message_sink.h"

class TQuietSink : public TMessageSink {
 public:
  uint16_t Message(const std::string&, const std::vector<std::string>&, uint16_t) override {
    return cmOK;
  }
};

inline void Require(bool condition) {
  if (!condition) std::abort();
}
