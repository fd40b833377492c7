// The force-method loader from any bytes: it refuses them cleanly or gives a task whose counts
// and arrays agree, that is saved again in the same form, and that computes and reports without
// ever addressing outside an array.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/errors.h"
#include "common/message_sink.h"
#include "common/stream.h"
#include "forces/forces_data_file.h"
#include "forces/forces_program.h"
#include "forces/forces_solution.h"
#include "fuzz_support.h"

namespace {

// Answers every message; a position outside an array is a fault of the loader's checks.
class TCheckingSink : public TMessageSink {
 public:
  uint16_t Message(const std::string& templ, const std::vector<std::string>&, uint16_t) override {
    Require(templ.find("Выход за пределы массива!!!") == std::string::npos);
    return cmOK;
  }
};

std::vector<uint8_t> Body(const TForcesTask& task) {
  TMemoryStream out;
  WriteForcesBody(out, task);
  return out.Data();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TCheckingSink sink;
  TScopedSink scoped(&sink);
  TMemoryStream stream(std::vector<uint8_t>(data, data + size));
  if (ReadSignature(stream) != kForcesSignature) return 0;
  TForcesTask task;
  std::string reason;
  if (!ReadForcesBody(stream, task, reason) || !stream.Ok()) return 0;

  // What was accepted is written back in a form that loads to the same task.
  const std::vector<uint8_t> written = Body(task);
  TMemoryStream again(written);
  TForcesTask reloaded;
  Require(ReadForcesBody(again, reloaded, reason) && again.Ok() && again.AtEnd());
  Require(Body(reloaded) == written);

  try {
    if (task.Counts.FlexMode == 1) FormFlexibilityBlocks(task);
    Require(CreateForcesInputArrays(task));
    ComputeForcesReport(task, "/dev/null");
  } catch (const TComputationError&) {
  } catch (const TApplicationEnd&) {
    // Only the refused pivot ends the application here; the sink aborts on anything else.
  }
  return 0;
}
