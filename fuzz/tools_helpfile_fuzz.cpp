// Fuzz target of the help-file reader: whatever the bytes, the reader either refuses them or
// gives topics whose cross-references lie inside their lines and lead to existing topics.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/cp866.h"
#include "base/help_file.h"

namespace {

void Check(const std::vector<uint8_t>& bytes) {
  const THelpFile file(bytes);
  if (!file.Ok()) {
    if (!file.Topics().empty() || file.GetTopic(0) != nullptr) __builtin_trap();
    return;
  }
  for (const THelpTopic& topic : file.Topics()) {
    if (file.GetTopic(topic.Context) != &topic) __builtin_trap();
    for (const THelpCrossRef& ref : topic.CrossRefs) {
      if (ref.Line < 0 || static_cast<size_t>(ref.Line) >= topic.Lines.size()) __builtin_trap();
      if (ref.Column < 0 || ref.Length < 1) __builtin_trap();
      if (static_cast<size_t>(ref.Column + ref.Length) > Utf8Length(topic.Lines[ref.Line])) {
        __builtin_trap();
      }
      if (file.GetTopic(ref.Target) == nullptr) __builtin_trap();
    }
  }
  // What was read writes back to the same bytes.
  std::string error;
  if (THelpFile::Encode(file.Topics(), &error) != bytes) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> bytes(data, data + size);
  Check(bytes);
  // The same bytes with the body size and the checksum made right, so that the fuzzer reaches
  // the parsing of the topics and not only the checksum test.
  if (bytes.size() >= 20 && bytes.size() <= THelpFile::kMaxFileSize) {
    const uint32_t body = static_cast<uint32_t>(bytes.size() - 16);
    for (int i = 0; i < 4; ++i) bytes[12 + i] = static_cast<uint8_t>(body >> (8 * i));
    THelpFile::Seal(bytes);
    Check(bytes);
  }
  return 0;
}
