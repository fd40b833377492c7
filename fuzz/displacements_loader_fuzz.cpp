// The displacement-method loader from any bytes: it refuses them cleanly, or it gives a task
// that saves and reloads to the same bytes and that the computation takes to its report
// without ever addressing outside an array. The only way the computation may end the
// application is a refused pivot of the canonical equations.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/errors.h"
#include "common/message_sink.h"
#include "common/stream.h"
#include "displacements/displacements_data_file.h"
#include "displacements/displacements_program.h"
#include "fuzz_support.h"

namespace {

const char* const kOutsideArray = "Выход за пределы массива!!!";

class TCountingSink : public TMessageSink {
 public:
  uint16_t Message(const std::string& templ, const std::vector<std::string>& args,
                   uint16_t) override {
    Last = FormatStr(templ, args);
    if (Last.find(kOutsideArray) != std::string::npos) std::abort();
    ++Count;
    return cmOK;
  }
  std::string Last;
  int Count = 0;
};

std::vector<uint8_t> Written(const TDisplacementTask& task) {
  TMemoryStream out;
  WriteDisplacementBody(out, task);
  return out.Data();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TCountingSink sink;
  TScopedSink scoped(&sink);
  TMemoryStream in(std::vector<uint8_t>(data, data + size));
  if (ReadSignature(in) != kDisplacementSignature) return 0;
  TDisplacementTask task;
  std::string reason;
  if (!ReadDisplacementBody(in, task, reason) || !in.Ok()) {
    Require(task.Arrays.Orders.Absent());  // nothing of a refused file is kept
    return 0;
  }
  // What was accepted writes out in a form that reads back to itself.
  const std::vector<uint8_t> once = Written(task);
  TMemoryStream again(once);
  TDisplacementTask reloaded;
  Require(ReadDisplacementBody(again, reloaded, reason) && again.Ok() && again.AtEnd());
  Require(Written(reloaded) == once);

  if (!CreateAutomaticStiffness(task) || !AllocateDisplacementInputs(task)) return 0;
  try {
    ComputeDisplacementReport(task, "/dev/null");
  } catch (const TApplicationEnd&) {
    const std::string pivot = RefusedPivotMessage(1);
    Require(sink.Last.compare(0, pivot.find("R(") + 2, pivot, 0, pivot.find("R(") + 2) == 0);
  }
  return 0;
}
