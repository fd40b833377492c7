// The stability loader on any bytes: it refuses them cleanly, or it gives a task whose arrays hold
// what its counts require, which writes back to a stream that reads again to the same task, and
// which computes to a report without ever addressing outside an array.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/errors.h"
#include "common/message_sink.h"
#include "common/stream.h"
#include "fuzz_support.h"
#include "stability/stability_data_file.h"
#include "stability/stability_program.h"

namespace {

std::vector<uint8_t> Serialise(const TStabilityTask& task) {
  TMemoryStream out;
  WriteSignature(out, "BRUS");
  task.Header.Image().Write(out);
  for (const TArrayHandle* h :
       {&task.ElementTypes, &task.ForceCoefficients, &task.RelativeRigidities, &task.ElementLengths,
        &task.EndDisplacementMatrix}) {
    PutArray(out, *h);
  }
  return out.Data();
}

bool Load(const std::vector<uint8_t>& bytes, TStabilityTask& task) {
  TMemoryStream stream(bytes);
  if (ReadSignature(stream) != "BRUS") return false;
  std::string reason;
  return ReadStabilityTask(stream, task, reason) && stream.Ok();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TQuietSink sink;
  SetMessageSink(&sink);
  TStabilityTask task;
  if (!Load(std::vector<uint8_t>(data, data + size), task)) {
    Require(task.ElementTypes.Absent() && task.EndDisplacementMatrix.Absent());
    return 0;
  }
  Require(task.Unknowns >= 1 && task.Elements >= 1);
  Require(task.EndDisplacementCount == CountEndDisplacements(task));
  Require(task.EndDisplacementMatrix->Rows() >= task.EndDisplacementCount);
  Require(task.EndDisplacementMatrix->Cols() >= task.Unknowns);

  const std::vector<uint8_t> written = Serialise(task);
  TStabilityTask again;
  Require(Load(written, again));
  Require(Serialise(again) == written);

  // Small tasks are computed too (larger ones only cost time): the loader's checks must be
  // enough for the solution never to address outside an array.
  if (task.Unknowns <= 8 && task.EndDisplacementCount <= 24 && task.Elements <= 16) {
    try {
      ComputeStabilityReport(task, "/dev/null");
    } catch (const TApplicationEnd&) {
      std::abort();
    }
  }
  return 0;
}
